30 deutsche Verben und ihre englische Bedeutung; mehrere Antworten sind durch zwei Leerzeichen getrennt
1,gehen,to go  to walk
2,kommen,to come
3,essen,to eat
4,trinken,to drink
5,schlafen,to sleep
6,lesen,to read
7,schreiben,to write
8,sprechen,to speak  to talk
9,kaufen,to buy
10,helfen,to help
11,singen,to sing
12,fragen,to ask
13,antworten,to answer  to reply
14,lachen,to laugh
15,spielen,to play
16,arbeiten,to work
17,finden,to find
18,suchen,to look for  to search  to seek
19,beginnen,to begin  to start
20,vergessen,to forget
21,kochen,to cook
22,waschen,to wash
23,öffnen,to open
24,schließen,to close  to shut
25,tanzen,to dance
26,laufen,to run  to walk
27,sitzen,to sit
28,stehen,to stand
29,warten,to wait
30,lernen,to learn  to study

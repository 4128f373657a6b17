12 Zeiten in Stunden und die Minuten darin
1,1 Stunde,60
2,2 Stunden,120
3,3 Stunden,180
4,4 Stunden,240
5,5 Stunden,300
6,6 Stunden,360
7,8 Stunden,480
8,10 Stunden,600
9,12 Stunden,720
10,einer halben Stunde,30
11,einer Viertelstunde,15
12,einem Tag mit 24 Stunden,1440

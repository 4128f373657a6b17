10 Sprichwörter mit einem Hinweis auf ihre Bedeutung |2 \s #s
1\Morgenstund#(über das frühe Aufstehen)|hat Gold im ...\Mund
2\Übung#(über das Lernen)|macht den ...\Meister
3\Ohne Fleiß#(über die Mühe)|kein ...\Preis
4\Aller Anfang#(über das Beginnen)|ist ...\schwer
5\Reden ist Silber,#(über das Schweigen)|Schweigen ist ...\Gold
6\Der Apfel fällt nicht weit#(über Eltern und Kinder)|vom ...\Stamm
7\Lügen haben#(über die Wahrheit)|kurze ...\Beine
8\Viele Köche#(über zu viele Helfer)|verderben den ...\Brei
9\Wer zuletzt lacht,#(über die Schadenfreude)|lacht am ...\besten
10\Der frühe Vogel#(über das frühe Aufstehen)|fängt den ...\Wurm

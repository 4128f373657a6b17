27 Fragen mit einer Zahl als Antwort; die Ziffer der Kennung ist die Stufe von 1 (leicht) bis 9 (schwer)
L1a,Wie viele Tage hat eine Woche,7
L1b,Wie viele Monate hat ein Jahr,12
L1c,Wie viele Beine hat eine Spinne,8
L2a,Wie viele Stunden hat ein Tag,24
L2b,Wie viele Minuten hat eine Stunde,60
L2c,Wie viele Seiten hat ein Dreieck,3
L3a,Wie viele Tage hat ein Schaltjahr,366
L3b,Wie viele Spieler einer Fußballmannschaft stehen auf dem Platz,11
L3c,Wie viele Saiten hat eine Geige,4
L4a,Wie viele Tasten hat ein übliches Klavier,88
L4b,Wie viel Grad hat ein rechter Winkel,90
L4c,Wie viele Karten hat ein Pokerblatt ohne Joker,52
L5a,Wie viele Bundesländer hat Deutschland,16
L5b,Wie viele Felder hat ein Schachbrett,64
L5c,Bei wie viel Grad Celsius kocht Wasser auf Meereshöhe,100
L6a,Wie viel Grad hat ein voller Kreis,360
L6b,Wie viele Zähne hat ein Erwachsener mit allen Weisheitszähnen,32
L6c,Wie viele Knochen hat ein erwachsener Mensch,206
L7a,Wie viele Sekunden hat eine Stunde,3600
L7b,Wie viele Millimeter hat ein Meter,1000
L7c,Bei wie viel Grad Fahrenheit gefriert Wasser,32
L8a,Wie viele Minuten hat ein Tag,1440
L8b,Wie viele Meter hat eine Seemeile,1852
L8c,Wie viele Tage haben Januar bis März eines Schaltjahres zusammen,91
L9a,Wie viele Sekunden hat ein Tag,86400
L9b,Wie viele Stunden hat eine Woche,168
L9c,Wie viele Tage haben 52 Wochen,364

24 Wörter und ihr Gegenteil, jedes mit einem Hinweis
1,heiß  (Wetter),kalt
So fühlt sich Eis an.
2,früh  (Zeit),spät
So ist man, wenn der Zug schon abgefahren ist.
3,voll  (Glas),leer
Es ist nichts mehr darin.
4,schwer  (Gewicht),leicht
So ist eine Feder.
5,nass  (Handtuch),trocken
So ist die Wäsche nach einem sonnigen Tag.
6,laut  (Musik),leise
So sollte es in einer Bücherei sein.
7,schnell  (Auto),langsam
So ist eine Schnecke.
8,offen  (Tür),geschlossen
So ist ein Laden in der Nacht.
9,jung  (Mensch),alt
So sind Großeltern.
10,reich  (Mensch),arm
So ist jemand ohne Geld.
11,hart  (Bett),weich
So ist ein Kissen.
12,dick  (Buch),dünn
So ist ein einzelnes Blatt Papier.
13,billig  (Preis),teuer
So ist Gold.
14,sauber  (Hände),schmutzig
So sind die Hände nach der Gartenarbeit.
15,stark  (Kaffee),schwach
So ist Tee mit viel Wasser.
16,tief  (Wasser),flach
So ist eine Pfütze.
17,eng  (Straße),breit
So ist eine Autobahn.
18,süß  (Geschmack),sauer
So schmeckt eine Zitrone.
19,glatt  (Oberfläche),rau
So fühlt sich Schleifpapier an.
20,hoch  (Baum),niedrig
So ist ein Busch neben einem Baum.
21,gewinnen  (Spiel),verlieren
Das tut eine Mannschaft, wenn die andere gewinnt.
22,ankommen  (Reise),abfahren
Das tut man, wenn man losfährt.
23,kaufen  (Laden),verkaufen
Das tut die Verkäuferin.
24,erinnern  (Gedächtnis),vergessen
Das geschieht mit einem Namen, der einem nicht mehr einfällt.

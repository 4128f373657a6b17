12 Sprichwörter |2 \s @10
1\Morgenstund|hat Gold im ...\Mund
2\Übung|macht den ...\Meister
3\Wer zuletzt lacht,|lacht am ...\besten
4\Ohne Fleiß|kein ...\Preis
5\Aller Anfang|ist ...\schwer
6\Reden ist Silber,|Schweigen ist ...\Gold
7\Der Apfel fällt nicht weit|vom ...\Stamm
8\Lügen haben|kurze ...\Beine
9\Viele Köche|verderben den ...\Brei
10\Wer anderen eine Grube gräbt,|fällt selbst ...\hinein
11\Was du heute kannst besorgen,|das verschiebe nicht auf ...\morgen
12\Der frühe Vogel|fängt den ...\Wurm

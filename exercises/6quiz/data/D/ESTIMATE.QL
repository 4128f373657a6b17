15 Zahlen zum Schätzen
1,In welchem Jahr landeten die ersten Menschen auf dem Mond,1969
2,In welchem Jahr sank die Titanic,1912
3,In welchem Jahr erreichte Kolumbus zum ersten Mal Amerika,1492
4,In welchem Jahr wurde die Bundesrepublik Deutschland gegründet,1949
5,In welchem Jahr fiel die Berliner Mauer,1989
6,Wie viele Meter hoch ist der Mount Everest,8849
7,Wie viele Kilometer lang ist ein Marathon,42
8,Wie viele Länder gehören seit 2020 zur Europäischen Union,27
9,Wie viele Kilometer ist der Mond im Mittel von der Erde entfernt,384400
10,In welchem Jahr begann der Erste Weltkrieg,1914
11,In welchem Jahr endete der Zweite Weltkrieg,1945
12,Wie viele Meter hoch ist der Eiffelturm,330
13,In welchem Jahr fanden die ersten Olympischen Spiele der Neuzeit statt,1896
14,In welchem Jahr flogen die Brüder Wright zum ersten Mal mit einem Motorflugzeug,1903
15,Wie viele Tage braucht die Erde für einen Umlauf um die Sonne,365

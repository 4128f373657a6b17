50 countries: code, country, capital, continent
E1,France,Paris,Europe
A1,Japan,Tokyo,Asia
N1,Canada,Ottawa,North America
E2,Italy,Rome,Europe
F1,Egypt,Cairo,Africa
S1,Argentina,Buenos Aires,South America
E3,Spain,Madrid,Europe
A2,China,Beijing,Asia
O1,Australia,Canberra,Australia
E4,Germany,Berlin,Europe
F2,Kenya,Nairobi,Africa
S2,Peru,Lima,South America
E5,Portugal,Lisbon,Europe
A3,India,New Delhi,Asia
N2,Mexico,Mexico City,North America
E6,Poland,Warsaw,Europe
F3,Morocco,Rabat,Africa
S3,Chile,Santiago,South America
E7,Austria,Vienna,Europe
A4,Thailand,Bangkok,Asia
E8,Greece,Athens,Europe
F4,Ghana,Accra,Africa
E9,Norway,Oslo,Europe
A5,South Korea,Seoul,Asia
E10,Sweden,Stockholm,Europe
E11,Ireland,Dublin,Europe
E12,Hungary,Budapest,Europe
E13,Finland,Helsinki,Europe
E14,Denmark,Copenhagen,Europe
E15,Netherlands,Amsterdam,Europe
E16,Belgium,Brussels,Europe
A6,Vietnam,Hanoi,Asia
F5,Nigeria,Abuja,Africa
S4,Brazil,Brasilia,South America
E17,Switzerland,Bern,Europe
N3,Cuba,Havana,North America
E18,Czech Republic,Prague,Europe
A7,Philippines,Manila,Asia
F6,Ethiopia,Addis Ababa,Africa
E19,Romania,Bucharest,Europe
S5,Colombia,Bogota,South America
A8,Iran,Tehran,Asia
E20,Bulgaria,Sofia,Europe
F7,Senegal,Dakar,Africa
N4,Jamaica,Kingston,North America
E21,Croatia,Zagreb,Europe
A9,Pakistan,Islamabad,Asia
S6,Uruguay,Montevideo,South America
F8,Tunisia,Tunis,Africa
E22,Iceland,Reykjavik,Europe

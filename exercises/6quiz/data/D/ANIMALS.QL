11 Tiere: Kennung, Tier, sein Junges, das Männchen
1,der Kuh,Kalb,Stier
2,des Pferdes,Fohlen,Hengst
3,des Schafs,Lamm,Widder
4,des Schweins,Ferkel,Eber
5,der Gans,Gössel,Ganter
6,der Ente,Entenküken,Erpel
7,des Huhns,Küken,Hahn
8,der Katze,Kätzchen,Kater
9,des Rehs,Kitz,Rehbock
10,der Ziege,Zicklein,Ziegenbock
11,des Hundes,Welpe,Rüde

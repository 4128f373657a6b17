12 animals: code, animal, its young, the male
1,cow,calf,bull
2,horse,foal,stallion
3,sheep,lamb,ram
4,pig,piglet,boar
5,goose,gosling,gander
6,duck,duckling,drake
7,chicken,chick,rooster
8,cat,kitten,tomcat
9,deer,fawn,stag
10,goat,kid,billy goat
11,dog,puppy,male dog
12,swan,cygnet,cob

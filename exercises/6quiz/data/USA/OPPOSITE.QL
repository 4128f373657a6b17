24 words and their opposites, each with a hint
1,hot  (weather),cold
It is how ice feels.
2,early  (time),late
You are this when the train has left.
3,full  (glass),empty
Nothing is left in it.
4,heavy  (weight),light
A feather is this.
5,wet  (towel),dry
Washing is this after a day in the sun.
6,loud  (music),quiet
A library should be this.
7,fast  (car),slow
A snail is this.
8,open  (door),closed
A shop is this at night.
9,young  (person),old
Grandparents are this.
10,rich  (person),poor
Someone with no money is this.
11,hard  (bed),soft
A pillow is this.
12,thick  (book),thin
A single sheet of paper is this.
13,cheap  (price),expensive
Gold is this.
14,clean  (hands),dirty
Hands are this after work in the garden.
15,strong  (coffee),weak
Tea with a lot of water is this.
16,deep  (water),shallow
A puddle is this.
17,narrow  (street),wide
A highway is this.
18,sweet  (taste),sour
A lemon tastes this way.
19,smooth  (surface),rough
Sandpaper feels this way.
20,tall  (tree),short
A bush is this next to a tree.
21,win  (game),lose
What one team does when the other wins.
22,arrive  (travel),leave
What you do when you go away.
23,buy  (shop),sell
What the shopkeeper does.
24,remember  (memory),forget
What happens to a name you cannot recall.

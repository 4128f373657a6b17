27 questions with a number for an answer; the digit of the code is the level from 1 (easy) to 9 (hard)
L1a,How many days has a week,7
L1b,How many months has a year,12
L1c,How many legs has a spider,8
L2a,How many hours has a day,24
L2b,How many minutes has an hour,60
L2c,How many sides has a triangle,3
L3a,How many days has a leap year,366
L3b,How many players of one soccer team are on the field,11
L3c,How many strings has a violin,4
L4a,How many keys has a standard piano,88
L4b,How many degrees has a right angle,90
L4c,How many cards has a deck without jokers,52
L5a,How many states has the United States,50
L5b,How many squares has a chessboard,64
L5c,At how many degrees Celsius does water boil at sea level,100
L6a,How many degrees has a full circle,360
L6b,How many teeth has an adult with all wisdom teeth,32
L6c,How many bones has an adult human,206
L7a,How many seconds has an hour,3600
L7b,How many feet has a mile,5280
L7c,At how many degrees Fahrenheit does water freeze,32
L8a,How many minutes has a day,1440
L8b,How many meters has a nautical mile,1852
L8c,How many days have the months January to March of a leap year together,91
L9a,How many seconds has a day,86400
L9b,How many hours has a week,168
L9c,How many days have 52 weeks,364

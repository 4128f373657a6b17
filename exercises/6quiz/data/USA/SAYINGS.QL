12 sayings |2 \s @10
1\The early bird|catches the ...\worm
2\Practice|makes ...\perfect
3\Actions speak|louder than ...\words
4\Better late|than ...\never
5\Rome was not built|in a ...\day
6\Where there is a will,|there is a ...\way
7\All that glitters|is not ...\gold
8\Two heads|are better than ...\one
9\Every cloud|has a silver ...\lining
10\Do not count your chickens|before they ...\hatch
11\An apple a day|keeps the ... away\doctor
12\The pen is mightier|than the ...\sword

10 sayings with a hint to their meaning |2 \s #s
1\The early bird#(about getting up early)|catches the ...\worm
2\Practice#(about learning a skill)|makes ...\perfect
3\Actions speak#(about deeds and words)|louder than ...\words
4\Better late#(about being late)|than ...\never
5\Rome was not built#(about patience)|in a ...\day
6\Where there is a will,#(about determination)|there is a ...\way
7\All that glitters#(about appearances)|is not ...\gold
8\Two heads#(about working together)|are better than ...\one
9\Every cloud#(about hope)|has a silver ...\lining
10\Do not count your chickens#(about hoping too early)|before they ...\hatch

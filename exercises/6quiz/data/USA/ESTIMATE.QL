15 numbers to estimate
1,In which year did people first land on the Moon,1969
2,In which year did the Titanic sink,1912
3,In which year did Columbus first reach America,1492
4,In which year was the Declaration of Independence signed,1776
5,In which year did the Berlin Wall fall,1989
6,How many meters high is Mount Everest,8849
7,How many kilometers long is a marathon,42
8,How many countries belong to the European Union since 2020,27
9,How many kilometers is the Moon from the Earth on average,384400
10,In which year did the First World War begin,1914
11,In which year did the Second World War end,1945
12,How many meters high is the Eiffel Tower,330
13,In which year were the first modern Olympic Games held,1896
14,In which year did the Wright brothers first fly a powered airplane,1903
15,How many days does the Earth take to go around the Sun,365

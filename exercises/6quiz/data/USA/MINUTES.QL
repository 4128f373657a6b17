12 numbers of hours and the minutes in them
1,1 hour,60
2,2 hours,120
3,3 hours,180
4,4 hours,240
5,5 hours,300
6,6 hours,360
7,8 hours,480
8,10 hours,600
9,12 hours,720
10,half an hour,30
11,a quarter of an hour,15
12,a day of 24 hours,1440

# The earned income credit worksheet: the five questions (answered in the
# work text: w0, w3, w6, w9, w12 hold YES or NO for questions 1 to 5) and
# the worksheet lines in whole dollars.
template EICWS
section
|Worksheet                 EARNED INCOME CREDIT                       1987
|              (Form 1040, Line 56 -- Keep for Your Records)
|
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|You may take the earned income credit only when the answer to each of
|the questions 1 to 5 is YES.
|
|1  Did you have earned income (wages, salaries, tips, or net
|   earnings from self-employment)? ............................. ~~~
  w0.3
|
|2  Is your adjusted gross income (Form 1040, line 30) less than
|   $15,432? .................................................... ~~~
  w3.3
|
|3  Did you keep up a home in the United States in 1987 for
|   yourself and a child who lived with you? .................... ~~~
  w6.3
|
|4  Is that child unmarried, or if married, can you claim the
|   child as your dependent? .................................... ~~~
  w9.3
|
|5  Is your filing status married filing jointly, head of
|   household, or qualifying widow(er) with dependent child? .... ~~~
  w12.3
|*************************************************************************
|                       EARNED INCOME CREDIT WORKSHEET
|
|1a Wages, salaries and tips (Form 1040, line 7) .........(1a)~~~~~~~~~~~~
  F10=##,###,##0.-
|1b Other earned income ..................................(1b)~~~~~~~~~~~~
  F11
|1  Add lines 1a and 1b ...................................(1)~~~~~~~~~~~~
  F1
|
|2a Net earnings from self-employment (Schedule SE) ......(2a)~~~~~~~~~~~~
  F12
|2b Optional method earnings, if used on Sch. SE .........(2b)~~~~~~~~~~~~
  F13
|2  Line 2a, or line 2b if you used an optional method ....(2)~~~~~~~~~~~~
  F2
|
|3  Earned income. Add lines 1 and 2 ......................(3)~~~~~~~~~~~~
  F4
|4  Adjusted gross income (Form 1040, line 30) ............(4)~~~~~~~~~~~~
  F5
|
|5  If line 4 is less than $6,925, the credit for the
|   amount on line 3. Stop here ...........................(5)~~~~~~~~~~~~
  F6
|
|6a If line 4 is $6,925 or more, the credit for line 3 ...(6a)~~~~~~~~~~~~
  F8
|6b The credit for the amount on line 4 ..................(6b)~~~~~~~~~~~~
  F9
|6c Earned income credit: the smaller of line 6a or 6b ...(6c)~~~~~~~~~~~~
  F7
|
|Enter the credit of line 5 or line 6c on Form 1040, line 56. The credit
|for an amount is found in the earned income credit table.
|
|*************************************************************************

# Form 2441: the credit for child and dependent care expenses ("2441A").
# Lines 3a and 3b are each two values, the earned income and the other
# earned income typed beside it: the page routine adds value 4 into value 3
# (line 3a) and value 6 into value 5 (line 3b), which print here. The credit after the
# credit-limitation worksheet goes to Form 1040, line 40.
template F2441
section
|Form 2441     CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES      1987 * 23
|OMB no. 1545-0068                                 Attach to Form 1040.
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|1  Number of qualifying persons who were cared for in 1987   ~~~~~~~~~~~
  F1=##,###,##0-
|2  Qualified expenses you incurred and paid in 1987, but do not enter
|   more than $2,400 ($4,800 for 2 or more persons) ........  ~~~~~~~~~~~~
  F2=##,###,##0.-
|3a Your earned income ......................  ~~~~~~~~~~~
  F3=#,###,##0.-
|3b Spouse's earned income (joint return) ...  ~~~~~~~~~~~
  F5
|3c If joint return, the smaller of line 3a or 3b ..........  ~~~~~~~~~~~~
  F7=##,###,##0.-
|4  Smaller of line 2 or line 3a (line 3c if joint return) .  ~~~~~~~~~~~~
  F8
|5  Decimal amount from the table below that applies to the adjusted
|   gross income on Form 1040, line 31 .....................    ~~~~~~~~~
  F9=##,###.00
|   Adjusted gross income over / but not over:  decimal amount
|        0 - 10,000  .30    16,000 - 18,000  .26    24,000 - 26,000  .22
|   10,000 - 12,000  .29    18,000 - 20,000  .25    26,000 - 28,000  .21
|   12,000 - 14,000  .28    20,000 - 22,000  .24    28,000 and over  .20
|   14,000 - 16,000  .27    22,000 - 24,000  .23
|6  Multiply line 4 by the decimal amount on line 5 ........  ~~~~~~~~~~~~
  F10=##,###,##0.-
|7  1986 expenses you paid in 1987 ..........  ~~~~~~~~~~~
  F18=#,###,##0.-
|   times the decimal amount for your 1986 income . ~~~~~     ~~~~~~~~~~~~
  F19=##.00 F11=##,###,##0.-
|8  Add lines 6 and 7 ......................................  ~~~~~~~~~~~~
  F12
|   Less: amount disallowed by the credit limitation .......  ~~~~~~~~~~~~
  F13
|   Credit: enter here and on Form 1040, line 40 ...........  ~~~~~~~~~~~~
  F14

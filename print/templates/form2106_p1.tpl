# Form 2106 page 1: Part I, the employee business expenses of one person
# (record "2106A" with T or S) in column A (other than meals and
# entertainment) and column B (meals and entertainment), set against the
# employer's reimbursements. The name line is the owner's.
template F2106P1
section
|Form 2106              EMPLOYEE BUSINESS EXPENSES               1987 * 54
|OMB no. 1545-0139       See separate Instructions.    Attach to Form 1040.
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|Occupation in which expenses were incurred  ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  f60.30
|*************************************************************************
|PART I   EMPLOYEE BUSINESS EXPENSES AND REIMBURSEMENTS
|                                               COLUMN A        COLUMN B
|                                             Other Than Meals  Meals and
|                                             & Entertainment Entertainment
|STEP 1  Enter Your Expenses
|1  Vehicle expense, Part II line 15 or 22 ..  ~~~~~~~~~~~
  F1=#,###,##0.-
|2  Parking fees, tolls, local transportation  ~~~~~~~~~~~
  F2
# line 3 takes two rows: its caption does not fit before column A
|3  Travel expense while away from home, including lodging, airplane,
|   car rental, etc. (no meals/entertainment)  ~~~~~~~~~~~
  F3
|4  Business expenses not on lines 1 to 3 ...  ~~~~~~~~~~~
  F4
|5  Meals and entertainment expenses ........................  ~~~~~~~~~~~
  F5
|6  Add lines 1 through 5 (total expenses) ..  ~~~~~~~~~~~     ~~~~~~~~~~~
  F7 F6
|   Note: If you were not reimbursed for any expenses in Step 1, skip
|   lines 7 through 13 and enter the amount from line 6 on line 14.
|STEP 2  Enter Amounts Your Employer Gave You for Expenses in STEP 1
|7  Reimbursements not on Form W-2 or 1099 ..  ~~~~~~~~~~~     ~~~~~~~~~~~
  F11 F13
|STEP 3  Figure Excess Reimbursements To Report in Income
|8  Line 7 less line 6 (not less than zero) .  ~~~~~~~~~~~     ~~~~~~~~~~~
  F12 F14
|9  Add line 8, columns A and B; also Form 1040, line 7 ....  ~~~~~~~~~~~~
  F15=##,###,##0.-
|STEP 4  Figure Fully Reimbursed Expenses To Deduct on Form 1040, Line 23
|10 Line 6 less line 7 (not less than zero) .  ~~~~~~~~~~~     ~~~~~~~~~~~
  F21=#,###,##0.- F25
|11 Reimbursements on Form W-2 or 1099 ......  ~~~~~~~~~~~     ~~~~~~~~~~~
  F22 F26
|12 Smaller of line 10 or line 11 ...........  ~~~~~~~~~~~     ~~~~~~~~~~~
  F23 F27
|13 Add line 12, columns A and B; also Form 1040, line 23 ..  ~~~~~~~~~~~~
  F30=##,###,##0.-
|STEP 5  Figure Unreimbursed Expenses To Deduct on Schedule A (Form 1040)
|14 Line 10 less line 12 ....................  ~~~~~~~~~~~     ~~~~~~~~~~~
  F31=#,###,##0.- F34
|15 Enter 20% of line 14, column B ..........................  ~~~~~~~~~~~
  F35
|16 Line 14 less line 15 ....................  ~~~~~~~~~~~     ~~~~~~~~~~~
  F31 F36
|17 Add line 16, columns A and B; also Schedule A, line 20 .  ~~~~~~~~~~~~
  F39=##,###,##0.-
|   (Qualified performing artists and handicapped employees, see the
|   instructions for special rules on where to enter the total.)
|*************************************************************************

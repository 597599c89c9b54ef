# Form 3903: moving expenses ("3903A"). The check boxes of lines 23 and 24
# come from the page routine in w: 0 and 1 (line 23 a and b), 2 and 3
# (line 24 a and b). Meals reimbursed by the employer count in full, the
# rest at 80%.
template F3903
section
|Form 3903                    MOVING EXPENSES                    1987 * 62
|OMB no. 1545-0062                                 Attach to Form 1040.
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|1  Miles from your old residence to your new workplace ....  ~~~~~~~~~~~
  F1=##,###,##0-
|2  Miles from your old residence to your old workplace ....  ~~~~~~~~~~~
  F2
|3  Subtract line 2 from line 1 (not less than zero) .......  ~~~~~~~~~~~
  F3
|   If line 3 is 35 or more miles, complete the rest of this form. If
|   line 3 is less than 35 miles, you may not deduct your moving
|   expenses. This rule does not apply to members of the armed forces.
|*************************************************************************
|SECTION A.--TRANSPORTATION OF HOUSEHOLD GOODS
|4  Transportation and storage expenses of household goods .  ~~~~~~~~~~~~
  F5=##,###,##0.-
|SECTION B.--TRAVEL AND MEAL EXPENSES IN MOVING FROM OLD TO NEW RESIDENCE
|5  Travel and lodging, not including meals ................  ~~~~~~~~~~~~
  F10
|6  Meals ...................................  ~~~~~~~~~~~
  F11=#,###,##0.-
|7  Meals reimbursed by your employer .......  ~~~~~~~~~~~
  F16
|8  Enter the smaller of line 6 or line 7 ..................  ~~~~~~~~~~~~
  F12=##,###,##0.-
|9  Subtract line 8 from line 6 .............  ~~~~~~~~~~~
  F13=#,###,##0.-
|   Multiply line 9 by 80% (.80) ...........................  ~~~~~~~~~~~~
  F14=##,###,##0.-
|10 Add lines 5, 8, and 80% of line 9 ......................  ~~~~~~~~~~~~
  F15
|*************************************************************************
|SECTION C.--PRE-MOVE HOUSEHUNTING TRIP EXPENSES
|11 Travel and lodging, not including meals ................  ~~~~~~~~~~~~
  F20
|12 Meals ...................................  ~~~~~~~~~~~
  F21=#,###,##0.-
|13 Meals reimbursed by your employer .......  ~~~~~~~~~~~
  F26
|14 Enter the smaller of line 12 or line 13 ................  ~~~~~~~~~~~~
  F22=##,###,##0.-
|15 Subtract line 14 from line 12 ...........  ~~~~~~~~~~~
  F23=#,###,##0.-
|   Multiply line 15 by 80% (.80) ..........................  ~~~~~~~~~~~~
  F24=##,###,##0.-
|16 Add lines 11, 14, and 80% of line 15 ...................  ~~~~~~~~~~~~
  F25
|*************************************************************************
|SECTION D.--TEMPORARY QUARTERS EXPENSES (for any 30 days in a row after
|            getting your job)
|17 Lodging expenses, not including meals ..................  ~~~~~~~~~~~~
  F30
|18 Meals ...................................  ~~~~~~~~~~~
  F31=#,###,##0.-
|19 Meals reimbursed by your employer .......  ~~~~~~~~~~~
  F36
|20 Enter the smaller of line 18 or line 19 ................  ~~~~~~~~~~~~
  F32=##,###,##0.-
|21 Subtract line 20 from line 18 ...........  ~~~~~~~~~~~
  F33=#,###,##0.-
|   Multiply line 21 by 80% (.80) ..........................  ~~~~~~~~~~~~
  F34=##,###,##0.-
|22 Add lines 17, 20, and 80% of line 21 ...................  ~~~~~~~~~~~~
  F35
|*************************************************************************
|SECTION E.--QUALIFIED REAL ESTATE EXPENSES
|23 Expenses of (check one):
|   a [~] selling or exchanging your old residence, or
  w0.1
|   b [~] if renting, settling an unexpired lease ..........  ~~~~~~~~~~~~
  w1.1 F40
|24 Expenses of (check one):
|   a [~] buying your new residence, or
  w2.1
|   b [~] if renting, getting a new lease ..................  ~~~~~~~~~~~~
  w3.1 F41
|*************************************************************************
|DOLLAR LIMITATIONS
|   If both you and your spouse started work in 1987 and lived together
|   at the end of 1987, use $750 on line 26 and $1,500 on line 28.
|25 Add lines 16 and 22 .....................  ~~~~~~~~~~~
  F42=#,###,##0.-
|26 Enter the smaller of line 25 or $1,500 ($750) ..........  ~~~~~~~~~~~~
  F43=##,###,##0.-
|27 Add lines 23, 24, and 26 ................  ~~~~~~~~~~~
  F44=#,###,##0.-
|28 Enter the smaller of line 27 or $3,000 ($1,500) ........  ~~~~~~~~~~~~
  F45=##,###,##0.-
|29 Add lines 4, 10, and 28. Enter the total here and on Schedule A,
|   line 19. These are your moving expenses ................  ~~~~~~~~~~~~
  F48
|*************************************************************************
|For Paperwork Reduction Act Notice, see separate instructions.

# The pension and annuity worksheet (section 0: three plans in columns, the
# totals with the IRA distributions of Form 8606) and the social security
# benefits worksheet (section 1, from the record W050, on the same page or
# alone; its boxes A to D are X marks in w0..3).
template PENSS
# the pension and annuity worksheet
section
|Worksheet        TAXABLE PART OF PENSIONS AND ANNUITIES              1987
|         (Form 1040, Lines 16a and 16b -- Keep for Your Records)
|
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|Use one column for each pension or annuity.
|
|                                          PLAN 1      PLAN 2      PLAN 3
|Name of the plan or payer ...........  ~~~~~~~~~   ~~~~~~~~~   ~~~~~~~~~
  f0.9 f10.9 f20.9
|1a Your cost (investment) ........... ~~~~~~~~~~~ ~~~~~~~~~~~ ~~~~~~~~~~~
  F0=#,###,##0.- F10 F20
|1b Cost recovered in prior years .... ~~~~~~~~~~~ ~~~~~~~~~~~ ~~~~~~~~~~~
  F1 F11 F21
|1c Line 1a less line 1b ............. ~~~~~~~~~~~ ~~~~~~~~~~~ ~~~~~~~~~~~
  F2 F12 F22
|2  Amount received this year ........ ~~~~~~~~~~~ ~~~~~~~~~~~ ~~~~~~~~~~~
  F3 F13 F23
|3  Cost recovered this year (1c) .... ~~~~~~~~~~~ ~~~~~~~~~~~ ~~~~~~~~~~~
  F5 F15 F25
|4  Taxable part, line 2 less 3 ...... ~~~~~~~~~~~ ~~~~~~~~~~~ ~~~~~~~~~~~
  F4 F14 F24
|
|   Total of line 2, all plans .............................. ~~~~~~~~~~~~
  F30=##,###,##0.-
|   IRA distributions, taxpayer (Form 8606) ................. ~~~~~~~~~~~~
  F31
|   IRA distributions, spouse (Form 8606) ................... ~~~~~~~~~~~~
  F32
|   Total received (Form 1040, line 16a) .................... ~~~~~~~~~~~~
  F41
|
|   Total of line 4, all plans .............................. ~~~~~~~~~~~~
  F35
|   Taxable IRA distributions, taxpayer (Form 8606) ......... ~~~~~~~~~~~~
  F36
|   Taxable IRA distributions, spouse (Form 8606) ........... ~~~~~~~~~~~~
  F37
|   Taxable amount (Form 1040, line 16b) .................... ~~~~~~~~~~~~
  F42
|*************************************************************************
|
# the social security benefits worksheet
section
|Worksheet           TAXABLE SOCIAL SECURITY BENEFITS                 1987
|         (Form 1040, Lines 20a and 20b -- Keep for Your Records)
|
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|Married filing separately and lived apart from spouse all of 1987? .. ~
  f0.1
|[~] A  Single, head of household, or qualifying widow(er)
  w0.1
|[~] B  Married filing jointly
  w1.1
|[~] C  Married filing separately and lived with your spouse
  w2.1
|[~] D  Married filing separately and lived apart all year
  w3.1
|
|Benefits received (box 5 of Forms SSA-1099 and RRB-1099):
|   ~~~~~~~~~~~~~~~~~~~~~~~~~ ................ ~~~~~~~~~~~
  f10.25 F0=#,###,##0.-
|   ~~~~~~~~~~~~~~~~~~~~~~~~~ ................ ~~~~~~~~~~~
  f35.25 F1
|   ~~~~~~~~~~~~~~~~~~~~~~~~~ ................ ~~~~~~~~~~~
  f60.25 F2
|   ~~~~~~~~~~~~~~~~~~~~~~~~~ ................ ~~~~~~~~~~~
  f85.25 F3
|
|1  Total benefits (Form 1040, line 20a) ..................(1)~~~~~~~~~~~~
  F10=##,###,##0.-
|2  One-half of line 1 ....................................(2)~~~~~~~~~~~~
  F11
|3  Form 1040 lines 7-19 and 21, plus line 9 ..............(3)~~~~~~~~~~~~
  F12
|4  Add lines 2 and 3 .....................................(4)~~~~~~~~~~~~
  F13
|5  Adjustments (Form 1040, line 29) ......................(5)~~~~~~~~~~~~
  F14
|6  Subtract line 5 from line 4 ...........................(6)~~~~~~~~~~~~
  F15
|7  $25,000 (box A or D), $32,000 (B), $0 (C) .............(7)~~~~~~~~~~~~
  F16
|8  Subtract line 7 from line 6 ...........................(8)~~~~~~~~~~~~
  F17
|9  One-half of line 8 ....................................(9)~~~~~~~~~~~~
  F18
|10 Taxable benefits: smaller of line 2 or 9 .............(10)~~~~~~~~~~~~
  F19
|If line 8 is zero or less, none of the benefits is taxable. Enter line
|10 on Form 1040, line 20b.
|*************************************************************************

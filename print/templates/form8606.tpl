# Form 8606, nondeductible IRA contributions, IRA basis and nontaxable
# IRA distributions, one page per taxpayer or spouse ("8606A" with T or S,
# the owner's name and number in the header). The address lines and the
# signature line (50 underscores in w10..59) serve a form filed by itself.
template F8606
section
|Form 8606             NONDEDUCTIBLE IRA CONTRIBUTIONS           1987 * 86
|Department of the Treasury  IRA BASIS, AND NONTAXABLE   OMB No. 1545-1007
|Internal Revenue Service        IRA DISTRIBUTIONS
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|Fill in your address only if you file this form without your tax return.
|Home address (number and street) ....~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  f1.35
|City or town, state and ZIP code ....~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  f36.35
|*************************************************************************
|1  Value of all your IRAs as of 12/31/87:
|   a .................................... (1a)~~~~~~~~~~~
  F20=#,###,##0.-
|   b .................................... (1b)~~~~~~~~~~~
  F21
|   c .................................... (1c)~~~~~~~~~~~
  F22
|2  Total value of your IRAs (add lines 1a through 1c) ... (2)~~~~~~~~~~~~
  F10=##,###,##0.-
|3  Nondeductible contributions for 1987 (IRA worksheet)   (3)~~~~~~~~~~~~
  F11
|4  Part of line 3 contributed from 1/1/88 to 4/15/88 .... (4)~~~~~~~~~~~~
  F12
|5  Subtract line 4 from line 3 (if less than 0, enter 0)  (5)~~~~~~~~~~~~
  F13
|6  Nondeductible contributions for years before 1987 .... (6)~~~~~~~~~~~~
  F14
|7  Total IRA basis (add lines 5 and 6) .................. (7)~~~~~~~~~~~~
  F15
|*************************************************************************
|Complete lines 8 to 13 only if you received IRA distributions in 1987.
|   Rollovers outstanding at the end of 1987 ..~~~~~~~~~~~
  F29=#,###,##0.-
|8  Value of IRAs on 12/31/87 (line 2) .... (8)~~~~~~~~~~~
  F28
|   Add the outstanding rollovers to line 8 ..................~~~~~~~~~~~~
  F24=##,###,##0.-
|9  Distributions received during 1987 ................... (9)~~~~~~~~~~~~
  F25
|10 Add lines 8 and 9 ................................... (10)~~~~~~~~~~~~
  F26
|11 Divide line 7 by line 10 (not more than 1.00) ....... (11)~~~~~~~~~~~~
  F27=####,###.00-
|12 Nontaxable distributions: multiply line 9 by line 11  (12)~~~~~~~~~~~~
  F18=##,###,##0.-
|13 IRA basis on 12/31/87: subtract line 12 from line 7   (13)~~~~~~~~~~~~
  F19
|   Taxable distributions: subtract line 12 from line 9; include this
|   amount in taxable IRA distributions on Form 1040 .........~~~~~~~~~~~~
  F17
|*************************************************************************
|Signature. Complete only if you are filing this form by itself and not
|with your tax return. Under penalties of perjury, I declare that I have
|examined this form, and to the best of my knowledge and belief, it is
|true, correct, and complete.
|Signature ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ Date ________
  w10.50
|*************************************************************************

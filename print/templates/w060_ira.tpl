# The IRA worksheet: the contributions and the deduction of taxpayer and
# spouse (section 0), then worksheet 1 (section 1) or worksheet 2 (section
# 2), whichever the deduction was figured on. The two answers are in the
# work text (w0 covered by a plan at work, w3 non-working spouse).
template IRAWS
# contributions and deduction
section
|Worksheet                   IRA CONTRIBUTIONS                        1987
|         (Form 1040, Lines 24a and 24b -- Keep for Your Records)
|
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|Were you or your spouse covered by a retirement plan at work? ... ~~~
  w0.3
|Joint return: does your spouse choose to be treated as having no
|compensation? ................................................... ~~~
  w3.3
|
|                                                     YOU          SPOUSE
|1a Paid to an IRA in 1987 for 1987 .......... ~~~~~~~~~~~     ~~~~~~~~~~~
  F11=#,###,##0.- F41
|1b Paid to an IRA in 1988 for 1987 .......... ~~~~~~~~~~~     ~~~~~~~~~~~
  F1 F31
|1c Add lines 1a and 1b (not over $2,000) .... ~~~~~~~~~~~     ~~~~~~~~~~~
  F2 F32
|2a Earned income, less Form 1040 line 26 .... ~~~~~~~~~~~     ~~~~~~~~~~~
  F3 F33
|2b Income considered earned (alimony) ....... ~~~~~~~~~~~     ~~~~~~~~~~~
  F4 F34
|2c Add lines 2a and 2b ...................... ~~~~~~~~~~~     ~~~~~~~~~~~
  F5 F35
|3  Maximum contribution, smaller of 1c, 2c .. ~~~~~~~~~~~     ~~~~~~~~~~~
  F10 F40
|4  Maximum deductible amount (worksheet) .... ~~~~~~~~~~~     ~~~~~~~~~~~
  F6 F36
|5  Amount you choose not to deduct .......... ~~~~~~~~~~~     ~~~~~~~~~~~
  F7 F37
|6  Deductible amount (Form 1040, 24a, 24b) .. ~~~~~~~~~~~     ~~~~~~~~~~~
  F8 F38
|7  Nondeductible contribution (Form 8606) ... ~~~~~~~~~~~     ~~~~~~~~~~~
  F9 F39
|
|Modified adjusted gross income, for the worksheet limits ... ~~~~~~~~~~~~
  F60=##,###,##0.-
|Worksheet used (1 or 2; 0 when no deduction is allowed) ............. ~~~
  @F0=#0-
|*************************************************************************
# worksheet 1
section
|
|                      IRA WORKSHEET 1 -- FULL DEDUCTION
|    (Not covered by a plan at work, or income not over the limit)
|
|                                                     YOU          SPOUSE
|1  Contributions (line 1c) .................. ~~~~~~~~~~~     ~~~~~~~~~~~
  F12=#,###,##0.- F42
|2  Earned income (line 2c) .................. ~~~~~~~~~~~     ~~~~~~~~~~~
  F13 F43
|3a Smaller of line 1 or line 2 .............. ~~~~~~~~~~~     ~~~~~~~~~~~
  F14 F44
|3b Line 3a less the amount not deducted ..... ~~~~~~~~~~~     ~~~~~~~~~~~
  F15 F45
|
|NON-WORKING SPOUSE (spouse column only)
|4  Smaller of your line 2 or $2,250 ......................... ~~~~~~~~~~~
  F62
|5  Your line 3a ............................................. ~~~~~~~~~~~
  F63
|6  Subtract line 5 from line 4 .............................. ~~~~~~~~~~~
  F64
|7  Spouse's contributions (line 1c) ......................... ~~~~~~~~~~~
  F65
|8a Smallest of your line 2, line 6 or line 7 ................ ~~~~~~~~~~~
  F66
|8b Line 8a less the amount not deducted ..................... ~~~~~~~~~~~
  F67
|
|Line 3a (8a) is the maximum deductible amount, line 3b (8b) the amount
|deducted on Form 1040, line 24a or 24b.
|
|Worksheet 1 applies when you were not covered by a plan at work, or when
|modified AGI is not over $25,000 (single, head of household), $40,000
|(married filing jointly, qualifying widow(er)) or $0 (separate).
|
|*************************************************************************
# worksheet 2
section
|
|                    IRA WORKSHEET 2 -- PARTIAL DEDUCTION
|    (Covered by a plan at work, modified AGI between the two limits)
|
|                                                     YOU          SPOUSE
|1  $35,000; $50,000 joint; $10,000 sep. ..... ~~~~~~~~~~~     ~~~~~~~~~~~
  F17=#,###,##0.- F47
|2  Total income (Form 1040, line 22) ........ ~~~~~~~~~~~     ~~~~~~~~~~~
  F18 F48
|3  Adjustments other than IRA deductions .... ~~~~~~~~~~~     ~~~~~~~~~~~
  F19 F49
|4  Modified AGI: line 2 less line 3 ......... ~~~~~~~~~~~     ~~~~~~~~~~~
  F20 F50
|5  Subtract line 4 from line 1 .............. ~~~~~~~~~~~     ~~~~~~~~~~~
  F21 F51
|6  20% of line 5, rounded up (min. $200) .... ~~~~~~~~~~~     ~~~~~~~~~~~
  F22 F52
|7  Earned income (line 2c) .................. ~~~~~~~~~~~     ~~~~~~~~~~~
  F23 F53
|8  Contributions (line 1c) .................. ~~~~~~~~~~~     ~~~~~~~~~~~
  F24 F54
|9a Smallest of line 6, 7 or 8 ............... ~~~~~~~~~~~     ~~~~~~~~~~~
  F25 F55
|9b Line 9a less the amount not deducted ..... ~~~~~~~~~~~     ~~~~~~~~~~~
  F26 F56
|10 Smaller of line 7 or 8, less line 9b ..... ~~~~~~~~~~~     ~~~~~~~~~~~
  F27 F57
|
|NON-WORKING SPOUSE (spouse column only)
|11 Smaller of your line 7 or $2,250 ......................... ~~~~~~~~~~~
  F70
|12 Your line 9b plus your line 10 ........................... ~~~~~~~~~~~
  F71
|13 Subtract line 12 from line 11 ............................ ~~~~~~~~~~~
  F72
|14 Smaller of spouse's contributions or line 13 ............. ~~~~~~~~~~~
  F73
|15 22.5% of your line 5, rounded up (min. $200) ............. ~~~~~~~~~~~
  F74
|16 Your line 9b ............................................. ~~~~~~~~~~~
  F75
|17 Subtract line 16 from line 15 ............................ ~~~~~~~~~~~
  F76
|18 Smaller of line 14 or line 17 ............................ ~~~~~~~~~~~
  F77
|19a Smallest of your line 6, your line 7 or line 18 ......... ~~~~~~~~~~~
  F78
|19b Line 19a less the amount not deducted ................... ~~~~~~~~~~~
  F79
|20 Subtract line 19b from line 14 ........................... ~~~~~~~~~~~
  F80
|
|Line 9a (19a) is the maximum deductible amount, line 9b (19b) the amount
|deducted on Form 1040, line 24a or 24b, line 10 (20) the nondeductible
|contribution.
|*************************************************************************

# Form 2210 page 1 (record "2210A"): the required annual payment (Part I)
# and the underpayment of the four installments (Part II, one 10-column
# cell per installment), then the 1986 tax of line 12. Line 15 holds the
# estimated tax paid and the withholding of its column together (the
# page routine adds them).
template F2210P1
section
|Form 2210              UNDERPAYMENT OF ESTIMATED TAX            1987 * 56
|Department of the Treasury     BY INDIVIDUALS           OMB No. 1545-0140
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|Part I   How to Figure Your Underpayment
|1  1987 tax after credits (Form 1040, line 47) .......... (1)~~~~~~~~~~~~
  F1=##,###,##0.-
|2  Other taxes (see instructions) ....................... (2)~~~~~~~~~~~~
  F2
|3  Add lines 1 and 2 .................................... (3)~~~~~~~~~~~~
  F3
|4  Earned income credit .................. (4)~~~~~~~~~~~
  F17=#,###,##0.-
|5  Credit for Federal tax on fuels ....... (5)~~~~~~~~~~~
  F18
|6  Overpaid windfall profit tax .......... (6)~~~~~~~~~~~
  F19
|7  Add lines 4, 5 and 6 ................................. (7)~~~~~~~~~~~~
  F4=##,###,##0.-
|8  Subtract line 7 from line 3 .......................... (8)~~~~~~~~~~~~
  F5
|9  Multiply line 8 by 80% (.80) .......... (9)~~~~~~~~~~~
  F20=#,###,##0.-
|10 Withholding taxes (Form 1040, lines 54 and 58) ...... (10)~~~~~~~~~~~~
  F6=##,###,##0.-
|11 Subtract line 10 from line 8 (below $500: no penalty) (11)~~~~~~~~~~~~
  F7
|12 Enter your 1986 tax (line H below) .................. (12)~~~~~~~~~~~~
  F8
|13 Enter the smaller of line 9 or line 12 .............. (13)~~~~~~~~~~~~
  F9
|*************************************************************************
|Part II  Figuring Your Underpayment (lines 14 to 22, column by column)
|Due dates of installments ......  4/15/87   6/15/87   9/15/87   1/15/88
|14 Required installment ........~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  F39=####,##0.- F40 F41 F42
|15 Estimated tax paid, withheld ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  F96 F97 F98 F99
|16 Overpayment (line 22) .......          ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  F43 F44 F45
|17 Add lines 15 and 16 .........          ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  F46 F47 F48
|18 Lines 20 and 21 before ......          ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  F49 F50 F51
|19 Line 17 less line 18 ........~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  F52 F53 F54 F55
|20 Line 18 less line 17 ........          ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  F57 F58 F59
|21 UNDERPAYMENT ................~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  F60 F61 F62 F63
|22 OVERPAYMENT .................~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  F64 F65 F66 F67
|*************************************************************************
|1986 Tax Shown on Your 1986 Return (for line 12)
|A  Tax from your 1986 Form 1040, line 40 ................ (A)~~~~~~~~~~~~
  F21=##,###,##0.-
|B  Other taxes of 1986:
|   Self-employment tax .......................~~~~~~~~~~~
  F25=#,###,##0.-
|   Alternative minimum tax ...................~~~~~~~~~~~
  F26
|   Recapture of investment credit ............~~~~~~~~~~~
  F27
|   Social security tax on tips ...............~~~~~~~~~~~
  F28
|   Uncollected FICA and RRTA on tips .........~~~~~~~~~~~
  F29
|   Tax on an IRA .............................~~~~~~~~~~~
  F30
|   Advance earned income credit ..............~~~~~~~~~~~
  F31
|   Add the other taxes of 1986 .......................... (B)~~~~~~~~~~~~
  F22=##,###,##0.-
|C  Add lines A and B .................................... (C)~~~~~~~~~~~~
  F23
|D  Earned income credit .................. (D)~~~~~~~~~~~
  F32=#,###,##0.-
|E  Credit for Federal tax on fuels ....... (E)~~~~~~~~~~~
  F33
|F  Regulated investment company credit ... (F)~~~~~~~~~~~
  F34
|G  Add lines D, E and F ................................. (G)~~~~~~~~~~~~
  F24=##,###,##0.-
|H  Subtract line G from line C (enter on line 12) ....... (H)~~~~~~~~~~~~
  F0
# printed when part of the penalty is to be waived
section
|   Part of the penalty to be waived (statement attached) ....~~~~~~~~~~~~
  F109=##,###,##0.-
|   Penalty after the waiver (to Form 1040, line 65) .........~~~~~~~~~~~~
  F69

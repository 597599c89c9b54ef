# Form 2210 page 2, the penalty table (record "2210A"): per rate period a
# days row (w30..69, four 10-column cells) and an amounts row (W10..13),
# one cell per installment column, with sections 7 and 8 as the rows
# that follow when a column has more than one part in a period.
template F2210P2
# the title and rate period 1; ends with its days row
section
|Form 2210                   (Continued, Page 2)                 1987 * 56
|OMB No. 1545-0140
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|Part III  Figuring the Penalty
|                                    (a)       (b)       (c)       (d)
|Due dates of installments ......  4/15/87   6/15/87   9/15/87   1/15/88
|23 Underpayment on line 21 .....~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  F60=####,##0.- F61 F62 F63
|24 Rate Period 1 (9%): April 16, 1987 -- September 30, 1987
|   Days from the due date to the date paid or to 9/30/87, if earlier
|   Number of days ..............~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  w30.10 w40.10 w50.10 w60.10
# rate period 1: the amounts row
section
|   Penalty: underpayment x number of days x .09 divided by 365
|   Penalty .....................~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  W10=####,##0.- W11 W12 W13
# rate period 2; ends with its days row
section
|
|25 Rate Period 2 (10%): October 1, 1987 -- December 31, 1987
|   Days from 9/30/87, or from the due date if later, to the date paid
|   or to 12/31/87, if earlier
|   (Column (d) has no days before 1988.)
|   Number of days ..............~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  w30.10 w40.10 w50.10 w60.10
# rate period 2: the amounts row
section
|   Penalty: underpayment x number of days x .10 divided by 365
|   Penalty .....................~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  W10=####,##0.- W11 W12 W13
# rate period 3; ends with its days row
section
|
|26 Rate Period 3 (11%): January 1, 1988 -- April 15, 1988
|   Days from 12/31/87, or from the due date if later, to the date paid
|   or to 4/15/88, if earlier
|   (February 1988 has 29 days.)
|   Number of days ..............~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  w30.10 w40.10 w50.10 w60.10
# rate period 3: the amounts row
section
|   Penalty: underpayment x number of days x .11 divided by 366
|   Penalty .....................~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  W10=####,##0.- W11 W12 W13
# lines 27 to 32
section
|*************************************************************************
|27 Total penalty (add all amounts of lines 24 to 26) ... (27)~~~~~~~~~~~~
  F90=##,###,##0.-
|28 Wages (Form 1040, line 7) ............ (28)~~~~~~~~~~~
  F91=#,###,##0.-
|29 Adjusted gross income (line 31) ...... (29)~~~~~~~~~~~
  F92
|30 Divide line 28 by line 29 (at most 1)  (30)~~~~~~~~~~~
  F93=#,###.0000-
|31 Multiply line 27 by line 30 ......................... (31)~~~~~~~~~~~~
  F94=##,###,##0.-
|32 PENALTY (subtract line 31 from line 27). Enter here and on
|   Form 1040, line 65 .................................. (32)~~~~~~~~~~~~
  F95
|*************************************************************************
# a further days row of a period
section
|                                ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  w30.10 w40.10 w50.10 w60.10
# a further amounts row of a period
section
|                                ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  W10=####,##0.- W11 W12 W13
section

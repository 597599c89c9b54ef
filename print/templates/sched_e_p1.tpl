# Schedule E page 1: Part I, three rental or royalty properties per page
# (the group of letters L, L+1, L+2 in the form, second and third record
# buffers), the totals column W[0..4] on the last group page, then lines 25
# to 29 from the E020 record.
template SCHE1
# the title of the first page
section
|Schedule E             SUPPLEMENTAL INCOME SCHEDULE             1987 * 13
|(Form 1040)  Attach to Form 1040. See Instructions.    OMB no. 1545-0074
# the title of a continuation page: its page number in F[0]
section
|Schedule E  SUPPLEMENTAL INCOME SCHEDULE (Continued, Page ~~)   1987 * 13
  F0=##
|(Form 1040)                                            OMB no. 1545-0074
# Part I: the three property columns and the totals column
section
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|Part I  Rental and Royalty Income or (Loss)  Caution: see Instructions.
| 1 Show the kind and location of each property:
|   Property ~ ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  w0.1 f10.32
|   Property ~ ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  w7.1 g10.32
|   Property ~ ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  w14.1 h10.32
| 2 Did you or your family use any property for personal purposes for more
|   than the greater of 14 days or 10% of the days rented?  (Yes or No)
|                          ~ ~~~      ~ ~~~      ~ ~~~
  w0.1 w1.3 w7.1 w8.3 w14.1 w15.3
| 3 Did you actively participate in the operation of the activity?
|                          ~ ~~~      ~ ~~~      ~ ~~~
  w0.1 w4.3 w7.1 w11.3 w14.1 w18.3
|Rental and Royalty        ---------- Properties ----------      Totals
|Income                          ~          ~          ~    (all columns)
  w21.1 w22.1 w23.1
| 4 Rents received ........~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~   ~~~~~~~~~~~~
  F1=####,##0.- G1 H1 W0=##,###,##0.-
| 5 Royalties received ....~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~   ~~~~~~~~~~~~
  F2=####,##0.- G2 H2 W1=##,###,##0.-
|Rental and Royalty Expenses
| 6 Advertising ...........~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  F3=####,##0.- G3 H3
| 7 Auto and travel .......~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  F4 G4 H4
| 8 Cleaning and maint. ...~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  F5 G5 H5
| 9 Commissions ...........~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  F6 G6 H6
|10 Insurance .............~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  F7 G7 H7
|11 Legal and prof. fees ..~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  F8 G8 H8
|12 Mortgage interest .....~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~   ~~~~~~~~~~~~
  F9 G9 H9 W2=##,###,##0.-
|13 Other interest ........~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  F10=####,##0.- G10 H10
|14 Repairs ...............~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  F11 G11 H11
|15 Supplies ..............~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  F12 G12 H12
|16 Taxes (not windfall) ..~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  F13 G13 H13
|17 Utilities .............~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  F14 G14 H14
|18 Wages and salaries ....~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  F15 G15 H15
|19 ~~~~~~~~~~~~~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  f44.22 F16 G16 H16
|   ~~~~~~~~~~~~~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  f66.22 F17 G17 H17
|   ~~~~~~~~~~~~~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  f88.22 F18 G18 H18
|   ~~~~~~~~~~~~~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  f110.22 F19 G19 H19
|   ~~~~~~~~~~~~~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  f132.22 F20 G20 H20
|20 Total expenses, 6-19 ..~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~   ~~~~~~~~~~~~
  F21 G21 H21 W3=##,###,##0.-
|21 Depreciation or depl. .~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~   ~~~~~~~~~~~~
  F22=####,##0.- G22 H22 W4=##,###,##0.-
|22 Total, add 20 and 21 ..~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  F23=####,##0.- G23 H23
|23 Income or (loss) ......~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  F24 G24 H24
|24 Deductible rent. loss .~~~~~~~~~~ ~~~~~~~~~~ ~~~~~~~~~~
  F26 G26 H26
# lines 25 to 29 on the last group page, from the E020 record
section
|25 Profits. Add rental and royalty profits from line 23 .(25)~~~~~~~~~~~~
  @F1=##,###,##0.-
|26 Losses. Add royalty losses from line 23 and rental losses from
|   line 24, and enter the total (losses) here ...........(26)~~~~~~~~~~~~
  @F2
|27 Combine amounts on lines 25 and 26 ...................(27)~~~~~~~~~~~~
  @F3
|28 Net farm rental profit or (loss) from Form 4835 ......(28)~~~~~~~~~~~~
  @F4
|29 Total rental or royalty income or (loss), 27 and 28 ..(29)~~~~~~~~~~~~
  @F5
|   Enter on Form 1040, line 17, or include in line 42 on page 2
# the closing rule
section
|*************************************************************************
# when more pages follow: the next page number in F[0]
section
|Schedule E continued on Page ~~~
  F0=#0-
# the notice line of the first page
section
|For Paperwork Reduction Act Notice, see Form 1040 Instructions.

# Schedule R page 2: Part III, figure your credit (R010), and the
# worksheet for the further credit limit.
template SCHR2
section
|Schedule R                  (Continued, Page 2)                 1987 * 17
|(Form 1040)                                            OMB no. 1545-0074
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|Part III  Figure Your Credit
|10 $5,000, $7,500 or $3,750 for the box in Part I .......(10)~~~~~~~~~~~~
  F2=##,###,##0.-
|11 Taxable disability income: yours ..........~~~~~~~~~~~
  F21=#,###,##0.-
|   your spouse's (box 5 or 6) ................~~~~~~~~~~~
  F22
|   box 6: add $5,000; then the total .........~~~~~~~~~~~(11)~~~~~~~~~~~~
  F23 F3=##,###,##0.-
|12 Line 10, or the smaller of line 10 or line 11 ........(12)~~~~~~~~~~~~
  F4
|13 Nontaxable: a Social security ........(13a)~~~~~~~~~~~
  F5=#,###,##0.-
|               b Pensions, etc. .........(13b)~~~~~~~~~~~
  F6
|   c Add lines 13a and 13b .............................(13c)~~~~~~~~~~~~
  F7=##,###,##0.-
|14 Adjusted gross income (1040, line 30) .(14)~~~~~~~~~~~
  F8=#,###,##0.-
|15 $7,500, $10,000 or $5,000 (box) .......(15)~~~~~~~~~~~
  F9
|16 Subtract line 15 from line 14 .........(16)~~~~~~~~~~~
  F10
|17 Divide line 16 by 2 ..................................(17)~~~~~~~~~~~~
  F11=##,###,##0.-
|18 Add lines 13c and 17 .................................(18)~~~~~~~~~~~~
  F12
|19 Subtract line 18 from line 12 ........................(19)~~~~~~~~~~~~
  F13
|20 Percentage used to figure the credit .................(20)      x .15
|21 Multiply line 19 by line 20 ..........................(21)~~~~~~~~~~~~
  F14
|   Credit after the limit worksheet, to Form 1040, line 41 ..~~~~~~~~~~~~
  F16
# the worksheet for the further credit limit, printed when the return
# files Schedule C, D, E or F (text 5..7 "YES")
section
|*************************************************************************
|Worksheet for the further credit limit (Keep for your records)
|   Do you file Schedule C, D, E or F? ...................... ~~~
  f5.3
|   If NO, the credit is line 21. If YES, complete this worksheet.
|W1 $30,000 single or head of household; $40,000 joint or
|   widow(er); $20,000 married filing separately .........(W1)~~~~~~~~~~~~
  F30=##,###,##0.-
|W2a Total income (Form 1040, line 22) ...(W2a)~~~~~~~~~~~
  F40=#,###,##0.-
|  b Tax-exempt private activity bond interest ~~~~~~~~~~~
  F41
|    Net operating loss deduction ........(W2b)~~~~~~~~~~~
  F42
|  c Add lines W2a and W2b ..............................(W2c)~~~~~~~~~~~~
  F31=##,###,##0.-
|   If line W2c is not more than line W1, the credit is line 21.
|W3 Form 1040 line 39 less line 40 .......................(W3)~~~~~~~~~~~~
  F32
|W4 Form 6251, line 15 ...................................(W4)~~~~~~~~~~~~
  F33
|W5 Subtract line W4 from line W3 ........................(W5)~~~~~~~~~~~~
  F34
|W6 Credit: the smaller of line 21 or line W5 ............(W6)~~~~~~~~~~~~
  F16

# Schedule D (Form 1040) for 1987, page 2, from the back-page record D030:
# Part III summary, Part IV alternative tax, Part V carryovers to 1988, Part
# VI election out of the installment method (w[0] its box) and Part VII
# reconciliation of Forms 1099-B for bartering.
template SCHD2
section
|Schedule D                 (Continued, Page 2)                  1987 * 12
|(Form 1040)                                             OMB no. 1545-0074
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|PART III  Summary of Parts I and II
|18  Combine lines 8 and 17, and enter the net gain or (loss) here. If the
|    result is a gain, also enter it on Form 1040, line 14. (If both lines
|    17 and 18 are gains, see Part IV below.).............(18)~~~~~~~~~~~~
  F1=##,###,##0.-
|19  If line 18 shows a loss, enter here and as a loss on Form 1040, line
|    14, the smaller of: a) the loss on line 18; or b) ($3,000) or, if
|    married filing a separate return, ($1,500)...........(19)~~~~~~~~~~~~
  F2
|*************************************************************************
|PART IV  Alternative Tax Computation (only if lines 17 and 18 are gains)
|20  Enter the amount from Form 1040, line 36.............(20)~~~~~~~~~~~~
  F10
|21  Enter the smaller of the gain on line 17 or line 18..(21)~~~~~~~~~~~~
  F11
|22  Subtract line 21 from line 20 (not less than zero)...(22)~~~~~~~~~~~~
  F12
|23  Enter: a) $16,800 if single; b) $28,000 if married filing jointly or
|    qualifying widow(er); c) $14,000 if married filing separately; or
|    d) $23,000 if head of household......................(23)~~~~~~~~~~~~
  F13
|24  Enter the greater of line 22 or line 23..............(24)~~~~~~~~~~~~
  F14
|25  Subtract line 24 from line 20........................(25)~~~~~~~~~~~~
  F15
|26  Tax on line 24 (Tax Table or Tax Rate Schedules).....(26)~~~~~~~~~~~~
  F16
|27  Multiply the amount on line 25 by 28% (.28)..........(27)~~~~~~~~~~~~
  F17
|28  Add lines 26 and 27. Enter here and on Form 1040, line 37, and check
|    the box for Schedule D...............................(28)~~~~~~~~~~~~
  F18
|*************************************************************************
|PART V  Capital Loss Carryovers From 1987 to 1988
|Section A.--Short-term Capital Loss Carryover
|29  Enter the loss shown on line 8; if none, enter zero..(29)~~~~~~~~~~~~
  F20
|30  Enter the gain shown on line 17; if none, enter zero.(30)~~~~~~~~~~~~
  F21
|31  Reduce any loss on line 29 by any gain on line 30....(31)~~~~~~~~~~~~
  F22
|32  Enter the smaller of line 19 or line 31..............(32)~~~~~~~~~~~~
  F23
|33  Short-term carryover to 1988 (line 31 less line 32)..(33)~~~~~~~~~~~~
  F24
|Section B.--Long-term Capital Loss Carryover
|34  Enter the loss shown on line 17; if none, enter zero.(34)~~~~~~~~~~~~
  F25
|35  Enter the gain shown on line 8; if none, enter zero..(35)~~~~~~~~~~~~
  F26
|36  Reduce any loss on line 34 by any gain on line 35....(36)~~~~~~~~~~~~
  F27
|37  Subtract line 32 from line 19........................(37)~~~~~~~~~~~~
  F28
|38  Long-term carryover to 1988 (line 36 less line 37)...(38)~~~~~~~~~~~~
  F29
|*************************************************************************
|PART VI  Election Out of the Installment Method
|39  If you elect out of the installment method and report a note or other
|    obligation at less than full face value, check here...............[~]
  w0.1
|40  Face amount of the note or other obligation..........(40)~~~~~~~~~~~~
  F31
|41  Percentage of valuation of the note or obligation.....(41)~~~~~~~~~
  F32=##,###.00
|*************************************************************************
|PART VII  Reconciliation of Forms 1099-B for Bartering Transactions
|    Bartering income from Form 1099-B or equivalent reported on:
|42  Form 1040, line 21...................................(42)~~~~~~~~~~~~
  F40=##,###,##0.-
|43  Schedule C (Form 1040)...............................(43)~~~~~~~~~~~~
  F41
|44  Schedule D (Form 1040)...............................(44)~~~~~~~~~~~~
  F42
|45  Schedule E (Form 1040)...............................(45)~~~~~~~~~~~~
  F43
|46  Schedule F (Form 1040)...............................(46)~~~~~~~~~~~~
  F44
|47  Other (identify) ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  f20.50
|    (if not taxable, indicate reason)....................(47)~~~~~~~~~~~~
  F45
|48  Total (add lines 42 through 47)......................(48)~~~~~~~~~~~~
  F46

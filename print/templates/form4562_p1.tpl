# Form 4562 page 1, one per asset group (record "4562A" of the letter):
# the section 179 election (Part I), the depreciation of recovery property
# and other depreciation with the summary line 11 (Part II), and the
# amortization (Part IV). The listed property of Part III is on page 2.
template F4562P1
section
|Form 4562              DEPRECIATION AND AMORTIZATION            1987 * 67
|Department of the Treasury  See separate instructions.  OMB No. 1545-0172
|Internal Revenue Service    Attach this form to your return.
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|Business or activity to which this form relates:
|   ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  f1.40
|*************************************************************************
|Part I   Election to Expense Depreciable Assets (Section 179)
|   (a) Description       (b) Date placed         (c) Cost     (d) Expense
|       of property        in service                           deduction
|1  ~~~~~~~~~~~~~~~~~~~~  ~~~~~~~~             ~~~~~~~~~~~    ~~~~~~~~~~~~
  f41.20 f61.8 F0=#,###,##0.- F3=##,###,##0.-
|   ~~~~~~~~~~~~~~~~~~~~  ~~~~~~~~             ~~~~~~~~~~~    ~~~~~~~~~~~~
  f69.20 f89.8 F1=#,###,##0.- F4=##,###,##0.-
|2  Listed property (Part III, Section A, column (h)) .... (2)~~~~~~~~~~~~
  F5
|3  Total of lines 1 and 2 (not more than $10,000) ....... (3)~~~~~~~~~~~~
  F6
|4  Cost of all section 179 property 1987 .....~~~~~~~~~~~
  F8=#,###,##0.-
|   Amount by which that cost is more than $200,000 ...... (4)~~~~~~~~~~~~
  F7=##,###,##0.-
|5  Subtract line 4 from line 3 (if less than 0, enter 0)  (5)~~~~~~~~~~~~
  F9
|*************************************************************************
|Part II  Depreciation of Recovery Property
|Section A -- Assets placed in service during 1987 (MACRS)
|(a) Class of        (b) Date (c) Basis   (d)  (e)  (f)         (g) Depre-
|    property        placed   for depre-  Rec. Con- Meth-       ciation
|                    in ser-  ciation     per. v.   od          deduction
|                    vice     (bus. use)
|6a 3-year property  ~~~~~~~~ ~~~~~~~~~~~ ~~~~  ~~~ ~~~~~     ~~~~~~~~~~~~
  f100.8 F10=#,###,##0.- f108.4 f112.3 f115.5 F20=##,###,##0.-
|6b 5-year property  ~~~~~~~~ ~~~~~~~~~~~ ~~~~  ~~~ ~~~~~     ~~~~~~~~~~~~
  f120.8 F11=#,###,##0.- f128.4 f132.3 f135.5 F21=##,###,##0.-
|6c 7-year property  ~~~~~~~~ ~~~~~~~~~~~ ~~~~  ~~~ ~~~~~     ~~~~~~~~~~~~
  f140.8 F12=#,###,##0.- f148.4 f152.3 f155.5 F22=##,###,##0.-
|6d 10-year property ~~~~~~~~ ~~~~~~~~~~~ ~~~~  ~~~ ~~~~~     ~~~~~~~~~~~~
  f160.8 F13=#,###,##0.- f168.4 f172.3 f175.5 F23=##,###,##0.-
|6e 15-year property ~~~~~~~~ ~~~~~~~~~~~ ~~~~  ~~~ ~~~~~     ~~~~~~~~~~~~
  f180.8 F14=#,###,##0.- f188.4 f192.3 f195.5 F24=##,###,##0.-
|6f 20-year property ~~~~~~~~ ~~~~~~~~~~~ ~~~~  ~~~ ~~~~~     ~~~~~~~~~~~~
  f200.8 F15=#,###,##0.- f208.4 f212.3 f215.5 F25=##,###,##0.-
|6g Residential      ~~~~~~~~ ~~~~~~~~~~~ ~~~~  ~~~ ~~~~~     ~~~~~~~~~~~~
  f220.8 F16=#,###,##0.- f228.4 f232.3 f235.5 F26=##,###,##0.-
|   rental property  ~~~~~~~~ ~~~~~~~~~~~ ~~~~  ~~~ ~~~~~     ~~~~~~~~~~~~
  f240.8 F17=#,###,##0.- f248.4 f252.3 f255.5 F27=##,###,##0.-
|6h Nonresidential   ~~~~~~~~ ~~~~~~~~~~~ ~~~~  ~~~ ~~~~~     ~~~~~~~~~~~~
  f260.8 F18=#,###,##0.- f268.4 f272.3 f275.5 F28=##,###,##0.-
|   real property    ~~~~~~~~ ~~~~~~~~~~~ ~~~~  ~~~ ~~~~~     ~~~~~~~~~~~~
  f280.8 F19=#,###,##0.- f288.4 f292.3 f295.5 F29=##,###,##0.-
|7  Listed property (Part III, Section A, column (g)) .... (7)~~~~~~~~~~~~
  F32
|8  ACRS and other depreciation of assets placed in service before 1987
|   (see instructions) ................................... (8)~~~~~~~~~~~~
  F33
|*************************************************************************
|Section B -- Other Depreciation
|9  Property subject to section 168(f)(1) election ....... (9)~~~~~~~~~~~~
  F41
|10 Other depreciation (see instructions) ............... (10)~~~~~~~~~~~~
  F42
|*************************************************************************
|Section C -- Summary
|11 Total (add line 5, lines 6a to 6h column (g), and lines 7 to 10).
|   Enter here and on the depreciation line of return ... (11)~~~~~~~~~~~~
  F43
|*************************************************************************
|Part IV  Amortization
|(a) Description  (b) Date (c) Cost or (d) Code (e) Period      (f) Amorti-
|    of costs     acquired other basis section  or percent-     zation for
|                                               age             1987
|~~~~~~~~~~~~~~~~ ~~~~~~~~ ~~~~~~~~~~~ ~~~~~~~~ ~~~~~~~~      ~~~~~~~~~~~~
  f300.16 f316.8 F44=#,###,##0.- f324.8 f332.8 F47=##,###,##0.-
|~~~~~~~~~~~~~~~~ ~~~~~~~~ ~~~~~~~~~~~ ~~~~~~~~ ~~~~~~~~      ~~~~~~~~~~~~
  f340.16 f356.8 F45=#,###,##0.- f364.8 f372.8 F48=##,###,##0.-
|~~~~~~~~~~~~~~~~ ~~~~~~~~ ~~~~~~~~~~~ ~~~~~~~~ ~~~~~~~~      ~~~~~~~~~~~~
  f380.16 f396.8 F46=#,###,##0.- f404.8 f412.8 F49=##,###,##0.-
|12 Total. Enter here and on Other Deductions or Other Expenses line
|   of your return ...................................... (12)~~~~~~~~~~~~
  F50
|*************************************************************************
|For Paperwork Reduction Act Notice, see separate instructions.

# Form 6251, the alternative minimum tax of individuals (record "6251A"):
# every line as the module computed it, lines 4a to 4r and 5a to 5i in
# the inner column.
template F6251
section
|Form 6251         ALTERNATIVE MINIMUM TAX -- INDIVIDUALS        1987 * 32
|Department of the Treasury  See separate instructions.  OMB No. 1545-0227
|Internal Revenue Service    Attach to Form 1040 or Form 1040NR.
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|1  Taxable income (Form 1040, line 36; may be below 0) .. (1)~~~~~~~~~~~~
  F1=##,###,##0.-
|2  Net operating loss deduction (as a positive amount) .. (2)~~~~~~~~~~~~
  F2
|3  Combine lines 1 and 2 ................................ (3)~~~~~~~~~~~~
  F3
|4  Adjustments:
|   a Standard deduction, not itemizing .. (4a)~~~~~~~~~~~
  F5=#,###,##0.-
|   b Medical and dental expense ......... (4b)~~~~~~~~~~~
  F6
|   c Misc. deductions (Sch. A, line 24)   (4c)~~~~~~~~~~~
  F7
|   d Taxes (Schedule A, line 8) ......... (4d)~~~~~~~~~~~
  F8
|   e Interest (Schedule A, line 12b) .... (4e)~~~~~~~~~~~
  F9
|   f Refund of taxes .................... (4f)~~~~~~~~~~~
  F10
|   g Depreciation, property after 1986 .. (4g)~~~~~~~~~~~
  F11
|   h Circulation, research expenditures   (4h)~~~~~~~~~~~
  F12
|   i Mining exploration and development   (4i)~~~~~~~~~~~
  F13
|   j Long-term contracts after 2/28/86 .. (4j)~~~~~~~~~~~
  F14
|   k Pollution control facilities ....... (4k)~~~~~~~~~~~
  F15
|   l Installment sales of property ...... (4l)~~~~~~~~~~~
  F16
|   m Adjusted gain or loss .............. (4m)~~~~~~~~~~~
  F17
|   n Incentive stock options ............ (4n)~~~~~~~~~~~
  F18
|   o Certain loss limitations ........... (4o)~~~~~~~~~~~
  F19
|   p Tax shelter farm activities ........ (4p)~~~~~~~~~~~
  F20
|   q Passive activity losses ............ (4q)~~~~~~~~~~~
  F21
|   r Beneficiaries of estates, trusts ... (4r)~~~~~~~~~~~
  F22
|   s Combine lines 4a through 4r ....................... (4s)~~~~~~~~~~~~
  F24=##,###,##0.-
|5  Tax preference items:
|   a Accelerated depreciation, realty ... (5a)~~~~~~~~~~~
  F26=#,###,##0.-
|   b Accelerated depreciation, leases ... (5b)~~~~~~~~~~~
  F27
|   c Amortization of pollution control .. (5c)~~~~~~~~~~~
  F28
|   d Appreciated property gifts ......... (5d)~~~~~~~~~~~
  F29
|   e Intangible drilling costs .......... (5e)~~~~~~~~~~~
  F30
|   f Private activity bond interest ..... (5f)~~~~~~~~~~~
  F31
|   g Depletion .......................... (5g)~~~~~~~~~~~
  F32
|   h Reserves for losses on bad debts ... (5h)~~~~~~~~~~~
  F33
|   i Other (see instructions) ........... (5i)~~~~~~~~~~~
  F34
|   j Add lines 5a through 5i ........................... (5j)~~~~~~~~~~~~
  F36=##,###,##0.-
|6  Add lines 3, 4s, and 5j .............................. (6)~~~~~~~~~~~~
  F38
|7  Alternative tax NOL deduction (at most 90% of line 6)  (7)~~~~~~~~~~~~
  F40
|8  Alternative minimum taxable income (line 6 less 7) ... (8)~~~~~~~~~~~~
  F41
|9  Enter: $40,000 if married filing jointly or qualifying widow(er);
|   $30,000 if single or head of household; $20,000 if married filing
|   separately ........................................... (9)~~~~~~~~~~~~
  F42
|10 Enter: $150,000 if married filing jointly or qualifying widow(er);
|   $112,500 single or head of household; $75,000 sep. .. (10)~~~~~~~~~~~~
  F43
|11 Subtract line 10 from line 8 (if below 0, enter 0) .. (11)~~~~~~~~~~~~
  F44
|12 Multiply line 11 by 25% (.25) ....................... (12)~~~~~~~~~~~~
  F45
|13 Subtract line 12 from line 9 (if below 0, enter 0) .. (13)~~~~~~~~~~~~
  F46
|14 Subtract line 13 from line 8 (if below 0, enter 0) .. (14)~~~~~~~~~~~~
  F47
|15 Multiply line 14 by 21% (.21) ....................... (15)~~~~~~~~~~~~
  F48
|16 Alternative minimum tax foreign tax credit .......... (16)~~~~~~~~~~~~
  F49
|17 Tentative minimum tax (subtract line 16 from line 15) (17)~~~~~~~~~~~~
  F50
|18 Enter your tax from Form 1040, line 37, minus any foreign tax credit
|   on Form 1040, line 44 ............................... (18)~~~~~~~~~~~~
  F51
|19 ALTERNATIVE MINIMUM TAX (subtract line 18 from line 17; if less than
|   zero, enter 0). Enter here and on Form 1040, line 49  (19)~~~~~~~~~~~~
  F53
|*************************************************************************

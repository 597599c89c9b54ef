# Schedule C (Form 1040) for 1987, page 1, one business: the record
# "C010 " + letter. The questions E to M and line 32 come from the work text
# the page routine fills: check boxes w[0..5] (E(1) to E(3), F(1) to F(3)),
# answers w[6], w[9], ... w[21] (G to M) and w[24] (line 32). Part II prints
# in two columns, lines 6 to 22 on the left and 23 to 29 on the right; line
# 26b shows all meals and entertainment (the page routine adds the meals not
# subject to the limit into F[46]).
template SCHC1
section
|Schedule C           PROFIT OR (LOSS) FROM BUSINESS             1987 * 09
|(Form 1040)               (Sole Proprietorship)         OMB no. 1545-0074
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|A  Principal business or profession, including product or service
|   ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~   B  Code ~~~~
  f20.50 f70.4
|C  Business name and address ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  f74.35
|                             ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  f109.35
|D  Employer ID number (Not SSN) ~~~~~~~~~~~
  f144.11
|E  Method(s) used to value closing inventory: (1) [~] Cost
  w0.1
|   (2) [~] Lower of cost or market   (3) [~] Other ~~~~~~~~~~~~~~~~~~~~
  w1.1 w2.1 f211.20
|F  Accounting method: (1) [~] Cash    (2) [~] Accrual
  w3.1 w4.1
|   (3) [~] Other (specify) ~~~~~~~~~~~~~~~~~~~~
  w5.1 f233.20
|G  Was there any change in determining quantities, costs, or valuations
|   between opening and closing inventory? (If "Yes," explain.)........~~~
  w6.3
|H  Are you deducting expenses for an office in your home?.............~~~
  w9.3
|I  Did you file Form 941 for this business for any quarter in 1987?...~~~
  w12.3
|J  Did you "materially participate" in the operation of this business
|   during 1987? (If "No," see Instructions for limitations on losses).~~~
  w15.3
|K  Was this business in operation at the end of 1987?.................~~~
  w18.3
|L  How many months was this business in operation during 1987?.........~~
  F1=##
|M  Does this schedule include a tax benefit relating to a tax shelter
|   required to be registered? (If "Yes," you MUST attach Form 8271.)..~~~
  w21.3
|*************************************************************************
|PART I   Income
| 1a Gross receipts or sales...............(1a)~~~~~~~~~~~
  F5=#,###,##0.-
|  b Less: Returns and allowances..........(1b)~~~~~~~~~~~
  F6
|  c Subtract line 1b from line 1a and enter the balance..(1c)~~~~~~~~~~~~
  F7=##,###,##0.-
| 2  Cost of goods sold and/or operations (from Part III)..(2)~~~~~~~~~~~~
  F8
| 3  Subtract line 2 from line 1c. Gross profit............(3)~~~~~~~~~~~~
  F9
| 4  Other income (including windfall profit tax credit)...(4)~~~~~~~~~~~~
  F10
| 5  Add lines 3 and 4. This is the gross income...........(5)~~~~~~~~~~~~
  F11
|*************************************************************************
|PART II  Deductions
| 6 Advertising...............~~~~~~~~~~23 Repairs..............~~~~~~~~~~
  F15=####,##0.- F33
| 7 Bad debts from sales......~~~~~~~~~~24 Supplies.............~~~~~~~~~~
  F16 F34
| 8 Bank service charges......~~~~~~~~~~25 Taxes................~~~~~~~~~~
  F17 F35
| 9 Car and truck expenses....~~~~~~~~~~26 Travel, meals, entertainment:
  F18
|10 Commissions...............~~~~~~~~~~  a Travel..............~~~~~~~~~~
  F19 F36
|11 Depletion.................~~~~~~~~~~  b Meals/entertainment.~~~~~~~~~~
  F20 F46
|12 Depreciation, sec. 179....~~~~~~~~~~  c 20% of limited 26b..~~~~~~~~~~
  F21 F47
|13 Dues and publications.....~~~~~~~~~~  d Line 26b less 26c...~~~~~~~~~~
  F22 F37
|14 Employee benefit programs.~~~~~~~~~~27 Utilities, telephone.~~~~~~~~~~
  F23 F38
|15 Freight (not in Part III).~~~~~~~~~~28a Wages...............~~~~~~~~~~
  F24 F48
|16 Insurance.................~~~~~~~~~~  b Jobs credit.........~~~~~~~~~~
  F25 F49
|17 Interest: a Mortgage......~~~~~~~~~~  c Line 28a less 28b...~~~~~~~~~~
  F26 F39
|               b Other.......~~~~~~~~~~29 Other expenses:
  F27
|18 Laundry and cleaning......~~~~~~~~~~   ~~~~~~~~~~~~~~~~~~...~~~~~~~~~~
  F28 f260.18 F40
|19 Legal and professional....~~~~~~~~~~   ~~~~~~~~~~~~~~~~~~...~~~~~~~~~~
  F29 f278.18 F41
|20 Office expense............~~~~~~~~~~   ~~~~~~~~~~~~~~~~~~...~~~~~~~~~~
  F30 f296.18 F42
|21 Pension/profit-sharing....~~~~~~~~~~   ~~~~~~~~~~~~~~~~~~...~~~~~~~~~~
  F31 f314.18 F43
|22 Rent on business property.~~~~~~~~~~   ~~~~~~~~~~~~~~~~~~...~~~~~~~~~~
  F32 f332.18 F44
|30  Add lines 6 through 29. Total deductions.............(30)~~~~~~~~~~~~
  F51=##,###,##0.-
|31  Net profit or (loss). Subtract line 30 from line 5. If a profit, enter
|    on Form 1040, line 13, and on Schedule SE, line 2....(31)~~~~~~~~~~~~
  F52
|32  If you have a loss, you MUST answer: do you have amounts for which you
|    are not at risk in this business? (If "Yes," attach Form 6198.)...~~~
  w24.3
|    Disallowed loss ~~~~~~~~~~~ Profit or allowed (loss).....~~~~~~~~~~~~
  F53=#,###,##0.- F54=##,###,##0.-

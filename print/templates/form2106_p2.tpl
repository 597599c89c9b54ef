# Form 2106 page 2: Part II, the vehicle expenses of the same person, for up
# to two vehicles: general information with the four questions (answers in
# w: 0 line 8, 3 line 9 or "N/A", 6 line 10a, 9 line 10b), the standard
# mileage rate, the actual expenses and the depreciation of the vehicles.
template F2106P2
section
|Form 2106                  (Continued, Page 2)                  1987 * 54
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|PART II  VEHICLE EXPENSES
|         (Use either your actual expenses (Section C) or the standard
|         mileage rate (Section B).)
|SECTION A.--GENERAL INFORMATION                 Vehicle 1       Vehicle 2
|1  Date vehicle was placed in service ......    ~~~~~~~~        ~~~~~~~~
  f20.8 f30.8
|2  Total mileage vehicle was used in 1987 ..   ~~~~~~~~~       ~~~~~~~~~
  F41=####,##0- F51
|3  Miles of line 2 used for business .......   ~~~~~~~~~       ~~~~~~~~~
  F42 F52
|4  Percent of business use (3 / 2) .........        ~~~%            ~~~%
  F43=##0 F53
|5  Average daily round trip commuting ......   ~~~~~~~~~       ~~~~~~~~~
  F44=####,##0- F54
|6  Miles of line 2 used for commuting ......   ~~~~~~~~~       ~~~~~~~~~
  F45 F55
|7  Other personal mileage (2 less 3 and 6) .   ~~~~~~~~~       ~~~~~~~~~
  F46 F56
|8  Do you (or your spouse) have another vehicle available for personal
|   purposes? ...............................................  ~~~
  w0.3
|9  If your employer provided you with a vehicle, is personal use during
|   off duty hours permitted? (N/A: no vehicle provided) ....  ~~~
  w3.3
|10a Do you have evidence to support your deduction? ........  ~~~
  w6.3
|10b If "Yes," is the evidence written? .....................  ~~~
  w9.3
|*************************************************************************
|SECTION B.--STANDARD MILEAGE RATE (Do not use this section unless you
|            own the vehicle.)
|11 Smaller of line 3 (both vehicles) or 15,000 miles ......  ~~~~~~~~~~~
  F61=##,###,##0-
|12 Line 3 (both vehicles) less line 11 ....................  ~~~~~~~~~~~
  F62
|13 Multiply line 11 by 22.5 cents (.225) (see instructions if vehicle
|   is fully depreciated) ..................................  ~~~~~~~~~~~~
  F65=##,###,##0.-
|14 Multiply line 12 by 11 cents (.11) .....................  ~~~~~~~~~~~~
  F66
|15 Add lines 13 and 14. Enter here and on Part I, line 1 ..  ~~~~~~~~~~~~
  F67
|*************************************************************************
|SECTION C.--ACTUAL EXPENSES                     Vehicle 1       Vehicle 2
|16 Gasoline, oil, repairs, insurance, etc. .  ~~~~~~~~~~~     ~~~~~~~~~~~
  F71=#,###,##0.- F81
|17 Vehicle rentals .........................  ~~~~~~~~~~~     ~~~~~~~~~~~
  F72 F82
|18 Value of employer-provided vehicle ......  ~~~~~~~~~~~     ~~~~~~~~~~~
  F73 F83
|19 Add lines 16 through 18 .................  ~~~~~~~~~~~     ~~~~~~~~~~~
  F74 F84
|20 Multiply line 19 by the percent on line 4  ~~~~~~~~~~~     ~~~~~~~~~~~
  F75 F85
|21 Depreciation from Section D, column (f) .  ~~~~~~~~~~~     ~~~~~~~~~~~
  F76 F86
|22 Add lines 20 and 21; also Part I, line 1   ~~~~~~~~~~~     ~~~~~~~~~~~
  F77 F87
|*************************************************************************
|SECTION D.--DEPRECIATION OF VEHICLES (Do not use this section unless
|            you own the vehicle.)
|           (a)       (b)       (c)        (d)       (e)        (f)
|           Cost or   Business  Method of  Depreci-  Section    Total
|           basis     basis     figuring   ation     179        (d) + (e)
|Vehicle 1 ~~~~~~~~~~~~~~~~~~~~ ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  F90=####,##0.- F91 f40.10 F92 F93 F94=##,###,##0.-
|Vehicle 2 ~~~~~~~~~~~~~~~~~~~~ ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  F95=####,##0.- F96 f50.10 F97 F98 F99=##,###,##0.-
|*************************************************************************

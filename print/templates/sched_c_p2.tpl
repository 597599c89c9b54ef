# Schedule C (Form 1040) for 1987, page 2: Part III, cost of goods sold, of
# the same business as page 1.
template SCHC2
section
|Schedule C                 (Continued, Page 2)                  1987 * 09
|(Form 1040)                                             OMB no. 1545-0074
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|PART III  Cost of Goods Sold and/or Operations  (See Instructions.)
| 1  Inventory at beginning of year. (If different from last year's closing
|    inventory, attach explanation.).......................(1)~~~~~~~~~~~~
  F60=##,###,##0.-
| 2  Purchases less items withdrawn for personal use.......(2)~~~~~~~~~~~~
  F61
| 3  Cost of labor (do not include your own salary)........(3)~~~~~~~~~~~~
  F62
| 4  Materials and supplies................................(4)~~~~~~~~~~~~
  F63
| 5  Other costs...........................................(5)~~~~~~~~~~~~
  F64
| 6  Add lines 1 through 5.................................(6)~~~~~~~~~~~~
  F65
| 7  Less: Inventory at end of year........................(7)~~~~~~~~~~~~
  F66
| 8  Cost of goods sold and/or operations. Subtract line 7 from line 6.
|    Enter here and in Part I, line 2......................(8)~~~~~~~~~~~~
  F68

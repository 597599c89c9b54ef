# Form 5695, the residential energy credit carried forward from 1986
# (record "5695A"): line 1 as typed, lines 2 to 7 as the module computed
# them from Form 1040 and Form 6251.
template F5695
section
|Form 5695         RESIDENTIAL ENERGY CREDIT CARRYFORWARD        1987 * 30
|Department of the Treasury    Attach to Form 1040.      OMB No. 1545-0074
|Internal Revenue Service      See instructions below.
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|Use this form only if you have an unused residential energy credit
|carried forward from 1986.
|*************************************************************************
|
|1  Enter the amount of credit carryforward from 1986 (from your 1986
|   Form 5695 or your records) ........................... (1)~~~~~~~~~~~~
  F0=##,###,##0.-
|
|2  Enter the amount from Form 1040, line 39 ............. (2)~~~~~~~~~~~~
  F1
|3  Enter the total of Form 1040, lines 40 and 41 ........ (3)~~~~~~~~~~~~
  F2
|4  Subtract line 3 from line 2 (if less than 0, enter 0)  (4)~~~~~~~~~~~~
  F3
|5  Enter the tentative minimum tax from Form 6251, line 15
|   (see instructions) ................................... (5)~~~~~~~~~~~~
  F4
|6  Subtract line 5 from line 4 (if less than 0, enter 0)  (6)~~~~~~~~~~~~
  F5
|7  Residential energy credit: enter the smaller of line 1 or line 6.
|   Enter here and on Form 1040, line 42 ................. (7)~~~~~~~~~~~~
  F9
|
|*************************************************************************
|Instructions
|Purpose of form. Use this form to figure how much of the residential
|energy credit carried forward from 1986 you may take in 1987.
|Line 5. Form 6251, Alternative Minimum Tax, must be completed to figure
|line 5, even if you do not owe the alternative minimum tax.
|*************************************************************************

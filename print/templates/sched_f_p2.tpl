# Schedule F page 2: Part III, accrual method (F010 + letter).
template SCHF2
section
|Schedule F                  (Continued, Page 2)                 1987 * 14
|(Form 1040)                                            OMB no. 1545-0074
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|Part III  Farm Income -- Accrual Method
|Do not include sales of livestock held for draft, breeding, sport or dairy
|purposes; report these sales on Form 4797.
|39 Sales of livestock, produce, grains, other products ..(39)~~~~~~~~~~~~
  F61=##,###,##0.-
|40a Distributions from cooperatives .....(40a)~~~~~~~~~~~
  F73=#,###,##0.-
|  b Less: Nonincome items ...............(40b)~~~~~~~~~~~
  F74
|41 Net distributions. Subtract line 40b from line 40a ...(41)~~~~~~~~~~~~
  F62=##,###,##0.-
|42 Agricultural program payments: a Cash ...............(42a)~~~~~~~~~~~~
  F63
|                                  b Materials/services .(42b)~~~~~~~~~~~~
  F64
|43 Commodity Credit Corporation loans ...................(43)~~~~~~~~~~~~
  F65
|44 Crop insurance proceeds ..............................(44)~~~~~~~~~~~~
  F66
|45 Other income, incl. gasoline tax credit or refunds ...(45)~~~~~~~~~~~~
  F67
|46 Add amounts on lines 39 through 45 ...................(46)~~~~~~~~~~~~
  F70
|47 Inventory of livestock, etc., start ...(47)~~~~~~~~~~~
  F75=#,###,##0.-
|48 Cost of livestock, etc., bought .......(48)~~~~~~~~~~~
  F76
|49 Add lines 47 and 48 ...................(49)~~~~~~~~~~~
  F77
|50 Inventory of livestock, etc., end .....(50)~~~~~~~~~~~
  F78
|51 Cost of livestock, etc., sold. Subtract 50 from 49 ...(51)~~~~~~~~~~~~
  F71=##,###,##0.-
|52 Gross income, line 46 less 51 (page 1, line 12) ......(52)~~~~~~~~~~~~
  F72

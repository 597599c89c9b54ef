# Schedule F page 1: one farm (F010 + letter), the farm information, Part I
# cash method and Part II deductions; a note for an accrual farm, whose
# line 12 comes from Part III on page 2.
template SCHF1
section
|Schedule F               FARM INCOME AND EXPENSES               1987 * 14
|(Form 1040)  Attach to Form 1040, 1041 or 1065.        OMB no. 1545-0074
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|Name of farm  ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  f20.45
|*************************************************************************
|A Principal product  ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  f70.50
|B Agricultural activity code (from Part IV)  ~~~~   D Employer ID number
  f120.4
|C Accounting method:  (1) [~] Cash   (2) [~] Accrual          ~~~~~~~~~~~
  w0.1 w1.1 f130.11
|E Did you elect in a prior year to include CCC loans as income? ..~~~
  w2.3
|F Do you elect to deduct preproductive expenses currently? .......~~~
  w5.3
|G Did you materially participate in this farm during 1987? .......~~~
  w8.3
|*************************************************************************
|Part I  Farm Income -- Cash Method   (Livestock held for draft, breeding,
|        sport or dairy purposes is reported on Form 4797.)
| 1 Sales of items you bought for resale ...(1)~~~~~~~~~~~
  F13=#,###,##0.-
| 2 Cost or other basis of items on line 1 .(2)~~~~~~~~~~~
  F14
| 3 Subtract line 2 from line 1 ...........................(3)~~~~~~~~~~~~
  F1=##,###,##0.-
| 4 Sales of livestock, produce, grains, etc., you raised .(4)~~~~~~~~~~~~
  F2
| 5a Distributions from cooperatives ......(5a)~~~~~~~~~~~
  F15=#,###,##0.-
|  b Less: Nonincome items ................(5b)~~~~~~~~~~~
  F16
| 6 Net distributions. Subtract line 5b from line 5a ......(6)~~~~~~~~~~~~
  F3=##,###,##0.-
| 7 Agricultural program payments: a Cash ................(7a)~~~~~~~~~~~~
  F4
|                                  b Materials, services .(7b)~~~~~~~~~~~~
  F5
| 8 Commodity Credit Corporation loans ....................(8)~~~~~~~~~~~~
  F6
| 9 Crop insurance proceeds ...............................(9)~~~~~~~~~~~~
  F7
|   If an election to defer them to 1988 is attached, check here [~]
  w11.1
|10 Machine work (custom hire) income ....................(10)~~~~~~~~~~~~
  F8
|11 Other income, incl. gasoline tax credit or refunds ...(11)~~~~~~~~~~~~
  F9
|12 Gross income. Add amounts in the right column for lines 3 through
|   11. (Accrual method: page 2, line 52) ................(12)~~~~~~~~~~~~
  F12
|*************************************************************************
|Part II  Farm Deductions -- Cash and Accrual Method
|13 Breeding fees .......~~~~~~~~~~~ 25 Machine hire .........~~~~~~~~~~~~
  F21=#,###,##0.- F34=##,###,##0.-
|14 Chemicals ...........~~~~~~~~~~~ 26 Pension, profit-sh. ..~~~~~~~~~~~~
  F22=#,###,##0.- F35=##,###,##0.-
|15 Conservation exp. ...~~~~~~~~~~~ 27 Rent, farm, pasture ..~~~~~~~~~~~~
  F23=#,###,##0.- F36=##,###,##0.-
|16 Depreciation, s.179 .~~~~~~~~~~~ 28 Repairs, maintenance .~~~~~~~~~~~~
  F24=#,###,##0.- F37=##,###,##0.-
|17 Employee benefits ...~~~~~~~~~~~ 29 Seeds, plants ........~~~~~~~~~~~~
  F25=#,###,##0.- F38=##,###,##0.-
|18 Feed purchased ......~~~~~~~~~~~ 30 Storage, warehousing .~~~~~~~~~~~~
  F26=#,###,##0.- F39=##,###,##0.-
|19 Fertilizers, lime ...~~~~~~~~~~~ 31 Supplies purchased ...~~~~~~~~~~~~
  F27=#,###,##0.- F40=##,###,##0.-
|20 Freight, trucking ...~~~~~~~~~~~ 32 Taxes ................~~~~~~~~~~~~
  F28=#,###,##0.- F41=##,###,##0.-
|21 Gasoline, fuel, oil .~~~~~~~~~~~ 33 Utilities ............~~~~~~~~~~~~
  F29=#,###,##0.- F42=##,###,##0.-
|22 Insurance ...........~~~~~~~~~~~ 34 Veterinary, medicine .~~~~~~~~~~~~
  F30=#,###,##0.- F43=##,###,##0.-
|23 Interest: a Mortg. ..~~~~~~~~~~~ 35 Other expenses (list):
  F31=#,###,##0.-
|            b Other ....~~~~~~~~~~~    ~~~~~~~~~~~~~~~~~~ ...~~~~~~~~~~~~
  F32 f140.18 F44=##,###,##0.-
|24 Labor: a Hired ......~~~~~~~~~~~    ~~~~~~~~~~~~~~~~~~ ...~~~~~~~~~~~~
  F55=#,###,##0.- f158.18 F45=##,###,##0.-
|        b Jobs credit ..~~~~~~~~~~~    ~~~~~~~~~~~~~~~~~~ ...~~~~~~~~~~~~
  F56=#,###,##0.- f176.18 F46=##,###,##0.-
|        c 24a less 24b .~~~~~~~~~~~
  F33=#,###,##0.-
|36 Total deductions. Add lines 13 through 35 ............(36)~~~~~~~~~~~~
  F50=##,###,##0.-
|37 Net farm profit or (loss). Subtract line 36 from line 12. If a loss,
|   you must go on to line 38 ............................(37)~~~~~~~~~~~~
  F51
|38 Loss: amounts for which you are not at risk in this farm? .....~~~
  w12.3
|   Loss not allowed (amounts not at risk, Form 6198) ........~~~~~~~~~~~~
  F52
|   Net farm profit or allowed loss. Enter on Form 1040, line 18, and on
|   Schedule SE, line 1 ......................................~~~~~~~~~~~~
  F53
# an accrual farm
section
|   Accrual method: line 12 above is line 52 of Part III on page 2.
section
|For Paperwork Reduction Act Notice, see Form 1040 Instructions.

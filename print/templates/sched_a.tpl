# Schedule A (Form 1040) for 1987, itemized deductions, from the record A010.
# Every amount prints in the main column at 61 with its box number before
# it; line 12a, which only feeds line 12b, sits in the inner column. w[0] is
# the Form 8598 box. Section 1, the handicapped employee business expenses
# of line 25 from Form 2106, prints only when there are any.
template SCHA
section
|Schedule A                 ITEMIZED DEDUCTIONS                  1987 * 07
|(Form 1040)    Attach to Form 1040. See Instructions.   OMB no. 1545-0074
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|MEDICAL AND DENTAL EXPENSES  (Do not include expenses paid by others.)
| 1a Prescription medicines and drugs, insulin, doctors, nurses, hospitals,
|    dentists, medical insurance, etc.....................(1a)~~~~~~~~~~~~
  F1=##,###,##0.-
|  b Transportation and lodging...........................(1b)~~~~~~~~~~~~
  F2
|  c Other (list--include hearing aids, dentures, eyeglasses, etc.)
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.......................(1c)~~~~~~~~~~~~
  f10.30 F3
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~...........................~~~~~~~~~~~~
  f40.30 F4
| 2  Add lines 1a through 1c, and enter the total here.....(2)~~~~~~~~~~~~
  F5
| 3  Multiply Form 1040, line 31, by 7.5% (.075)...........(3)~~~~~~~~~~~~
  F6
| 4  Subtract line 3 from line 2. If zero or less, enter -0-.
|    Total medical and dental..............................(4)~~~~~~~~~~~~
  F7
|TAXES YOU PAID  (See Instructions on page 23.)
| 5  State and local income taxes..........................(5)~~~~~~~~~~~~
  F8
| 6  Real estate taxes.....................................(6)~~~~~~~~~~~~
  F9
| 7  Other taxes (list--include personal property taxes)
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~........................(7)~~~~~~~~~~~~
  f70.30 F10
| 8  Add the amounts on lines 5 through 7. Total taxes.....(8)~~~~~~~~~~~~
  F11
|INTEREST YOU PAID  (See Instructions on page 24.)
| 9a Deductible home mortgage interest you paid to financial institutions
|    (report deductible points on line 10)................(9a)~~~~~~~~~~~~
  F14
|  b Deductible home mortgage interest paid to individuals: ~~~~~~~~~~~
  f100.11
|    (name and address) ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.(9b)~~~~~~~~~~~~
  f111.33 F15
|10  Deductible points (see Instructions: special rules)..(10)~~~~~~~~~~~~
  F16
|11  Deductible investment interest (see page 24).........(11)~~~~~~~~~~~~
  F17
|12a Personal interest you paid...........(12a)~~~~~~~~~~~
  F18=#,###,##0.-
|  b Multiply the amount on line 12a by 65% (.65)........(12b)~~~~~~~~~~~~
  F19=##,###,##0.-
|13  Add lines 9a through 11, and 12b. Total interest.....(13)~~~~~~~~~~~~
  F20
|    If your mortgage interest is limited, attach Form 8598 and check..[~]
  w0.1
|GIFTS TO CHARITY  (See Instructions on page 25.)
|14a Cash contributions. (If you gave $3,000 or more to any one
|    organization, report those on line 14b.)............(14a)~~~~~~~~~~~~
  F24
|  b Cash totaling $3,000 or more to any one organization (show to whom):
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~......................(14b)~~~~~~~~~~~~
  f150.30 F29
|15  Other than cash (see page 25 for required statement).(15)~~~~~~~~~~~~
  F30
|16  Carryover from prior year............................(16)~~~~~~~~~~~~
  F31
|17  Add lines 14a through 16. Total contributions........(17)~~~~~~~~~~~~
  F32
|CASUALTY AND THEFT LOSSES
|18  Casualty or theft loss(es) (attach Form 4684)........(18)~~~~~~~~~~~~
  F35
|MOVING EXPENSES
|19  Moving expenses (attach Form 3903 or 3903F)..........(19)~~~~~~~~~~~~
  F36
|JOB EXPENSES AND MOST OTHER MISCELLANEOUS DEDUCTIONS  (See page 26.)
|20  Unreimbursed employee expenses--job travel, union and professional
|    dues, job education, etc. (attach Form 2106).........(20)~~~~~~~~~~~~
  F37
|21  Other expenses (investment, tax preparation, safe deposit box, etc.):
|    ~~~~~~~~~~~~ ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.......(21)~~~~~~~~~~~~
  f180.12 f192.33 F38
|22  Add the amounts on lines 20 and 21. Enter the total..(22)~~~~~~~~~~~~
  F39
|23  Multiply Form 1040, line 31, by 2% (.02).............(23)~~~~~~~~~~~~
  F40
|24  Subtract line 23 from line 22 (not less than zero)...(24)~~~~~~~~~~~~
  F41
|OTHER MISCELLANEOUS DEDUCTIONS
|25  Other (from list on page 26 of Instructions). List type and amount:
# line 25: the handicapped employee business expenses of Form 2106
section
|    Handicapped employee business expenses (Form 2106).......~~~~~~~~~~~~
  F42=##,###,##0.-
section
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.................(25)~~~~~~~~~~~~
  f230.36 F43=##,###,##0.-
|TOTAL ITEMIZED DEDUCTIONS
|26  Add the amounts on lines 4, 8, 13, 17, 18, 19, 24, and 25. Enter the
|    total here and on Form 1040, line 33a................(26)~~~~~~~~~~~~
  F50
|For Paperwork Reduction Act Notice, see Form 1040 Instructions.

# Schedule SE: the self-employment tax of one person (S010 + T or S); the
# header is that person's. Line A only when it is checked.
template SCHSE
section
|Schedule SE         SOCIAL SECURITY SELF-EMPLOYMENT TAX         1987 * 18
|(Form 1040)  Attach to Form 1040. See Instructions.    OMB no. 1545-0074
|Name of person with self-employment income          Social security number
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
# line A, a minister or member of a religious order
section
|A If you are a minister, member of a religious order, or Christian Science
|  practitioner AND you filed Form 4361, but have $400 or more of other
|  net earnings from self-employment, check here and continue ........ [~]
  w0.1
section
|Part I  Regular Computation of Net Earnings From Self-Employment
| 1 Net farm profit or (loss) from Schedule F (Form 1040), line 37, and
|   farm partnerships, Schedule K-1 (Form 1065), line 14a .(1)~~~~~~~~~~~~
  F40=##,###,##0.-
| 2 Net profit or (loss) from Schedule C (Form 1040), line 31, and
|   Schedule K-1 (Form 1065), line 14a (nonfarm) ..........(2)~~~~~~~~~~~~
  F41
|*************************************************************************
|Part II  Optional Computation of Net Earnings From Self-Employment
|Generally, this part may be used only if your gross farm profits are
|$2,400 or less, or your net farm profits are less than $1,600; or your net
|nonfarm profits are less than $1,600 and less than 2/3 of gross nonfarm.
|   Gross farm profits ......~~~~~~~~~~~ Gross nonfarm .......~~~~~~~~~~~~
  F6=#,###,##0.- F7=##,###,##0.-
| 3 Maximum income for optional methods ...................(3)~~~~~~~~~~~~
  @F10
| 4 Farm Optional Method: two-thirds of gross farm profits, but not more
|   than $1,600 ...........................................(4)~~~~~~~~~~~~
  F11
| 5 Subtract line 4 from line 3 ...........................(5)~~~~~~~~~~~~
  F12
| 6 Nonfarm Optional Method: the smaller of two-thirds of gross nonfarm
|   profits or the amount on line 5 .......................(6)~~~~~~~~~~~~
  F13
|*************************************************************************
|Part III  Computation of Social Security Self-Employment Tax
| 7 Part I, line 1, or Part II, line 4 (farm optional) ....(7)~~~~~~~~~~~~
  F20
| 8 Part I, line 2, or Part II, line 6 (nonfarm optional) .(8)~~~~~~~~~~~~
  F21
| 9 Add lines 7 and 8. If less than $400, you are not subject to self-
|   employment tax (church employees: see Instructions) ...(9)~~~~~~~~~~~~
  F22
|10 The largest amount of combined wages and self-employment earnings
|   subject to social security tax for 1987 is ...........(10)~~~~~~~~~~~~
  @F23
|11a Total social security wages and tips from Forms W-2 and railroad
|    retirement compensation (tier 1) ....(11a)~~~~~~~~~~~
  F24=#,###,##0.-
|  b Unreported tips, Form 4137, line 9 ..(11b)~~~~~~~~~~~
  F26
|  c Add lines 11a and 11b ..............................(11c)~~~~~~~~~~~~
  F27=##,###,##0.-
|12a Subtract line 11c from line 10 (not below zero) ....(12a)~~~~~~~~~~~~
  F28
|  b Medicare qualified govt. wages ......(12b)~~~~~~~~~~~
  F29=#,###,##0.-
|  c Church employee income, $100+ .......(12c)~~~~~~~~~~~
  F30
|  d Add lines 9 and 12c ................................(12d)~~~~~~~~~~~~
  F31=##,###,##0.-
|13 The smaller of line 12a or line 12d (if line 12b is more than zero,
|   see the worksheet in the Instructions) ...............(13)~~~~~~~~~~~~
  F32
|14 Self-employment tax. If line 13 is $43,800, enter $5,387.40; otherwise
|   multiply line 13 by .123. Form 1040, line 48 .........(14)~~~~~~~~~~~~
  F33
|For Paperwork Reduction Act Notice, see Form 1040 Instructions.

# Form 1040 page 1: name and address, the campaign fund, filing status,
# exemptions, income, adjustments and adjusted gross income. The record is
# the front page "1040A"; name, address and numbers come from the
# taxpayer record. The amounts print at the same columns in IRS mode,
# where only the data is printed onto the pre-printed form.
#
# Work text filled by the page routine:
#   w0, w1    campaign fund, yourself: Yes, No    w2, w3  the same, spouse
#   w4..w8    filing status boxes 1 to 5          w9..w10 year spouse died
#   w11 6a    w12 6b    w13..w19 under age 5, dependent rows 1..7    w20 6d
# The line 14 mark is f30.3: "CGD" when capital gain distributions stand
# in for Schedule D, periods of the leader (blanks in IRS mode) otherwise.
# Dependent row r (0..6): name f(60+40r).17, number +17 (11), relationship
# +28 (8), months in the home +36 (4).
template F1040P1
section
|Form 1040           U.S. INDIVIDUAL INCOME TAX RETURN                1987
|Department of the Treasury - Internal Revenue Service   OMB no. 1545-0074
|*************************************************************************
|Name(s): first name and initial (if joint, also spouse's), last name
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~      Your SSN ~~~~~~~~~~~
  a30.45 a190.11
|Present home address (number and street or rural route)
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~  Spouse's SSN ~~~~~~~~~~~
  a75.45 a201.11
|City, town or post office, state, and ZIP code
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  a155.35
|Presidential Do you want $1 to go to this fund? ......... [~] Yes [~] No
  w0.1 w1.1
|Campaign     If joint return, does spouse want $1 to go?  [~] Yes [~] No
  w2.1 w3.1
|Filing   1 [~] Single
  w4.1
|Status   2 [~] Married filing joint return (even if only one had income)
  w5.1
|Check    3 [~] Married filing separate return. Enter spouse's social
  w6.1
|only           security no. above and full name here ...~~~~~~~~~~~~~~~~~
  a212.17
|one box. 4 [~] Head of household (with qualifying person). If the
  w7.1
|               qualifying person is your child but not your dependent,
|               enter child's name here ....~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  a232.30
|         5 [~] Qualifying widow(er) with child (year spouse died 19~~)
  w8.1 w9.2
|Exemp-   6a [~] Yourself   b [~] Spouse   Boxes checked on 6a and 6b ~~
  w11.1 w12.1 F51=##
|tions       If someone can claim you as a dependent, don't check 6a.
|c Dependents:      (2)  (3) If 5 or (4) Rela- (5) No.
|(1) Name           <5   over, SSN   tionship  of mos.
|~~~~~~~~~~~~~~~~~  [~]  ~~~~~~~~~~~ ~~~~~~~~  ~~~~ No. of children on 6c
  f60.17 w13.1 f77.11 f88.8 f96.4
|~~~~~~~~~~~~~~~~~  [~]  ~~~~~~~~~~~ ~~~~~~~~  ~~~~ who lived with you~~
  f100.17 w14.1 f117.11 f128.8 f136.4 F52
|~~~~~~~~~~~~~~~~~  [~]  ~~~~~~~~~~~ ~~~~~~~~  ~~~~ who didn't live with
  f140.17 w15.1 f157.11 f168.8 f176.4
|~~~~~~~~~~~~~~~~~  [~]  ~~~~~~~~~~~ ~~~~~~~~  ~~~~ you due to divorce
  f180.17 w16.1 f197.11 f208.8 f216.4
|~~~~~~~~~~~~~~~~~  [~]  ~~~~~~~~~~~ ~~~~~~~~  ~~~~ or separation ... ~~
  f220.17 w17.1 f237.11 f248.8 f256.4 F53
|~~~~~~~~~~~~~~~~~  [~]  ~~~~~~~~~~~ ~~~~~~~~  ~~~~ No. of parents .. ~~
  f260.17 w18.1 f277.11 f288.8 f296.4 F54
|~~~~~~~~~~~~~~~~~  [~]  ~~~~~~~~~~~ ~~~~~~~~  ~~~~ Other dependents  ~~
  f300.17 w19.1 f317.11 f328.8 f336.4 F55
|         d Child not with you, claimed under a pre-1985 agreement ....[~]
  w20.1
|         e Total number of exemptions claimed (add the boxes) .......~~
  F59
|Income  7  Wages, salaries, tips, etc. (attach Form(s) W-2) .~~~~~~~~~~~~
  F1=##,###,##0.-
|        8  Taxable interest income (Sch. B if over $400) ....~~~~~~~~~~~~
  F2
|Attach  9  Tax-exempt interest (not on line 8)~~~~~~~~~~~
  F17=#,###,##0.-
|Copy B 10  Dividend income (attach Sch. B if over $400) .....~~~~~~~~~~~~
  F3=##,###,##0.-
|of W-2 11  Taxable refunds of state and local income taxes ..~~~~~~~~~~~~
  F4
|here.  12  Alimony received .................................~~~~~~~~~~~~
  F5
|       13  Business income or (loss) (attach Schedule C) ....~~~~~~~~~~~~
  F6
|       14  Capital gain or (loss) (attach Schedule D) ..~~~..~~~~~~~~~~~~
  f30.3 F7
|       15  Other gains or (losses) (attach Form 4797) .......~~~~~~~~~~~~
  F8
|       16a Pensions, IRA distrib., annuities .~~~~~~~~~~~16b ~~~~~~~~~~~~
  F18=#,###,##0.- F9=##,###,##0.-
|       17  Rents, royalties, partnerships, estates (Sch. E) .~~~~~~~~~~~~
  F10
|       18  Farm income or (loss) (attach Schedule F) ........~~~~~~~~~~~~
  F11
|       19  Unemployment compensation (see page 13) ..........~~~~~~~~~~~~
  F12
|       20a Social security benefits (page 13).~~~~~~~~~~~20b ~~~~~~~~~~~~
  F19=#,###,##0.- F13=##,###,##0.-
|       21  Other income ~~~~~~~~~~~~~~~~~~~~~................~~~~~~~~~~~~
  f35.21 F14
|       22  Add lines 7 through 21. This is your total income ~~~~~~~~~~~~
  F20
|Adjus- 23  Reimbursed empl. exp. (Form 2106) .~~~~~~~~~~~
  F22=#,###,##0.-
|tments 24a Your IRA deduction, from worksheet ~~~~~~~~~~~
  F23
|to      b  Spouse's IRA deduction, worksheet .~~~~~~~~~~~
  F24
|Income 25  Self-employed health ins. deduction~~~~~~~~~~~
  F25
|       26  Keogh retirement and SEP deduction ~~~~~~~~~~~
  F26
|       27  Penalty on early withdr. of savings~~~~~~~~~~~
  F27
|       28  Alimony paid (recipient below) ....~~~~~~~~~~~
  F28
|           Recipient's last name ~~~~~~~~~~~~~  SSN ~~~~~~~~~~~
  f340.13 f353.11
|           Other: ~~~~~~~~~~~~~~~ ............~~~~~~~~~~~
  f364.15 F29
|       29  Add lines 23 through 28. Total adjustments .......~~~~~~~~~~~~
  F30=##,###,##0.-
|AGI    30  Subtract line 29 from line 22. This is your
|           adjusted gross income (if under $15,432, see 56) .~~~~~~~~~~~~
  F31

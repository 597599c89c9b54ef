# Form 4137: the social security tax on the unreported tips of one person
# (record "4137A" with T or S). The name line is that person's; the names
# of the return follow from the taxpayer record. Line 7 prints value 8,
# into which the page routine adds the social security wages of value 7.
template F4137
section
|Form 4137     SOCIAL SECURITY TAX ON UNREPORTED TIP INCOME      1987 * 64
|OMB no. 1545-0059       See instructions below.       Attach to Form 1040.
|Name of person who received tips. If married, complete a separate Form
|4137 for each spouse with unreported tips.
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|Name(s) shown on Form 1040  ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  a30.45
|*************************************************************************
|Name(s) of employer(s) to whom you were required to, but did not report
|all your tips:  ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  f1.40
|
|1  Total cash and charge tips you received in 1987 ........  ~~~~~~~~~~~~
  F1=##,###,##0.-
|
|2  Total cash and charge tips you reported to your employer  ~~~~~~~~~~~~
  F2
|
|3  Subtract line 2 from line 1. Enter the result here and on Form 1040,
|   line 7, along with your wages ..........................  ~~~~~~~~~~~~
  F3
|
|4  Cash and charge tips you received but did not have to report to
|   your employer because the total was less than $20 in a calendar
|   month ..................................................  ~~~~~~~~~~~~
  F4
|
|5  Unreported tips subject to social security tax (subtract line 4
|   from line 3) ...........................................  ~~~~~~~~~~~~
  F5
|   Note: If line 5 is zero, stop here; you do not owe the tax.
|
|6  Maximum amount of wages (including tips) subject to social
|   security tax ...........................................  ~~~~~~~~~~~~
  F6
|
|7  Total social security wages and social security tips (as shown on
|   your Forms W-2) and railroad retirement comp. (tier 1) .  ~~~~~~~~~~~~
  F8
|
|8  Subtract line 7 from line 6. If line 7 is more than line 6, enter
|   zero ...................................................  ~~~~~~~~~~~~
  @F11
|
|9  Enter the smaller of line 5 or line 8 ..................  ~~~~~~~~~~~~
  F12
|
|10 Multiply the amount on line 9 by .0715. Enter the result here and
|   on Form 1040, line 51 ..................................  ~~~~~~~~~~~~
  F15
|
|*************************************************************************
|General Instructions
|Purpose of form.--Use this form to figure the social security tax owed on
|tips you did not report to your employer. The tax is added to your tax on
|Form 1040, line 51, and the unreported tips are included in your wages on
|Form 1040, line 7.
|Who must file.--File this form if you received cash and charge tips of $20
|or more in a calendar month while working for one employer and did not
|report all of them to that employer. If married, each spouse with
|unreported tips files a separate Form 4137.
|Line 6.--$43,800 is the most wages and tips subject to social security tax
|for 1987.
|Line 7.--Enter the social security wages and tips from all your Forms W-2
|and any railroad retirement compensation (tier 1) you received in 1987.
|For Paperwork Reduction Act Notice, see the Form 1040 Instructions.

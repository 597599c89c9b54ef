# A supplemental schedule, one page per letter: the schedule letter (w0,
# filled by the page routine), the form it supports and its description,
# then one section-1 line per row in use (description w20..44, amount in
# cents W0) and the total in whole dollars.
template SUPPL
# title and description
section
|                         SUPPLEMENTAL SCHEDULE                       1987
|                       (Attachment to Form 1040)
|
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|Supplemental Schedule ~      For Schedule/Form ~~~~~~~~~~~~~~~~~~~~
  w0.1 f1.20
|Description     ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  f21.35
|
|     DESCRIPTION                                                  AMOUNT
|     -------------------------                               -----------
|
# one row
section
|     ~~~~~~~~~~~~~~~~~~~~~~~~~ ............................. ~~~~~~~~~~~~
  w20.25 W0=####,###.00-
# the total
section
|
|     Total ................................................. ~~~~~~~~~~~~
  F20=##,###,##0.-
|
|*************************************************************************

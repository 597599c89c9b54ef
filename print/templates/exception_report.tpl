# The exception report: the calculation messages of the last complete
# pass, one line each, for the preparer's file copy.
template EXCEPT
section
|                         EXCEPTION REPORT                           1987
|                      (Keep for Your Records)
|
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|
# one line per message
section
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  w10.72
section
|
|*************************************************************************

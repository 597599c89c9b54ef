# The client invoice ("W080"): what the 1987 return leaves to pay or to
# refund, the 1988 estimated tax payments and the preparer's charges, with
# the remarks typed on the invoice screen.
#
# Record layout: F0 amount payable, F1 amount refundable, F2 tax subject to
# the Form 2210 exception, F3 overpayment applied to 1988 estimated tax,
# F10..F13 the four payments, F20 preparation fee, F21 and F22 other
# charges (descriptions f0.30 and f30.30), F29 total charges; remarks in
# f60.70, f130.70 and f200.70.
template INVOICE
section
|                             CLIENT INVOICE                          1987
|                        (Keep for Your Records)
|
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|
|1987 FEDERAL INCOME TAX RETURN
|    Tax return amount payable ...............................~~~~~~~~~~~~
  F0=##,###,##0.-
|    Amount refundable .......................................~~~~~~~~~~~~
  F1
|
|1988 ESTIMATED TAX
|    Tax subject to the Form 2210 exception ..................~~~~~~~~~~~~
  F2
|    Overpayment applied to 1988 estimated tax ...............~~~~~~~~~~~~
  F3
|    Payment due 04/15/88 ....................................~~~~~~~~~~~~
  F10
|    Payment due 06/15/88 ....................................~~~~~~~~~~~~
  F11
|    Payment due 09/15/88 ....................................~~~~~~~~~~~~
  F12
|    Payment due 01/16/89 ....................................~~~~~~~~~~~~
  F13
|
|CHARGES
|    Preparation fee .........................................~~~~~~~~~~~~
  F20
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ ..........................~~~~~~~~~~~~
  f0.30 F21
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ ..........................~~~~~~~~~~~~
  f30.30 F22
|                                                             ------------
|    Total charges ...........................................~~~~~~~~~~~~
  F29
|
|Remarks:
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  f60.70
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  f130.70
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  f200.70
|*************************************************************************

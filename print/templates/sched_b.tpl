# Schedule B (Form 1040) for 1987, interest and dividend income: Part I
# from B010 (sections 0 to 2), Part II from B020 (section 3), Part III from
# B030 (section 4). Payer names are 35 characters each (row r at text 35r);
# the tax-exempt part of an interest row prints in the inner column at 46.
# Section 1, the total and its tax-exempt part, prints only when some
# interest is tax-exempt. w[0] and w[3] answer questions 10 and 11.
template SCHB
section
|Schedule B            INTEREST AND DIVIDEND INCOME              1987 * 08
|(Form 1040)    Attach to Form 1040. See Instructions.   OMB no. 1545-0074
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|PART I  Interest Income   Note: If you received a Form 1099-INT or Form
|        1099-OID from a brokerage firm, list the firm as the payer.
| 1  Interest income from seller-financed mortgages (list name of payer)
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~...................(1)~~~~~~~~~~~~
  f0.35 F1=##,###,##0.-
| 2  Other interest income (name of payer)     Tax-exempt         Amount
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.......~~~~~~~~~~~.(2)~~~~~~~~~~~~
  f35.35 F22=#,###,##0.- F2=##,###,##0.-
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.......~~~~~~~~~~~....~~~~~~~~~~~~
  f70.35 F23=#,###,##0.- F3=##,###,##0.-
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.......~~~~~~~~~~~....~~~~~~~~~~~~
  f105.35 F24=#,###,##0.- F4=##,###,##0.-
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.......~~~~~~~~~~~....~~~~~~~~~~~~
  f140.35 F25=#,###,##0.- F5=##,###,##0.-
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.......~~~~~~~~~~~....~~~~~~~~~~~~
  f175.35 F26=#,###,##0.- F6=##,###,##0.-
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.......~~~~~~~~~~~....~~~~~~~~~~~~
  f210.35 F27=#,###,##0.- F7=##,###,##0.-
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.......~~~~~~~~~~~....~~~~~~~~~~~~
  f245.35 F28=#,###,##0.- F8=##,###,##0.-
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.......~~~~~~~~~~~....~~~~~~~~~~~~
  f280.35 F29=#,###,##0.- F9=##,###,##0.-
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.......~~~~~~~~~~~....~~~~~~~~~~~~
  f315.35 F30=#,###,##0.- F10=##,###,##0.-
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.......~~~~~~~~~~~....~~~~~~~~~~~~
  f350.35 F31=#,###,##0.- F11=##,###,##0.-
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.......~~~~~~~~~~~....~~~~~~~~~~~~
  f385.35 F32=#,###,##0.- F12=##,###,##0.-
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.......~~~~~~~~~~~....~~~~~~~~~~~~
  f420.35 F33=#,###,##0.- F13=##,###,##0.-
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~.......~~~~~~~~~~~....~~~~~~~~~~~~
  f455.35 F34=#,###,##0.- F14=##,###,##0.-
# when some interest is tax-exempt
section
|    Total interest received on lines 1 and 2.................~~~~~~~~~~~~
  F19=##,###,##0.-
|    Less: tax-exempt interest included above (enter it on Form 1040,
|    line 9)..................................................~~~~~~~~~~~~
  F39
section
| 3  Add the amounts on lines 1 and 2, less any tax-exempt interest. Enter
|    the total here and on Form 1040, line 8...............(3)~~~~~~~~~~~~
  F20=##,###,##0.-
# Part II, from B020
section
|*************************************************************************
|PART II  Dividend Income  (See Instructions on pages 11 and 25.)
| 4  Dividend income (name of payer--include capital gain distributions)
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~...................(4)~~~~~~~~~~~~
  f0.35 F1=##,###,##0.-
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~......................~~~~~~~~~~~~
  f35.35 F2
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~......................~~~~~~~~~~~~
  f70.35 F3
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~......................~~~~~~~~~~~~
  f105.35 F4
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~......................~~~~~~~~~~~~
  f140.35 F5
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~......................~~~~~~~~~~~~
  f175.35 F6
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~......................~~~~~~~~~~~~
  f210.35 F7
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~......................~~~~~~~~~~~~
  f245.35 F8
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~......................~~~~~~~~~~~~
  f280.35 F9
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~......................~~~~~~~~~~~~
  f315.35 F10
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~......................~~~~~~~~~~~~
  f350.35 F11
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~......................~~~~~~~~~~~~
  f385.35 F12
|    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~......................~~~~~~~~~~~~
  f420.35 F13
| 5  Add the amounts on line 4. Enter the total here.......(5)~~~~~~~~~~~~
  F20
| 6  Capital gain distributions.............(6)~~~~~~~~~~~
  F21=#,###,##0.-
| 7  Nontaxable distributions...............(7)~~~~~~~~~~~
  F22
| 8  Add the amounts on lines 6 and 7. Enter the total.....(8)~~~~~~~~~~~~
  F23=##,###,##0.-
| 9  Subtract line 8 from line 5 (to Form 1040, line 10)...(9)~~~~~~~~~~~~
  F24
# Part III, from B030: w[0] question 10, w[3] question 11
section
|*************************************************************************
|PART III  Foreign Accounts and Foreign Trusts  (See Instructions, p. 25.)
|If you received more than $400 of interest or dividends, OR if you had a
|foreign account or were a grantor of, or a transferor to, a foreign trust,
|you must answer both questions in Part III.
|10  At any time during 1987, did you have an interest in or a signature or
|    other authority over a financial account in a foreign country (a bank
|    account, securities account, or other financial account)?.........~~~
  w0.3
|    If "Yes," name the foreign country: ~~~~~~~~~~~~~~~~~~~~~~~~~~
  f20.26
|11  Were you the grantor of, or transferor to, a foreign trust existing
|    during 1987, whether or not you have any beneficial interest in it?
|    If "Yes," you may have to file Form 3520, 3520-A, or 926..........~~~
  w3.3

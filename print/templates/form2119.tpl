# Form 2119: the sale or exchange of the principal residence ("2119A"). The
# answers come from the page routine in w: 0 line 2, 3 line 3a, 6 line 3b,
# 9 line 3c, 12 line 3d, 18 line 1c, 21 line 1b ("YES"/"NO "), and the
# boxes of line 3e at 15, 16 and 17 ("X").
template F2119
section
|Form 2119        SALE OR EXCHANGE OF PRINCIPAL RESIDENCE        1987 * 22
|OMB no. 1545-0072         Attach to Form 1040 for the year of sale.
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|PART I   GENERAL INFORMATION
|1a Date former residence sold ..............................  ~~~~~~~~
  f20.8
|1b Have you bought or built a new residence? ...............  ~~~
  w21.3
|1c If "No," do you plan to do so within the replacement period (see
|   instructions)? ..........................................  ~~~
  w18.3
|1d If "Yes," date you moved into the new residence .........  ~~~~~~~~
  f30.8
|2  Were any rooms in either residence rented out or used for business
|   at any time? (If "Yes," see instructions.) ..............  ~~~
  w0.3
|3a Were you 55 or over on the date of sale? ................  ~~~
  w3.3
|3b Was your spouse 55 or over on the date of sale? .........  ~~~
  w6.3
|   If you answered "No" to 3a and 3b, do not complete 3c-3f or Part III.
|3c Did the person who was 55 or over own and use the property as his or
|   her principal residence for a total of at least 3 years (except for
|   short absences) of the 5-year period before the sale? ...  ~~~
  w9.3
|3d If you answered "Yes" to 3c, do you elect to take the once in a
|   lifetime exclusion of the gain on the sale? .............  ~~~
  w12.3
|3e At time of sale, was the residence owned by:
|   [~] you      [~] your spouse      [~] both of you
  w15.1 w16.1 w17.1
|3f Social security number of spouse at time of sale if you had a
|   different spouse from the one above at time of sale. (Enter "None"
|   if you were not married at time of sale.) ...............  ~~~~~~~~~~~
  f40.11
|*************************************************************************
|PART II  GAIN ON SALE
|4  Selling price of residence (no personal property items)   ~~~~~~~~~~~~
  F8=##,###,##0.-
|5  Expense of sale (commissions, advertising, legal, etc.)   ~~~~~~~~~~~~
  F9
|6  Amount realized (subtract line 5 from line 4) ..........  ~~~~~~~~~~~~
  F10
|7  Basis of residence sold ................................  ~~~~~~~~~~~~
  F11
|8  Gain on sale (subtract line 7 from line 6) .............  ~~~~~~~~~~~~
  F12
|   If line 8 is zero or less, stop here. If you answered "Yes" on line
|   3d, go to Part III; if you answered "Yes" on line 1b, go to Part IV.
|   Otherwise enter the gain on Schedule D, line 3 or 10.
|*************************************************************************
|PART III ONE-TIME EXCLUSION OF GAIN FOR PEOPLE 55 OR OLDER
|9  Enter the smaller of line 8 or $125,000 ($62,500 if married filing
|   a separate return) .....................................  ~~~~~~~~~~~~
  F13
|10 Gain (subtract line 9 from line 8). If you did not buy a new
|   residence, enter on Schedule D, line 3 or 10 ...........  ~~~~~~~~~~~~
  F14
|*************************************************************************
|PART IV  ADJUSTED SALES PRICE, TAXABLE GAIN, AND ADJUSTED BASIS OF NEW
|         RESIDENCE (Complete this part if you bought another residence.)
|11 Fixing-up expenses (see instructions for time limits) ..  ~~~~~~~~~~~~
  F15
|12 Adjusted sales price (subtract line 11 from line 6) ....  ~~~~~~~~~~~~
  F16
|13 Cost of new residence ..................................  ~~~~~~~~~~~~
  F17
|14 Gain taxable this year: line 12 less the sum of lines 9 and 13 (not
|   more than line 8 or 10); also Schedule D, line 3 or 10 .  ~~~~~~~~~~~~
  F18
|15 Gain to be postponed (line 8 or 10 less line 14) .......  ~~~~~~~~~~~~
  F19
|16 Adjusted basis of new residence (line 13 less line 15) .  ~~~~~~~~~~~~
  F20
|*************************************************************************
|Under penalties of perjury, I declare that I have examined this form,
|including attachments, and to the best of my knowledge and belief, it
|is true, correct, and complete.
|Your signature                    Date      Spouse's signature       Date
|(Sign only if you file this form by itself and not with your return.)

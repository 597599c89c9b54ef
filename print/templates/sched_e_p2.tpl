# Schedule E page 2: Part II partnerships and S corporations (E030), Part
# III estates and trusts (E040), Parts IV to VI (E050). A continuation
# title when page 1 was printed.
template SCHE2
# the title when no page 1 was printed
section
|Schedule E             SUPPLEMENTAL INCOME SCHEDULE             1987 * 13
|(Form 1040)  Attach to Form 1040. See Instructions.    OMB no. 1545-0074
# the title after the page 1 copies: this page's number in F[0]
section
|Schedule E  SUPPLEMENTAL INCOME SCHEDULE (Continued, Page ~~)   1987 * 13
  F0=##
|(Form 1040)                                            OMB no. 1545-0074
# Part II (E030): P/S in w[7r], the answers in w[7r+1] and w[7r+4]
section
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|Part II  Income or (Loss) From Partnerships and S Corporations
|If you report a loss from an at-risk activity, see Instructions.
|  (a) Name                         (b) P/S (c) For- (d) Employer  (e) Not
|                                   P or S  eign?    ID number     at risk
|A ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~   ~      ~~~     ~~~~~~~~~~~    ~~~
  f20.32 w0.1 w1.3 f180.11 w4.3
|B ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~   ~      ~~~     ~~~~~~~~~~~    ~~~
  f52.32 w7.1 w8.3 f191.11 w11.3
|C ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~   ~      ~~~     ~~~~~~~~~~~    ~~~
  f84.32 w14.1 w15.3 f202.11 w18.3
|D ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~   ~      ~~~     ~~~~~~~~~~~    ~~~
  f116.32 w21.1 w22.3 f213.11 w25.3
|E ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~   ~      ~~~     ~~~~~~~~~~~    ~~~
  f148.32 w28.1 w29.3 f224.11 w32.3
|  -------- Passive --------   -------------- Nonpassive -------------
|  (f) Passive   (g) Passive   (h) Nonpass.  (i) Section   (j) Nonpassive
|  loss          income        loss          179 deduct.   income
|A ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~
  F1=#,###,##0.- F7 F13 F19 F25
|B ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~
  F2 F8 F14 F20 F26
|C ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~
  F3 F9 F15 F21 F27
|D ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~
  F4 F10 F16 F22 F28
|E ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~
  F5 F11 F17 F23 F29
|30~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~   ~~~~~~~~~~~
  F6 F12 F18 F24 F30
|31 Add amounts in columns (g) and (j), line 30 ..........(31)~~~~~~~~~~~~
  F31=##,###,##0.-
|32 Add amounts in columns (f), (h) and (i), line 30 .....(32)~~~~~~~~~~~~
  F32
|33 Total partnership and S corporation income or (loss) .(33)~~~~~~~~~~~~
  F33
# Part III (E040)
section
|*************************************************************************
|Part III  Income or (Loss) From Estates and Trusts
|  (a) Name                                            (b) Employer ID
|A ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~  ~~~~~~~~~~~
  f0.50 f150.11
|B ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~  ~~~~~~~~~~~
  f50.50 f161.11
|C ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~  ~~~~~~~~~~~
  f100.50 f172.11
|  --------- Passive ---------     --------- Nonpassive ------
|  (c) Passive     (d) Passive     (e) Loss from   (f) Income from
|  loss            income          Schedule K-1    Schedule K-1
|A ~~~~~~~~~~~     ~~~~~~~~~~~     ~~~~~~~~~~~     ~~~~~~~~~~~
  F1=#,###,##0.- F7 F13 F19
|B ~~~~~~~~~~~     ~~~~~~~~~~~     ~~~~~~~~~~~     ~~~~~~~~~~~
  F2 F8 F14 F20
|C ~~~~~~~~~~~     ~~~~~~~~~~~     ~~~~~~~~~~~     ~~~~~~~~~~~
  F3 F9 F15 F21
|34~~~~~~~~~~~     ~~~~~~~~~~~     ~~~~~~~~~~~     ~~~~~~~~~~~
  F6 F12 F18 F24
|35 Add amounts in columns (d) and (f), line 34 ..........(35)~~~~~~~~~~~~
  F25=##,###,##0.-
|36 Add amounts in columns (c) and (e), line 34 ..........(36)~~~~~~~~~~~~
  F26
|37 Total estate and trust income or (loss) ..............(37)~~~~~~~~~~~~
  F27
# Parts IV to VI (E050)
section
|*************************************************************************
|Part IV  Income or (Loss) From Real Estate Mortgage Investment Conduits
|(a) Name        (b) Employer  (c) Excess      (d) Taxable     (e) Income
|                ID number     inclusion       income (loss)   Schedule Q
|~~~~~~~~~~~~~~~ ~~~~~~~~~~~   ~~~~~~~~~~~     ~~~~~~~~~~~    ~~~~~~~~~~~~
  f0.15 f15.11 F1=#,###,##0.- F2 F3=##,###,##0.-
|38 Combine amounts in columns (d) and (e) ...............(38)~~~~~~~~~~~~
  F4
|*************************************************************************
|Part V  Windfall Profit Tax Summary
|39 Windfall profit tax credit or refund received, 1987 ..(39)~~~~~~~~~~~~
  F10
|40 Windfall profit tax withheld in 1987 .................(40)~~~~~~~~~~~~
  F11
|41 Combine amounts on lines 39 and 40 ...................(41)~~~~~~~~~~~~
  F12
|*************************************************************************
|Part VI  Summary
|42 TOTAL income or (loss). Combine lines 29, 33, 37, 38 and 41.
|   Enter total here and on Form 1040, line 17 ...........(42)~~~~~~~~~~~~
  F15
|43 Farmers and fishermen: Enter your share of GROSS FARMING AND
|   FISHING INCOME applicable to Parts I and II ..........(43)~~~~~~~~~~~~
  F16
# the notice line when this is the first page
section
|For Paperwork Reduction Act Notice, see Form 1040 Instructions.

# Form 1040 page 2: tax computation, credits, other taxes, payments,
# refund or amount owed, the signatures and the paid preparer. The record
# is the back page "1040B"; the preparer comes from the preparer file.
# The amounts print at the same columns in IRS mode.
#
# Work text filled by the page routine:
#   w0..w3    line 32a boxes        w4 32b   w5 32c   w6 the line 36 caution
#   w7..w10   line 37 from: tax table, rate schedules, Schedule D, Form 8615
#   w11, w12  line 38 from Form 4970, 4972
#   w13..w18  line 45 from Forms 3800, 3468, 5884, 6478, 6765, 8586
#   w19       the preparer is self-employed    w150..w157 the date signed
#   w30..w128 the leaders where the notes of lines 42, 46, 51, 53 and 61
#             print (periods on the proof copy, blanks in IRS mode):
#             w30.25 REC and MIC, w55.13 FNS, w68.4 RRTA, w72.24 AEIC and
#             EPP, w96.16 Form 4469, w112.16 OWPT
# The page routine makes F7 the tax of line 37, F10 line 38 and F29 line 45.
template F1040P2
section
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|Form 1040 (1987)                                                   Page 2
|Tax    31  Amount from line 30 (adjusted gross income) ......~~~~~~~~~~~~
  F0=##,###,##0.-
|Compu- 32a Check if: [~] You were 65 or over [~] Blind
  w0.1 w1.1
|tation               [~] Spouse was 65 or over [~] Blind
  w2.1 w3.1
|           Add the number of boxes checked and enter the total here .~~
  F1=##
|        b  If someone (such as a parent) can claim you as a dependent [~]
  w4.1
|        c  Separate return and spouse itemizes, or dual-status alien .[~]
  w5.1
|       33a Itemized deductions (Schedule A, line 26) ........~~~~~~~~~~~~
  F2=##,###,##0.-
|        b  Standard deduction (see page 17 if 32a-c checked) ~~~~~~~~~~~~
  F3
|           Single/head of household $2,540; joint $3,760; separate $1,880
|       34  Line 31 less line 33a or 33b, whichever applies ..~~~~~~~~~~~~
  F4
|       35  $1,900 times the exemptions claimed on line 6e ...~~~~~~~~~~~~
  F5
|       36  Taxable income. Line 34 less line 35 (not below 0)~~~~~~~~~~~~
  F6
|           Caution: under 14 with over $1,000 of investment income    [~]
  w6.1
|       37  Enter tax. Check if from [~] Tax Table [~] Tax Rate Schedules
  w7.1 w8.1
|           [~] Schedule D, or [~] Form 8615 .................~~~~~~~~~~~~
  w9.1 w10.1 F7
|       38  Additional taxes from [~] Form 4970 [~] Form 4972 ~~~~~~~~~~~~
  w11.1 w12.1 F10
|       39  Add lines 37 and 38. Enter the total .............~~~~~~~~~~~~
  F15
|Cred-  40  Child care credit (Form 2441) ~~~..~~~~~~~~~~~
  f8.3 F20=#,###,##0.-
|its    41  Elderly/disabled credit (Sch. R) ..~~~~~~~~~~~
  F21
|       42  Add lines 40 and 41 .....~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  w30.25 F30=##,###,##0.-
|       43  Line 39 less line 42 (not below zero) ............~~~~~~~~~~~~
  F31
|       44  Foreign tax credit (Form 1116) ....~~~~~~~~~~~
  F23=#,###,##0.-
|       45  General business credit from [~] 3800 [~] 3468 [~] 5884
  w13.1 w14.1 w15.1
|           [~] 6478 [~] 6765 [~] 8586 ........~~~~~~~~~~~
  w16.1 w17.1 w18.1 F29
|       46  Add lines 44 and 45. Enter the total ~~~~~~~~~~~~~~~~~~~~~~~~~
  w55.13 F32=##,###,##0.-
|       47  Line 43 less line 46 (not below zero) ............~~~~~~~~~~~~
  F33
|Other  48  Self-employment tax (attach Schedule SE) .........~~~~~~~~~~~~
  F34
|Taxes  49  Alternative minimum tax (attach Form 6251) .......~~~~~~~~~~~~
  F35
|       50  Recapture of investment credit (Form 4255) .......~~~~~~~~~~~~
  F36
|       51  Social security tax on tips (Form 4137) .....~~~~ ~~~~~~~~~~~~
  w68.4 F37
|       52  Tax on an IRA or a qualified plan (Form 5329) ....~~~~~~~~~~~~
  F38
|       53  Add lines 47 through 52. This is your total tax
|           ~~~~~~~~~~~~~~~~~~~~~~~~..........................~~~~~~~~~~~~
  w72.24 F39
|Pay-   54  Federal income tax withheld .......~~~~~~~~~~~
  F41=#,###,##0.-
|ments  55  1987 est. tax + applied from 1986 .~~~~~~~~~~~
  F42
|       56  Earned income credit (see page 20) ~~~~~~~~~~~
  F43
|       57  Paid with Form 4868 (extension) ...~~~~~~~~~~~
  F44
|       58  Excess soc. sec./RRTA tax withheld ~~~~~~~~~~~
  F45
|       59  Gasoline/fuels tax (Form 4136) ....~~~~~~~~~~~
  F46
|       60  Reg. invest. co. credit (Form 2439)~~~~~~~~~~~
  F47
|       61  Add lines 54 through 60. These are your total payments
|           ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ .................~~~~~~~~~~~~
  w96.16 w112.16 F51=##,###,##0.-
|Refund 62  Line 61 larger than line 53: amount OVERPAID .....~~~~~~~~~~~~
  F52
|or     63  Amount of line 62 to be REFUNDED TO YOU ..........~~~~~~~~~~~~
  F53
|Amount 64  Line 62 applied to 1988 est. tax ..~~~~~~~~~~~
  F54=#,###,##0.-
|You    65  Line 53 larger than line 61: AMOUNT YOU OWE ......~~~~~~~~~~~~
  F55=##,###,##0.-
|Owe        Form 2210 (2210F) penalty, see page 21: $ ~~~~~~~~~~~
  F56=#,###,##0.-
|Please  Under penalties of perjury, I declare that I have examined this
|Sign    return and accompanying schedules and statements, and to the best
|Here    of my knowledge and belief, they are true, correct, and complete.
|        Declaration of preparer (other than taxpayer) is based on all
|        information of which preparer has any knowledge.
|        Your signature          Date  Occupation ~~~~~~~~~~~~~~~~~~~~~~~~~
  a280.25
|        Spouse's signature      Date  Occupation ~~~~~~~~~~~~~~~~~~~~~~~~~
  a305.25
|Paid      Preparer's signature ~~~~~~~~~~~~~~~~~~~~~~~~~ Date ~~~~~~~~
  d114.25 w150.8
|Preparer's [~] Self-employed         Preparer's soc. sec. no. ~~~~~~~~~~~~
  w19.1 d139.12
|Use Only  Firm's name ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ E.I. No. ~~~~~~~~~~~~
  d2.30 d102.12
|          and address ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ ZIP code ~~~~~~~~~~
  d32.30 d92.10

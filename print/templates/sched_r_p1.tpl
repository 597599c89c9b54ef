# Schedule R page 1: Part I, the one box that applies (w[0..8]), and Part
# II, the statement of permanent and total disability (w[9]) with the
# physician's statement; w[30..73] is a line of underscores to sign on.
template SCHR1
section
|Schedule R          CREDIT FOR THE ELDERLY AND DISABLED         1987 * 17
|(Form 1040)  Attach to Form 1040. See Instructions.    OMB no. 1545-0074
|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
  n21.55 n10.11
|*************************************************************************
|Part I  Filing Status and Age     (Check only one box.)
|If you are:        And:
|Single*          1 [~] You were 65 or over
  w0.1
|                 2 [~] You were under 65 and you retired on permanent
  w1.1
|                       and total disability
|Married filing a 3 [~] Both spouses were 65 or over
  w2.1
|joint return     4 [~] Both spouses were under 65, but only one spouse
  w3.1
|                       retired on permanent and total disability
|                 5 [~] Both spouses were under 65, and both retired on
  w4.1
|                       permanent and total disability
|                 6 [~] One spouse was 65 or over, and the other spouse
  w5.1
|                       was under 65 and retired on permanent and total
|                       disability
|                 7 [~] One spouse was 65 or over, and the other spouse
  w6.1
|                       was under 65 and NOT retired on permanent and
|                       total disability
|Married filing a 8 [~] You were 65 or over, and you did not live with
  w7.1
|                       your spouse at any time in 1987
|separate return  9 [~] You were under 65, you retired on permanent and
  w8.1
|                       total disability, and you did not live with your
|                       spouse at any time in 1987
|* Single includes head of household and qualifying widow(er).
|*************************************************************************
|Part II  Statement of Permanent and Total Disability (box 2, 4, 5, 6, 9)
|IF: 1 You filed a physician's statement for this disability for 1983 or an
|      earlier year, or you filed a statement for tax years after 1983 and
|      your physician checked Box B on the statement, AND
|    2 Due to your continued disabled condition, you were unable to engage
|      in any substantial gainful activity in 1987, check this box .... [~]
  w9.1
|If you did not check this box, your physician completes this statement:
|I certify that ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  f10.55
|                              (Name of disabled person)
|was permanently and totally disabled on January 1, 1976, or Jan. 1, 1977,
|OR was permanently and totally disabled on the date he or she retired.
|Date retired if retired after December 31, 1976:  ~~~~~~~~~~~~~~~~~~~~
  f70.20
|Physician: Sign your name on either line A or B below.
|A The disability has lasted or can be expected to last continuously for
|  at least a year. Signature ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  w30.44
|B There is no reasonable probability that the disabled condition will
|  ever improve.    Signature ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  w30.44
|Physician's name and address ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  w30.44
|                             ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  w30.44

// The summary area: the values through which the forms of one return pass
// amounts to each other (summary value k is taxpayer record value 10 + k).
// A taxpayer/spouse pair is value b for the taxpayer and b + 1 for the
// spouse. Every module names the values it reads and writes from here.
#pragma once

inline constexpr int kSumFilingStatus = 0;
inline constexpr int kSumWages = 2;        // and 3 for the spouse
inline constexpr int kSumChurchWages = 4;  // and 5 for the spouse
inline constexpr int kSumFica = 6;         // and 7 for the spouse
inline constexpr int kSumWithheld = 8;
inline constexpr int kSumExcessFica = 9;
inline constexpr int kSumState = 10;     // and 11 for the spouse
inline constexpr int kSumGovWages = 12;  // and 13 for the spouse
inline constexpr int kSumMedicareCredit = 14;
inline constexpr int kSumOtherIncome = 15;
inline constexpr int kSumRecapture = 16;
inline constexpr int kSumAdvanceEic = 17;
inline constexpr int kSumOtherAdjustedIncome = 18;
inline constexpr int kSumOtherAdjustments = 19;
inline constexpr int kSumExemptions = 20;
inline constexpr int kSumParachuteTax = 21;
inline constexpr int kSumTotalIncome = 22;
inline constexpr int kSumKeogh = 23;  // and 24 for the spouse
inline constexpr int kSumAgi = 26;
inline constexpr int kSumLine47 = 27;
inline constexpr int kSumStandardDeduction = 28;
inline constexpr int kSumLine34LessExemptions = 29;
inline constexpr int kSumTax = 30;
inline constexpr int kSumLine39 = 31;
inline constexpr int kSumForeignTax = 32;
inline constexpr int kSumEarlyWithdrawal = 33;
inline constexpr int kSumCapGainDistributions = 34;
inline constexpr int kSumGasoline = 35;
inline constexpr int kSumWindfallProfit = 36;
// The balance of line 38 as the last complete calculation left it, kept
// so that the next one can say what changed.
inline constexpr int kSumBalanceCalculated = 37;
inline constexpr int kSumBalance = 38;  // balance due (> 0) or refund (< 0)
inline constexpr int kSumApplied = 39;
inline constexpr int kSumSchedALine8 = 40;    // total taxes
inline constexpr int kSumSchedALine12b = 41;  // deductible personal interest
inline constexpr int kSumSchedALine24 = 42;   // miscellaneous over the 2% floor
inline constexpr int kSumSchedALine4 = 43;    // medical over the 7.5% floor
inline constexpr int kSumItemized = 44;
inline constexpr int kSumTaxableInterest = 46;
inline constexpr int kSumTaxExemptInterest = 47;
inline constexpr int kSumDividends = 48;
inline constexpr int kSumSchedDShort = 55;  // Schedule D net short-term gain (line 8)
inline constexpr int kSumSchedDLong = 56;   // Schedule D net long-term gain (line 17)
inline constexpr int kSumSchedDLine14 = 57;
inline constexpr int kSumSchedDTax = 58;
inline constexpr int kSumSchedE = 65;
inline constexpr int kSumElderlyCredit = 70;
inline constexpr int kSumSelfEmployment =
    72;  // net earnings from self-employment; 73 for the spouse
inline constexpr int kSumSelfEmploymentTax = 74;  // and 75 for the spouse
inline constexpr int kSum2106Excess = 76;         // and 77 for the spouse
inline constexpr int kSumReimbursed = 78;         // and 79 for the spouse
inline constexpr int kSumUnreimbursed = 80;       // Form 2106; 81 for the spouse
inline constexpr int kSumPenalty = 84;
inline constexpr int kSum2210Tax = 85;
inline constexpr int kSumChildCareCredit = 86;
inline constexpr int kSumMovingExpenses = 87;  // Form 3903
inline constexpr int kSumTipsTax = 88;         // and 89 for the spouse
inline constexpr int kSum4137Adjust = 90;      // and 91 for the spouse
inline constexpr int kSumEnergyCredit = 92;
inline constexpr int kSumAmt = 96;
inline constexpr int kSumHandicapped = 98;  // Form 2106 handicapped employee; 99 spouse
inline constexpr int kSumPensions = 100;
inline constexpr int kSumTaxablePensions = 101;
inline constexpr int kSumSocSec = 102;
inline constexpr int kSumTaxableSocSec = 103;
inline constexpr int kSumIra = 104;            // and 105 for the spouse
inline constexpr int kSumNonDeductible = 106;  // and 107 for the spouse
inline constexpr int kSumEic = 110;
inline constexpr int kSum8606Ira = 112;         // and 113 for the spouse
inline constexpr int kSum8606TaxableIra = 114;  // and 115 for the spouse
inline constexpr int kSumSchedCTable = 120;     // the Schedule C instance table, 57 values
inline constexpr int kSumSchedCGross = 121;     // and 122 for the spouse
inline constexpr int kSumSchedCProfit = 123;    // and 124 for the spouse
inline constexpr int kSumSchedFProfit = 180;    // and 181 for the spouse
// Schedules E, F, R and SE.
inline constexpr int kSumFarmRental = 54;           // Form 4835 net farm rental (E020 line 28)
inline constexpr int kSumSchedEPresent = 59;        // bits: property A..Z, 27 E020 .. 30 E050
inline constexpr int kSumSchedEProfits = 60;        // Part I line 25, positive amounts
inline constexpr int kSumSchedELosses = 61;         // Part I line 26, negative amounts
inline constexpr int kSumSchedEPartII = 62;         // partnerships and S corporations
inline constexpr int kSumSchedEPartIII = 63;        // estates and trusts
inline constexpr int kSumSchedEPartIVV = 64;        // REMICs and windfall profit tax
inline constexpr int kSumSchedFTable = 177;         // Schedule F instance table (57 values)
inline constexpr int kSumSchedFGross = 178;         // and 179 for the spouse
inline constexpr int kSumSchedEProperty = 234;      // amount carried per property A..Z
inline constexpr int kSumNolDeduction = 93;         // Form 6251 net operating loss deduction
inline constexpr int kSumPrivateBondInterest = 94;  // Form 6251 private activity bond interest
inline constexpr int kSum6251Line15 = 95;           // Form 6251 line 15
inline constexpr int kSumTipsWages = 108;  // Form 4137 line 9, tips subject to tax; 109 spouse
// Forms 2106, 2119, 2441, 3903 and 4137 (and the values they read).
inline constexpr int kSum2119ShortGain = 82;  // Form 2119 gain to Schedule D, short-term
inline constexpr int kSum2119LongGain = 83;   // and long-term

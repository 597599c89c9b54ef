// Form 1040: the screen procedures of its two records, "1040A" (front page:
// exemptions, income, adjustments; screens TS1040A to TS1040C) and "1040B"
// (back page: tax computation, credits, other taxes, payments and refund;
// screens TS1040D to TS1040G). Each answers event 0 (erase title) and
// event 3 (computes its page and posts the results to the summary area),
// and 1 to every other event.
#pragma once
#include <cstdint>

#include "core/calc/form_lines.h"

uint16_t Form1040Front(uint16_t event);
uint16_t Form1040Back(uint16_t event);

// Form 1040 line 14 as the summary area gives it: Schedule D's result when
// Schedule D is on file, else the capital gain distributions typed on the
// front page.
int32_t Line14CapitalGain();

// Taxpayer text byte set by the back page: 'Y' itemizing, 'N' standard
// deduction.
constexpr int kTpItemizing = 425;
// Taxpayer text byte set by Form 2441: 'Y' when part of its credit was
// disallowed by its alternative minimum tax worksheet.
constexpr int kTpCareCreditLimited = 426;
// Taxpayer text bytes 481..501: the description of other income (line 21).
constexpr int kTpOtherIncomeText = 481;
constexpr int kTpOtherIncomeWidth = 21;

namespace form1040_front {
// Values of "1040A", by line.
enum : int {
  kL7Wages = 1,
  kL8TaxableInterest = 2,
  kL10Dividends = 3,
  kL11StateRefunds = 4,
  kL12AlimonyReceived = 5,
  kL13Business = 6,
  kL14CapitalGain = 7,
  kL15OtherGains = 8,
  kL16bTaxablePensions = 9,
  kL17Rents = 10,
  kL18Farm = 11,
  kL19Unemployment = 12,
  kL20bTaxableSocSec = 13,
  kL21OtherIncome = 14,
  kL14CapGainDistributions = 16,
  kL9TaxExemptInterest = 17,
  kL16aPensions = 18,
  kL20aSocSec = 19,
  kL22TotalIncome = 20,
  kL23Reimbursed = 22,
  kL24aIra = 23,
  kL24bSpouseIra = 24,
  kL25HealthInsurance = 25,
  kL26Keogh = 26,
  kL27EarlyWithdrawal = 27,
  kL28AlimonyPaid = 28,
  kL29WriteIn = 29,
  kL29Adjustments = 30,
  kL30Agi = 31,
  kL26Taxpayer = 40,
  kL26Spouse = 41,
  kL6BoxesChecked = 51,  // 52..55: the dependent counts of 6c, entered
  kL6cLivedWithYou = 52,
  kL6cDivorced = 53,
  kL6cParents = 54,
  kL6OtherDependents = 55,
  kL6eExemptions = 59,
};
// The lines of "1040A" by name.
inline constexpr FormLine kLines[] = {
    {"6E", kL6eExemptions},      {"7", kL7Wages},
    {"8", kL8TaxableInterest},   {"9", kL9TaxExemptInterest},
    {"10", kL10Dividends},       {"11", kL11StateRefunds},
    {"12", kL12AlimonyReceived}, {"13", kL13Business},
    {"14", kL14CapitalGain},     {"15", kL15OtherGains},
    {"16A", kL16aPensions},      {"16B", kL16bTaxablePensions},
    {"17", kL17Rents},           {"18", kL18Farm},
    {"19", kL19Unemployment},    {"20A", kL20aSocSec},
    {"20B", kL20bTaxableSocSec}, {"21", kL21OtherIncome},
    {"22", kL22TotalIncome},     {"23", kL23Reimbursed},
    {"24A", kL24aIra},           {"24B", kL24bSpouseIra},
    {"25", kL25HealthInsurance}, {"26", kL26Keogh},
    {"27", kL27EarlyWithdrawal}, {"28", kL28AlimonyPaid},
    {"29", kL29Adjustments},     {"30", kL30Agi},
};
}  // namespace form1040_front

namespace form1040_back {
// Values of "1040B", by line.
enum : int {
  kL31Agi = 0,
  kL32aBoxes = 1,
  kL33aItemized = 2,
  kL33bStandard = 3,
  kL34 = 4,
  kL35Exemptions = 5,
  kL36TaxableIncome = 6,
  kL37Tax = 7,
  kL37SchedDTax = 8,
  kL37Form8615Tax = 9,
  kL38Form4970 = 10,
  kL38Form4972 = 11,
  kL33aBeforeChoice = 13,
  kL33bBeforeChoice = 14,
  kL39 = 15,
  kL32bEarnedIncome = 17,
  kL32bAdjustments = 18,
  kL32bAdjustedEarned = 19,
  kL40ChildCare = 20,
  kL41Elderly = 21,
  kL42EnergyCarryforward = 22,
  kL44ForeignTax = 23,
  kL45First = 24,  // 24..29: the general business credit forms
  kL45Form3800 = 24,
  kL45Form3468 = 25,
  kL45Form5884 = 26,
  kL45Form6478 = 27,
  kL45Form6765 = 28,
  kL45Form8586 = 29,
  kL45Last = 29,
  kL42Credits = 30,
  kL43 = 31,
  kL46 = 32,
  kL47 = 33,
  kL48SelfEmployment = 34,
  kL49Amt = 35,
  kL50Recapture = 36,
  kL51TipsTax = 37,
  kL52IraTax = 38,
  kL53TotalTax = 39,
  kL54Withheld = 41,
  kL55Estimated = 42,
  kL56Eic = 43,
  kL57Form4868 = 44,
  kL58ExcessFica = 45,
  kL59Gasoline = 46,
  kL60Ric = 47,
  kL61Payments = 51,
  kL62Overpaid = 52,
  kL63Refund = 53,
  kL64Applied = 54,
  kL65Owed = 55,
  kL65Penalty = 56,
  kL42MortgageCredit = 60,
  kL46NonconventionalFuel = 62,
  kL51Form4137 = 70,
  kL51Rrta = 71,
  kL53AdvanceEic = 72,
  kL53ParachuteTax = 73,
  kL53ParachutePayments = 74,
  kL61MedicareCredit = 80,
  kL61WindfallProfit = 81,
  kL64WantApplied = 82,
};
// The lines of "1040B" by name; line 45 is the sum of its forms' credits.
inline constexpr FormLine kLines[] = {
    {"31", kL31Agi},
    {"32A", kL32aBoxes},
    {"32B", kL32bEarnedIncome},
    {"33A", kL33aItemized},
    {"33B", kL33bStandard},
    {"34", kL34},
    {"35", kL35Exemptions},
    {"36", kL36TaxableIncome},
    {"37", kL37Tax, kL37Form8615Tax},
    {"39", kL39},
    {"40", kL40ChildCare},
    {"41", kL41Elderly},
    {"42", kL42Credits},
    {"43", kL43},
    {"44", kL44ForeignTax},
    {"45", kL45First, kL45Last},
    {"46", kL46},
    {"47", kL47},
    {"48", kL48SelfEmployment},
    {"49", kL49Amt},
    {"50", kL50Recapture},
    {"51", kL51TipsTax},
    {"52", kL52IraTax},
    {"53", kL53TotalTax},
    {"54", kL54Withheld},
    {"55", kL55Estimated},
    {"56", kL56Eic},
    {"57", kL57Form4868},
    {"58", kL58ExcessFica},
    {"59", kL59Gasoline},
    {"60", kL60Ric},
    {"61", kL61Payments},
    {"62", kL62Overpaid},
    {"63", kL63Refund},
    {"64", kL64Applied},
    {"65", kL65Owed},
    {"66", kL65Penalty},
};
}  // namespace form1040_back

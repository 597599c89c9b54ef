// Five forms of the return, each one screen record with one screen
// procedure working on the current record:
//
//   2106A+T/S  Form2106  employee business expenses, per taxpayer or spouse
//   2119A      Form2119  sale or exchange of a principal residence
//   2441A      Form2441  credit for child and dependent care expenses
//   3903A      Form3903  moving expenses
//   4137A+T/S  Form4137  social security tax on unreported tip income
//
// Each computes its record on event 3 and posts its results to the summary
// area (summary.h); none checks fields or writes other records. Each form's
// record values are named below by the line of the paper form they hold;
// the text bytes and the rest of each layout are described at the top of
// its source (core/calc/form*.cpp).
#pragma once
#include <cstdint>

#include "core/calc/form_lines.h"

uint16_t Form2106(uint16_t event);
uint16_t Form2119(uint16_t event);
uint16_t Form2441(uint16_t event);
uint16_t Form3903(uint16_t event);
uint16_t Form4137(uint16_t event);

// Erase titles.
extern const char kErase2106[];  // "ERASE ALL OF THIS FORM 2106"
extern const char kErase2119[];  // "ERASE ALL OF FORM 2119"
extern const char kErase2441[];  // "ERASE ALL OF FORM 2441"
extern const char kErase3903[];  // "ERASE ALL OF FORM 3903"

// Values of "2106A" (column A: expenses other than meals and
// entertainment; column B: meals and entertainment).
namespace form2106 {
enum : int {
  kL1 = 1,  // vehicle expense, Part II line 15 or 22
  kL2 = 2,
  kL3 = 3,
  kL4 = 4,
  kL5 = 5,
  kL6b = 6,
  kL6a = 7,
  kL7a = 11,
  kL8a = 12,
  kL7b = 13,
  kL8b = 14,
  kL9 = 15,
  kL10a = 21,
  kL11a = 22,
  kL12a = 23,
  kL10b = 25,
  kL11b = 26,
  kL12b = 27,
  kL13 = 30,
  kL14a = 31,
  kL14b = 34,
  kL15 = 35,
  kL16 = 36,
  kL17 = 39,
  // Part II, section A, vehicle 1; vehicle 2 is kVehicle2 values further.
  kPartIIL2 = 41,  // total miles
  kPartIIL3 = 42,  // business miles
  kPartIIL4 = 43,  // percent of business use
  kPartIIL5 = 44,  // commuting distance
  kPartIIL6 = 45,  // commuting miles
  kPartIIL7 = 46,  // other personal miles
  // Section B, the standard mileage rate.
  kPartIIL11 = 61,
  kPartIIL12 = 62,
  kPartIIL13 = 65,
  kPartIIL14 = 66,
  kPartIIL15 = 67,
  // Section C, actual expenses, vehicle 1.
  kPartIIL16 = 71,
  kPartIIL18 = 73,
  kPartIIL19 = 74,
  kPartIIL20 = 75,
  kPartIIL21 = 76,
  kPartIIL22 = 77,
  // Section D, depreciation, vehicle 1; vehicle 2 is kSectionD2 further.
  kPartIIDCost = 90,
  kPartIIDBasis = 91,
  kPartIIDDepreciation = 92,
  kPartIIDSection179 = 93,
  kPartIIDTotal = 94,
  kVehicle2 = 10,
  kSectionD2 = 5,
};
// Text bytes.
enum : int {
  kTxOwner = 0,
  kTxPerformingArtist = 3,
  kTxHandicapped = 4,
  kTxAnotherVehicle = 10,  // line 8
  kTxOffDuty = 11,         // line 9
  kTxNoVehicle = 12,       // line 9 not applicable
  kTxEvidence = 13,        // line 10a
  kTxWritten = 14,         // line 10b
  kTxDepreciated1 = 17,    // vehicle 1 fully depreciated; 18 vehicle 2
};
// The lines of Part I of "2106A" + T or S by name.
inline constexpr FormLine kLines[] = {
    {"1", kL1},     {"2", kL2},     {"3", kL3},     {"4", kL4},     {"5", kL5},     {"6A", kL6a},
    {"6B", kL6b},   {"7A", kL7a},   {"7B", kL7b},   {"8A", kL8a},   {"8B", kL8b},   {"9", kL9},
    {"10A", kL10a}, {"10B", kL10b}, {"11A", kL11a}, {"11B", kL11b}, {"12A", kL12a}, {"12B", kL12b},
    {"13", kL13},   {"14A", kL14a}, {"14B", kL14b}, {"15", kL15},   {"16", kL16},   {"17", kL17},
};
}  // namespace form2106

// Values and text bytes of "2119A".
namespace form2119 {
enum : int {
  kL4 = 8,
  kL5 = 9,
  kL6 = 10,
  kL7 = 11,
  kL8 = 12,
  kL9 = 13,
  kL10 = 14,
  kL11 = 15,
  kL12 = 16,
  kL13 = 17,
  kL14 = 18,
  kL15 = 19,
  kL16 = 20,
};
enum : int {
  kTxL2 = 0,   // rooms rented or used for business
  kTxL3a = 1,  // lines 3a to 3d: 1 to 4
  kTxL3d = 4,  // elects the exclusion
  kTxL3eYou = 5,
  kTxL3eSpouse = 6,
  kTxL3eBoth = 7,
  kTxShortTerm = 10,  // held 6 months or less
  kTxL1b = 11,        // bought or built a new residence
  kTxL1c = 12,        // plans to within the replacement period
  kTxForm6252 = 13,   // reported as an installment sale
};
// The lines of "2119A" by name.
inline constexpr FormLine kLines[] = {
    {"4", kL4},   {"5", kL5},   {"6", kL6},   {"7", kL7},   {"8", kL8},
    {"9", kL9},   {"10", kL10}, {"11", kL11}, {"12", kL12}, {"13", kL13},
    {"14", kL14}, {"15", kL15}, {"16", kL16},
};
}  // namespace form2119

// Values and text bytes of "2441A". Printed lines 3a and 3b are each two
// values: the earned income the module figures and the other earned income
// typed beside it.
namespace form2441 {
enum : int {
  kL1 = 1,  // qualifying persons
  kL2 = 2,
  kL3a = 3,
  kL3aOther = 4,
  kL3b = 5,
  kL3bOther = 6,
  kL3c = 7,
  kL4 = 8,
  kL5 = 9,  // the decimal, shown with two places (30 reads .30)
  kL6 = 10,
  kL7 = 11,
  kL8 = 12,
  kDisallowed = 13,  // from the worksheet, line WC
  kCredit = 14,      // to Form 1040 line 40
  kL2Paid = 16,
  kL2Limit = 17,
  kL7Expenses1986 = 18,
  kL7Decimal1986 = 19,
  // The credit-limitation worksheet.
  kW1TotalIncome = 20,
  kW1BondInterest = 21,
  kW1NolDeduction = 22,
  kW2 = 23,
  kW3 = 24,
  kW4 = 25,
  kW5 = 26,
  kW6 = 27,
  kWA = 28,
  kWB = 29,
  kWC = 30,
  kW1 = 31,
  kW1Threshold = 32,
};
enum : int {
  kTxCursor = 0,     // the cursor's place on the worksheet screen
  kTxSchedules = 5,  // "YES" or "NO ": filed Schedule C, D, E or F
};
// The lines of "2441A" by name.
inline constexpr FormLine kLines[] = {
    {"1", kL1},
    {"2", kL2},
    {"3A", kL3a, kL3aOther},
    {"3B", kL3b, kL3bOther},
    {"3C", kL3c},
    {"4", kL4},
    {"5", kL5},
    {"6", kL6},
    {"7", kL7},
    {"8", kL8},
};
}  // namespace form2441

// Values and text bytes of "3903A". Sections B, C and D are three blocks of
// the same lines, each kBlock values after the one before.
namespace form3903 {
enum : int {
  kL1 = 1,
  kL2 = 2,
  kL3 = 3,
  kL4 = 5,
  kL5 = 10,  // travel and lodging, not including meals
  kL6 = 11,  // meals
  kL8 = 12,  // the smaller of line 6 or line 7
  kL9 = 13,
  kL9Share = 14,  // 80% of line 9
  kL10 = 15,
  kL7 = 16,  // meals reimbursed
  kBlock = 10,
  kL16 = kL10 + kBlock,
  kL22 = kL10 + 2 * kBlock,
  kL23 = 40,
  kL24 = 41,
  kL25 = 42,
  kL26 = 43,
  kL27 = 44,
  kL28 = 45,
  kL29 = 48,
};
enum : int {
  kTxL23 = 10,  // Y box a, N box b
  kTxL24 = 11,
  kTxSpouseAlsoWorks = 12,
};
// The lines of "3903A" by name.
inline constexpr FormLine kLines[] = {
    {"1", kL1},   {"2", kL2},   {"3", kL3},   {"4", kL4},   {"5", kL5},
    {"6", kL6},   {"7", kL7},   {"8", kL8},   {"9", kL9},   {"10", kL10},
    {"16", kL16}, {"22", kL22}, {"23", kL23}, {"24", kL24}, {"25", kL25},
    {"26", kL26}, {"27", kL27}, {"28", kL28}, {"29", kL29},
};
}  // namespace form3903

// Values of "4137A". Printed line 7 is two values: the social security
// wages and the railroad retirement compensation typed beside them.
namespace form4137 {
enum : int {
  kL1 = 1,
  kL2 = 2,
  kL3 = 3,
  kL4 = 4,
  kL5 = 5,
  kL6 = 6,
  kL7 = 7,
  kL7Railroad = 8,
  kL8 = 11,
  kL9 = 12,
  kL10 = 15,
};
// The lines of "4137A" + T or S by name.
inline constexpr FormLine kLines[] = {
    {"1", kL1},
    {"2", kL2},
    {"3", kL3},
    {"4", kL4},
    {"5", kL5},
    {"6", kL6},
    {"7", kL7, kL7Railroad},
    {"8", kL8},
    {"9", kL9},
    {"10", kL10},
};
}  // namespace form4137

// The 1987 social security wage base (Form 4137 line 6).
constexpr int32_t kWageBase1987 = 43800;

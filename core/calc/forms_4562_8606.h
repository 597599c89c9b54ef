// Depreciation, the energy credit carryforward, the alternative minimum tax
// and nondeductible IRA contributions: the screen procedures of their
// records.
//
//   4562A  Form4562Front     Form 4562 Part I (section 179), Part II and
//                            amortization; screens TS4562A to TS4562C
//   4562B  Form4562Listed    Part III section A, listed property (TS4562D);
//                            once saved it posts its totals to 4562A
//   4562C  Form4562Vehicles  Part III section B, vehicles 1 to 6 (TS4562E)
//   5695A  Form5695          residential energy credit carryforward
//   6251A  Form6251          alternative minimum tax (TS6251A to TS6251C)
//   8606A  Form8606          nondeductible IRA contributions, T or S
//
// Form 4562 is kept per asset group A to Z (the same letter on its three
// records); Form 8606 per person. Each form's record values are named
// below by the line of the paper form they hold.
#pragma once
#include <cstdint>

#include "core/calc/form_lines.h"

uint16_t Form4562Front(uint16_t event);
uint16_t Form4562Listed(uint16_t event);
uint16_t Form4562Vehicles(uint16_t event);
uint16_t Form5695(uint16_t event);
uint16_t Form6251(uint16_t event);
uint16_t Form8606(uint16_t event);

// Erase titles.
extern const char kErase4562[];  // "ERASE FRONT OF THIS FORM 4562"
extern const char kErase6251[];  // "ERASE ALL OF FORM 6251"
extern const char kErase8606[];  // "ERASE ALL OF FORM 8606"

// Form 4562 limits: the section 179 deduction and the cost above which it
// is reduced dollar for dollar.
constexpr int32_t kSection179Limit = 10000;
constexpr int32_t kSection179CostThreshold = 200000;

// Values of the three Form 4562 records of one asset group, by line.
namespace form4562 {
// "4562A": Part I, Part II and the amortization of Part IV.
enum : int {
  kL1Cost = 0,     // two rows: 0 and 1
  kL1Expense = 3,  // two rows: 3 and 4
  kL2 = 5,         // listed property, column (h) of "4562B"
  kL3 = 6,
  kL4 = 7,
  kSection179Cost = 8,  // the cost of all section 179 property
  kL5 = 9,
  kL6Basis = 10,      // ten rows, 6a to 6h: 10..19
  kL6Deduction = 20,  // column (g) of the same rows: 20..29
  kL6DeductionLast = 29,
  kL7 = 32,  // listed property, column (g) of "4562B"
  kL8 = 33,
  kBalance = 34,  // lines 5 to 8
  kL9 = 41,
  kL10 = 42,
  kL11 = 43,
  kL12Cost = 44,    // three rows: 44..46
  kL12Amount = 47,  // this year's amortization of the rows: 47..49
  kL12AmountLast = 49,
  kL12 = 50,
};
// The lines of "4562A" + letter by name.
inline constexpr FormLine kFrontLines[] = {
    {"2", kL2}, {"3", kL3}, {"4", kL4},   {"5", kL5},   {"7", kL7},
    {"8", kL8}, {"9", kL9}, {"10", kL10}, {"11", kL11}, {"12", kL12},
};
// "4562B": Part III section A, nine rows of listed property.
enum : int {
  kListedBusinessUse = 0,    // percent, rows 0..8
  kListedBasis = 10,         // 10..18
  kListedDepreciation = 20,  // column (g), 20..28
  kListedDepreciationLast = 28,
  kListedSection179 = 30,  // column (h), 30..38
  kListedSection179Last = 38,
  kListedTotalG = 40,
  kListedTotalH = 41,
};
enum : int {
  kTxListedEvidence = 1,  // evidence of the business use (Y/N)
  kTxListedWritten = 2,   // the evidence is written
};
// "4562C": Part III section B, vehicle i (0..5) in values 4i + 1 to 4i + 4.
enum : int {
  kVehicleL1 = 1,  // total miles driven
  kVehicleL2 = 2,  // business miles
  kVehicleL3 = 3,  // commuting miles
  kVehicleL4 = 4,  // other personal miles
  kVehicleStride = 4,
  kVehicles = 6,
};
// Text bytes 1..23 of "4562C": the answers of lines 5 to 7 (line q, vehicle
// i at 1 + 6q + i) and of lines 8 to 12.
enum : int {
  kTxVehicleAnswers = 1,
  kTxVehicleAnswersLast = 23,
};
}  // namespace form4562

// Values of "5695A".
namespace form5695 {
enum : int {
  kL1 = 0,  // the carryforward from 1986
  kL2 = 1,
  kL3 = 2,
  kL4 = 3,
  kL5 = 4,
  kL6 = 5,
  kL7 = 9,  // the credit, to Form 1040
};
// The lines of "5695A" by name.
inline constexpr FormLine kLines[] = {
    {"1", kL1}, {"2", kL2}, {"3", kL3}, {"4", kL4}, {"5", kL5}, {"6", kL6}, {"7", kL7},
};
}  // namespace form5695

// Values of "6251A".
namespace form6251 {
enum : int {
  kL1 = 1,
  kL2 = 2,
  kL3 = 3,
  kL4a = 5,  // lines 4a to 4r: 5..22
  kL4b = 6,
  kL4c = 7,
  kL4d = 8,
  kL4e = 9,
  kL4r = 22,
  kL4s = 24,
  kL5a = 26,  // lines 5a to 5i: 26..34
  kL5f = 31,  // private activity bond interest
  kL5i = 34,
  kL5j = 36,
  kL6 = 38,
  kL7Typed = 39,  // the alternative tax net operating loss deduction as typed
  kL7 = 40,
  kL8 = 41,
  kL9 = 42,
  kL10 = 43,
  kL11 = 44,
  kL12 = 45,
  kL13 = 46,
  kL14 = 47,
  kL15 = 48,
  kL16 = 49,
  kL17 = 50,
  kL18 = 51,
  kL19 = 53,
};
// The lines of "6251A" by name; lines 4a to 4r and 5a to 5i are one value
// each from kL4a and kL5a on.
inline constexpr FormLine kLines[] = {
    {"1", kL1},        {"2", kL2},        {"3", kL3},        {"4A", kL4a},      {"4B", kL4b},
    {"4C", kL4c},      {"4D", kL4d},      {"4E", kL4e},      {"4F", kL4a + 5},  {"4G", kL4a + 6},
    {"4H", kL4a + 7},  {"4I", kL4a + 8},  {"4J", kL4a + 9},  {"4K", kL4a + 10}, {"4L", kL4a + 11},
    {"4M", kL4a + 12}, {"4N", kL4a + 13}, {"4O", kL4a + 14}, {"4P", kL4a + 15}, {"4Q", kL4a + 16},
    {"4R", kL4r},      {"4S", kL4s},      {"5A", kL5a},      {"5B", kL5a + 1},  {"5C", kL5a + 2},
    {"5D", kL5a + 3},  {"5E", kL5a + 4},  {"5F", kL5f},      {"5G", kL5a + 6},  {"5H", kL5a + 7},
    {"5I", kL5i},      {"5J", kL5j},      {"6", kL6},        {"7", kL7},        {"8", kL8},
    {"9", kL9},        {"10", kL10},      {"11", kL11},      {"12", kL12},      {"13", kL13},
    {"14", kL14},      {"15", kL15},      {"16", kL16},      {"17", kL17},      {"18", kL18},
    {"19", kL19},
};
}  // namespace form6251

// Values and text bytes of "8606A".
namespace form8606 {
enum : int {
  kL2 = 10,
  kL3 = 11,
  kL4 = 12,
  kL5 = 13,
  kL6 = 14,
  kL7 = 15,
  kTaxable = 17,  // the taxable distributions
  kL12 = 18,
  kL13 = 19,
  kL1a = 20,  // lines 1a to 1c: 20..22
  kL1c = 22,
  kL8Rollovers = 24,  // line 8 plus the rollovers
  kL9 = 25,
  kL10 = 26,
  kL11 = 27,  // hundredths, shown as a decimal with two places
  kL8 = 28,
  kRollovers = 29,
};
enum : int {
  kTxOwner = 0,
};
// The lines of "8606A" + T or S by name.
inline constexpr FormLine kLines[] = {
    {"1A", kL1a}, {"1B", kL1a + 1}, {"1C", kL1c}, {"2", kL2},   {"3", kL3},
    {"4", kL4},   {"5", kL5},       {"6", kL6},   {"7", kL7},   {"8", kL8},
    {"9", kL9},   {"10", kL10},     {"11", kL11}, {"12", kL12}, {"13", kL13},
};
}  // namespace form8606

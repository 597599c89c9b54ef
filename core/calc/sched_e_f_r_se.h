// Schedules E, F, R and SE: the screen procedures of their records, all
// working on the current record.
//
//   E010 +letter  SchedERental      Part I, one rental or royalty property
//   E020          SchedETotals      Part I lines 25 to 29
//   E030          SchedEPartII      Part II partnerships and S corporations
//   E040          SchedEPartIII     Part III estates and trusts
//   E050          SchedEPartIVtoVI  Parts IV to VI
//   F010 +letter  SchedF            one farm (cash or accrual method)
//   R010          SchedR            credit for the elderly or the disabled
//   S010 +T/S     SchedSE           self-employment tax of one person
//
// Every Schedule E module ends by recomputing the Schedule E total (Form
// 1040 line 17, summary 65) and its own bit of the Schedule E present bits
// (summary 59).
#pragma once
#include <cstdint>

#include "core/calc/form_lines.h"

uint16_t SchedERental(uint16_t event);
uint16_t SchedETotals(uint16_t event);
uint16_t SchedEPartII(uint16_t event);
uint16_t SchedEPartIII(uint16_t event);
uint16_t SchedEPartIVtoVI(uint16_t event);
uint16_t SchedF(uint16_t event);
uint16_t SchedR(uint16_t event);
uint16_t SchedSE(uint16_t event);

// Whether the return files Schedule C, D, E or F: any Schedule C or F
// total, the Schedule E total, or a Schedule D page present.
bool FilesScheduleCDEF();

// Schedule E present bits (summary 59): bit k for property 'A' + k, and
// the single records.
constexpr int kSchedEBitE020 = 27;
constexpr int kSchedEBitE030 = 28;
constexpr int kSchedEBitE040 = 29;
constexpr int kSchedEBitE050 = 30;

// Text positions of a property's five line-19 "other" descriptions (the
// first 15 characters wide, the others 22); they belong to the group of
// three properties printed on one page and are typed on one of them.
constexpr int kSchedEOtherText[5] = {44, 66, 88, 110, 132};
constexpr int kSchedEOtherWidth[5] = {15, 22, 22, 22, 22};

// Messages.
extern const char kMsgMustBePS[];    // "MUST BE \"P\", \"S\" or BLANK"
extern const char kMsgMustBe1To9[];  // "MUST BE 1 thru 9"
// Check codes the modules give their checked fields.
constexpr int kCheckPartnerKind = 1;  // E030 P/S fields
constexpr int kCheckBox = 1;          // R010 Part I box number

// Erase titles.
extern const char kEraseSchedF[];   // "ERASE ALL OF THIS SCHEDULE F"
extern const char kEraseSchedR[];   // "ERASE ALL OF SCHEDULE R"
extern const char kEraseSchedSE[];  // "ERASE ALL OF THIS SCHEDULE SE"

// Values of the records, by the line of the paper schedule. Each schedule
// has its own namespace, as the same line numbers recur on all of them.

// Schedule E Part I, one property ("E010 " + letter).
namespace sched_e {
enum : int {
  kL4Rents = 1,
  kL5Royalties = 2,
  kL6 = 3,         // 3..15: lines 6 advertising to 18 wages and salaries
  kL19First = 16,  // 16..20: line 19 other, five rows
  kL19Last = 20,
  kL20 = 21,
  kL21 = 22,
  kL22 = 23,
  kL23 = 24,
  kL23NotAllowed = 25,  // the loss Form 8582 does not allow (either sign)
  kL24 = 26,
  kCarried = 30,  // to lines 25 and 26
};
// "E020", the Part I totals.
enum : int {
  kL25 = 1,
  kL26 = 2,
  kL27 = 3,
  kL28 = 4,
  kL29 = 5,
};
// "E030", Part II: five rows A..E per column, the column totals of line 30
// right below them (f loss 1..5 and 6, g income 7..11 and 12, h loss 13..17
// and 18, i section 179 19..23 and 24, j income 25..29 and 30).
enum : int {
  kL30f = 6,
  kL30g = 12,
  kL30h = 18,
  kL30i = 24,
  kL30j = 30,
  kL31 = 31,
  kL32 = 32,
  kL33 = 33,
};
// "E040", Part III: three rows A..C per column, line 34 below them (c loss
// 1..3 and 6, d income 7..9 and 12, e loss 13..15 and 18, f income 19..21
// and 24).
enum : int {
  kL34c = 6,
  kL34d = 12,
  kL34e = 18,
  kL34f = 24,
  kL35 = 25,
  kL36 = 26,
  kL37 = 27,
};
// "E050", Parts IV to VI.
enum : int {
  kL38c = 1,
  kL38d = 2,
  kL38e = 3,
  kL38 = 4,
  kL39 = 10,
  kL40 = 11,
  kL41 = 12,
  kL42 = 15,
  kL43 = 16,
};
// The lines of "E010 " + letter by name; lines 6 to 18 are one value each
// from kL6 on.
inline constexpr FormLine kPropertyLines[] = {
    {"4", kL4Rents},  {"5", kL5Royalties}, {"6", kL6},       {"7", kL6 + 1},
    {"8", kL6 + 2},   {"9", kL6 + 3},      {"10", kL6 + 4},  {"11", kL6 + 5},
    {"12", kL6 + 6},  {"13", kL6 + 7},     {"14", kL6 + 8},  {"15", kL6 + 9},
    {"16", kL6 + 10}, {"17", kL6 + 11},    {"18", kL6 + 12}, {"19", kL19First, kL19Last},
    {"20", kL20},     {"21", kL21},        {"22", kL22},     {"23", kL23},
    {"24", kL24},
};
// The lines of "E020".
inline constexpr FormLine kTotalLines[] = {
    {"25", kL25}, {"26", kL26}, {"27", kL27}, {"28", kL28}, {"29", kL29},
};
// The lines of "E030".
inline constexpr FormLine kPartIILines[] = {
    {"30F", kL30f}, {"30G", kL30g}, {"30H", kL30h}, {"30I", kL30i},
    {"30J", kL30j}, {"31", kL31},   {"32", kL32},   {"33", kL33},
};
// The lines of "E040".
inline constexpr FormLine kPartIIILines[] = {
    {"34C", kL34c}, {"34D", kL34d}, {"34E", kL34e}, {"34F", kL34f},
    {"35", kL35},   {"36", kL36},   {"37", kL37},
};
// The lines of "E050".
inline constexpr FormLine kPartIVtoVILines[] = {
    {"38C", kL38c}, {"38D", kL38d}, {"38E", kL38e}, {"38", kL38}, {"39", kL39},
    {"40", kL40},   {"41", kL41},   {"42", kL42},   {"43", kL43},
};
// Value 0, unused by every Schedule E record, carries the page number of
// the continuation headers while a page prints.
constexpr int kPageNumber = 0;
}  // namespace sched_e

// Schedule F, one farm ("F010 " + letter).
namespace sched_f {
enum : int {
  kL3 = 1,
  kL4 = 2,
  kL6 = 3,
  kL7a = 4,
  kL7b = 5,
  kL8 = 6,
  kL9 = 7,
  kL10 = 8,
  kL11 = 9,
  kL12 = 11,
  kGrossIncome = 12,  // line 12, or line 52 for an accrual farm
  kL1 = 13,
  kL2 = 14,
  kL5a = 15,
  kL5b = 16,
  kL13 = 21,  // 21..46: lines 13 to 35, the deductions
  kL14 = 22,
  kL15 = 23,
  kL16 = 24,
  kL17 = 25,
  kL18 = 26,
  kL19 = 27,
  kL20 = 28,
  kL21 = 29,
  kL22 = 30,
  kL23a = 31,
  kL23b = 32,
  kL24c = 33,
  kL25 = 34,
  kL26 = 35,
  kL27 = 36,
  kL28 = 37,
  kL29 = 38,
  kL30 = 39,
  kL31 = 40,
  kL32 = 41,
  kL33 = 42,
  kL34 = 43,
  kL35First = 44,  // line 35, three rows
  kL35Last = 46,
  kL36 = 50,
  kL37 = 51,
  kL37NotAllowed = 52,  // the loss not allowed (at risk, either sign)
  kNetProfit = 53,      // line 37 or the allowed loss
  kL24a = 55,
  kL24b = 56,
  kL39 = 61,
  kL41 = 62,
  kL42a = 63,
  kL42b = 64,
  kL43 = 65,
  kL44 = 66,
  kL45 = 67,
  kL46 = 70,
  kL51 = 71,
  kL52 = 72,
  kL40a = 73,
  kL40b = 74,
  kL47 = 75,
  kL48 = 76,
  kL49 = 77,
  kL50 = 78,
};
// The lines of "F010 " + letter by name.
inline constexpr FormLine kLines[] = {
    {"1", kL1},     {"2", kL2},     {"3", kL3},     {"4", kL4},     {"5A", kL5a},
    {"5B", kL5b},   {"6", kL6},     {"7A", kL7a},   {"7B", kL7b},   {"8", kL8},
    {"9", kL9},     {"10", kL10},   {"11", kL11},   {"12", kL12},   {"13", kL13},
    {"14", kL14},   {"15", kL15},   {"16", kL16},   {"17", kL17},   {"18", kL18},
    {"19", kL19},   {"20", kL20},   {"21", kL21},   {"22", kL22},   {"23A", kL23a},
    {"23B", kL23b}, {"24A", kL24a}, {"24B", kL24b}, {"24C", kL24c}, {"25", kL25},
    {"26", kL26},   {"27", kL27},   {"28", kL28},   {"29", kL29},   {"30", kL30},
    {"31", kL31},   {"32", kL32},   {"33", kL33},   {"34", kL34},   {"35", kL35First, kL35Last},
    {"36", kL36},   {"37", kL37},   {"39", kL39},   {"40A", kL40a}, {"40B", kL40b},
    {"41", kL41},   {"42A", kL42a}, {"42B", kL42b}, {"43", kL43},   {"44", kL44},
    {"45", kL45},   {"46", kL46},   {"47", kL47},   {"48", kL48},   {"49", kL49},
    {"50", kL50},   {"51", kL51},   {"52", kL52},
};
}  // namespace sched_f

// Schedule R ("R010"); W1 to W6 are the lines of the further credit limit
// worksheet.
namespace sched_r {
enum : int {
  kBox = 1,  // Part I, 1 to 9
  kL10 = 2,
  kL11 = 3,
  kL12 = 4,
  kL13a = 5,
  kL13b = 6,
  kL13c = 7,
  kL14 = 8,
  kL15 = 9,
  kL16 = 10,
  kL17 = 11,
  kL18 = 12,
  kL19 = 13,
  kL21 = 14,
  kCredit = 16,  // worksheet line W6, the credit to Form 1040 line 41
  kL11You = 21,
  kL11Spouse = 22,
  kL11Box6 = 23,  // the $5,000 of box 6
  kW1 = 30,
  kW2c = 31,
  kW3 = 32,
  kW4 = 33,
  kW5 = 34,
  kW2a = 40,
  kW2bBondInterest = 41,
  kW2bNolDeduction = 42,
};
// The lines of "R010" by name.
inline constexpr FormLine kLines[] = {
    {"10", kL10},   {"11", kL11}, {"12", kL12}, {"13A", kL13a}, {"13B", kL13b},
    {"13C", kL13c}, {"14", kL14}, {"15", kL15}, {"16", kL16},   {"17", kL17},
    {"18", kL18},   {"19", kL19}, {"21", kL21},
};
}  // namespace sched_r

// Schedule SE, one person ("S010 " + T or S). Lines 1 and 2 are each the
// amount from the schedule plus that of partnerships; the gross income of
// both kinds, for the optional methods, likewise.
namespace sched_se {
enum : int {
  kL1SchedF = 1,
  kL1Partnerships = 2,
  kL2SchedC = 3,
  kL2Partnerships = 4,
  kFarmGross = 6,
  kNonfarmGross = 7,
  kL3 = 10,
  kL4 = 11,
  kL5 = 12,
  kL6 = 13,
  kL7 = 20,
  kL8 = 21,
  kL9 = 22,
  kL10 = 23,
  kL11a = 24,
  kL11aAdjustments = 25,
  kL11b = 26,
  kL11c = 27,
  kL12a = 28,
  kL12b = 29,
  kL12c = 30,
  kL12d = 31,
  kL13 = 32,
  kL14 = 33,
  kL1 = 40,
  kL2 = 41,
  kFarmGrossSchedF = 42,
  kFarmGrossPartnerships = 43,
  kNonfarmGrossSchedC = 44,
  kNonfarmGrossPartnerships = 45,
  // The Medicare qualified government wages worksheet.
  kWsCombined = 49,
  kWs1 = 50,
  kWs2 = 51,
  kWs3 = 52,
  kWs4 = 53,
  kWs5 = 54,
  kWs6 = 55,
  kWs7 = 56,
  kWs5Base = 58,
  kWs6Base = 59,
};
// The lines of "S010 " + T or S by name.
inline constexpr FormLine kLines[] = {
    {"1", kL1},     {"2", kL2},     {"3", kL3},     {"4", kL4},     {"5", kL5},
    {"6", kL6},     {"7", kL7},     {"8", kL8},     {"9", kL9},     {"10", kL10},
    {"11A", kL11a}, {"11B", kL11b}, {"11C", kL11c}, {"12A", kL12a}, {"12B", kL12b},
    {"12C", kL12c}, {"12D", kL12d}, {"13", kL13},   {"14", kL14},
};
}  // namespace sched_se

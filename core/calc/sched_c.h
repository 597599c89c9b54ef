// Schedule C, profit or (loss) from business: the lettered record "C010 "
// plus A..Z, one per business, on the screens TSC010 to TSC016. Its module
// keeps the Schedule C instance table at summary 120 (instance_table.h),
// from which Form 1040 line 13 and Schedule SE take their amounts.
#pragma once
#include <cstdint>

#include "core/calc/form_lines.h"

uint16_t ScheduleC(uint16_t event);

extern const char kEraseSchedC[];  // "ERASE ALL OF THIS SCHEDULE C"

// Values of "C010 " + letter, by line; Part III lines are kP3.
namespace sched_c {
enum : int {
  kL1aGross = 5,
  kL1bReturns = 6,
  kL1c = 7,
  kL2Cogs = 8,
  kL3GrossProfit = 9,
  kL4OtherIncome = 10,
  kL5GrossIncome = 11,
  kFirstDeduction = 15,  // line 6
  kL6 = 15,
  kL7 = 16,
  kL8 = 17,
  kL9 = 18,
  kL10 = 19,
  kL11 = 20,
  kL12 = 21,
  kL13 = 22,
  kL14 = 23,
  kL15 = 24,
  kL16 = 25,
  kL17a = 26,
  kL17b = 27,
  kL18 = 28,
  kL19 = 29,
  kL20 = 30,
  kL21 = 31,
  kL22 = 32,
  kL23 = 33,
  kL24 = 34,
  kL25 = 35,
  kL26a = 36,
  kL26dMeals = 37,
  kL27 = 38,
  kL28cWages = 39,
  kL29First = 40,       // line 29, five rows
  kLastDeduction = 44,  // the fifth row of line 29
  kL26bNotLimited = 45,
  kL26bLimited = 46,
  kL26c20Percent = 47,
  kL28aWages = 48,
  kL28bJobsCredit = 49,
  kL30Deductions = 51,
  kL31Net = 52,
  kDisallowed = 53,
  kNetAllowed = 54,
  kP3First = 60,  // Part III line 1
  kP3Last = 64,   // line 5
  kP3L6 = 65,
  kP3L7Ending = 66,
  kP3L8Cogs = 68,
};
// The lines of Part I and Part II by name.
inline constexpr FormLine kLines[] = {
    {"1A", kL1aGross},
    {"1B", kL1bReturns},
    {"1C", kL1c},
    {"2", kL2Cogs},
    {"3", kL3GrossProfit},
    {"4", kL4OtherIncome},
    {"5", kL5GrossIncome},
    {"6", kL6},
    {"7", kL7},
    {"8", kL8},
    {"9", kL9},
    {"10", kL10},
    {"11", kL11},
    {"12", kL12},
    {"13", kL13},
    {"14", kL14},
    {"15", kL15},
    {"16", kL16},
    {"17A", kL17a},
    {"17B", kL17b},
    {"18", kL18},
    {"19", kL19},
    {"20", kL20},
    {"21", kL21},
    {"22", kL22},
    {"23", kL23},
    {"24", kL24},
    {"25", kL25},
    {"26A", kL26a},
    {"26C", kL26c20Percent},
    {"26D", kL26dMeals},
    {"27", kL27},
    {"28A", kL28aWages},
    {"28B", kL28bJobsCredit},
    {"28C", kL28cWages},
    {"29", kL29First, kLastDeduction},
    {"30", kL30Deductions},
    {"31", kL31Net},
};
}  // namespace sched_c

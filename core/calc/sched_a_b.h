// Schedules A and B: the screen procedures of their records.
//
//   A010  ScheduleA           itemized deductions (screens TSA010 to TSA016)
//   B010  ScheduleBInterest   Part I, interest income (TSB010)
//   B020  ScheduleBDividends  Part II, dividend income (TSB020)
//   B030  ScheduleBForeign    Part III, foreign accounts and trusts (TSB030)
//
// Schedule A answers event 0 (erase title) and event 3; the two Schedule B
// modules answer event 3; Part III is stored only and computes nothing.
// Every procedure answers 1 to every event.
#pragma once
#include <cstdint>

#include "core/calc/form_lines.h"

uint16_t ScheduleA(uint16_t event);
uint16_t ScheduleBInterest(uint16_t event);
uint16_t ScheduleBDividends(uint16_t event);
uint16_t ScheduleBForeign(uint16_t event);

// The erase title of the four Schedule A screens.
extern const char kEraseScheduleA[];  // "ERASE ALL OF SCHEDULE A"

// Values of "A010", by line.
namespace sched_a {
enum : int {
  kL1a = 1,
  kL1b = 2,
  kL1c = 3,  // 3 and 4: line 1c, two rows
  kL1cLast = 4,
  kL2 = 5,
  kL3 = 6,
  kL4 = 7,
  kL5 = 8,
  kL6 = 9,
  kL7 = 10,
  kL8 = 11,
  kL9a = 14,
  kL9b = 15,
  kL10 = 16,
  kL11 = 17,
  kL12a = 18,
  kL12b = 19,
  kL13 = 20,
  kL14a = 24,
  kL14b = 29,
  kL15 = 30,
  kL16 = 31,
  kL17 = 32,
  kL18 = 35,
  kL19 = 36,
  kL20 = 37,
  kL21 = 38,
  kL22 = 39,
  kL23 = 40,
  kL24 = 41,
  kL25Handicapped = 42,
  kL25Other = 43,
  kL26 = 50,
  kL5Withheld = 60,
  kL5Other = 61,
};
// The lines of "A010" by name.
inline constexpr FormLine kLines[] = {
    {"1A", kL1a},   {"1B", kL1b}, {"1C", kL1c, kL1cLast},
    {"2", kL2},     {"3", kL3},   {"4", kL4},
    {"5", kL5},     {"6", kL6},   {"7", kL7},
    {"8", kL8},     {"9A", kL9a}, {"9B", kL9b},
    {"10", kL10},   {"11", kL11}, {"12A", kL12a},
    {"12B", kL12b}, {"13", kL13}, {"14A", kL14a},
    {"14B", kL14b}, {"15", kL15}, {"16", kL16},
    {"17", kL17},   {"18", kL18}, {"19", kL19},
    {"20", kL20},   {"21", kL21}, {"22", kL22},
    {"23", kL23},   {"24", kL24}, {"25", kL25Handicapped, kL25Other},
    {"26", kL26},
};
}  // namespace sched_a

// Values of "B010" (Part I) and "B020" (Part II), by line.
namespace sched_b {
enum : int {
  kInterestFirst = 1,  // line 1, one payer per row
  kInterestLast = 14,
  kL2Received = 19,
  kL3Taxable = 20,
  kExemptFirst = 22,  // the tax-exempt part of rows 2 to 14
  kExemptLast = 34,
  kExemptTotal = 39,
};
enum : int {
  kDividendFirst = 1,  // line 4, one payer per row
  kDividendLast = 13,
  kL5Dividends = 20,
  kL6CapitalGain = 21,
  kL7Nontaxable = 22,
  kL8 = 23,
  kL9 = 24,
};
// The lines of "B010" by name.
inline constexpr FormLine kInterestLines[] = {
    {"2", kL2Received},
    {"3", kL3Taxable},
};
// The lines of "B020" by name.
inline constexpr FormLine kDividendLines[] = {
    {"5", kL5Dividends}, {"6", kL6CapitalGain}, {"7", kL7Nontaxable}, {"8", kL8}, {"9", kL9},
};
}  // namespace sched_b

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

uint16_t ScheduleA(uint16_t event);
uint16_t ScheduleBInterest(uint16_t event);
uint16_t ScheduleBDividends(uint16_t event);
uint16_t ScheduleBForeign(uint16_t event);

// The erase title of the four Schedule A screens.
extern const char kEraseScheduleA[];  // "ERASE ALL OF SCHEDULE A"

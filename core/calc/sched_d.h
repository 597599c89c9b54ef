// Schedule D, capital gains and losses: three single records, each with its
// own module. "D010" short-term and "D020" long-term (screens TSD010,
// TSD012 and TSD020, TSD022) share one layout and one page routine; "D030"
// is the back page (TSD030 Part III summary and Part IV alternative tax,
// TSD032 Part V carryovers and Part VI, TSD034 reconciliation of Forms
// 1099-B).
#pragma once
#include <cstdint>

#include "core/calc/form_lines.h"

uint16_t SchedDShortTerm(uint16_t event);
uint16_t SchedDLongTerm(uint16_t event);
uint16_t SchedDBack(uint16_t event);

extern const char kEraseSchedDShort[];  // "ERASE SHORT-TERM PART OF SCHEDULE D"
extern const char kEraseSchedDLong[];   // "ERASE LONG-TERM PART OF SCHEDULE D"
extern const char kEraseSchedDBack[];   // "ERASE BACK PAGE OF SCHEDULE D"

// The filing-status tables of the back page, for filing status 1..5 (any
// other status reads as single).
int32_t CapitalLossLimit(int filingStatus);         // line 19, negative
int32_t AlternativeTaxThreshold(int filingStatus);  // taxable income must exceed it
int32_t AlternativeTaxLine23(int filingStatus);

// Part IV, the 28% maximum rate on net capital gain: the tax of taxable
// income `taxable` (Form 1040 line 34 less line 35) with net long-term
// gain `longTerm` and net gain `net`, or 0 when the alternative tax does
// not apply (no net long-term gain, no net gain, or taxable income not
// above the threshold). `parts`, when given, receives lines 20 to 28.
int32_t MaximumRateTax(int32_t taxable, int32_t longTerm, int32_t net, int filingStatus,
                       int32_t* parts = nullptr);

// The lines of "D010", "D020" and "D030" by name (core/calc/form_lines.h).
FormLines SchedDShortTermLines();
FormLines SchedDLongTermLines();
FormLines SchedDBackLines();

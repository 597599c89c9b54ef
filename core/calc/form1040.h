// Form 1040: the screen procedures of its two records, "1040A" (front page:
// exemptions, income, adjustments; screens TS1040A to TS1040C) and "1040B"
// (back page: tax computation, credits, other taxes, payments and refund;
// screens TS1040D to TS1040G). Each answers event 0 (erase title) and
// event 3 (computes its page and posts the results to the summary area),
// and 1 to every other event.
#pragma once
#include <cstdint>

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

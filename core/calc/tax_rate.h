// The income tax on a taxable income: the 1987 tax table (brackets of $25
// below $3,000 and of $50 below $50,000, taxed at their middle) and the
// 1987 tax rate schedules above that.
#pragma once
#include <cstdint>

// One row of a rate schedule: from `threshold` on, the tax is `base` plus
// `rate` tenths of a percent of the excess. Threshold and base are in dimes.
struct TaxRateRow {
  int32_t threshold;
  int32_t base;
  int32_t rate;
};
constexpr int kTaxRateRows = 5;

// The schedule of filing status 1..5 (joint and qualifying widow(er) share
// one); a status outside 1..5 is taken as single.
const TaxRateRow* TaxRateSchedule(int filingStatus);

// The tax in whole dollars on `taxable` whole dollars for filing status
// 1..5. Negative and tiny incomes give 0.
int32_t Tax(int32_t taxable, int filingStatus);

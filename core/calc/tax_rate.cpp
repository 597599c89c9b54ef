// The tax routine shared by Form 1040 line 37 and the forms that figure a
// tax of their own (the alternative tax of Schedule D).
#include "core/calc/tax_rate.h"

namespace {

// Thresholds and base taxes in dimes; rates in tenths of a percent.
constexpr TaxRateRow kSingle[kTaxRateRows] = {{0, 0, 110},
                                              {18000, 1980, 150},
                                              {168000, 24480, 280},
                                              {270000, 53040, 350},
                                              {540000, 147540, 385}};
constexpr TaxRateRow kJoint[kTaxRateRows] = {{0, 0, 110},
                                             {30000, 3300, 150},
                                             {280000, 40800, 280},
                                             {450000, 88400, 350},
                                             {900000, 245900, 385}};
constexpr TaxRateRow kSeparate[kTaxRateRows] = {{0, 0, 110},
                                                {15000, 1650, 150},
                                                {140000, 20400, 280},
                                                {225000, 44200, 350},
                                                {450000, 122950, 385}};
constexpr TaxRateRow kHeadOfHousehold[kTaxRateRows] = {{0, 0, 110},
                                                       {25000, 2750, 150},
                                                       {230000, 33500, 280},
                                                       {380000, 75500, 350},
                                                       {800000, 222500, 385}};

}  // namespace

const TaxRateRow* TaxRateSchedule(int filingStatus) {
  switch (filingStatus) {
    case 2:
    case 5:
      return kJoint;
    case 3:
      return kSeparate;
    case 4:
      return kHeadOfHousehold;
    default:
      return kSingle;
  }
}

int32_t Tax(int32_t taxable, int filingStatus) {
  // The first three table rows are too narrow for the midpoint rule.
  if (taxable < 5) return 0;
  if (taxable < 15) return 1;
  if (taxable < 25) return 2;

  // The point taxed, in dimes: the middle of the table bracket, or the
  // income itself from $50,000 on. It is carried in 64 bits so that the
  // largest incomes do not wrap around (ten times an income above
  // $214,748,364 does not fit 32 bits); below that the result is the same.
  int64_t x;
  if (taxable < 3000)
    x = static_cast<int64_t>(taxable / 25) * 250 + 125;
  else if (taxable < 50000)
    x = static_cast<int64_t>(taxable / 50) * 500 + 250;
  else
    x = static_cast<int64_t>(taxable) * 10;

  const TaxRateRow* schedule = TaxRateSchedule(filingStatus);
  int row = kTaxRateRows - 1;
  while (row > 0 && schedule[row].threshold > x) --row;
  const TaxRateRow& r = schedule[row];
  // The excess is never negative here, so rounding half up is the shared
  // rate routine's rounding half away from zero.
  const int64_t u = r.base + (r.rate * (x - r.threshold) + 500) / 1000;
  return static_cast<int32_t>((u + 5) / 10);
}

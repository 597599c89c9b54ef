/*
 * Stores one instance's amounts in its letter's slots, then rebuilds the four totals from all the
 * slots, so calculating the same instance again does not count it twice.
 */
#include "core/calc/instance_table.h"

#include <algorithm>

#include "core/calc/arith.h"
#include "core/store/taxpayer.h"

namespace {

constexpr int kSpouseSet = 0;
constexpr int kGrossTotal = 1;  // taxpayer; spouse + 1
constexpr int kNetTotal = 3;    // taxpayer; spouse + 1
constexpr int kGrossList = 5;
constexpr int kNetList = kGrossList + kInstanceLetters;

}  // namespace

void UpdateInstanceTable(int base, int32_t gross, int32_t net, char letter, int spouse) {
  const int k = std::clamp(letter - 'A', 0, kInstanceLetters - 1);
  uint32_t set = static_cast<uint32_t>(Summary(base + kSpouseSet));
  // Cleared first, so an instance that is no longer the spouse's loses its old bit.
  set &= ~(1u << k);
  if (spouse == 1) set |= 1u << k;
  Summary(base + kSpouseSet) = static_cast<int32_t>(set);
  Summary(base + kGrossList + k) = gross;
  Summary(base + kNetList + k) = net;

  int32_t totals[4] = {0, 0, 0, 0};  // gross T, gross S, net T, net S
  for (int j = 0; j < kInstanceLetters; ++j) {
    // With only C the spouse's, j = 2 gives person 1: its gross goes to totals[1], its net to
    // totals[3].
    const int person = (set >> j) & 1u;
    totals[person] = Add32(totals[person], Summary(base + kGrossList + j));
    totals[2 + person] = Add32(totals[2 + person], Summary(base + kNetList + j));
  }
  for (int t = 0; t < 4; ++t) Summary(base + kGrossTotal + t) = totals[t];
}

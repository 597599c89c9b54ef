// The instance tables of the lettered business schedules in the summary
// area (Schedule C at summary 120, Schedule F at summary 177): 57 values
// from `base`:
//
//   base          spouse set: bit k when the instance with letter 'A' + k
//                 belongs to the spouse
//   base + 1, 2   gross income of the taxpayer's, the spouse's instances
//   base + 3, 4   net profit of the taxpayer's, the spouse's instances
//   base + 5 + k  gross income of the instance with letter 'A' + k
//   base + 31 + k net profit of the instance with letter 'A' + k
#pragma once
#include <cstdint>

constexpr int kInstanceLetters = 26;
constexpr int kInstanceTableSize = 57;

// Records one instance in the table at `base` (its gross income and net
// profit, its letter, 1 when it is the spouse's) and recomputes the four
// totals from all 26 letters, so that an instance moved between taxpayer
// and spouse takes its amounts along. A letter outside A..Z counts as A or
// Z.
void UpdateInstanceTable(int base, int32_t gross, int32_t net, char letter, int spouse);

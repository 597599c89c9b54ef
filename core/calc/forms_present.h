// The forms-present bits (summary value 45): one flag per form or page,
// refreshed by the module that owns it on every calculation.
#pragma once
#include <cstdint>

constexpr int kFormsPresentSummary = 45;
constexpr uint32_t kPresentSchedDShort = 1u << 4;  // "D010"
constexpr uint32_t kPresentSchedDLong = 1u << 5;   // "D020"
constexpr uint32_t kPresentSchedDBack = 1u << 6;   // "D030"
constexpr uint32_t kPresentSchedD = kPresentSchedDShort | kPresentSchedDLong | kPresentSchedDBack;
constexpr uint32_t kPresentForm6251 = 1u << 24;
constexpr uint32_t kPresentForm8606 = 1u << 28;

// Whether the current record is present: it exists on file or was changed.
// In the dialogue the current record is the work buffer; during the pass it
// is the buffer being calculated (the second form buffer for W010 and D030).
// The back page of Schedule D thus refreshes its bit from its own record,
// not from whatever record the work buffer last held.
bool CurrentPresent();

// Sets the bits of `mask` in summary value 45 when the current record is
// present, else clears them.
void UpdatePresentBit(uint32_t mask);
// Sets the bits of `mask` when `present`, else clears them.
void SetPresentBit(uint32_t mask, bool present);

// Whether any bit of `mask` is set in summary value 45.
bool FormPresent(uint32_t mask);

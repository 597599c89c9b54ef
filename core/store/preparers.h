// The preparer file T87PR.DAT: 20 slots of 192 bytes, slot n holding
// preparer n; an empty slot has number field 0.
//
//   offset  size  content
//   0       4     preparer number 1..20 (signed 32-bit little-endian), 0 empty
//   4       12    three further 32-bit values, 0
//   16      176   text: 175 characters and a NUL
#pragma once
#include <cstdint>

constexpr int kPreparerSlots = 20;
constexpr int kPreparerRecordSize = 192;
constexpr int kPreparerValues = 4;
constexpr int kPreparerText = 176;

struct PrpRec {
  int32_t num[kPreparerValues];
  char text[kPreparerText];
};

// The one preparer record in memory and the number GetPrp/PutPrp work on.
PrpRec& Preparer();
int32_t& RequestedPreparer();

// Values 0, text 175 blanks and a NUL.
void ClearPrp(PrpRec& p);
// 1 when the slot of the requested number holds that preparer (or the
// requested number is 0); the record read, or a cleared one, is in memory.
int GetPrp();
// Writes the record in memory to the slot of the requested number.
void PutPrp();

// The 192 bytes of a preparer record on disk, and back.
void EncodePrp(const PrpRec& p, uint8_t* bytes);
void DecodePrp(const uint8_t* bytes, PrpRec& p);

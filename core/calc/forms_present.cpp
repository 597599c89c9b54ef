/*
 * Keeps the presence flags packed in one signed summary value; the bits are edited and tested as
 * unsigned, and UpdatePresentBit takes its flag from the current record's exists and changed
 * marks.
 */
#include "core/calc/forms_present.h"

#include "core/calc/module_protocol.h"
#include "core/store/taxpayer.h"

bool CurrentPresent() {
  const RecBuf& rec = CurrentRecord();
  return rec.exists != 0 || rec.changed != 0;
}

void UpdatePresentBit(uint32_t mask) {
  SetPresentBit(mask, CurrentPresent());
}

void SetPresentBit(uint32_t mask, bool present) {
  int32_t& bits = Summary(kFormsPresentSummary);
  uint32_t set = static_cast<uint32_t>(bits);
  set = present ? (set | mask) : (set & ~mask);
  bits = static_cast<int32_t>(set);
}

bool FormPresent(uint32_t mask) {
  return (static_cast<uint32_t>(Summary(kFormsPresentSummary)) & mask) != 0;
}

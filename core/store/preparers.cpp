/*
 * Moves one preparer record between memory and its slot on disk. The caller sets the requested
 * number first; GetPrp then decodes that slot into the shared record, and PutPrp encodes the
 * record back. GetPrp overwrites edits not yet put.
 */
#include "core/store/preparers.h"

#include <cstring>

#include "core/store/lio.h"
#include "core/store/records.h"
#include "core/store/store_fail.h"

namespace {
PrpRec preparer;
int32_t requested = 0;

int32_t GetLe32(const uint8_t* p) {
  // The top byte is shifted as unsigned: 0x80 or more shifted by 24 would overflow an int.
  return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) |
                              (static_cast<uint32_t>(p[3]) << 24));
}
void PutLe32(uint8_t* p, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}
}  // namespace

PrpRec& Preparer() {
  return preparer;
}
int32_t& RequestedPreparer() {
  return requested;
}

void ClearPrp(PrpRec& p) {
  memset(p.num, 0, sizeof p.num);
  memset(p.text, ' ', kPreparerText - 1);
  p.text[kPreparerText - 1] = '\0';
}

void EncodePrp(const PrpRec& p, uint8_t* bytes) {
  for (int i = 0; i < kPreparerValues; ++i) PutLe32(bytes + 4 * i, p.num[i]);
  memcpy(bytes + 16, p.text, kPreparerText);
}

void DecodePrp(const uint8_t* bytes, PrpRec& p) {
  for (int i = 0; i < kPreparerValues; ++i) p.num[i] = GetLe32(bytes + 4 * i);
  memcpy(p.text, bytes + 16, kPreparerText);
  p.text[kPreparerText - 1] = '\0';  // a damaged slot must not leave the text open
}

int GetPrp() {
  // Zeroed first, so a number outside 1..20 ends in a cleared record, not the previous one.
  preparer.num[0] = 0;
  if (requested >= 1 && requested <= kPreparerSlots) {
    uint8_t bytes[kPreparerRecordSize];
    int r = lioRead(Files().PrDF, requested, bytes);
    if (r < 0) StoreFail("Error %d in GetPrp()", r);
    DecodePrp(bytes, preparer);
  }
  if (preparer.num[0] == 0) ClearPrp(preparer);
  // Requested 0 gives 1, requested 21 gives 0. A slot holding another number gives 0 too, yet its
  // record stays in memory.
  return preparer.num[0] == requested;
}

void PutPrp() {
  uint8_t bytes[kPreparerRecordSize] = {};
  EncodePrp(preparer, bytes);
  StoreUnit unit("PutPrp");
  int r = lioWrite(Files().PrDF, requested, bytes);
  if (r < 0) StoreFail("lioWrite() error %d in PutPrp()", r);
  r = lioFlush(Files().PrDF);
  if (r != 0) StoreFail("lioFlush() error %d in PutPrp()", r);
  unit.Commit();
}

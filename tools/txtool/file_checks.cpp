// The checks of the preparer file and the options file, shared by check
// (which reports what they find) and repair (which mends what they find).
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/store/lio.h"
#include "core/store/options.h"
#include "core/store/preparers.h"
#include "tools/txtool/txtool.h"

// Measured from the size on disk, independently of lioCount, and rounded down: a partial last
// record is not counted. A failed stat or a file shorter than its header gives 0.
int32_t WholeRecords(int slot, int recordSize) {
  LioInfo info;
  lioInfo(slot, &info);
  struct stat st;
  if (stat(info.path.c_str(), &st) != 0 || st.st_size < kLioHeaderSize) return 0;
  return static_cast<int32_t>((st.st_size - kLioHeaderSize) / recordSize);
}

void CheckPreparerSlots(int slot, const std::function<void(const std::string&)>& report) {
  if (lioCount(slot) != kPreparerSlots ||
      WholeRecords(slot, kPreparerRecordSize) != kPreparerSlots) {
    report("does not hold exactly 20 preparer slots");
  }
  for (int n = 1; n <= kPreparerSlots; ++n) {
    uint8_t bytes[kPreparerRecordSize];
    if (lioRead(slot, n, bytes) < 0) {
      report("slot " + std::to_string(n) + " cannot be read");
      continue;
    }
    PrpRec p;
    DecodePrp(bytes, p);
    // Number 0 passes in any slot; otherwise slot 7 must hold 7.
    if (p.num[0] != 0 && p.num[0] != n)
      report("slot " + std::to_string(n) + " holds preparer number " + std::to_string(p.num[0]));
  }
}

bool SearchableKey(const std::string& key) {
  // A leading space or ~ marks the bracketing entries, which export skips too.
  if (key.empty() || key[0] == ' ' || key[0] == '~') return false;
  for (unsigned char c : key) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

std::string OptionsProblem(const std::string& path) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return "cannot be opened for reading";
  // One spare byte: a longer file reads as 272 bytes and fails the size test instead of passing on
  // its first 271.
  uint8_t block[kOptionsSize + 1];
  size_t n = fread(block, 1, sizeof block, f);
  fclose(f);
  if (n != kOptionsSize)
    return "is " + std::to_string(n) + (n > kOptionsSize ? " or more" : "") + " bytes, not 271";
  // The tag is compared in its unscrambled form, and the size test has ensured that the whole
  // block was filled.
  UnscrambleOptions(block);
  if (memcmp(block + kOptTag, kOptionsTag, 8) != 0) return "format tag is not 1040-1.0";
  return "";
}

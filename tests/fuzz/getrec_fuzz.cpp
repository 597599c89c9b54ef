// GetRec over arbitrary sub-records: the input becomes the screen-record
// data file's records (256 bytes each) under one key pointing at the first;
// GetRec must read it or end with its message, never crash or hang.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/console/memory_bios.h"
#include "core/console/program_exit.h"
#include "core/store/lio.h"
#include "core/store/records.h"

namespace {
std::string MakeDir() {
  char tmpl[] = "/tmp/rtfuzz-XXXXXX";
  return mkdtemp(tmpl);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::string dir = MakeDir();
  static MemoryBios bios;
  bios.SetEnterWhenExhausted(true);
  SetBios(&bios);
  // Empty data files for every input (the options file is not needed).
  struct {
    const char* name;
    int size, kind;
  } files[] = {{"T87PT.SCH", 11, kLioIndexKind},
               {"T87SC.DAT", kSubRecordSize, kLioDataKind},
               {"T87SC.KEY", 15, kLioIndexKind},
               {"T87PR.DAT", 192, kLioDataKind}};
  lioInit();
  for (const auto& f : files) {
    std::string path = dir + "/" + f.name;
    unlink(path.c_str());
    if (lioCreate(path.c_str(), f.size, f.kind) != 0) abort();
  }
  setenv("TXDATA", dir.c_str(), 1);
  try {
    OpenFiles();
    // Input byte 0 picks the key's first sub-record among those written.
    int records = static_cast<int>(size > 1 ? (size - 1 + kSubRecordSize - 1) / kSubRecordSize : 0);
    records = records > 40 ? 40 : records;
    for (int n = 0; n < records; ++n) {
      uint8_t sr[kSubRecordSize] = {};
      size_t from = 1 + static_cast<size_t>(n) * kSubRecordSize;
      size_t len = size - from < kSubRecordSize ? size - from : kSubRecordSize;
      memcpy(sr, data + from, len);
      lioWrite(Files().ScDF, lioAvl(Files().ScDF), sr);
    }
    if (records > 0) {
      int first = 1 + data[0] % records;
      lioInsert(Files().ScKF, "00001T010  0000", first);
      CurrentRef() = 1;
      RecBuf rb;
      if (GetRec(rb, "T010", 0)) {
        rb.changed = 1;
        PutRec(rb, 0);  // a record read back must also write back
      }
    }
  } catch (const ProgramExit&) {
  }
  CloseFiles();
  return 0;
}

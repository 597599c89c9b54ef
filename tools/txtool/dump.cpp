// txtool dump FILE: the B-tree of an index file, one line per node. FILE
// is found along TXDATA as the data files are.
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/console/paths.h"
#include "core/store/lio.h"
#include "tools/txtool/txtool.h"

namespace {

// True when the header is that of an index file: the constant 10 at byte
// 20 and a kind other than the data kind at byte 21.
bool LooksLikeIndex(const std::string& path) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return false;
  uint8_t h[kLioHeaderSize];
  size_t n = fread(h, 1, sizeof h, f);
  fclose(f);
  return n == sizeof h && h[20] == 10 && h[21] != kLioDataKind;
}

}  // namespace

int CmdDump(const std::string& file) {
  std::string path = FindOnPath("TXDATA", file.c_str());
  if (!Readable(path)) return 1;
  if (!LooksLikeIndex(path)) {
    fprintf(stderr, "txtool: %s: not an index file\n", path.c_str());
    return 1;
  }
  int slot = lioOpen(path.c_str());
  if (slot == LIO_EDAMAGED) {
    fprintf(stderr, "txtool: %s\n", lioDamage().c_str());  // names the file
    return 1;
  }
  if (slot < 0) {
    const char* why = slot == LIO_EINUSE
                          ? "in-use flag set (the file was not flushed after its last change)"
                          : "cannot be opened for reading and writing";
    fprintf(stderr, "txtool: %s: %s\n", path.c_str(), why);
    return 1;
  }
  lioDump(slot, stdout);
  lioClose(slot);
  return 0;
}

// txtool dump FILE: the B-tree of an index file, one line per node. FILE
// is found along TXDATA as the data files are. The file is only read; a
// damaged tree is dumped up to the damage, which is named, and exit 1.

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/console/paths.h"
#include "core/console/printable.h"
#include "core/store/data_access.h"
#include "core/store/dir_lock.h"
#include "core/store/journal.h"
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
  for (const std::string& problem : DataAccessProblems({path})) {
    fprintf(stderr, "txtool: %s\n", problem.c_str());
    return 1;
  }
  if (!LockDataDirs({path}, false)) {
    fprintf(stderr, "txtool: %s\n", LockRefusal().c_str());
    return 1;
  }
  // The tree of a file whose update was cut off is not the file's: the
  // journal has to be rolled back first, which dump (a reader) leaves to
  // the commands that open all the data files.
  if (JournalIsHot(JournalPathIn(DirectoryOf(path)))) {
    fprintf(stderr, "txtool: an interrupted update is pending in %s; run txtool check first\n",
            JournalPathIn(DirectoryOf(path)).c_str());
    return 1;
  }
  int slot = lioOpenRead(path.c_str());
  if (slot < 0) {
    fprintf(stderr, "txtool: cannot open %s (error %d)\n", path.c_str(), slot);
    return 1;
  }
  LioInfo info;
  lioInfo(slot, &info);
  if (info.kind == kLioDataKind) {
    fprintf(stderr, "txtool: %s is a data file, not an index\n", path.c_str());
    lioClose(slot);
    return 1;
  }
  const int32_t r = lioDump(slot, stdout);
  lioClose(slot);
  if (r < 0) {
    fflush(stdout);
    fprintf(stderr, "txtool: %s: the tree is damaged (%s); the dump stops there\n", path.c_str(),
            r == LIO_EDAMAGED ? Printable(lioDamage()).c_str() : "read error");
    return 1;
  }
  return 0;
}

// txtool dump FILE: the B-tree of an index file, one line per node.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/store/dir_lock.h"
#include "core/store/journal.h"
#include "core/store/lio.h"
#include "tools/txtool/txtool.h"

int CmdDump(const std::string& file) {
  if (!LockDataDirs({file}, false)) {
    fprintf(stderr, "txtool: %s\n", kInUseMessage);
    return 1;
  }
  // The tree of a file whose update was cut off is not the file's: the
  // journal has to be rolled back first, which dump (a reader) leaves to
  // the commands that open all the data files.
  if (access(JournalPathIn(DirectoryOf(file)).c_str(), F_OK) == 0) {
    fprintf(stderr, "txtool: an interrupted update is pending in %s; run txtool check first\n",
            JournalPathIn(DirectoryOf(file)).c_str());
    return 1;
  }
  int slot = lioOpenRead(file.c_str());
  if (slot < 0) {
    fprintf(stderr, "txtool: cannot open %s (error %d)\n", file.c_str(), slot);
    return 1;
  }
  LioInfo info;
  lioInfo(slot, &info);
  if (info.kind == kLioDataKind) {
    fprintf(stderr, "txtool: %s is a data file, not an index\n", file.c_str());
    lioClose(slot);
    return 1;
  }
  const int32_t r = lioDump(slot, stdout);
  lioClose(slot);
  if (r < 0) {
    fflush(stdout);
    fprintf(stderr, "txtool: %s: the tree is damaged (%s); the dump stops there\n", file.c_str(),
            r == LIO_EDAMAGED ? lioDamage().c_str() : "read error");
    return 1;
  }
  return 0;
}

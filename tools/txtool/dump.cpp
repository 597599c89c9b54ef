// txtool dump FILE: the B-tree of an index file, one line per node.
#include <cstdio>
#include <string>

#include "core/store/lio.h"
#include "tools/txtool/txtool.h"

int CmdDump(const std::string& file) {
  int slot = lioOpen(file.c_str());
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
  lioDump(slot, stdout);
  lioClose(slot);
  return 0;
}

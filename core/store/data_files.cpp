// The four data files: opening them along TXDATA, closing them at every
// end, and the selector listing of multi-instance records.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/console/console.h"
#include "core/console/paths.h"
#include "core/console/program_exit.h"
#include "core/store/lio.h"
#include "core/store/records.h"
#include "core/store/store_fail.h"

namespace {

DataFiles files;
int32_t currentRef = 0;

struct FileSlot {
  const char* name;
  int DataFiles::*slot;
};

// Opening and closing order.
const FileSlot kFileOrder[] = {
    {kSearchFileName, &DataFiles::TpSF},
    {kScreenDataName, &DataFiles::ScDF},
    {kScreenKeyName, &DataFiles::ScKF},
    {kPreparerFileName, &DataFiles::PrDF},
};

}  // namespace

DataFiles& Files() { return files; }
int32_t& CurrentRef() { return currentRef; }

void OpenFiles() {
  for (const FileSlot& f : kFileOrder) files.*f.slot = -1;
  for (const FileSlot& f : kFileOrder) {
    std::string path = FindOnPath("TXDATA", f.name);
    int slot = lioOpen(path.c_str());
    if (slot < 0) {
      char text[400];
      snprintf(text, sizeof text, "Error %d opening file \"%s\" (probably not found)", slot,
               path.c_str());
      ErrExit(text);
    }
    files.*f.slot = slot;
  }
}

void CloseFiles() {
  for (const FileSlot& f : kFileOrder) {
    int& slot = files.*f.slot;
    if (slot == -1) continue;
    int r = lioClose(slot);
    slot = -1;
    if (r < 0) {
      char text[200];
      snprintf(text, sizeof text, "Error %d Closing file \"%s\"", r, f.name);
      ShowMsg(text, 1);
    }
  }
}

void SelectorList(char* out, const char* id) {
  char prefix[64];
  snprintf(prefix, sizeof prefix, "%05ld%-5.5s", static_cast<long>(currentRef), id);
  prefix[10] = '\0';
  char key[kLioMaxKey + 1] = {};
  int32_t value = lioLocate(files.ScKF, prefix, key);
  int count = 0;
  while (value > 0 && strncmp(key, prefix, 10) == 0) {
    if (++count > 26) {
      ShowMsg("TOO MANY SELECTORS", 1);
      break;
    }
    *out++ = key[10];
    // At the end of the index lioNext gives the last key again; that is
    // the end of the listing, not another instance.
    std::string previous = key;
    value = lioNext(files.ScKF, key);
    if (previous == key) break;
  }
  *out = '\0';
}

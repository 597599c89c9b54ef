// The four data files: opening them along TXDATA, closing them at every
// end, and the selector listing of multi-instance records.

#include <time.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/console/console.h"
#include "core/console/debug_log.h"
#include "core/console/paths.h"
#include "core/console/program_exit.h"
#include "core/store/data_access.h"
#include "core/store/dir_lock.h"
#include "core/store/journal.h"
#include "core/store/lio.h"
#include "core/store/memory_records.h"
#include "core/store/preparers.h"
#include "core/store/records.h"
#include "core/store/store_fail.h"

namespace {

DataFiles files;
int32_t currentRef = 0;
std::string lastRecovery;

struct FileSlot {
  const char* name;
  int DataFiles::*slot;
  bool index;
  int size;  // key length of an index, record size of a data file
};

// Opening and closing order.
const FileSlot kFileOrder[] = {
    {kSearchFileName, &DataFiles::TpSF, true, 11},
    {kScreenDataName, &DataFiles::ScDF, false, kSubRecordSize},
    {kScreenKeyName, &DataFiles::ScKF, true, 15},
    {kPreparerFileName, &DataFiles::PrDF, false, kPreparerRecordSize},
};

// Whether the open file is of the kind and size its role needs: the record
// layer reads whole records into buffers of exactly that size.
bool Fits(int slot, const FileSlot& f) {
  LioInfo info;
  if (lioInfo(slot, &info) != 0) return false;
  const bool index = info.kind != kLioDataKind;
  return index == f.index && (index ? info.keyLength : info.recordSize) == f.size;
}

}  // namespace

DataFiles& Files() {
  return files;
}
int32_t& CurrentRef() {
  return currentRef;
}

std::vector<std::string> DataFilePaths() {
  std::vector<std::string> paths;
  for (const FileSlot& f : kFileOrder) paths.push_back(FindOnPath("TXDATA", f.name));
  return paths;
}

std::string DataJournalPath(const std::vector<std::string>& paths) {
  return JournalPathIn(DirectoryOf(paths[2]));  // beside T87SC.KEY
}

bool RecoverDataFiles(const std::vector<std::string>& paths, std::string* text) {
  RecoveryResult r = RollBackJournal(DataJournalPath(paths), paths);
  *text = r.text;
  if (!r.text.empty()) DebugLog("%s\n", r.text.c_str());
  return r.what == Recovery::kNone || r.what == Recovery::kRolledBack ||
         r.what == Recovery::kCompleted || r.what == Recovery::kDiscarded;
}

const std::string& LastRecovery() {
  return lastRecovery;
}

bool ExclusiveForRecovery(const std::vector<std::string>& paths, bool* hot) {
  // Readers that find the same journal would each wait for the others to
  // let go of their shared locks: the one that does not get the writer
  // lock steps aside (its lock released for a moment) and looks again.
  constexpr int kTries = 200;  // of 10 ms
  for (int tries = 0; (*hot = JournalExists(paths)); ++tries) {
    if (BeginExclusive()) return true;
    if (tries == kTries) return false;
    UnlockDataDirs();
    struct timespec pause {
      0, 10 * 1000 * 1000
    };
    ::nanosleep(&pause, nullptr);
    if (!LockDataDirs(paths, false)) return false;
  }
  return true;
}

namespace {

void OpenAll(bool readOnly) {
  for (const FileSlot& f : kFileOrder) files.*f.slot = -1;
  const std::vector<std::string> paths = DataFilePaths();
  // Files another user can change, or that are another user's, are not
  // used: the message says what to change.
  const std::vector<std::string> problems = DataAccessProblems(paths);
  if (!problems.empty()) ErrExit(problems.front().c_str());
  if (!LockDataDirs(paths, !readOnly)) ErrExit(LockRefusal().c_str());
  // An update cut off by a crash is rolled back before the files are used,
  // with the files held exclusively while that is done.
  // A writer also removes an ended journal a program left behind, which
  // readers pay no heed to: that needs no exclusive hold.
  lastRecovery.clear();
  bool hot = JournalExists(paths);
  if (hot && !(readOnly ? ExclusiveForRecovery(paths, &hot) : BeginExclusive())) {
    std::string why = LockRefusal();
    UnlockDataDirs();
    ErrExit(why.c_str());
  }
  if (!readOnly || hot) {
    bool recovered = RecoverDataFiles(paths, &lastRecovery);
    if (hot) EndExclusive();
    if (!recovered) {
      UnlockDataDirs();
      ErrExit(lastRecovery.c_str());
    }
  }
  lioJournalPath(DataJournalPath(paths));
  for (size_t i = 0; i < paths.size(); ++i) {
    const FileSlot& f = kFileOrder[i];
    const std::string& path = paths[i];
    int slot = readOnly ? lioOpenRead(path.c_str()) : lioOpen(path.c_str());
    if (slot < 0) {
      char text[400];
      snprintf(text, sizeof text, "Error %d opening file \"%s\" (probably not found)", slot,
               path.c_str());
      ErrExit(text);
    }
    files.*f.slot = slot;
    if (!Fits(slot, f)) {
      char text[400];
      snprintf(text, sizeof text,
               "Error %d opening file \"%s\" (its header is not that of a %s "
               "with %s %d)",
               LIO_EDAMAGED, path.c_str(), f.index ? "index" : "data file",
               f.index ? "key length" : "record size", f.size);
      ErrExit(text);
    }
  }
}

}  // namespace

bool JournalExists(const std::vector<std::string>& paths) {
  return JournalIsHot(DataJournalPath(paths));
}

void OpenFiles() {
  OpenAll(false);
}

void OpenFilesRead() {
  OpenAll(true);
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
  UnlockDataDirs();
}

void SelectorList(char* out, const char* id) {
  // "%05ld%-5.5s": the first 10 characters of the record key.
  char prefix[16];
  MakeRecordKey(prefix, currentRef, id, 0);
  prefix[10] = '\0';
  if (const MemoryRecords* memory = MemoryRecordsInUse()) {
    const int n = memory->Selectors(prefix, out, 26);
    out[n < 26 ? n : 26] = '\0';
    if (n > 26) ShowMsg("TOO MANY SELECTORS", 1);
    return;
  }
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

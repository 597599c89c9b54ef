/*
 * Builds a new set of data files in a directory, stopping at the first step that fails.
 * CreateDataFiles looks for all five names before it creates one, so a refusal leaves the
 * directory as it was. The search and preparer files are then opened again through lio to get
 * their first entries, while the screen data and key files are only created. Errors travel as
 * negative lio codes until Fail turns them into the text in *error.
 */
#include "core/store/new_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "core/store/lio.h"
#include "core/store/options.h"
#include "core/store/preparers.h"
#include "core/store/records.h"

namespace {

// The search file's bracketing entries, below and above every search key;
// they are not taxpayers.
const char kLowBracket[] = "      00000";
// Both brackets have the 11 characters given to lioCreate as key length; space and '~' are the
// first and last printable ASCII characters.
const char kHighBracket[] = "~~~~~~99999";

bool Fail(const std::string& path, int code, std::string* error) {
  *error = "cannot create " + path + " (error " + std::to_string(code) + ")";
  return false;
}

bool MakeSearchFile(const std::string& path, std::string* error) {
  int r = lioCreate(path.c_str(), 11, kLioIndexKind);
  if (r < 0) return Fail(path, r, error);
  int slot = lioOpen(path.c_str());
  if (slot < 0) return Fail(path, slot, error);
  int32_t low = lioInsert(slot, kLowBracket, 1);
  int32_t high = lioInsert(slot, kHighBracket, 1);
  // Closed before the results are looked at, so a failed insert does not leave the slot open. An
  // insert's error is reported ahead of one from the close.
  r = lioClose(slot);
  if (low <= 0) return Fail(path, low, error);
  if (high <= 0) return Fail(path, high, error);
  if (r < 0) return Fail(path, r, error);
  return true;
}

}  // namespace

bool MakePreparerFile(const std::string& path, const std::string& slots, std::string* error) {
  int r = lioCreate(path.c_str(), kPreparerRecordSize, kLioDataKind);
  if (r < 0) return Fail(path, r, error);
  int slot = lioOpen(path.c_str());
  if (slot < 0) return Fail(path, slot, error);
  uint8_t record[kPreparerRecordSize] = {};
  for (int n = 1; n <= kPreparerSlots && r >= 0; ++n) {
    const size_t at = static_cast<size_t>(n - 1) * kPreparerRecordSize;
    if (slots.size() >= at + kPreparerRecordSize) memcpy(record, slots.data() + at, sizeof record);
    int32_t rec = lioAvl(slot);
    // A negative record number from lioAvl becomes r itself, which skips the write and ends the
    // loop.
    r = rec < 0 ? rec : lioWrite(slot, rec, record);
  }
  int closed = lioClose(slot);
  if (r < 0) return Fail(path, r, error);
  if (closed < 0) return Fail(path, closed, error);
  return true;
}

bool CreateDataFiles(const std::string& dir, std::string* error) {
  auto in = [&](const char* name) { return dir + "/" + name; };
  for (const char* name :
       {kSearchFileName, kScreenDataName, kScreenKeyName, kPreparerFileName, kOptionsFileName}) {
    struct stat st;
    if (stat(in(name).c_str(), &st) == 0) {
      *error = in(name) + " already exists; refusing to overwrite existing data files";
      return false;
    }
  }
  if (!MakeSearchFile(in(kSearchFileName), error)) return false;
  int r = lioCreate(in(kScreenDataName).c_str(), kSubRecordSize, kLioDataKind);
  if (r < 0) return Fail(in(kScreenDataName), r, error);
  r = lioCreate(in(kScreenKeyName).c_str(), 15, kLioIndexKind);
  if (r < 0) return Fail(in(kScreenKeyName), r, error);
  // With an empty string nothing is copied into the record, so every slot is written as zeros.
  if (!MakePreparerFile(in(kPreparerFileName), "", error)) return false;
  uint8_t block[kOptionsSize];
  DefaultOptions(block);
  // This failure is reported from errno, which WriteOptionsFile sets, not from a lio code.
  if (!WriteOptionsFile(in(kOptionsFileName), block)) {
    *error = "cannot write " + in(kOptionsFileName) + ": " + strerror(errno);
    return false;
  }
  return true;
}

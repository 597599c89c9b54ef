// txtool check: verifies the four data files and the options file. Every
// problem is printed as "FILE: what was found"; the exit status is 1 when
// there was any, 2 when the files could not be checked. Nothing is written.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/console/printable.h"
#include "core/store/data_access.h"
#include "core/store/dir_lock.h"
#include "core/store/lio.h"
#include "core/store/lio_check.h"
#include "core/store/options.h"
#include "core/store/options_path.h"
#include "core/store/preparers.h"
#include "core/store/record_codec.h"
#include "core/store/records.h"
#include "tools/txtool/txtool.h"

namespace {

struct Checker {
  int problems = 0;
  bool mendable = false;  // a problem txtool repair mends
  // Prints "FILE: what"; a text that names the file itself already (the
  // library's findings do) is printed without naming it again.
  void Report(const std::string& file, const std::string& what) {
    // Keys and texts come from the files: nothing of them reaches the
    // terminal raw.
    if (what.compare(0, file.size() + 2, file + ": ") == 0) {
      printf("%s\n", Printable(what).c_str());
    } else {
      printf("%s: %s\n", Printable(file).c_str(), Printable(what).c_str());
    }
    ++problems;
    for (const char* name :
         {kScreenKeyName, kScreenDataName, kSearchFileName, kPreparerFileName, kOptionsFileName}) {
      const size_t n = strlen(name);
      if (file.size() >= n && file.compare(file.size() - n, n, name) == 0) mendable = true;
    }
  }
};

struct Expected {
  const char* name;
  bool index;
  int size;  // key length or record size
};

const char* LioErrorText(int code) {
  switch (code) {
    case LIO_ESEEK:
      return "positioning failed";
    case LIO_EREAD:
      return "header or record not read in full";
    case LIO_EOPEN:
      return "cannot be opened (missing or no permission)";
    case LIO_EINUSE:
      return "in-use flag set: the file was not flushed after its last change";
    case LIO_EDAMAGED:
      return "damaged";
    default:
      return "failure";
  }
}

// Opens one data file for reading and checks its header against what the
// system needs.
int OpenChecked(Checker& c, const Expected& e, const std::string& found, std::string* path) {
  *path = found;
  int slot = lioOpenInspect(path->c_str());
  if (slot < 0) {
    std::string what =
        "cannot open (error " + std::to_string(slot) + ": " + LioErrorText(slot) + ")";
    if (slot == LIO_EDAMAGED) {
      std::string damage = lioDamage();
      if (damage.compare(0, path->size() + 2, *path + ": ") == 0) damage.erase(0, path->size() + 2);
      what += ": " + damage;
    }
    c.Report(*path, what);
    return -1;
  }
  LioInfo info;
  lioInfo(slot, &info);
  if (info.flagSet) {
    c.Report(*path, std::string(LioErrorText(LIO_EINUSE)) + "; the programs refuse it");
    if (strcmp(e.name, kPreparerFileName) == 0) {
      lioClose(slot);
      return -1;
    }
  }
  bool isIndex = info.kind != kLioDataKind;
  int size = isIndex ? info.keyLength : info.recordSize;
  if (isIndex != e.index || size != e.size) {
    char what[160];
    snprintf(what, sizeof what, "is a %s with %s %d; expected a%s with %s %d",
             isIndex ? "index" : "data file", isIndex ? "key length" : "record size", size,
             e.index ? "n index" : " data file", e.index ? "key length" : "record size", e.size);
    c.Report(*path, what);
    lioClose(slot);
    return -1;
  }
  int before = c.problems;
  lioCheck(slot, [&](const std::string& what) { c.Report(*path, what); });
  if (c.problems != before) {
    lioClose(slot);
    return -1;  // the cross-checks below would only repeat the damage
  }
  return slot;
}

// All keys of an index with their values, in key order.
std::vector<std::pair<std::string, int32_t>> AllKeys(int slot) {
  std::vector<std::pair<std::string, int32_t>> keys;
  char key[kLioMaxKey + 1] = {};
  int32_t value = lioFirst(slot, key);
  std::string previous;
  while (value > 0 && previous != key) {
    keys.emplace_back(key, value);
    previous = key;
    value = lioNext(slot, key);
  }
  return keys;
}

// The free chain of a data file (lioCheck has verified it).
std::set<int32_t> FreeRecords(int slot, int recordSize) {
  std::set<int32_t> free;
  LioInfo info;
  lioInfo(slot, &info);
  std::vector<uint8_t> buf(recordSize);
  for (int32_t n = info.freeHead; n > 0 && !free.count(n);) {
    free.insert(n);
    if (lioRead(slot, n, buf.data()) < 0) break;
    n = static_cast<int32_t>(buf[0] | (buf[1] << 8) | (buf[2] << 16) |
                             (static_cast<uint32_t>(buf[3]) << 24));
  }
  return free;
}

// Walks the sub-record chain of every key of T87SC.KEY. Returns the search
// key (text positions 1-6) of every taxpayer record found, by reference.
std::map<long, std::string> CheckRecords(Checker& c, int kf, int df, const std::string& kfPath,
                                         const std::string& dfPath) {
  std::map<long, std::string> taxpayers;
  int32_t total = WholeRecords(df, kSubRecordSize);
  if (total > kMaxSubRecordNumber) {
    // The chains number sub-records in 16 bits: one above 32,767 (handed
    // out from the free chain) cannot be used.
    c.Report(dfPath, "has " + std::to_string(total) +
                         " sub-records; no record can use those above " +
                         std::to_string(kMaxSubRecordNumber));
  }
  std::set<int32_t> free = FreeRecords(df, kSubRecordSize);
  std::vector<int> owner(total + 1, 0);  // 0 = reached by no key
  int keyNo = 0;
  for (const auto& entry : AllKeys(kf)) {
    const std::string& key = entry.first;
    const int32_t first = entry.second;
    ++keyNo;
    auto report = [&](const std::string& what) {
      c.Report(dfPath, "record [" + key + "]: " + what);
    };
    if (key.size() != 15) {
      c.Report(kfPath, "key [" + key + "] is not 15 characters");
      continue;
    }
    std::vector<uint8_t> stream;
    std::vector<int32_t> chain;
    char seq = '0';
    bool broken = false;
    for (int32_t n = first; n != 0;) {
      char what[120];
      if (n < 0 || n > total) {
        snprintf(what, sizeof what, "sub-record %d is past the end of the file", n);
        report(what);
        broken = true;
        break;
      }
      if (owner[n] != 0) {
        snprintf(
            what, sizeof what, "sub-record %d is %s", n,
            owner[n] == keyNo ? "reached twice (the chain loops)" : "shared with another record");
        report(what);
        broken = true;
        break;
      }
      if (chain.size() == kMaxSubRecords) {
        report("chain longer than 30 sub-records");
        broken = true;
        break;
      }
      owner[n] = keyNo;
      chain.push_back(n);
      if (free.count(n)) {
        snprintf(what, sizeof what, "sub-record %d is also on the free chain", n);
        report(what);
      }
      uint8_t sr[kSubRecordSize];
      if (lioRead(df, n, sr) < 0) {
        snprintf(what, sizeof what, "sub-record %d cannot be read", n);
        report(what);
        broken = true;
        break;
      }
      if (sr[11] != static_cast<uint8_t>(seq)) {
        snprintf(what, sizeof what, "sub-record %d has sequence character %d, expected '%c'", n,
                 sr[11], seq);
        report(what);
        broken = true;
      }
      if (memcmp(sr, key.data(), 11) != 0) {
        snprintf(what, sizeof what, "sub-record %d carries another key prefix", n);
        report(what);
        broken = true;
      }
      ++seq;
      stream.insert(stream.end(), sr + kPayloadOffset, sr + kSubRecordSize);
      n = static_cast<int16_t>(sr[12] | (sr[13] << 8));
    }
    if (broken) continue;
    RecBuf rb(ValueCountFor(RecKey::IdOf(key)));
    size_t pos = 0;
    UnpackError e = UnpackRecord(rb, [&](uint8_t* b) {
      if (pos >= stream.size()) return false;
      *b = stream[pos++];
      return true;
    });
    if (e == UnpackError::kShort)
      report("packed record ends before its last part (not enough sub-records)");
    if (e == UnpackError::kNumericSubscript) report("numeric subscript too large");
    if (e == UnpackError::kStringSubscript) report("string subscript too large");
    if (e != UnpackError::kNone) continue;
    size_t payload = kSubRecordSize - kPayloadOffset;
    if (chain.size() > (pos + payload - 1) / payload)
      report("final SrNext is not 0 (chain longer than the record)");
    if (!PackRecord(rb, [](uint8_t) {})) report("an empty record is stored");
    if (RecKey::IsTaxpayerKey(key))
      taxpayers[strtol(std::string(RecKey::RefOf(key)).c_str(), nullptr, 10)] =
          std::string(rb.text.data(), 6);
  }
  for (int32_t n = 1; n <= total; ++n) {
    if (owner[n] == 0 && !free.count(n)) {
      c.Report(dfPath, "sub-record " + std::to_string(n) + " is reached by no key");
    }
  }
  return taxpayers;
}

void CheckSearch(Checker& c, int sf, int kf, const std::string& path,
                 const std::map<long, std::string>* taxpayers) {
  auto keys = AllKeys(sf);
  if (taxpayers) {
    // Every taxpayer can be found by its search key.
    std::set<std::string> entries;
    for (auto& [key, ref] : keys) entries.insert(key);
    for (auto& [ref, search] : *taxpayers) {
      if (!SearchableKey(search)) continue;
      char entry[32];
      snprintf(entry, sizeof entry, "%-6.6s%05ld", search.c_str(), ref);
      if (!entries.count(entry))
        c.Report(path, "taxpayer " + std::to_string(ref) + " has no search entry [" + entry + "]");
    }
  }
  if (keys.empty() || keys.front().first[0] != ' ')
    c.Report(path, "the low bracketing entry is missing");
  if (keys.empty() || keys.back().first[0] != '~')
    c.Report(path, "the high bracketing entry is missing");
  for (auto& [key, ref] : keys) {
    if (key[0] == ' ' || key[0] == '~') continue;
    char digits[16];
    snprintf(digits, sizeof digits, "%05ld", static_cast<long>(ref));
    if (key.size() != 11 || key.compare(6, 5, digits) != 0) {
      c.Report(path, "entry [" + key + "] does not end in its reference number " + digits);
      continue;
    }
    if (kf < 0) continue;
    if (lioSearch(kf, RecordKey(ref, "0010", 0).c_str()) <= 0) {
      c.Report(path, "entry [" + key + "]: the taxpayer record is missing");
    } else if (taxpayers) {
      auto it = taxpayers->find(ref);
      if (it != taxpayers->end() && it->second != key.substr(0, 6))
        c.Report(path,
                 "entry [" + key + "]: the taxpayer record has search key [" + it->second + "]");
    }
  }
}

void CheckOptions(Checker& c) {
  const OptionsLookup lookup = FindOptionsFile();
  std::string what = OptionsProblem(lookup.path);
  if (what.empty()) return;
  if (!lookup.found) what += " (" + SearchedText(lookup) + ")";
  c.Report(lookup.path, what);
}

}  // namespace

int CmdCheck() {
  Checker c;
  const Expected files[] = {{kSearchFileName, true, 11},
                            {kScreenDataName, false, kSubRecordSize},
                            {kScreenKeyName, true, 15},
                            {kPreparerFileName, false, kPreparerRecordSize}};
  const std::vector<std::string> found = DataFilePaths();
  // Status 2: with none of the data files there is nothing to check (a
  // wrong TXDATA), and nothing for repair to mend.
  if (std::none_of(found.begin(), found.end(),
                   [](const std::string& f) { return access(f.c_str(), F_OK) == 0; })) {
    const std::string dir = found[0].substr(0, found[0].find_last_of('/') + 1);
    fprintf(stderr, "txtool: no data files in %s (TXDATA names the data directory)\n",
            Printable(dir.empty() ? "." : dir).c_str());
    return 2;
  }
  // Who may change the files comes first; a directory others can write is
  // read as it is, its journal left alone.
  const std::vector<std::string> trust = DataAccessProblems(found);
  for (const std::string& problem : trust) {
    printf("%s\n", Printable(problem).c_str());
    ++c.problems;
  }
  // Status 2: the check could not be made at all.
  if (!LockDataDirs(found, false)) {
    fprintf(stderr, "txtool: %s\n", LockRefusal().c_str());
    return 2;
  }
  // An update a crash cut off is rolled back first (with the directory
  // taken for this command alone while that is done).
  // An ended journal a program left behind is removed, when no other
  // program has the directory open.
  const bool hot = JournalExists(found);
  if (trust.empty() && (hot || access(DataJournalPath(found).c_str(), F_OK) == 0)) {
    std::string text;
    bool stillHot = hot;
    const bool locked = hot ? ExclusiveForRecovery(found, &stillHot) : BeginExclusive();
    if (!locked && hot) {
      fprintf(stderr, "txtool: %s\n", LockRefusal().c_str());
      UnlockDataDirs();
      return 2;
    }
    // Not held exclusively: a writer is at work (its ended journal is its
    // own), or another reader rolled the journal back meanwhile.
    if (locked && stillHot == hot) {
      bool ok = RecoverDataFiles(found, &text);
      EndExclusive();
      if (!ok && hot) {
        c.Report(DataJournalPath(found), text);
        printf("1 problem found; the files were not checked\n");
        UnlockDataDirs();
        return 1;
      }
      if (!text.empty()) printf("%s\n", Printable(text).c_str());
    }
  } else if (hot) {
    c.Report(DataJournalPath(found),
             "an interrupted update is pending; it is not rolled back "
             "until the problems above are mended");
    printf("%d problems found; the files were not checked\n", c.problems);
    UnlockDataDirs();
    return 1;
  }
  std::string paths[4];
  int slots[4];
  for (int i = 0; i < 4; ++i) slots[i] = OpenChecked(c, files[i], found[i], &paths[i]);
  int sf = slots[0], df = slots[1], kf = slots[2], pf = slots[3];
  std::map<long, std::string> taxpayers;
  bool recordsChecked = kf >= 0 && df >= 0;
  if (recordsChecked) taxpayers = CheckRecords(c, kf, df, paths[2], paths[1]);
  if (sf >= 0) CheckSearch(c, sf, kf, paths[0], recordsChecked ? &taxpayers : nullptr);
  if (pf >= 0) CheckPreparerSlots(pf, [&](const std::string& what) { c.Report(paths[3], what); });
  CheckOptions(c);
  for (int slot : slots) {
    if (slot >= 0) lioClose(slot);
  }
  UnlockDataDirs();
  if (c.problems) {
    printf("%d problem%s found\n", c.problems, c.problems == 1 ? "" : "s");
    if (c.mendable) {
      printf(
          "txtool repair can mend the problems of %s, %s, %s, %s and %s (it backs up what it "
          "changes)\n",
          kScreenKeyName, kScreenDataName, kSearchFileName, kPreparerFileName, kOptionsFileName);
    }
    return 1;
  }
  printf("no problems: %zu taxpayer record%s checked\n", taxpayers.size(),
         taxpayers.size() == 1 ? "" : "s");
  return 0;
}

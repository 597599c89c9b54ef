// txtool repair: mends a data directory that a crash left without a journal,
// or that is damaged. It works out first what is wrong, changes nothing when
// nothing is, and otherwise copies the files it will change into a dated
// backup directory beside them before it:
//   - clears a stale in-use flag of a file that checks clean;
//   - rebuilds T87SC.KEY from the sub-records of T87SC.DAT when the index is
//     damaged or disagrees with them: every chain that starts with sequence
//     "0" and follows its SrNext links consistently (sequence, key prefix,
//     a packed record that ends where the chain ends) is a record, its key
//     the chain's 11-character prefix and mod number 0000;
//   - puts the sub-records no record reaches on the free chain;
//   - rebuilds T87PT.SCH from the taxpayer records;
//   - rebuilds a damaged T87PR.DAT from the slots that still hold their own
//     preparer (the others become empty);
//   - writes a damaged or missing TOPTN.DAT again with the default options.
// Sub-records numbered above 32,767 cannot belong to a record (the chains
// number them in 16 bits): a data file that has them is cut back to 32,767.
// It prints what it kept, what it dropped and why.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/console/printable.h"
#include "core/store/data_access.h"
#include "core/store/dir_lock.h"
#include "core/store/file_io.h"
#include "core/store/journal.h"
#include "core/store/lio.h"
#include "core/store/lio_check.h"
#include "core/store/new_files.h"
#include "core/store/options.h"
#include "core/store/options_path.h"
#include "core/store/pager.h"
#include "core/store/preparers.h"
#include "core/store/record_codec.h"
#include "core/store/records.h"
#include "tools/txtool/txtool.h"

namespace {

constexpr int kSchKeyLength = 11;
constexpr int kScKeyLength = 15;
constexpr int kPayload = kSubRecordSize - kPayloadOffset;
const char kLowBracket[] = "      00000";
const char kHighBracket[] = "~~~~~~99999";

std::string ReadFile(const std::string& path, bool* ok) {
  std::string out;
  int fd = fio::Open(path.c_str(), O_RDONLY);
  *ok = fd >= 0;
  if (fd < 0) return out;
  char buf[65536];
  for (int64_t at = 0;;) {
    long r = fio::Read(fd, buf, sizeof buf, at);
    if (r < 0) *ok = false;
    if (r <= 0) break;
    out.append(buf, static_cast<size_t>(r));
    at += r;
  }
  fio::Close(fd);
  return out;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  int fd = fio::Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  bool ok = fio::Write(fd, bytes.data(), static_cast<long>(bytes.size()), 0) && fio::Sync(fd);
  return fio::Close(fd) == 0 && ok;
}

bool SyncFile(const std::string& path) {
  int fd = fio::Open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  bool ok = fio::Sync(fd);
  fio::Close(fd);
  return ok;
}

// One file as it is found: whether lio can open it, its structural
// problems, its in-use flag and (for an index) its keys.
struct FileState {
  std::string path;
  bool opened = false;
  bool flagSet = false;
  std::vector<std::string> problems;
  std::map<std::string, int32_t> keys;
  bool clean() const { return opened && problems.empty(); }
};

// `more` checks what is particular to the file once its structure is sound.
FileState Inspect(const std::string& path, bool index, int size,
                  const std::function<void(int, const std::function<void(const std::string&)>&)>&
                      more = nullptr) {
  FileState f;
  f.path = path;
  int slot = lioOpenInspect(path.c_str());
  if (slot < 0) {
    f.problems.push_back("cannot be opened (error " + std::to_string(slot) + ")" +
                         (slot == LIO_EDAMAGED ? ": " + lioDamage() : ""));
    return f;
  }
  f.opened = true;
  LioInfo info;
  lioInfo(slot, &info);
  f.flagSet = info.flagSet;
  const bool isIndex = info.kind != kLioDataKind;
  if (isIndex != index || (index ? info.keyLength : info.recordSize) != size) {
    f.problems.push_back("is not the kind of file it should be");
  } else {
    lioCheck(slot, [&](const std::string& what) { f.problems.push_back(what); });
    if (more && f.problems.empty())
      more(slot, [&](const std::string& what) { f.problems.push_back(path + ": " + what); });
  }
  if (index && f.problems.empty()) {
    char key[kLioMaxKey + 1] = {};
    std::string previous;
    for (int32_t v = lioFirst(slot, key); v > 0; v = lioNext(slot, key)) {
      if (!previous.empty() && !(previous < key)) break;  // the end (or damage)
      f.keys[key] = v;
      previous = key;
    }
  }
  lioClose(slot);
  return f;
}

// A record found in T87SC.DAT: its key and its sub-records in chain order.
struct Chain {
  std::string key;
  std::vector<int32_t> subs;
  std::string searchKey;  // text positions 1-6 of a taxpayer record
};

struct DataScan {
  int32_t total = 0;                                 // whole sub-records in the file
  int32_t usable = 0;                                // those a chain can number (up to 32,767)
  std::map<std::string, std::vector<Chain>> chains;  // by key, every chain found
  std::vector<std::string> broken;                   // chains that start but do not hold
};

int16_t SrNext(const uint8_t* sr) {
  return static_cast<int16_t>(sr[12] | (sr[13] << 8));
}

DataScan ScanData(const std::string& bytes) {
  DataScan d;
  if (bytes.size() > static_cast<size_t>(kLioHeaderSize))
    d.total = static_cast<int32_t>((bytes.size() - kLioHeaderSize) / kSubRecordSize);
  d.usable = std::min(d.total, kMaxSubRecordNumber);
  auto rec = [&](int32_t n) {
    return reinterpret_cast<const uint8_t*>(bytes.data()) + kLioHeaderSize +
           static_cast<size_t>(n - 1) * kSubRecordSize;
  };
  for (int32_t n = 1; n <= d.usable; ++n) {
    const uint8_t* first = rec(n);
    if (first[11] != '0') continue;
    bool digits = true;
    for (int i = 0; i < 5; ++i) digits = digits && first[i] >= '0' && first[i] <= '9';
    if (!digits) continue;
    Chain c;
    c.key.assign(reinterpret_cast<const char*>(first), 11);
    c.key += "0000";
    // A record key is a reference number 1 to 99999 and a record id of
    // printable characters; a NUL in it would cut the key in the index.
    bool printable = true;
    for (int i = 5; i < 11; ++i) printable = printable && first[i] >= 0x20 && first[i] <= 0x7E;
    if (!printable || RecKey::RefOf(c.key) == "00000") {
      d.broken.push_back("chain at sub-record " + std::to_string(n) + " [" + c.key +
                         "]: its prefix is no record key");
      continue;
    }
    std::string why;
    std::vector<uint8_t> stream;
    for (int32_t cur = n;;) {
      c.subs.push_back(cur);
      const uint8_t* sr = rec(cur);
      stream.insert(stream.end(), sr + kPayloadOffset, sr + kSubRecordSize);
      const int32_t next = SrNext(sr);
      if (next == 0) break;
      char text[120];
      if (next < 1 || next > d.usable) {
        snprintf(text, sizeof text, "sub-record %d links to %d, beyond the end", cur, next);
      } else if (std::find(c.subs.begin(), c.subs.end(), next) != c.subs.end()) {
        snprintf(text, sizeof text, "sub-record %d links back to %d (the chain loops)", cur, next);
      } else if (c.subs.size() == kMaxSubRecords) {
        snprintf(text, sizeof text, "the chain is longer than 30 sub-records");
      } else if (rec(next)[11] != static_cast<uint8_t>('0' + c.subs.size()) ||
                 std::memcmp(rec(next), first, 11) != 0) {
        snprintf(text, sizeof text, "sub-record %d links to %d, which is not its next part", cur,
                 next);
      } else {
        cur = next;
        continue;
      }
      why = text;
      break;
    }
    RecBuf rb(ValueCountFor(RecKey::IdOf(c.key)));
    if (why.empty()) {
      size_t pos = 0;
      UnpackError e = UnpackRecord(rb, [&](uint8_t* b) {
        if (pos >= stream.size()) return false;
        *b = stream[pos++];
        return true;
      });
      if (e != UnpackError::kNone) {
        why = "its packed record is damaged";
      } else if (c.subs.size() != (pos + kPayload - 1) / kPayload) {
        why = "its chain is longer than its packed record";
      } else if (!PackRecord(rb, [](uint8_t) {})) {
        why = "it is an empty record";
      }
    }
    if (!why.empty()) {
      d.broken.push_back("chain at sub-record " + std::to_string(n) + " [" + c.key + "]: " + why);
      continue;
    }
    if (RecKey::IsTaxpayerKey(c.key)) c.searchKey.assign(rb.text.data(), 6);
    d.chains[c.key].push_back(c);
  }
  return d;
}

// The records to keep: one chain per key (the one the old index names when
// there are several), no sub-record in two of them.
std::map<std::string, Chain> ChooseRecords(const DataScan& d, const FileState& index,
                                           std::vector<std::string>* dropped) {
  std::map<std::string, Chain> kept;
  std::set<int32_t> owned;
  for (const auto& [key, list] : d.chains) {
    std::vector<const Chain*> order;
    auto named = index.keys.find(key);
    for (const Chain& c : list) {
      if (named != index.keys.end() && c.subs[0] == named->second)
        order.insert(order.begin(), &c);
      else
        order.push_back(&c);
    }
    bool done = false;
    for (const Chain* c : order) {
      bool shared = false;
      for (int32_t n : c->subs) shared = shared || owned.count(n);
      std::string at = "chain at sub-record " + std::to_string(c->subs[0]) + " [" + key + "]";
      if (done) {
        dropped->push_back(at + ": another chain holds the same key");
      } else if (shared) {
        dropped->push_back(at + ": it shares sub-records with another record");
      } else {
        owned.insert(c->subs.begin(), c->subs.end());
        kept[key] = *c;
        done = true;
      }
    }
  }
  return kept;
}

std::string BackupDirName(const std::string& dir) {
  char stamp[32];
  time_t now = time(nullptr);
  strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", localtime(&now));
  std::string base = (dir.empty() ? std::string() : dir + "/") + "repair-backup-" + stamp;
  std::string name = base;
  for (int i = 2; ::access(name.c_str(), F_OK) == 0; ++i) name = base + "-" + std::to_string(i);
  return name;
}

// Builds an index file at `path` holding `keys`.
bool BuildIndex(const std::string& path, int keyLength,
                const std::map<std::string, int32_t>& keys) {
  ::unlink(path.c_str());
  if (lioCreate(path.c_str(), keyLength, kLioIndexKind) != 0) return false;
  int slot = lioOpen(path.c_str());
  if (slot < 0) return false;
  bool ok = true;
  for (const auto& [key, value] : keys) ok = ok && lioInsert(slot, key.c_str(), value) == value;
  ok = lioClose(slot) == 0 && ok;
  return ok && SyncFile(path);
}

// Builds T87SC.DAT at `path`: the kept sub-records where they were, every
// other record on the free chain.
bool BuildData(const std::string& path, const std::string& old, int32_t total,
               const std::set<int32_t>& owned) {
  ::unlink(path.c_str());
  if (lioCreate(path.c_str(), kSubRecordSize, kLioDataKind) != 0) return false;
  int slot = lioOpen(path.c_str());
  if (slot < 0) return false;
  bool ok = true;
  const uint8_t zero[kSubRecordSize] = {};
  for (int32_t n = 1; n <= total && ok; ++n) {
    const uint8_t* bytes = owned.count(n)
                               ? reinterpret_cast<const uint8_t*>(old.data()) + kLioHeaderSize +
                                     static_cast<size_t>(n - 1) * kSubRecordSize
                               : zero;
    ok = lioAvl(slot) == n && lioWrite(slot, n, bytes) == 0;
  }
  for (int32_t n = 1; n <= total && ok; ++n) {
    if (!owned.count(n)) ok = lioFree(slot, n) == 0;
  }
  ok = lioClose(slot) == 0 && ok;
  return ok && SyncFile(path);
}

// Clears the in-use flag (header byte 41) of a file that checks clean.
bool ClearFlag(const std::string& path) {
  int pg = pager::Open(path, false);
  if (pg < 0) return false;
  uint8_t h[kLioHeaderSize];
  bool ok = pager::Read(pg, h, kLioHeaderSize, 0) == kLioHeaderSize;
  h[41] = 0;
  ok = ok && pager::Write(pg, h, kLioHeaderSize, 0);
  pager::Close(pg);
  return ok && SyncFile(path);
}

// Prints one line of what repair found or did: keys and texts in it come
// from the damaged files and are shown escaped.
void Say(const std::string& line) {
  printf("%s\n", Printable(line).c_str());
}

// The 20 slots of a new preparer file from the bytes of the old one: a
// slot whose record is whole and holds its own number (or none) is kept,
// every other becomes empty. What is dropped is said in *dropped.
std::string PreparerSlots(const std::string& old, std::vector<std::string>* dropped, int* kept) {
  std::string slots(static_cast<size_t>(kPreparerSlots) * kPreparerRecordSize, '\0');
  *kept = 0;
  for (int n = 1; n <= kPreparerSlots; ++n) {
    const size_t at = kLioHeaderSize + static_cast<size_t>(n - 1) * kPreparerRecordSize;
    const std::string where = "preparer slot " + std::to_string(n);
    if (old.size() < at + kPreparerRecordSize) {
      if (old.size() > at) dropped->push_back(where + ": cut off at the end of the file");
      continue;
    }
    const uint8_t* p = reinterpret_cast<const uint8_t*>(old.data()) + at;
    const int32_t number = static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) |
                                                (static_cast<uint32_t>(p[3]) << 24));
    if (number == 0) continue;
    if (number != n) {
      dropped->push_back(where + ": holds preparer number " + std::to_string(number));
      continue;
    }
    slots.replace(at - kLioHeaderSize, kPreparerRecordSize, old, at, kPreparerRecordSize);
    ++*kept;
  }
  return slots;
}

}  // namespace

int CmdRepair() {
  const std::vector<std::string> paths = DataFilePaths();
  const std::string& schPath = paths[0];
  const std::string& datPath = paths[1];
  const std::string& keyPath = paths[2];
  const std::string& prPath = paths[3];
  for (const std::string& problem : DataAccessProblems(paths)) {
    fprintf(stderr, "txtool: %s\n", problem.c_str());
    return 1;
  }
  // Repair rewrites the files behind the pager's back: it holds them
  // exclusively from start to end.
  if (!LockDataDirs(paths, true) || !BeginExclusive()) {
    fprintf(stderr, "txtool: %s\n", LockRefusal().c_str());
    UnlockDataDirs();
    return 1;
  }
  std::string text;
  if (!RecoverDataFiles(paths, &text)) {
    fprintf(stderr, "txtool: %s\n", Printable(text).c_str());
    return 1;
  }
  if (!text.empty()) Say(text);

  bool readable = false;
  const std::string datBytes = ReadFile(datPath, &readable);
  if (!readable) {
    fprintf(stderr, "txtool: %s cannot be read: repair needs the screen records\n",
            Printable(datPath).c_str());
    return 1;
  }
  FileState sch = Inspect(schPath, true, kSchKeyLength);
  FileState dat = Inspect(datPath, false, kSubRecordSize);
  FileState key = Inspect(keyPath, true, kScKeyLength);
  FileState prp = Inspect(prPath, false, kPreparerRecordSize, CheckPreparerSlots);
  // The options file where the programs look for it; a missing one is
  // written beside the data files, where they look last.
  const OptionsLookup lookup = FindOptionsFile();
  std::string optPath = lookup.path;
  const std::string optProblem = OptionsProblem(optPath);
  const bool optExists = lookup.found;
  if (!optExists) {
    const std::string dir = DirectoryOf(keyPath);
    optPath = dir.empty() ? std::string(kOptionsFileName)
                          : dir + (dir.back() == '/' ? "" : "/") + kOptionsFileName;
  }

  // What the data file holds, and the records to keep.
  DataScan scan = ScanData(datBytes);
  std::vector<std::string> dropped = scan.broken;
  std::map<std::string, Chain> kept = ChooseRecords(scan, key, &dropped);
  std::map<std::string, int32_t> wantKeys;
  std::set<int32_t> owned;
  for (const auto& [k, c] : kept) {
    wantKeys[k] = c.subs[0];
    owned.insert(c.subs.begin(), c.subs.end());
  }
  for (const auto& [k, v] : key.keys) {
    if (!wantKeys.count(k)) {
      dropped.push_back("key [" + k + "]: sub-record " + std::to_string(v) +
                        " does not start a whole record");
    }
  }
  const bool rebuildKey = !key.clean() || key.keys != wantKeys;

  // The data file is rewritten when it is damaged, when sub-records are
  // reached by no record and not free, when a kept one is on the free
  // chain, or when it has sub-records no chain can number.
  std::set<int32_t> wasFree;
  auto le32 = [&](size_t at) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(datBytes.data()) + at;
    return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) |
                                (static_cast<uint32_t>(p[3]) << 24));
  };
  if (datBytes.size() >= static_cast<size_t>(kLioHeaderSize)) {
    for (int32_t n = le32(23); n > 0 && n <= scan.total && !wasFree.count(n);) {
      wasFree.insert(n);
      n = le32(kLioHeaderSize + static_cast<size_t>(n - 1) * kSubRecordSize);
    }
  }
  int orphans = 0, keptFree = 0;
  for (int32_t n = 1; n <= scan.usable; ++n) {
    orphans += !owned.count(n) && !wasFree.count(n);
    keptFree += owned.count(n) && wasFree.count(n);
  }
  const int32_t beyond = scan.total - scan.usable;
  const bool rebuildDat = !dat.clean() || orphans > 0 || keptFree > 0 || beyond > 0;

  // The search file as the taxpayer records say it should be.
  std::map<std::string, int32_t> wantSearch;
  for (const auto& [k, c] : kept) {
    if (c.searchKey.empty()) continue;
    RecKey parts;
    RecKey::Parse(k, &parts);
    const long ref = parts.ref;
    if (!SearchableKey(c.searchKey) || ref < 1) {
      dropped.push_back("search entry of taxpayer " + std::string(RecKey::RefOf(k)) +
                        ": the search key [" + c.searchKey +
                        "] is blank, starts with a blank or \"~\", or holds a "
                        "character a search key cannot");
      continue;
    }
    char entry[32];
    snprintf(entry, sizeof entry, "%-6.6s%05ld", c.searchKey.c_str(), ref);
    wantSearch[entry] = static_cast<int32_t>(ref);
  }
  std::map<std::string, int32_t> haveSearch;
  for (const auto& [k, v] : sch.keys) {
    if (k[0] != ' ' && k[0] != '~') haveSearch[k] = v;
  }
  const bool brackets =
      !sch.keys.empty() && sch.keys.begin()->first[0] == ' ' && sch.keys.rbegin()->first[0] == '~';
  const bool rebuildSch = !sch.clean() || !brackets || haveSearch != wantSearch;
  std::map<std::string, int32_t> schKeys = wantSearch;
  schKeys[kLowBracket] = 1;
  schKeys[kHighBracket] = 1;

  enum class What { kFlag, kSearch, kData, kKeys, kPreparers, kOptions };
  struct Change {
    std::string path;
    What what;
    bool backup;  // there is a file to back up
  };
  std::vector<Change> changes;
  auto change = [&](const FileState& f, bool rebuild, What what) {
    if (rebuild)
      changes.push_back({f.path, what, ::access(f.path.c_str(), F_OK) == 0});
    else if (f.flagSet)
      changes.push_back({f.path, What::kFlag, true});
  };
  change(sch, rebuildSch, What::kSearch);
  change(dat, rebuildDat, What::kData);
  change(key, rebuildKey, What::kKeys);
  change(prp, !prp.clean(), What::kPreparers);
  if (!optProblem.empty()) changes.push_back({optPath, What::kOptions, optExists});
  if (changes.empty()) {
    printf("nothing to repair: %zu records of %zu returns are consistent; nothing was changed\n",
           kept.size(), wantSearch.size());
    UnlockDataDirs();
    return 0;
  }

  // The backup first: every file that is about to change. The data
  // directory is synced once the backup directory is made, so that no
  // file is replaced below while the backup could still vanish in a power
  // cut.
  const std::string backup = BackupDirName(DirectoryOf(keyPath));
  if (::mkdir(backup.c_str(), 0700) != 0) {
    fprintf(stderr, "txtool: cannot create %s: %s\n", Printable(backup).c_str(), strerror(errno));
    return 1;
  }
  for (const Change& c : changes) {
    if (!c.backup) continue;
    bool ok = false;
    std::string bytes = ReadFile(c.path, &ok);
    std::string name =
        c.path.substr(c.path.rfind('/') == std::string::npos ? 0 : c.path.rfind('/') + 1);
    if (!ok || !WriteFile(backup + "/" + name, bytes)) {
      fprintf(stderr, "txtool: cannot back up %s into %s: %s; nothing was changed\n",
              Printable(c.path).c_str(), Printable(backup).c_str(), strerror(errno));
      return 1;
    }
  }
  if (!fio::SyncDirOf(backup + "/x") || !fio::SyncDirOf(backup)) {
    fprintf(stderr, "txtool: cannot sync %s: %s; nothing was changed\n", Printable(backup).c_str(),
            strerror(errno));
    return 1;
  }
  Say("backup of the files to be changed: " + backup);

  bool ok = true;
  for (const Change& c : changes) {
    const std::string temp = c.path + ".repair";
    bool done = true;
    auto found = [](const FileState& f) {
      for (const std::string& p : f.problems) Say("found: " + p);
    };
    switch (c.what) {
      case What::kFlag:
        done = ClearFlag(c.path);
        Say(c.path + ": cleared the stale in-use flag (the file checks clean)");
        break;
      case What::kKeys:
        done = BuildIndex(temp, kScKeyLength, wantKeys);
        found(key);
        Say(c.path + ": rebuilt from " + datPath + ": " + std::to_string(wantKeys.size()) +
            " keys");
        break;
      case What::kData:
        done = BuildData(temp, datBytes, scan.usable, owned);
        found(dat);
        Say(c.path + ": " + std::to_string(owned.size()) + " sub-records kept in " +
            std::to_string(kept.size()) + " records; " + std::to_string(orphans) +
            " reached by no record put on the free chain" +
            (beyond > 0 ? "; " + std::to_string(beyond) +
                              " numbered above 32767, which no record can use, cut off"
                        : ""));
        break;
      case What::kSearch:
        done = BuildIndex(temp, kSchKeyLength, schKeys);
        found(sch);
        Say(c.path + ": rebuilt from the taxpayer records: " + std::to_string(wantSearch.size()) +
            " search entries");
        break;
      case What::kPreparers: {
        bool read = false;  // a missing file gives twenty empty slots
        const std::string old = ReadFile(c.path, &read);
        int slots = 0;
        std::string error;
        ::unlink(temp.c_str());  // what an interrupted repair left
        done =
            MakePreparerFile(temp, PreparerSlots(old, &dropped, &slots), &error) && SyncFile(temp);
        found(prp);
        Say(c.path + ": rebuilt from its readable slots: " + std::to_string(slots) +
            " preparers kept");
        break;
      }
      case What::kOptions: {
        uint8_t block[kOptionsSize];
        DefaultOptions(block);
        done = WriteOptionsFile(temp, block);
        Say("found: " + c.path + ": " + optProblem);
        Say(c.path + ": written with the default options (colours, printer settings)");
        break;
      }
    }
    if (c.what != What::kFlag) {
      done = done && ::rename(temp.c_str(), c.path.c_str()) == 0 && fio::SyncDirOf(c.path);
    }
    if (!done) {
      fprintf(stderr, "txtool: repairing %s failed: %s; the original is in %s\n",
              Printable(c.path).c_str(), strerror(errno), Printable(backup).c_str());
      ::unlink(temp.c_str());
      ok = false;
    }
  }
  for (const std::string& d : dropped) Say("dropped " + d);
  printf("kept %zu records of %zu returns\n", kept.size(), wantSearch.size());
  UnlockDataDirs();
  return ok ? 0 : 1;
}

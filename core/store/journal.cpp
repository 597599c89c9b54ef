// Rollback journal: its encoding and the roll-back of a hot journal.
#include "core/store/journal.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/console/safe_file.h"
#include "core/store/file_io.h"

namespace {

// The magic's last byte is the version: 1 for FNV-1a over the bytes one
// after another, 2 for WordLanes, 3 (written now) for WordLanes and the
// checksums of the pages' new bytes.
constexpr char kMagic[8] = {'T', '8', '7', 'J', 'N', 'L', 0, 3};
constexpr size_t kVersionAt = 7;
constexpr size_t kHead = kJournalHeaderSize;

void Put(std::string& out, uint64_t v, int n) {
  for (int i = 0; i < n; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

uint64_t Get(const std::string& in, size_t at, int n) {
  uint64_t v = 0;
  for (int i = n - 1; i >= 0; --i)
    v = (v << 8) | static_cast<uint8_t>(in[at + static_cast<size_t>(i)]);
  return v;
}

uint32_t Fnv(const std::string& s, size_t from) {
  uint32_t h = 2166136261u;
  for (size_t i = from; i < s.size(); ++i) {
    h ^= static_cast<uint8_t>(s[i]);
    h *= 16777619u;
  }
  return h;
}

// The checksum of the second version: the bytes as little-endian 64-bit
// words (the last one padded with zeros), word k going to lane k % 4, each
// lane hashed FNV-1a fashion with the 64-bit prime, then the lanes' upper
// and lower halves hashed together by 32-bit FNV-1a. As good at finding a
// torn or garbled journal as one FNV-1a over the bytes (every step is a
// bijection of the lane, so a changed word always changes its lane), and
// many times as fast: that one waits on a multiply for every byte.
// Whole words are loaded as one 64-bit load each (and byte-swapped on a
// big-endian machine): the four multiplies then run side by side, about
// one instruction a byte.
uint64_t LoadWord(const uint8_t* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  return w;
}

uint32_t WordLanes(const uint8_t* p, size_t n) {
  constexpr uint64_t kPrime = 1099511628211ull;
  uint64_t lane[4];
  for (uint64_t i = 0; i < 4; ++i) lane[i] = 14695981039346656037ull ^ i;
  size_t at = 0;
  for (; at + 32 <= n; at += 32) {
    for (size_t i = 0; i < 4; ++i) lane[i] = (lane[i] ^ LoadWord(p + at + 8 * i)) * kPrime;
  }
  for (size_t i = 0; at < n; at += 8, ++i) {
    uint64_t w = 0;
    if (n - at >= 8) {
      w = LoadWord(p + at);
    } else {
      for (size_t b = 0; at + b < n; ++b) w |= static_cast<uint64_t>(p[at + b]) << (8 * b);
    }
    lane[i] = (lane[i] ^ w) * kPrime;
  }
  uint32_t h = 2166136261u;
  for (uint64_t v : lane) {
    for (int b = 0; b < 8; ++b) h = (h ^ ((v >> (8 * b)) & 0xFF)) * 16777619u;
  }
  return h;
}

uint32_t Checksum(const std::string& s, char version) {
  if (version == 1) return Fnv(s, kJournalHeaderSize);
  const size_t n = s.size() > kHead ? s.size() - kHead : 0;
  return WordLanes(reinterpret_cast<const uint8_t*>(s.data()) + kHead, n);
}

// The journal's bytes. `trust` receives what forbids using them ("" when
// nothing): a journal must be a file of our own that nobody else can
// write, or any user could have the data files overwritten with bytes of
// their choice.
std::string ReadWhole(const std::string& path, bool* exists, std::string* trust) {
  std::string out;
  int fd = fio::Open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  *exists = fd >= 0 || errno == ELOOP;
  if (fd < 0) {
    if (errno == ELOOP) *trust = "\"" + path + "\" IS A SYMBOLIC LINK: REMOVE IT";
    return out;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    *trust = "\"" + path + "\" IS NOT A REGULAR FILE: REMOVE IT";
  } else {
    *trust = TrustProblem(path, st);
  }
  if (!trust->empty()) {
    fio::Close(fd);
    return out;
  }
  char buf[65536];
  for (int64_t at = 0;;) {
    long r = fio::Read(fd, buf, sizeof buf, at);
    if (r <= 0) break;
    out.append(buf, static_cast<size_t>(r));
    at += r;
  }
  fio::Close(fd);
  return out;
}

// Whether the bytes are no journal: empty, or a zeroed header.
bool Inactive(const std::string& bytes) {
  if (bytes.empty()) return true;
  if (bytes.size() < kHead) return false;
  for (size_t i = 0; i < kHead; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

// The files and pages of a journal of exactly these bytes, its header
// checked.
bool DecodeBody(const std::string& in, bool newSums, Journal* j) {
  j->newSums = newSums;
  const uint64_t files = Get(in, 12, 4);
  const uint64_t pages = Get(in, 16, 4);
  size_t at = kHead;
  auto room = [&](size_t n) { return at + n <= in.size(); };
  for (uint64_t i = 0; i < files; ++i) {
    if (!room(2)) return false;
    size_t len = Get(in, at, 2);
    at += 2;
    if (!room(len + 16)) return false;
    JournalFile f;
    f.name = in.substr(at, len);
    at += len;
    f.oldSize = static_cast<int64_t>(Get(in, at, 8));
    f.newSize = static_cast<int64_t>(Get(in, at + 8, 8));
    at += 16;
    j->files.push_back(f);
  }
  for (uint64_t i = 0; i < pages; ++i) {
    if (!room(newSums ? 22 : 14)) return false;
    JournalPage p;
    p.file = static_cast<int>(Get(in, at, 2));
    p.offset = static_cast<int64_t>(Get(in, at + 2, 8));
    size_t len = Get(in, at + 10, 4);
    at += 14;
    if (newSums) {
      p.newLength = static_cast<int64_t>(len);
      p.newSum = static_cast<uint32_t>(Get(in, at, 4));
      len = Get(in, at + 4, 4);
      at += 8;
    }
    if (!room(len) || p.file >= static_cast<int>(files)) return false;
    p.bytes = in.substr(at, len);
    at += len;
    j->pages.push_back(p);
  }
  return at == in.size();
}

// Whether every file has the new length of the journal and every page the
// bytes the update wrote there: then the update is complete, and rolling
// it back would undo a commit. A journal without the new bytes' checksums
// never says so.
bool UpdateComplete(const Journal& j, const std::vector<int>& fds) {
  if (!j.newSums) return false;
  for (size_t i = 0; i < j.files.size(); ++i) {
    if (fio::Size(fds[i]) != j.files[i].newSize) return false;
  }
  std::string buf;
  for (const JournalPage& p : j.pages) {
    buf.resize(static_cast<size_t>(p.newLength));
    if (fio::Read(fds[static_cast<size_t>(p.file)], buf.data(), static_cast<long>(buf.size()),
                  p.offset) != static_cast<long>(buf.size()) ||
        JournalChecksum(buf.data(), buf.size()) != p.newSum) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string JournalPathIn(const std::string& dir) {
  if (dir.empty()) return kJournalName;
  return dir.back() == '/' ? dir + kJournalName : dir + "/" + kJournalName;
}

std::string JournalFileName(const std::string& journalPath, const std::string& dataPath) {
  if (DirectoryOf(journalPath) == DirectoryOf(dataPath)) {
    size_t slash = dataPath.rfind('/');
    return slash == std::string::npos ? dataPath : dataPath.substr(slash + 1);
  }
  return dataPath;
}

bool SyncsEnabled() {
  const char* v = std::getenv("TXSYNC");
  if (v == nullptr) return true;
  return std::strcmp(v, "0") != 0 && strcasecmp(v, "off") != 0 && strcasecmp(v, "no") != 0;
}

std::string EncodeJournal(const Journal& j) {
  size_t size = kHead;
  for (const JournalFile& f : j.files) size += 18 + f.name.size();
  for (const JournalPage& p : j.pages) size += 22 + p.bytes.size();
  std::string out;
  out.reserve(size);
  out.append(kMagic, sizeof kMagic);
  Put(out, 0, 4);  // total length, filled in below
  Put(out, j.files.size(), 4);
  Put(out, j.pages.size(), 4);
  Put(out, 0, 4);  // checksum
  for (const JournalFile& f : j.files) {
    Put(out, f.name.size(), 2);
    out += f.name;
    Put(out, static_cast<uint64_t>(f.oldSize), 8);
    Put(out, static_cast<uint64_t>(f.newSize), 8);
  }
  for (const JournalPage& p : j.pages) {
    Put(out, static_cast<uint64_t>(p.file), 2);
    Put(out, static_cast<uint64_t>(p.offset), 8);
    Put(out, static_cast<uint64_t>(p.newLength), 4);
    Put(out, p.newSum, 4);
    Put(out, p.bytes.size(), 4);
    out += p.bytes;
  }
  std::string total;
  Put(total, out.size(), 4);
  out.replace(8, 4, total);
  std::string sum;
  Put(sum, Checksum(out, kMagic[kVersionAt]), 4);
  out.replace(20, 4, sum);
  return out;
}

bool DecodeJournal(const std::string& in, Journal* j) {
  *j = Journal{};
  // Journals of both checksums roll back, so that one left by the program
  // before this one is not taken for a torn one.
  if (in.size() < kHead || std::memcmp(in.data(), kMagic, kVersionAt) != 0) return false;
  const char version = in[kVersionAt];
  if (version < 1 || version > 3) return false;
  const size_t total = Get(in, 8, 4);
  if (total < kHead || total > in.size()) return false;
  // What lies past the journal's length is left over from a longer one.
  const std::string whole = in.substr(0, total);
  return Get(whole, 20, 4) == Checksum(whole, version) && DecodeBody(whole, version == 3, j);
}

uint32_t JournalChecksum(const void* bytes, size_t n) {
  return WordLanes(static_cast<const uint8_t*>(bytes), n);
}

bool JournalIsHot(const std::string& journalPath) {
  int fd = fio::Open(journalPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return errno == ELOOP;  // a link: let the roll-back say why
  std::string head(kHead, '\0');
  const long got = fio::Read(fd, head.data(), static_cast<long>(head.size()), 0);
  fio::Close(fd);
  if (got < 0) return true;  // unreadable: let the roll-back say why
  head.resize(static_cast<size_t>(got));
  return !Inactive(head);
}

RecoveryResult RollBackJournal(const std::string& journalPath,
                               const std::vector<std::string>& dataPaths) {
  RecoveryResult res;
  bool exists = false;
  std::string trust;
  const std::string bytes = ReadWhole(journalPath, &exists, &trust);
  if (!exists) return res;
  if (!trust.empty()) {
    res.what = Recovery::kForeign;
    res.text = trust + " (the journal was not rolled back)";
    return res;
  }
  if (Inactive(bytes)) {
    // Left by a program that committed and ended without closing its files.
    if (!fio::Unlink(journalPath.c_str())) {
      res.what = Recovery::kFailed;
      res.text = journalPath + ": an old journal cannot be removed: " + strerror(errno);
    }
    return res;
  }
  Journal j;
  if (!DecodeJournal(bytes, &j)) {
    // Cut off while it was written: the data files were not touched yet.
    if (!fio::Unlink(journalPath.c_str()) || !fio::SyncDirOf(journalPath)) {
      res.what = Recovery::kFailed;
      res.text = journalPath + ": an incomplete journal cannot be removed: " + strerror(errno);
      return res;
    }
    res.what = Recovery::kDiscarded;
    res.text = journalPath + ": an incomplete journal (" + std::to_string(bytes.size()) +
               " bytes, cut off before the update began) was removed";
    return res;
  }
  // Every file it names must be one of ours, with a length the update can
  // have left: between the old length and the new one.
  std::vector<int> fds(j.files.size(), -1);
  auto closeAll = [&]() {
    for (int fd : fds) {
      if (fd >= 0) fio::Close(fd);
    }
  };
  for (size_t i = 0; i < j.files.size(); ++i) {
    const JournalFile& f = j.files[i];
    std::string path;
    for (const std::string& p : dataPaths) {
      if (JournalFileName(journalPath, p) == f.name) path = p;
    }
    std::string why;
    if (path.empty()) {
      why = "names the file \"" + f.name + "\", which is not one of these data files";
    } else if ((fds[i] = fio::Open(path.c_str(), O_RDWR)) < 0) {
      closeAll();
      res.what = Recovery::kFailed;
      res.text = journalPath + ": an interrupted update cannot be rolled back: \"" + path +
                 "\" cannot be written: " + strerror(errno);
      return res;
    } else {
      int64_t size = fio::Size(fds[i]);
      // The lengths come from the file as unsigned numbers: one of 2^63 or
      // more reads as negative, and is refused before any use.
      if (f.oldSize < 0 || f.newSize < 0 || size < f.oldSize || size > f.newSize ||
          f.oldSize > f.newSize) {
        why = "gives \"" + f.name + "\" a length of " + std::to_string(f.oldSize) + " to " +
              std::to_string(f.newSize) + " bytes, but it has " + std::to_string(size);
      }
    }
    if (!why.empty()) {
      closeAll();
      res.what = Recovery::kForeign;
      res.text = journalPath + ": the journal does not belong to these data files: it " + why +
                 "; nothing was rolled back";
      return res;
    }
  }
  for (const JournalPage& p : j.pages) {
    // Compared without adding: a forged offset near 2^63 must not wrap.
    const JournalFile& f = j.files[static_cast<size_t>(p.file)];
    const bool originals = !j.newSums || !p.bytes.empty();
    if (p.offset < 0 ||
        (originals &&
         (p.offset > f.oldSize || static_cast<int64_t>(p.bytes.size()) > f.oldSize - p.offset)) ||
        p.newLength < 0 || (p.newLength > 0 && p.newLength > f.newSize - p.offset) ||
        p.offset > f.newSize) {
      closeAll();
      res.what = Recovery::kForeign;
      res.text = journalPath +
                 ": the journal does not belong to these data files: a page lies "
                 "beyond the old length of \"" +
                 j.files[static_cast<size_t>(p.file)].name + "\"; nothing was rolled back";
      return res;
    }
  }
  if (UpdateComplete(j, fds)) {
    // The commit got as far as the files' sync: the files hold it.
    closeAll();
    if (!fio::Unlink(journalPath.c_str()) || !fio::SyncDirOf(journalPath)) {
      res.what = Recovery::kFailed;
      res.text =
          journalPath + ": the journal of a completed update cannot be removed: " + strerror(errno);
      return res;
    }
    res.what = Recovery::kCompleted;
    res.text = journalPath + ": the last update was found complete in the files (" +
               std::to_string(j.pages.size()) + " pages); its journal was removed";
    return res;
  }
  bool ok = true;
  for (const JournalPage& p : j.pages) {
    ok = ok && fio::Write(fds[static_cast<size_t>(p.file)], p.bytes.data(),
                          static_cast<long>(p.bytes.size()), p.offset);
  }
  for (size_t i = 0; i < j.files.size(); ++i) {
    ok = ok && fio::Truncate(fds[i], j.files[i].oldSize) && fio::Sync(fds[i]);
  }
  closeAll();
  ok = ok && fio::Unlink(journalPath.c_str()) && fio::SyncDirOf(journalPath);
  if (!ok) {
    res.what = Recovery::kFailed;
    res.text = journalPath + ": rolling back the interrupted update failed: " + strerror(errno);
    return res;
  }
  std::string names;
  for (const JournalFile& f : j.files) names += (names.empty() ? "" : ", ") + f.name;
  res.what = Recovery::kRolledBack;
  res.text = journalPath + ": an interrupted update was rolled back (" +
             std::to_string(j.pages.size()) + " pages of " + names + " restored)";
  return res;
}

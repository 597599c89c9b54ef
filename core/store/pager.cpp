// The pager: pass-through writes outside an update, pages kept in memory
// during one, and the journalled commit.
#include "core/store/pager.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "core/store/dir_lock.h"
#include "core/store/file_io.h"
#include "core/store/journal.h"

namespace pager {

namespace {

// The bytes of one file as they are on disk, kept in blocks read on first
// use. Only a file whose directory this process holds locked is cached:
// the lock keeps every other program from writing it, and every write of
// ours passes through Write or Commit, which write the same bytes here
// after they reached the file. Handles on the same file share one cache.
//
// Kept bytes rather than a memory map of the file: once loaded both are
// read in place at the same speed (Peek), and a map only loads faster
// (about 0.3 against 1.8 microseconds per block on the first touch, a few
// milliseconds over a whole large index once per open), while it needs a
// new mapping each time an insert lengthens the file and faults (SIGBUS)
// on the part a roll-back cuts off.
constexpr int64_t kBlock = 16384;

struct Cache {
  dev_t dev = 0;
  ino_t ino = 0;
  int64_t size = -1;  // the file's length; -1 until known
  std::vector<std::unique_ptr<char[]>> blocks;

  void Forget() {
    size = -1;
    blocks.clear();
  }
};

struct File {
  bool open = false;
  int fd = -1;
  bool readOnly = false;
  std::string path;
  std::shared_ptr<Cache> cache;          // null: every read goes to the file
  std::map<int64_t, std::string> dirty;  // offset -> bytes written in the update
  int64_t dirtyEnd = 0;                  // end of the last dirty page
  // Taken once at the open rather than at every commit: whether commits
  // sync, the journal beside the file, and the file's name in a journal
  // (for the journal path `nameIn`).
  bool sync = true;
  std::string besideJournal;
  std::string nameIn;
  std::string journalName;
};

// The journal file kept open between updates while this process holds its
// directory exclusively: each commit then writes the journal over the last
// one and commits by zeroing its header, instead of creating the file,
// syncing the directory, removing the file and syncing the directory again
// (four system calls and a directory sync per commit that the lock makes
// needless: no other program can see the file until the lock is released,
// which removes it).
struct KeptJournal {
  int fd = -1;
  std::string path;
  // The header was zeroed after the last commit without a sync: the
  // journal on disk may still be whole. That is safe (it says its update
  // is complete), unless the files change outside a commit before it is
  // synced; see SettleKeptJournal.
  bool endUnsynced = false;
};

struct PagerState {
  std::vector<File> files;
  bool inUpdate = false;
  bool erases = false;  // the update frees a record (NoteErase)
  bool failed = false;
  std::string journalPath;
  KeptJournal kept;
};

PagerState& St() {
  static PagerState s;
  return s;
}

File* Get(int id) {
  PagerState& s = St();
  if (id < 0 || id >= static_cast<int>(s.files.size()) || !s.files[static_cast<size_t>(id)].open)
    return nullptr;
  return &s.files[static_cast<size_t>(id)];
}

// The file's length through its cache; -1 when unknown.
int64_t CachedSize(File& f) {
  Cache& c = *f.cache;
  if (c.size < 0) c.size = fio::Size(f.fd);
  return c.size;
}

// Block b of the cache, read from the file when it is not there yet; null
// when the file is not what the cache believed (the cache then forgets).
const char* LoadBlock(File& f, size_t b) {
  Cache& c = *f.cache;
  if (b >= c.blocks.size()) c.blocks.resize(b + 1);
  if (!c.blocks[b]) {
    // Only the part past the file's end is cleared: the rest is read over.
    std::unique_ptr<char[]> block(new char[kBlock]);
    const int64_t start = static_cast<int64_t>(b) * kBlock;
    const long want = static_cast<long>(std::min(kBlock, c.size - start));
    if (fio::Read(f.fd, block.get(), want, start) != want) {
      c.Forget();
      return nullptr;
    }
    std::memset(block.get() + want, 0, static_cast<size_t>(kBlock - want));
    c.blocks[b] = std::move(block);
  }
  return c.blocks[b].get();
}

// Reads up to n bytes at `offset` from the cache, loading the blocks it
// lacks (one system call each); as fio::Read.
long CachedRead(File& f, void* buf, long n, int64_t offset) {
  const int64_t size = CachedSize(f);
  if (size < 0) return -1;
  if (offset >= size || n <= 0) return 0;
  const long count = static_cast<long>(std::min<int64_t>(n, size - offset));
  char* out = static_cast<char*>(buf);
  int64_t at = offset;
  const int64_t end = offset + count;
  while (at < end) {
    const size_t b = static_cast<size_t>(at / kBlock);
    const char* block = LoadBlock(f, b);
    if (block == nullptr) return fio::Read(f.fd, buf, n, offset);  // read it as it is
    const int64_t in = at - static_cast<int64_t>(b) * kBlock;
    const int64_t take = std::min(end - at, kBlock - in);
    std::memcpy(out + (at - offset), block + in, static_cast<size_t>(take));
    at += take;
  }
  return count;
}

// n bytes written at `offset` have reached the file: the same bytes go
// into the blocks already loaded.
void CacheWrote(File& f, const void* buf, long n, int64_t offset) {
  if (!f.cache) return;
  Cache& c = *f.cache;
  if (c.size < 0) return;  // nothing loaded yet
  const char* in = static_cast<const char*>(buf);
  const int64_t end = offset + n;
  for (int64_t at = offset; at < end;) {
    const size_t b = static_cast<size_t>(at / kBlock);
    const int64_t within = at - static_cast<int64_t>(b) * kBlock;
    const int64_t take = std::min(end - at, kBlock - within);
    if (b < c.blocks.size() && c.blocks[b]) {
      std::memcpy(c.blocks[b].get() + within, in + (at - offset), static_cast<size_t>(take));
    }
    at += take;
  }
  c.size = std::max(c.size, end);
}

// Writes through to the file and the cache. A failed write leaves the
// file's bytes unknown, so the cache forgets them.
bool WriteThrough(File& f, const void* buf, long n, int64_t offset) {
  if (!fio::Write(f.fd, buf, n, offset)) {
    if (f.cache) f.cache->Forget();
    return false;
  }
  CacheWrote(f, buf, n, offset);
  return true;
}

// Writes the pages of the update to the file. Pages that follow one another
// without a gap go out in one write of up to kRunBytes (a bulk update such
// as an import dirties long runs of new sub-records): the same bytes at the
// same offsets, in far fewer system calls. With the file's bytes at hand
// (cached), a short gap between two pages is bridged by the file's own
// bytes, so that the scattered records of one return go out in one write:
// what the gap gets is what it holds already, and the journal's checksums
// cover the pages alone.
bool WritePages(File& f) {
  constexpr size_t kRunBytes = 1 << 20;
  constexpr int64_t kBridge = 16384;
  std::string run;
  int64_t runStart = 0;
  auto flush = [&] {
    bool ok = run.empty() || WriteThrough(f, run.data(), static_cast<long>(run.size()), runStart);
    run.clear();
    return ok;
  };
  const int64_t fileSize = f.cache ? CachedSize(f) : -1;
  for (const auto& [offset, bytes] : f.dirty) {
    const int64_t runEnd = runStart + static_cast<int64_t>(run.size());
    if (!run.empty() && offset != runEnd) {
      const int64_t gap = offset - runEnd;
      bool bridged = false;
      if (gap > 0 && gap <= kBridge && offset <= fileSize &&
          run.size() + static_cast<size_t>(gap) + bytes.size() <= kRunBytes) {
        const size_t at = run.size();
        run.resize(at + static_cast<size_t>(gap));
        bridged = CachedRead(f, run.data() + at, static_cast<long>(gap), runEnd) == gap;
        if (!bridged) run.resize(at);
      }
      if (!bridged && !flush()) return false;
    } else if (!run.empty() && run.size() + bytes.size() > kRunBytes) {
      if (!flush()) return false;
    }
    if (run.empty()) runStart = offset;
    run += bytes;
  }
  return flush();
}

void ForgetAllCaches() {
  for (File& f : St().files) {
    if (f.cache) f.cache->Forget();
  }
}

// The original bytes the update overwrites, and the lengths it changes.
struct Plan {
  std::string journalPath;
  bool sync = true;
  Journal journal;
  std::vector<File*> files;  // parallel to journal.files
};

bool PlanCommit(Plan& plan) {
  PagerState& s = St();
  for (File& f : s.files) {
    if (!f.open || f.dirty.empty()) continue;
    if (plan.journalPath.empty()) {
      plan.journalPath = s.journalPath.empty() ? f.besideJournal : s.journalPath;
      plan.sync = f.sync;
    }
    JournalFile jf;
    jf.oldSize = f.cache ? CachedSize(f) : fio::Size(f.fd);
    if (jf.oldSize < 0) return false;
    jf.newSize = std::max(jf.oldSize, f.dirtyEnd);
    plan.files.push_back(&f);
    plan.journal.files.push_back(jf);
  }
  for (size_t i = 0; i < plan.files.size(); ++i) {
    File& f = *plan.files[i];
    JournalFile& jf = plan.journal.files[i];
    if (f.nameIn != plan.journalPath) {
      f.nameIn = plan.journalPath;
      f.journalName = JournalFileName(plan.journalPath, f.path);
    }
    jf.name = f.journalName;
    for (const auto& [offset, bytes] : f.dirty) {
      // Every page gets the checksum of its new bytes, so that the journal
      // tells whether the update reached the file; the original bytes only
      // within the old length (past it the roll-back cuts the file off).
      JournalPage p;
      p.file = static_cast<int>(i);
      p.offset = offset;
      p.newLength = static_cast<int64_t>(bytes.size());
      p.newSum = JournalChecksum(bytes.data(), bytes.size());
      if (offset >= jf.oldSize) {
        plan.journal.pages.push_back(std::move(p));
        continue;
      }
      p.bytes.resize(static_cast<size_t>(std::min<int64_t>(bytes.size(), jf.oldSize - offset)));
      long got = f.cache
                     ? CachedRead(f, p.bytes.data(), static_cast<long>(p.bytes.size()), offset)
                     : fio::Read(f.fd, p.bytes.data(), static_cast<long>(p.bytes.size()), offset);
      if (got != static_cast<long>(p.bytes.size())) {
        if (got >= 0) errno = EIO;
        return false;
      }
      plan.journal.pages.push_back(std::move(p));
    }
  }
  return true;
}

// Syncs the kept journal's zeroed header. Needed before the files change
// outside a commit: a whole journal on disk with its update's pages since
// overwritten would be taken for an incomplete update and rolled back.
bool SettleKeptJournal() {
  KeptJournal& k = St().kept;
  if (!k.endUnsynced) return true;
  k.endUnsynced = false;
  return fio::Sync(k.fd);
}

// Closes the kept journal, leaving the file where it is.
void ForgetKeptJournal() {
  KeptJournal& k = St().kept;
  if (k.fd >= 0) fio::Close(k.fd);
  k = KeptJournal{};
}

// Removes the journal (and syncs its directory when asked).
bool RemoveJournal(const std::string& path, bool sync) {
  ForgetKeptJournal();
  return fio::Unlink(path.c_str()) && (!sync || fio::SyncDirOf(path));
}

// Writes the journal of the plan and syncs it (when asked). Over the kept
// journal when there is one, else into a new file, kept when this process
// holds the directory exclusively. On a failure no journal is left.
bool WriteJournal(const Plan& plan, bool sync) {
  KeptJournal& k = St().kept;
  if (k.fd >= 0 && k.path != plan.journalPath) ForgetKeptJournal();
  const std::string bytes = EncodeJournal(plan.journal);
  const bool fresh = k.fd < 0;
  int fd = k.fd;
  if (fresh) {
    fd = fio::Open(plan.journalPath.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
  }
  bool ok = fio::Write(fd, bytes.data(), static_cast<long>(bytes.size()), 0) &&
            (!sync || fio::Sync(fd)) && (!fresh || !sync || fio::SyncDirOf(plan.journalPath));
  int saved = errno;
  if (ok && sync) k.endUnsynced = false;  // the new journal is on disk
  if (fresh && ok && HoldsWriterLock(plan.journalPath)) {
    k.fd = fd;
    k.path = plan.journalPath;
  } else if (fresh) {
    fio::Close(fd);
  }
  if (!ok) {
    saved = errno;
    RemoveJournal(plan.journalPath, false);
  }
  errno = saved;
  return ok;
}

// Commits the update whose journal is written: the kept journal gets a
// zeroed header, any other is removed. The step is on disk (when syncs are
// on) once this returns true.
// `begun` tells whether the journal may be ended on disk already.
bool EndJournal(const Plan& plan, bool sync, bool* begun) {
  KeptJournal& k = St().kept;
  if (k.fd >= 0) {
    // The update is on disk already: the journal says it is complete. The
    // header is zeroed only for readers that open the files next (they see
    // no journal), so it needs no sync. An empty journal is no journal
    // either: after an erase it is cut to nothing, so that the erased
    // records' bytes do not stay in it; that one is synced, or a power cut
    // could bring them back.
    static const char zeros[kJournalHeaderSize] = {};
    const bool erases = St().erases;
    *begun = erases ? fio::Truncate(k.fd, 0) : fio::Write(k.fd, zeros, sizeof zeros, 0);
    k.endUnsynced = *begun && sync && !erases;
    return *begun && (!sync || !erases || fio::Sync(k.fd));
  }
  *begun = fio::Unlink(plan.journalPath.c_str());
  return *begun && (!sync || fio::SyncDirOf(plan.journalPath));
}

// Puts the original bytes back and cuts each file to its old length, then
// removes the journal. False when that could not be done either.
bool RollBack(const Plan& plan) {
  // The files get their old bytes and lengths behind the caches' backs.
  ForgetAllCaches();
  bool ok = true;
  for (const JournalPage& p : plan.journal.pages) {
    ok = ok && fio::Write(plan.files[static_cast<size_t>(p.file)]->fd, p.bytes.data(),
                          static_cast<long>(p.bytes.size()), p.offset);
  }
  for (size_t i = 0; i < plan.files.size(); ++i) {
    ok = ok && fio::Truncate(plan.files[i]->fd, plan.journal.files[i].oldSize) &&
         fio::Sync(plan.files[i]->fd);
  }
  if (!ok) {
    ForgetKeptJournal();  // the journal stays for the next open to finish
    return false;
  }
  return RemoveJournal(plan.journalPath, true);
}

void DropPages() {
  for (File& f : St().files) {
    f.dirty.clear();
    f.dirtyEnd = 0;
  }
  St().erases = false;
}

}  // namespace

int Open(const std::string& path, bool readOnly) {
  int fd = fio::Open(path.c_str(), readOnly ? O_RDONLY : O_RDWR);
  if (fd < 0) return -1;
  PagerState& s = St();
  size_t id = 0;
  while (id < s.files.size() && s.files[id].open) ++id;
  if (id == s.files.size()) s.files.emplace_back();
  File& f = s.files[id];
  f = File{};
  f.open = true;
  f.fd = fd;
  f.readOnly = readOnly;
  f.path = path;
  f.sync = SyncsEnabled();
  f.besideJournal = JournalPathIn(DirectoryOf(path));
  struct stat st;
  if (HoldsDataDirLock(path) && ::fstat(fd, &st) == 0) {
    for (const File& other : s.files) {
      if (other.open && other.cache && other.cache->dev == st.st_dev &&
          other.cache->ino == st.st_ino) {
        f.cache = other.cache;
      }
    }
    if (!f.cache) {
      f.cache = std::make_shared<Cache>();
      f.cache->dev = st.st_dev;
      f.cache->ino = st.st_ino;
    }
  }
  return static_cast<int>(id);
}

void Close(int id) {
  File* f = Get(id);
  if (f == nullptr) return;
  fio::Close(f->fd);
  *f = File{};
}

long Read(int id, void* buf, long n, int64_t offset) {
  File* f = Get(id);
  if (f == nullptr) {
    errno = EBADF;
    return -1;
  }
  long got = f->cache ? CachedRead(*f, buf, n, offset) : fio::Read(f->fd, buf, n, offset);
  if (got < 0 || f->dirty.empty()) return got;
  // Pages of the update lie over what is on disk, and may lengthen the file.
  const int64_t end = offset + n;
  long count = got;
  if (f->dirtyEnd > offset + got) {
    count = static_cast<long>(std::min(end, f->dirtyEnd) - offset);
    std::memset(static_cast<char*>(buf) + got, 0, static_cast<size_t>(count - got));
  }
  auto it = f->dirty.upper_bound(offset);
  if (it != f->dirty.begin()) --it;
  for (; it != f->dirty.end() && it->first < end; ++it) {
    const int64_t from = std::max(offset, it->first);
    const int64_t to = std::min(end, it->first + static_cast<int64_t>(it->second.size()));
    if (from >= to) continue;
    std::memcpy(static_cast<char*>(buf) + (from - offset), it->second.data() + (from - it->first),
                static_cast<size_t>(to - from));
  }
  return count;
}

bool Write(int id, const void* buf, long n, int64_t offset) {
  PagerState& s = St();
  File* f = Get(id);
  if (f == nullptr || f->readOnly || s.failed) {
    errno = f == nullptr ? EBADF : (s.failed ? EIO : EROFS);
    return false;
  }
  if (!s.inUpdate) {
    // Readers must not see the bytes half-written.
    if (!BeginExclusive()) {
      errno = EBUSY;
      return false;
    }
    bool ok = SettleKeptJournal() && WriteThrough(*f, buf, n, offset);
    int saved = errno;
    EndExclusive();
    errno = saved;
    return ok;
  }
  // The library writes whole records and the whole header, always at the
  // same boundaries, so a page is replaced as a whole.
  std::string& page = f->dirty[offset];
  page.assign(static_cast<const char*>(buf), static_cast<size_t>(n));
  f->dirtyEnd = std::max(f->dirtyEnd, offset + n);
  return true;
}

const uint8_t* Peek(int id, long n, int64_t offset) {
  File* f = Get(id);
  if (f == nullptr || !f->cache || n <= 0 || offset < 0) return nullptr;
  if (!f->dirty.empty()) {
    // A page of the update that is exactly these bytes is them; one that
    // covers a part of them needs Read to lay it over the file's bytes.
    auto it = f->dirty.upper_bound(offset);
    if (it != f->dirty.end() && it->first < offset + n) return nullptr;
    if (it != f->dirty.begin()) {
      --it;
      const int64_t pageEnd = it->first + static_cast<int64_t>(it->second.size());
      if (it->first == offset && pageEnd == offset + n) {
        return reinterpret_cast<const uint8_t*>(it->second.data());
      }
      if (pageEnd > offset) return nullptr;
    }
  }
  const int64_t size = CachedSize(*f);
  if (size < 0 || offset + n > size) return nullptr;
  const size_t b = static_cast<size_t>(offset / kBlock);
  if (static_cast<size_t>((offset + n - 1) / kBlock) != b) return nullptr;
  const char* block = LoadBlock(*f, b);
  if (block == nullptr) return nullptr;
  return reinterpret_cast<const uint8_t*>(block + (offset - static_cast<int64_t>(b) * kBlock));
}

int64_t Size(int id) {
  File* f = Get(id);
  if (f == nullptr) return -1;
  int64_t size = f->cache ? CachedSize(*f) : fio::Size(f->fd);
  return size < 0 ? size : std::max(size, f->dirtyEnd);
}

void Begin() {
  St().inUpdate = true;
}

void NoteErase() {
  if (St().inUpdate) St().erases = true;
}

bool Commit() {
  PagerState& s = St();
  s.inUpdate = false;
  bool any = false;
  for (const File& f : s.files) any = any || (f.open && !f.dirty.empty());
  if (!any) return true;
  if (s.failed) {
    DropPages();
    errno = EIO;
    return false;
  }
  // The files are the writer's alone from the journal's first byte to its
  // end: readers wait (and none reads half an update).
  if (!BeginExclusive()) {
    DropPages();
    errno = EBUSY;
    return false;
  }
  Plan plan;
  const bool planned = PlanCommit(plan);
  const bool sync = plan.sync;
  if (!planned || !WriteJournal(plan, sync)) {
    int saved = errno;
    DropPages();
    EndExclusive();
    errno = saved;
    return false;
  }
  bool ok = true;
  for (File* f : plan.files) ok = ok && WritePages(*f);
  for (File* f : plan.files) ok = ok && (!sync || fio::Sync(f->fd));
  bool ended = false;
  ok = ok && EndJournal(plan, sync, &ended);
  int saved = errno;
  DropPages();
  if (!ok) {
    // When the journal may already be ended, it is written again first, so
    // that a roll-back cut off half-way is finished at the next open.
    if ((ended && !WriteJournal(plan, true)) || !RollBack(plan)) s.failed = true;
    EndExclusive();
    errno = saved;
    return false;
  }
  EndExclusive();
  return true;
}

void Discard() {
  St().inUpdate = false;
  DropPages();
}

void SetJournalPath(const std::string& path) {
  St().journalPath = path;
}

void LockReleased() {
  PagerState& s = St();
  for (File& f : s.files) f.cache.reset();
  // Outside Commit the kept journal is always ended; it goes before
  // another program may open the files, which may write them outside a
  // commit: its zeroed header is synced first.
  if (s.kept.fd >= 0) {
    SettleKeptJournal();
    RemoveJournal(std::string(s.kept.path), false);
  }
}

void Reset() {
  LockReleased();
  PagerState& s = St();
  for (File& f : s.files) {
    if (f.open) fio::Close(f.fd);
  }
  s = PagerState{};
}

}  // namespace pager

// Files and records of the lio library: the slot table, create, open,
// close, flush, record read and write with the in-use marking, record
// allocation from the free chain, counts and slot information.
//
// File header (128 bytes, numbers little-endian; the whole format is in
// lio.h):
//
//   offset  size  content
//   0       20    name given at creation, NUL-padded (informational)
//   20      1     constant 10
//   21      1     kind: 6 = data file, anything else = index file
//   22      1     index: key length L (1..20); data: low byte of record size
//   23      4     head of the free chain (most recently freed record), 0 none
//   27      2     record size: data record length, or 20 * L + 165
//   29      4     index: root node number, 0 = empty
//   33      4     index: number of keys
//   37      4     records in use
//   41      1     in-use flag: 1 = written after the last flush
//   42      86    zero
//
// Records follow from byte 128, numbered from 1. A free record holds the
// number of the next free record in its first 4 bytes and zeros after.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "core/store/dir_lock.h"
#include "core/store/file_io.h"
#include "core/store/lio_node.h"
#include "core/store/pager.h"

namespace lio {

State& state() {
  static State s;
  return s;
}

Slot* openSlot(int slot) {
  if (slot < 0 || slot >= kLioSlots) return nullptr;
  Slot& s = state().slots[slot];
  return s.open ? &s : nullptr;
}

Slot* indexSlot(int slot, int32_t* err) {
  Slot* s = openSlot(slot);
  if (s == nullptr) {
    *err = LIO_EOPEN;
  } else if (!s->isIndex()) {
    *err = LIO_EVALUE;
    s = nullptr;
  }
  return s;
}

namespace {

// Reads the header, applies `edit` and writes it back when that changed
// it. 0, LIO_EREAD, LIO_EHEADER or LIO_EREADONLY.
template <class F>
int rewriteHeader(Slot& s, F&& edit) {
  uint8_t h[kLioHeaderSize];
  if (pager::Read(s.pg, h, kLioHeaderSize, 0) != kLioHeaderSize) return LIO_EREAD;
  uint8_t before[kLioHeaderSize];
  std::memcpy(before, h, sizeof h);
  edit(h);
  if (std::memcmp(before, h, sizeof h) == 0) return 0;
  if (s.readOnly) return LIO_EREADONLY;
  if (!pager::Write(s.pg, h, kLioHeaderSize, 0)) return LIO_EHEADER;
  return 0;
}

// Whether header writes are owed until the end of the update: inside one
// the files change only at its commit, so writing the header at every flush
// and marking it again at the next write gives the same bytes as writing it
// once, as the last flush and marking left it, at the end.
bool deferHeader() {
  const Unit& u = state().unit;
  return u.depth > 0 && !u.doomed;
}

// Writes the slot's counts into the header and marks it consistent. A
// header that already says so is not written again, and a file opened for
// reading is never written.
int flushSlot(Slot& s) {
  if (s.readOnly) return 0;
  if (deferHeader()) {
    s.flushed[0] = s.freeHead;
    s.flushed[1] = s.inUse;
    s.flushed[2] = s.keyCount;
    s.flushed[3] = s.root;
    s.wasFlushed = true;
    s.headerDue = true;
    s.marked = false;
    return 0;
  }
  int r = rewriteHeader(s, [&](uint8_t* h) {
    putLe32(h + kHdrFreeHead, s.freeHead);
    putLe32(h + kHdrInUse, s.inUse);
    putLe32(h + kHdrKeyCount, s.keyCount);
    putLe32(h + kHdrRoot, s.root);
    h[kHdrInUseFlag] = 0;
  });
  if (r == 0) s.marked = false;
  return r;
}

// Writes the header owed by the update's flushes and markings: the counts
// of its last flush (the file's own when it had none) with the in-use flag
// as the last marking left it.
int writeHeaderDue(Slot& s) {
  if (!s.headerDue) return 0;
  s.headerDue = false;
  const bool flushed = s.wasFlushed;
  s.wasFlushed = false;
  return rewriteHeader(s, [&](uint8_t* h) {
    if (flushed) {
      putLe32(h + kHdrFreeHead, s.flushed[0]);
      putLe32(h + kHdrInUse, s.flushed[1]);
      putLe32(h + kHdrKeyCount, s.flushed[2]);
      putLe32(h + kHdrRoot, s.flushed[3]);
    }
    h[kHdrInUseFlag] = s.marked ? 1 : 0;
  });
}

// Puts every slot's counts back as they were when the update began.
void restoreCounts() {
  State& st = state();
  for (int i = 0; i < kLioSlots; ++i) {
    const SlotCounts& c = st.unit.saved[i];
    Slot& s = st.slots[i];
    s.headerDue = false;
    s.wasFlushed = false;
    if (!c.valid || !s.open) continue;
    s.marked = c.marked;
    s.inUse = c.inUse;
    s.keyCount = c.keyCount;
    s.freeHead = c.freeHead;
    s.root = c.root;
  }
  ++st.version;  // the pages a cursor may stand on are gone
}

// Forgets the update in progress: nothing of it reaches the files. Until
// the outermost lioEnd or lioAbandon further writes are kept and forgotten
// as well.
void dropUnit() {
  restoreCounts();
  pager::Discard();
  pager::Begin();
  state().unit.doomed = true;
}

}  // namespace

long readAt(const Slot& s, void* buf, long n, int64_t offset) {
  return pager::Read(s.pg, buf, n, offset);
}

int64_t fileLength(const Slot& s) {
  return pager::Size(s.pg);
}

int writeRecord(Slot& s, int32_t rec, const void* buf) {
  if (s.readOnly) return LIO_EREADONLY;
  ++state().version;
  if (!s.marked && deferHeader()) {
    s.marked = true;
    s.headerDue = true;
  } else if (!s.marked) {
    int r = rewriteHeader(s, [](uint8_t* h) { h[kHdrInUseFlag] = 1; });
    if (r < 0) return r;
    s.marked = true;
  }
  if (s.readOnly) return LIO_EREADONLY;
  if (!pager::Write(s.pg, buf, s.recordSize, recordOffset(s, rec))) return LIO_EREAD;
  return 0;
}

int32_t avlRecord(Slot& s) {
  // Index nodes are addressed by 3-byte numbers; data records by 32 bits.
  const int32_t limit = s.isIndex() ? kLioMaxValue : INT32_MAX;
  if (s.inUse >= limit) return LIO_EVALUE;
  if (s.freeHead == 0) return ++s.inUse;
  const int32_t rec = s.freeHead;
  if (rec > limit) return noteDamage(s.name, "free chain head %d is impossible", rec);
  std::vector<uint8_t> buf(static_cast<size_t>(s.recordSize));
  long got = readAt(s, buf.data(), s.recordSize, recordOffset(s, rec));
  if (got < 0) return LIO_EREAD;
  if (got < s.recordSize) {
    return noteDamage(s.name, "free chain refers to record %d beyond the end of the file", rec);
  }
  for (size_t i = 4; i < buf.size(); ++i) {
    // A record that is not zero-filled is not free: handing it out would
    // overwrite whatever it holds.
    if (buf[i] != 0) return noteDamage(s.name, "free record %d is not zero-filled", rec);
  }
  const int32_t next = getLe32(buf.data());
  if (next < 0 || next == rec) {
    return noteDamage(s.name, "free record %d links to record %d", rec, next);
  }
  s.freeHead = next;
  ++s.inUse;
  return rec;
}

int freeRecord(Slot& s, int32_t rec) {
  if (rec <= 0) return LIO_ESEEK;
  if (rec == s.freeHead || s.inUse <= 0) return LIO_EVALUE;
  std::vector<uint8_t> buf(static_cast<size_t>(s.recordSize), 0);
  putLe32(buf.data(), s.freeHead);
  int r = writeRecord(s, rec, buf.data());
  if (r < 0) return r;
  pager::NoteErase();
  --s.inUse;
  s.freeHead = rec;
  return 0;
}

}  // namespace lio

using namespace lio;

void lioInit() {
  // A file size limit (ulimit -f) would end the process by SIGXFSZ in the
  // middle of a write; ignored, the write fails with EFBIG instead, and the
  // update is rolled back and reported as every other write error is.
  signal(SIGXFSZ, SIG_IGN);
  State& st = state();
  // Descriptors left open are closed without a flush: the files on disk
  // are not touched.
  for (Slot& s : st.slots) s = Slot{};
  pager::Reset();
  st.unit = Unit{};
  nodRelease();
  st.op = OpState{};
  st.damage.clear();
}

int lioCreate(const char* name, int size, int kind) {
  if (name == nullptr) return LIO_ECREATE;
  if (kind < 0 || kind > 255) return LIO_EVALUE;
  const bool data = kind == kLioDataKind;
  if (data ? (size < 4 || size > 65535) : (size < 1 || size > kLioMaxKey)) return LIO_EVALUE;
  int probe = fio::Open(name, O_RDONLY);
  if (probe >= 0) {
    fio::Close(probe);
    return LIO_EEXIST;
  }
  // The files hold social security numbers: owner only.
  int fd = fio::Open(name, O_RDWR | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return errno == EEXIST ? LIO_EEXIST : LIO_ECREATE;
  uint8_t h[kLioHeaderSize] = {};
  for (int i = 0; i < 20 && name[i] != '\0'; ++i) h[i] = static_cast<uint8_t>(name[i]);
  h[kHdrConstant] = 10;
  h[kHdrKind] = static_cast<uint8_t>(kind);
  h[kHdrKeyLength] = static_cast<uint8_t>(size & 0xFF);
  putLe16(h + kHdrRecordSize, static_cast<uint32_t>(data ? size : 20 * size + 165));
  bool ok = fio::Write(fd, h, kLioHeaderSize, 0);
  fio::Close(fd);
  return ok ? 0 : LIO_EHEADER;
}

namespace {

int openSlotFor(const char* name, bool readOnly, bool anyFlag = false) {
  if (name == nullptr) return LIO_EOPEN;
  State& st = state();
  int slot = 0;
  while (slot < kLioSlots && st.slots[slot].open) ++slot;
  if (slot == kLioSlots) return LIO_ESLOTS;
  int pg = pager::Open(name, readOnly);
  if (pg < 0) return LIO_EOPEN;
  uint8_t h[kLioHeaderSize];
  if (pager::Read(pg, h, kLioHeaderSize, 0) != kLioHeaderSize) {
    pager::Close(pg);
    return LIO_EREAD;
  }
  if (h[kHdrInUseFlag] != 0 && !anyFlag) {
    pager::Close(pg);
    return LIO_EINUSE;
  }
  HeaderFields f = parseHeader(h);
  std::string fault = headerFault(f);
  if (!fault.empty()) {
    pager::Close(pg);
    return noteDamage(name, "%s", fault.c_str());
  }
  Slot& s = st.slots[slot];
  s = Slot{};
  s.open = true;
  s.pg = pg;
  s.readOnly = readOnly;
  s.flagSet = h[kHdrInUseFlag] != 0;
  s.kind = f.kind;
  s.keyLength = f.keyLength;
  s.recordSize = f.recordSize;
  s.freeHead = f.freeHead;
  s.inUse = f.inUse;
  if (s.isIndex()) {
    s.keyCount = f.keyCount;
    s.root = f.root;
  }
  s.name = name;
  return slot;
}

}  // namespace

int lioOpen(const char* name) {
  return openSlotFor(name, false);
}

int lioOpenRead(const char* name) {
  return openSlotFor(name, true);
}

int lioOpenInspect(const char* name) {
  return openSlotFor(name, true, true);
}

int lioClose(int slot) {
  Slot* s = openSlot(slot);
  if (s == nullptr) return LIO_EOPEN;
  // A file closed in the middle of an update (the program is ending on an
  // error) keeps none of the update.
  if (state().unit.depth > 0) dropUnit();
  int r = flushSlot(*s);
  pager::Close(s->pg);
  *s = Slot{};
  return r;
}

void lioBegin() {
  State& st = state();
  if (st.unit.depth++ > 0) return;
  st.unit.doomed = false;
  for (int i = 0; i < kLioSlots; ++i) {
    const Slot& s = st.slots[i];
    st.unit.saved[i] = SlotCounts{s.open, s.marked, s.inUse, s.keyCount, s.freeHead, s.root};
  }
  pager::Begin();
}

int lioEnd() {
  State& st = state();
  if (st.unit.depth == 0) return 0;
  if (--st.unit.depth > 0) return st.unit.doomed ? LIO_EVALUE : 0;
  if (st.unit.doomed) {
    st.unit.doomed = false;
    pager::Discard();
    return LIO_EVALUE;
  }
  for (Slot& s : st.slots) {
    if (s.open && writeHeaderDue(s) < 0) {
      st.writeError = std::strerror(errno);
      restoreCounts();
      pager::Discard();
      return LIO_EWRITE;
    }
  }
  if (!pager::Commit()) {
    // EBUSY: readers kept the update from being written.
    st.writeError = errno == EBUSY ? LockRefusal() : std::strerror(errno);
    restoreCounts();
    return LIO_EWRITE;
  }
  return 0;
}

void lioAbandon() {
  State& st = state();
  if (st.unit.depth == 0) return;
  if (!st.unit.doomed) dropUnit();
  if (--st.unit.depth == 0) {
    st.unit.doomed = false;
    pager::Discard();
  }
}

const char* lioWriteError() {
  return state().writeError.c_str();
}

void lioJournalPath(const std::string& path) {
  pager::SetJournalPath(path);
}

int lioFlush(int slot) {
  Slot* s = openSlot(slot);
  if (s == nullptr) return LIO_EOPEN;
  return flushSlot(*s);
}

int lioRead(int slot, int32_t rec, void* buf) {
  Slot* s = openSlot(slot);
  if (s == nullptr) return LIO_EOPEN;
  if (rec <= 0) return LIO_ESEEK;
  if (buf == nullptr) return LIO_EVALUE;
  if (readAt(*s, buf, s->recordSize, recordOffset(*s, rec)) != s->recordSize) return LIO_EREAD;
  return 0;
}

int lioWrite(int slot, int32_t rec, const void* buf) {
  Slot* s = openSlot(slot);
  if (s == nullptr) return LIO_EOPEN;
  if (rec <= 0) return LIO_ESEEK;
  if (buf == nullptr) return LIO_EVALUE;
  return writeRecord(*s, rec, buf);
}

int32_t lioAvl(int slot) {
  Slot* s = openSlot(slot);
  if (s == nullptr) return LIO_EOPEN;
  return avlRecord(*s);
}

int lioFree(int slot, int32_t rec) {
  Slot* s = openSlot(slot);
  if (s == nullptr) return LIO_EOPEN;
  return freeRecord(*s, rec);
}

int32_t lioCount(int slot) {
  Slot* s = openSlot(slot);
  if (s == nullptr) return LIO_EOPEN;
  return s->isIndex() ? s->keyCount : s->inUse;
}

int lioInfo(int slot, LioInfo* info) {
  Slot* s = openSlot(slot);
  if (s == nullptr) return LIO_EOPEN;
  if (info != nullptr) {
    *info = LioInfo{s->keyLength, s->kind, s->recordSize, s->freeHead, s->inUse,
                    s->keyCount,  s->root, s->name,       s->flagSet};
  }
  return 0;
}

const std::string& lioDamage() {
  return state().damage;
}

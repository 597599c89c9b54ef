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
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "core/store/lio_node.h"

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

// pread until n bytes, the end of the file or an error.
long readFull(int fd, void* buf, long n, int64_t offset) {
  long done = 0;
  while (done < n) {
    ssize_t r = ::pread(fd, static_cast<char*>(buf) + done, static_cast<size_t>(n - done),
                        static_cast<off_t>(offset + done));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return -1;
    if (r == 0) break;
    done += r;
  }
  return done;
}

// pwrite all n bytes; false on any failure.
bool writeFull(int fd, const void* buf, long n, int64_t offset) {
  long done = 0;
  while (done < n) {
    ssize_t r = ::pwrite(fd, static_cast<const char*>(buf) + done, static_cast<size_t>(n - done),
                         static_cast<off_t>(offset + done));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    done += r;
  }
  return true;
}

// Reads the header, applies `edit` and writes it back. 0, LIO_EREAD or
// LIO_EHEADER.
template <class F>
int rewriteHeader(Slot& s, F&& edit) {
  uint8_t h[kLioHeaderSize];
  if (readFull(s.fd, h, kLioHeaderSize, 0) != kLioHeaderSize) return LIO_EREAD;
  edit(h);
  if (!writeFull(s.fd, h, kLioHeaderSize, 0)) return LIO_EHEADER;
  return 0;
}

// Writes the slot's counts into the header on disk and marks it consistent.
int flushSlot(Slot& s) {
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

}  // namespace

long readAt(const Slot& s, void* buf, long n, int64_t offset) {
  return readFull(s.fd, buf, n, offset);
}

int64_t fileLength(const Slot& s) {
  struct stat st;
  if (::fstat(s.fd, &st) != 0) return -1;
  return st.st_size;
}

int writeRecord(Slot& s, int32_t rec, const void* buf) {
  if (!s.marked) {
    int r = rewriteHeader(s, [](uint8_t* h) { h[kHdrInUseFlag] = 1; });
    if (r < 0) return r;
    s.marked = true;
  }
  if (!writeFull(s.fd, buf, s.recordSize, recordOffset(s, rec))) return LIO_EREAD;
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
  --s.inUse;
  s.freeHead = rec;
  return 0;
}

}  // namespace lio

using namespace lio;

void lioInit() {
  State& st = state();
  // Descriptors left open are closed without a flush: the files on disk
  // are not touched.
  for (Slot& s : st.slots) {
    if (s.open) ::close(s.fd);
    s = Slot{};
  }
  nodRelease();
  st.op = OpState{};
  st.damage.clear();
}

int lioCreate(const char* name, int size, int kind) {
  if (name == nullptr) return LIO_ECREATE;
  if (kind < 0 || kind > 255) return LIO_EVALUE;
  const bool data = kind == kLioDataKind;
  if (data ? (size < 4 || size > 65535) : (size < 1 || size > kLioMaxKey)) return LIO_EVALUE;
  int probe = ::open(name, O_RDONLY | O_CLOEXEC);
  if (probe >= 0) {
    ::close(probe);
    return LIO_EEXIST;
  }
  // The files hold social security numbers: owner only.
  int fd = ::open(name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST ? LIO_EEXIST : LIO_ECREATE;
  uint8_t h[kLioHeaderSize] = {};
  for (int i = 0; i < 20 && name[i] != '\0'; ++i) h[i] = static_cast<uint8_t>(name[i]);
  h[kHdrConstant] = 10;
  h[kHdrKind] = static_cast<uint8_t>(kind);
  h[kHdrKeyLength] = static_cast<uint8_t>(size & 0xFF);
  putLe16(h + kHdrRecordSize, static_cast<uint32_t>(data ? size : 20 * size + 165));
  bool ok = writeFull(fd, h, kLioHeaderSize, 0);
  ::close(fd);
  return ok ? 0 : LIO_EHEADER;
}

int lioOpen(const char* name) {
  if (name == nullptr) return LIO_EOPEN;
  State& st = state();
  int slot = 0;
  while (slot < kLioSlots && st.slots[slot].open) ++slot;
  if (slot == kLioSlots) return LIO_ESLOTS;
  int fd = ::open(name, O_RDWR | O_CLOEXEC);
  if (fd < 0) return LIO_EOPEN;
  uint8_t h[kLioHeaderSize];
  if (readFull(fd, h, kLioHeaderSize, 0) != kLioHeaderSize) {
    ::close(fd);
    return LIO_EREAD;
  }
  if (h[kHdrInUseFlag] != 0) {
    ::close(fd);
    return LIO_EINUSE;
  }
  HeaderFields f = parseHeader(h);
  std::string fault = headerFault(f);
  if (!fault.empty()) {
    ::close(fd);
    return noteDamage(name, "%s", fault.c_str());
  }
  Slot& s = st.slots[slot];
  s = Slot{};
  s.open = true;
  s.fd = fd;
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

int lioClose(int slot) {
  Slot* s = openSlot(slot);
  if (s == nullptr) return LIO_EOPEN;
  int r = flushSlot(*s);
  ::close(s->fd);
  *s = Slot{};
  return r;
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
    *info = LioInfo{s->keyLength, s->kind,     s->recordSize, s->freeHead,
                    s->inUse,     s->keyCount, s->root,       s->name};
  }
  return 0;
}

const std::string& lioDamage() { return state().damage; }

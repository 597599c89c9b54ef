// Index nodes of the lio library: the page stack that bounds node memory,
// node read and write, the binary search of one node, entry moves, and the
// damage reporter.
//
// Node record (record size 20 * L + 165; 3-byte numbers big-endian):
//
//   offset         size  content
//   0              1     entry count 0..20 (a node on disk holds 1..20)
//   1              3     leftmost child: subtree below entry 0, 0 in a leaf
//   4 + i*(L+6)    L     key of entry i, NUL-terminated when shorter than L
//   ... + L        3     child of entry i: keys between entry i and i + 1
//   ... + L + 3    3     value of entry i
//   4 + n*(L+6)    ...   zero to the end of the record
#include "core/store/lio_node.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/console/program_exit.h"
#include "core/store/pager.h"

namespace lio {

namespace {

// Prints the message and ends the program: memory for index nodes is
// bounded, so running out is an internal failure, never a normal result.
[[noreturn]] void nodAllocFailure(const char* message) {
  std::fputs(message, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  throw ProgramExit{1, message};
}

std::string vformat(const char* format, va_list args) {
  char text[256];
  std::vsnprintf(text, sizeof text, format, args);
  return text;
}

}  // namespace

int noteDamage(const std::string& file, const char* format, ...) {
  va_list args;
  va_start(args, format);
  state().damage = file + ": " + vformat(format, args);
  va_end(args);
  return LIO_EDAMAGED;
}

void damaged(const Slot& s, const char* format, ...) {
  va_list args;
  va_start(args, format);
  state().damage = s.name + ": " + vformat(format, args);
  va_end(args);
  throw Abort{LIO_EDAMAGED};
}

HeaderFields parseHeader(const uint8_t* h) {
  HeaderFields f;
  f.kind = h[kHdrKind];
  f.keyLength = h[kHdrKeyLength];
  f.recordSize = static_cast<int>(getLe16(h + kHdrRecordSize));
  f.freeHead = getLe32(h + kHdrFreeHead);
  f.inUse = getLe32(h + kHdrInUse);
  f.keyCount = getLe32(h + kHdrKeyCount);
  f.root = getLe32(h + kHdrRoot);
  return f;
}

std::string headerFault(const HeaderFields& f) {
  char text[160];
  text[0] = '\0';
  bool index = f.kind != kLioDataKind;
  if (index && (f.keyLength < 1 || f.keyLength > kLioMaxKey)) {
    std::snprintf(text, sizeof text, "key length %d is outside 1..20", f.keyLength);
  } else if (index && f.recordSize != 20 * f.keyLength + 165) {
    std::snprintf(text, sizeof text, "record size %d does not match key length %d (%d)",
                  f.recordSize, f.keyLength, 20 * f.keyLength + 165);
  } else if (!index && f.recordSize < 4) {
    // Four bytes are the least that holds the free-chain link.
    std::snprintf(text, sizeof text, "record size %d is too small for a data file", f.recordSize);
  } else if (f.freeHead < 0) {
    std::snprintf(text, sizeof text, "free chain head %d is negative", f.freeHead);
  } else if (f.inUse < 0 || (index && f.inUse > kLioMaxValue)) {
    std::snprintf(text, sizeof text, "records in use %d is impossible", f.inUse);
  } else if (index && (f.root < 0 || f.root > kLioMaxValue)) {
    std::snprintf(text, sizeof text, "root node %d is impossible", f.root);
  } else if (index && (f.keyCount < 0 || f.keyCount > kMaxEntries * kLioMaxValue)) {
    std::snprintf(text, sizeof text, "key count %d is impossible", f.keyCount);
  }
  return text;
}

char* nodAlloc(int size) {
  PageStack& ps = state().pages;
  int place = 0;
  while (place < kPagePlaces && ps.place[place] != nullptr) ++place;
  if (place == kPagePlaces) nodAllocFailure("nodAlloc: no page stack space left");
  char* block = nullptr;
  for (int k = 0; k < kPagePlaces && block == nullptr; ++k) {
    if (ps.kept[k] != nullptr && ps.keptSize[k] >= size) {
      block = ps.kept[k];
      ps.placeSize[place] = ps.keptSize[k];
      ps.kept[k] = nullptr;
      std::memset(block, 0, static_cast<size_t>(size));
    }
  }
  if (block == nullptr) {
    block = static_cast<char*>(std::calloc(1, static_cast<size_t>(size)));
    if (block == nullptr) nodAllocFailure("nodAlloc: can't allocate any more space");
    ps.placeSize[place] = size;
  }
  ps.place[place] = block;
  ++ps.used;
  return block;
}

void nodRelease() {
  State& st = state();
  PageStack& ps = st.pages;
  if (ps.used == 0) return;  // no node was read or made: nothing to forget
  ps.used = 0;
  for (int place = 0; place < kPagePlaces; ++place) {
    char*& block = ps.place[place];
    if (block == nullptr) continue;
    int k = 0;
    while (k < kPagePlaces && ps.kept[k] != nullptr) ++k;
    if (k < kPagePlaces) {
      ps.kept[k] = block;
      ps.keptSize[k] = ps.placeSize[place];
    } else {
      std::free(block);
    }
    block = nullptr;
  }
  st.op.root = Node{};
  st.op.spare[0] = Node{};
  st.op.spare[1] = Node{};
}

void nodInit(const Slot& s, Node& n) {
  if (n.keys == nullptr) {
    n.stride = s.keyLength + 1;
    n.keys = nodAlloc(kMaxEntries * n.stride);
  }
  n.count = 0;
  n.left = 0;
}

const uint8_t* nodBytes(Slot& s, int32_t num, uint8_t* scratch, int32_t from) {
  if (num <= 0) {
    if (from == 0) damaged(s, "root node %d is out of range", num);
    damaged(s, "node %d refers to node %d", from, num);
  }
  const uint8_t* buf = pager::Peek(s.pg, s.recordSize, recordOffset(s, num));
  if (buf == nullptr) {
    long got = readAt(s, scratch, s.recordSize, recordOffset(s, num));
    if (got < 0) throw Abort{LIO_EREAD};
    if (got < s.recordSize) {
      if (from == 0) damaged(s, "root node %d lies beyond the end of the file", num);
      damaged(s, "node %d refers to node %d beyond the end of the file", from, num);
    }
    buf = scratch;
  }
  int count = buf[0];
  if (count > kMaxEntries) damaged(s, "node %d has %d entries", num, count);
  if (count == 0) damaged(s, "node %d has no entries", num);
  return buf;
}

void nodReadBytes(Slot& s, int32_t num, uint8_t* buf, int32_t from) {
  const uint8_t* p = nodBytes(s, num, buf, from);
  if (p != buf) std::memcpy(buf, p, static_cast<size_t>(s.recordSize));
}

void nodRead(Slot& s, int32_t num, Node& n, int32_t from) {
  uint8_t scratch[kMaxNodeSize];
  const uint8_t* buf = nodBytes(s, num, scratch, from);
  const int count = buf[0];
  nodInit(s, n);
  n.count = count;
  n.left = getBe24(buf + 1);
  const int L = s.keyLength;
  const int shown = std::min(count, kMaxEntries);
  for (int i = 0; i < shown; ++i) {
    const uint8_t* e = buf + 4 + i * (L + 6);
    char* k = n.key(i);
    // A key of exactly L characters has no NUL; never read past L, and
    // the key ends at its first NUL (zeros from there to the stride).
    std::memcpy(k, e, static_cast<size_t>(L));
    const void* nul = std::memchr(k, 0, static_cast<size_t>(L));
    if (nul == nullptr) {
      k[L] = '\0';  // n.stride is L + 1
    } else {
      const int len = static_cast<int>(static_cast<const char*>(nul) - k);
      std::memset(k + len, 0, static_cast<size_t>(n.stride - len));
    }
    n.child[i] = getBe24(e + L);
    n.value[i] = getBe24(e + L + 3);
  }
  std::memset(n.key(shown), 0, static_cast<size_t>((kMaxEntries - shown) * n.stride));
  for (int i = shown; i < kMaxEntries; ++i) n.child[i] = n.value[i] = 0;
}

void nodWrite(Slot& s, int32_t num, const Node& n) {
  if (n.count < 0 || n.count > kMaxEntries)
    damaged(s, "node %d would get %d entries", num, n.count);
  uint8_t buf[kMaxNodeSize];
  std::memset(buf, 0, static_cast<size_t>(s.recordSize));
  const int L = s.keyLength;
  buf[0] = static_cast<uint8_t>(n.count);
  putBe24(buf + 1, n.left);
  for (int i = 0; i < n.count; ++i) {
    uint8_t* e = buf + 4 + i * (L + 6);
    // The key up to its NUL; the rest of its L bytes stay zero.
    const char* k = n.key(i);
    const void* nul = std::memchr(k, 0, static_cast<size_t>(L));
    const size_t len = nul == nullptr ? static_cast<size_t>(L)
                                      : static_cast<size_t>(static_cast<const char*>(nul) - k);
    std::memcpy(e, k, len);
    putBe24(e + L, n.child[i]);
    putBe24(e + L + 3, n.value[i]);
  }
  int r = writeRecord(s, num, buf);
  if (r < 0) throw Abort{r};
}

void nodPutEntry(Slot& s, int32_t num, int32_t from, int i, const Item& u) {
  uint8_t buf[kMaxNodeSize];
  nodReadBytes(s, num, buf, from);
  const int count = buf[0];
  if (count >= kMaxEntries || i < 0 || i > count) damaged(s, "node %d has no room at %d", num, i);
  const int L = s.keyLength;
  const size_t entry = static_cast<size_t>(L + 6);
  uint8_t* at = buf + 4 + static_cast<size_t>(i) * entry;
  std::memmove(at + entry, at, static_cast<size_t>(count - i) * entry);
  std::memset(at, 0, static_cast<size_t>(L));
  std::memcpy(at, u.key, strnlen(u.key, static_cast<size_t>(L)));
  putBe24(at + L, u.child);
  putBe24(at + L + 3, u.value);
  buf[0] = static_cast<uint8_t>(count + 1);
  int r = writeRecord(s, num, buf);
  if (r < 0) throw Abort{r};
}

void nodTakeEntry(Slot& s, int32_t num, int32_t from, int i) {
  uint8_t buf[kMaxNodeSize];
  nodReadBytes(s, num, buf, from);
  const int count = buf[0];
  if (count > kMaxEntries || i < 0 || i >= count) damaged(s, "node %d has no entry %d", num, i);
  const size_t entry = static_cast<size_t>(s.keyLength + 6);
  uint8_t* at = buf + 4 + static_cast<size_t>(i) * entry;
  std::memmove(at, at + entry, static_cast<size_t>(count - 1 - i) * entry);
  std::memset(buf + 4 + static_cast<size_t>(count - 1) * entry, 0, entry);
  buf[0] = static_cast<uint8_t>(count - 1);
  int r = writeRecord(s, num, buf);
  if (r < 0) throw Abort{r};
}

int32_t nodAvl(Slot& s) {
  int32_t num = avlRecord(s);
  if (num < 0) throw Abort{num};
  return num;
}

void nodFree(Slot& s, int32_t num) {
  int r = freeRecord(s, num);
  if (r == LIO_EVALUE) damaged(s, "node %d is freed twice", num);
  if (r < 0) throw Abort{r};
}

void pushPath(Slot& s, int32_t num, int32_t from) {
  if (s.depth >= kPathLevels) {
    damaged(s, "node %d leads deeper than %d levels (a child pointer loops back?)", from,
            kPathLevels);
  }
  s.path[s.depth++] = num;
}

namespace {

// The binary search of a node of `count` entries; compare(k) compares the
// key sought with entry k as strcmp does.
template <class Compare>
Probe searchEntries(int count, Compare compare) {
  if (count <= 0) return {0, -1, false};
  int left = 0;
  int right = count - 1;
  int k = 0;
  int c = 0;
  do {
    k = (left + right) / 2;
    c = compare(k);
    if (c <= 0) right = k - 1;
    if (c >= 0) left = k + 1;
  } while (right >= left);
  return {k, right, c == 0};
}

// Compares `key` (at most L characters) with the key of a node entry in
// its record bytes (L bytes, NUL-terminated when shorter), as strcmp
// compares the two texts.
int rawCompare(const char* key, const uint8_t* e, int L) {
  for (int j = 0; j < L; ++j) {
    const unsigned char a = static_cast<unsigned char>(key[j]);
    const unsigned char b = e[j];
    if (a != b) return a < b ? -1 : 1;
    if (a == 0) return 0;
  }
  return key[L] == 0 ? 0 : 1;
}

}  // namespace

Probe nodSearch(const Node& n, const char* key) {
  // strcmp compares as unsigned char.
  return searchEntries(n.count, [&](int k) { return std::strcmp(key, n.key(k)); });
}

Probe rawSearch(const Slot& s, const uint8_t* raw, const char* key) {
  return searchEntries(raw[0],
                       [&](int k) { return rawCompare(key, rawEntry(s, raw, k), s.keyLength); });
}

void itemGet(const Node& n, int i, Item& out) {
  std::memcpy(out.key, n.key(i), static_cast<size_t>(n.stride));
  out.child = n.child[i];
  out.value = n.value[i];
}

void itemPut(Node& n, int i, const Item& in) {
  char* k = n.key(i);
  int j = 0;
  for (; j < n.stride - 1 && in.key[j] != '\0'; ++j) k[j] = in.key[j];
  std::memset(k + j, 0, static_cast<size_t>(n.stride - j));
  n.child[i] = in.child;
  n.value[i] = in.value;
}

void nodShift(Node& n, int from, int to, int count) {
  if (count <= 0) return;
  std::memmove(n.key(to), n.key(from), static_cast<size_t>(count * n.stride));
  std::memmove(n.child + to, n.child + from, sizeof n.child[0] * count);
  std::memmove(n.value + to, n.value + from, sizeof n.value[0] * count);
}

void nodCopy(Node& dst, int to, const Node& src, int from, int count) {
  if (count <= 0) return;
  std::memcpy(dst.key(to), src.key(from), static_cast<size_t>(count * src.stride));
  std::memcpy(dst.child + to, src.child + from, sizeof dst.child[0] * count);
  std::memcpy(dst.value + to, src.value + from, sizeof dst.value[0] * count);
}

void takeKey(const Slot& s, const char* key, char* out) {
  int j = 0;
  if (key != nullptr) {
    for (; j < s.keyLength && key[j] != '\0'; ++j) out[j] = key[j];
  }
  out[j] = '\0';
}

void copyKey(char* out, const char* key) {
  const size_t n = strnlen(key, kLioMaxKey);
  std::memmove(out, key, n);
  out[n] = '\0';
}

}  // namespace lio

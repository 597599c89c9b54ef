// Internals of the lio library shared by its modules: the slot table, the
// page stack, the operation state, in-memory index nodes and the byte
// helpers that build every on-disk number. Nothing outside core/store/lio_*
// includes this header except the library's own tests.
//
// In-memory node: the entry count, the leftmost child and 20 entries of
// {key, child, value}. The key texts of one node live in one block of
// 20 * (L + 1) zero-filled bytes from nodAlloc; key i starts at i * (L + 1)
// and is NUL-terminated and zero-padded to L + 1 bytes.
#pragma once
#include <cstdint>
#include <string>

#include "core/store/lio.h"

namespace lio {

constexpr int kOrder = 10;       // a non-root node holds kOrder..2*kOrder entries
constexpr int kMaxEntries = 20;  // 2 * kOrder
constexpr int kPathLevels = 10;  // depth of the path stack, the deepest tree we follow
constexpr int kPagePlaces = 20;  // key blocks one operation may hold
constexpr int kMaxNodeSize = 20 * kLioMaxKey + 165;

// One open file.
struct Slot {
  bool open = false;
  int pg = -1;            // the pager's id of the file
  bool readOnly = false;  // opened by lioOpenRead
  bool flagSet = false;   // opened by lioOpenInspect with the in-use flag set
  int keyLength = 0;
  int kind = 0;
  int recordSize = 0;
  bool marked = false;  // the in-use flag was written since the last flush
  // Inside an update the header is written once, at its end (see
  // writeHeaderDue): `headerDue` when a flush or the marking is owed,
  // `flushed` the counts of the last flush in it (`wasFlushed`).
  bool headerDue = false;
  bool wasFlushed = false;
  int32_t flushed[4] = {};
  int32_t inUse = 0;
  int32_t keyCount = 0;
  int32_t freeHead = 0;
  int32_t root = 0;
  int32_t path[kPathLevels] = {};  // nodes visited by the last descent, root first
  int depth = 0;
  char curKey[kLioMaxKey + 1] = {};
  // The cursor: when set, the current key is entry pos[depth - 1] of node
  // path[depth - 1], and at each level above, pos is the child followed
  // (-1 the leftmost). lioNext and lioPrev step from it instead of
  // descending from the root again.
  bool cursor = false;
  uint64_t cursorVersion = 0;
  int pos[kPathLevels] = {};
  int32_t rawNum = 0;  // the node whose bytes `raw` holds (0: none)
  uint8_t raw[kMaxNodeSize] = {};
  std::string name;  // as given to lioOpen, for damage reports

  bool isIndex() const { return kind != kLioDataKind; }
};

// An entry detached from a node, with its own key buffer.
struct Item {
  char key[kLioMaxKey + 1] = {};
  int32_t child = 0;
  int32_t value = 0;
};

struct Node {
  int count = 0;
  int32_t left = 0;
  int32_t child[kMaxEntries] = {};
  int32_t value[kMaxEntries] = {};
  char* keys = nullptr;  // key block from nodAlloc, nullptr until first used
  int stride = 0;        // L + 1

  char* key(int i) { return keys + i * stride; }
  const char* key(int i) const { return keys + i * stride; }
};

// State of the index operation in progress.
struct OpState {
  char key[kLioMaxKey + 1] = {};  // the key being worked on
  int32_t value = 0;              // the caller's value
  int32_t result = 0;
  bool h = false;  // insert: the node grew; delete: it underflowed
  Item v;          // the entry promoted by a split
  Node root;       // the root of the file being worked on
  Node spare[2];   // split and underflow siblings, reused per operation
};

struct PageStack {
  char* place[kPagePlaces] = {};
  int placeSize[kPagePlaces] = {};
  // Blocks given back by nodRelease, handed out again by nodAlloc (cleared
  // as new ones are), so that an operation does not go to the allocator
  // for every node it reads.
  char* kept[kPagePlaces] = {};
  int keptSize[kPagePlaces] = {};
  int used = 0;  // places taken in this operation
};

// Everything the library keeps between and during operations; lioInit
// resets it.
// The counts of a slot as they were when an update began, put back when
// the update is abandoned or its commit fails.
struct SlotCounts {
  bool valid = false;
  bool marked = false;
  int32_t inUse = 0, keyCount = 0, freeHead = 0, root = 0;
};

// The update in progress (lioBegin .. lioEnd), which may be nested.
struct Unit {
  int depth = 0;
  bool doomed = false;  // abandoned inside: the outermost end commits nothing
  SlotCounts saved[kLioSlots];
};

struct State {
  Slot slots[kLioSlots];
  PageStack pages;
  OpState op;
  Unit unit;
  std::string damage;
  std::string writeError;  // strerror of the last failed commit
  // Bumped by every record or node write on any slot and by every update
  // put back: a cursor taken under another version may no longer describe
  // its tree (two slots may hold the same file).
  uint64_t version = 0;
};
State& state();

// Raised inside an index operation to stop it with a failure code; caught
// at the operation's public entry point.
struct Abort {
  int code;
};

// --- byte helpers -----------------------------------------------------------

inline uint32_t getLe16(const uint8_t* p) {
  return p[0] | (uint32_t{p[1]} << 8);
}
inline int32_t getLe32(const uint8_t* p) {
  return static_cast<int32_t>(p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) |
                              (uint32_t{p[3]} << 24));
}
inline int32_t getBe24(const uint8_t* p) {
  return static_cast<int32_t>((uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]);
}
inline void putLe16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void putLe32(uint8_t* p, int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void putBe24(uint8_t* p, int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  p[0] = static_cast<uint8_t>(v >> 16);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v);
}

// Header offsets.
constexpr int kHdrConstant = 20;
constexpr int kHdrKind = 21;
constexpr int kHdrKeyLength = 22;
constexpr int kHdrFreeHead = 23;
constexpr int kHdrRecordSize = 27;
constexpr int kHdrRoot = 29;
constexpr int kHdrKeyCount = 33;
constexpr int kHdrInUse = 37;
constexpr int kHdrInUseFlag = 41;

// The header fields a slot copies, and the first thing wrong with them
// ("" when they are possible).
struct HeaderFields {
  int kind, keyLength, recordSize;
  int32_t freeHead, inUse, keyCount, root;
};
HeaderFields parseHeader(const uint8_t* header);
std::string headerFault(const HeaderFields& h);

// --- records (lio_file.cpp) ---------------------------------------------------

// Byte offset of record `rec` (>= 1).
inline int64_t recordOffset(const Slot& s, int32_t rec) {
  return kLioHeaderSize + int64_t{rec - 1} * s.recordSize;
}
// Reads up to n bytes at `offset`; the count read (short at the end of the
// file) or -1 on an I/O error.
long readAt(const Slot& s, void* buf, long n, int64_t offset);
// The length of the file in bytes, -1 when unknown.
int64_t fileLength(const Slot& s);
// Writes one record, first setting the in-use flag on disk when this is the
// first write since the open or the last flush. 0, LIO_EREAD, LIO_EHEADER or
// LIO_EREADONLY.
int writeRecord(Slot& s, int32_t rec, const void* buf);
// lioAvl and lioFree on a slot; damage is reported, not raised.
int32_t avlRecord(Slot& s);
int freeRecord(Slot& s, int32_t rec);

// The open slot `slot`, or nullptr.
Slot* openSlot(int slot);
// The open index slot `slot`, or nullptr with *err set to LIO_EOPEN or
// LIO_EVALUE (a data file).
Slot* indexSlot(int slot, int32_t* err);

// --- damage reporter (lio_node.cpp) ---------------------------------------------

// Records "<file>: <text>" as the damage text and returns LIO_EDAMAGED.
int noteDamage(const std::string& file, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// The same, then stops the operation with LIO_EDAMAGED.
[[noreturn]] void damaged(const Slot& s, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// --- page stack and nodes (lio_node.cpp) --------------------------------------------

// A zero-filled block of `size` bytes recorded in the first free place of
// the page stack. Ends the program (ProgramExit{1}) after printing the
// reason when the heap or the page stack is exhausted.
char* nodAlloc(int size);
// Frees every block on the page stack and forgets the operation's nodes.
void nodRelease();
// Gives `n` an empty key block for the slot's key length (once per node).
void nodInit(const Slot& s, Node& n);
// Reads node `num` into `n`. `from` is the node that refers to it (0 for
// the header's root), named in the damage text. Raises damage for a node
// outside the file, a count above 20 or a count of 0.
void nodRead(Slot& s, int32_t num, Node& n, int32_t from);
// The record bytes of node `num`, with the same checks as nodRead: in
// place in the pager's cache when it has them so, else read into
// `scratch` (the record size). Valid until the next write.
const uint8_t* nodBytes(Slot& s, int32_t num, uint8_t* scratch, int32_t from);
// The record bytes of node `num` into `buf` (the record size), with the
// same checks as nodRead.
void nodReadBytes(Slot& s, int32_t num, uint8_t* buf, int32_t from);
// Writes `n` as node `num`: the in-use part, then zeros to the record size.
void nodWrite(Slot& s, int32_t num, const Node& n);
// Changes of one entry made in node `num`'s bytes, without decoding the
// node: `u` put in at position `i` (the node has fewer than 20 entries),
// or entry `i` taken out; the entries after it move, the bytes after the
// in-use part stay zero. The node is written back.
void nodPutEntry(Slot& s, int32_t num, int32_t from, int i, const Item& u);
void nodTakeEntry(Slot& s, int32_t num, int32_t from, int i);
// A new node number from the free chain or the end of the file.
int32_t nodAvl(Slot& s);
// Returns node `num` to the free chain.
void nodFree(Slot& s, int32_t num);
// Pushes node `num`, reached from node `from`, on the slot's path stack;
// a path deeper than 10 levels is damage.
void pushPath(Slot& s, int32_t num, int32_t from);

// Outcome of the binary search of one node.
struct Probe {
  int k;       // the entry compared last
  int right;   // the entry left of the key's place, -1 before entry 0
  bool found;  // entry k holds the key
};
Probe nodSearch(const Node& n, const char* key);
// The subtree to follow for a search that ended with `right`.
inline int32_t nodChild(const Node& n, int right) {
  return right < 0 ? n.left : n.child[right];
}

// The same on a node's record bytes (from nodBytes), without decoding it:
// entry i, the child left of entry i + 1 (i = -1: the leftmost), and the
// binary search, which compares as nodSearch does on the decoded node.
inline const uint8_t* rawEntry(const Slot& s, const uint8_t* raw, int i) {
  return raw + 4 + i * (s.keyLength + 6);
}
inline int32_t rawChild(const Slot& s, const uint8_t* raw, int i) {
  return i < 0 ? getBe24(raw + 1) : getBe24(rawEntry(s, raw, i) + s.keyLength);
}
inline int32_t rawValue(const Slot& s, const uint8_t* raw, int i) {
  return getBe24(rawEntry(s, raw, i) + s.keyLength + 3);
}
Probe rawSearch(const Slot& s, const uint8_t* raw, const char* key);

// Entry moves. Indexes stay within 0..19.
void itemGet(const Node& n, int i, Item& out);
void itemPut(Node& n, int i, const Item& in);
// Moves `count` entries of `n` from position `from` to `to` (may overlap).
void nodShift(Node& n, int from, int to, int count);
// Copies `count` entries of `src` from `from` into `dst` at `to`.
void nodCopy(Node& dst, int to, const Node& src, int from, int count);

// The first L characters of `key` (none when null) into `out`.
void takeKey(const Slot& s, const char* key, char* out);
// Copies a key of at most 20 characters and its NUL.
void copyKey(char* out, const char* key);

// Runs one index operation: failures raised inside become its result, and
// the page stack is emptied however it ends.
template <class F>
int32_t runOp(F&& body) {
  struct Release {
    ~Release() { nodRelease(); }
  } release;
  try {
    return body();
  } catch (const Abort& a) {
    return a.code;
  }
}

}  // namespace lio

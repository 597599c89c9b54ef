// lioCheck: a read-only structural check of one open lio file. It reads
// the file itself, record by record, so that it can go on past the first
// problem and report each one; it never writes and never uses the library's
// node memory.
#include "core/store/lio_check.h"

#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "core/store/lio_node.h"

using namespace lio;

namespace {

// One node as found on disk, without the checks of the tree operations.
struct RawNode {
  int count = 0;
  int32_t left = 0;
  // Only the first `count` keys are ever filled; each has room for 20 characters and a terminating
  // NUL.
  char key[kMaxEntries][kLioMaxKey + 1];  // each cut at its first NUL
  int32_t child[kMaxEntries] = {};
  int32_t value[kMaxEntries] = {};
};

// Whether key a sorts before key b (bytes compared as unsigned).
bool keyBefore(const char* a, const char* b) {
  // Strict, so two equal keys count as out of order and duplicates get reported.
  return std::strcmp(a, b) < 0;
}

// State of one check. The steps build on each other: length() sizes the two mark vectors,
// freeChain() fills freeRecord, subtree() consults those marks while adding its own, and counts()
// compares the totals.
struct Checker {
  const Slot& s;
  const std::function<void(const std::string&)>& report;
  int problems = 0;
  int64_t records = 0;           // whole records in the file
  std::vector<char> freeRecord;  // on the free chain
  std::vector<char> reached;     // reached from the root
  int32_t freeCount = 0;
  int32_t nodes = 0;
  int64_t keys = 0;
  // Depth of the first leaf met, with the root at depth 1; 0 until a leaf has been seen.
  int leafDepth = 0;
  // One buffer serves the whole recursion, because readNode copies what it needs into a RawNode
  // before any child is read.
  std::vector<uint8_t> nodeBuf;  // the record readNode works on

  Checker(const Slot& slot, const std::function<void(const std::string&)>& r)
      : s(slot), report(r) {}

  void problem(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    char text[320];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // Counted even when no report function was given, so the total stays right.
    ++problems;
    if (report) report(s.name + ": " + text);
  }

  bool readRecord(int32_t rec, std::vector<uint8_t>& buf) {
    buf.assign(static_cast<size_t>(s.recordSize), 0);
    return readAt(s, buf.data(), s.recordSize, recordOffset(s, rec)) == s.recordSize;
  }

  void header() {
    // These are the slot's own values; the counts on disk may lag behind them until lioFlush, so
    // they are not compared below.
    HeaderFields f{s.kind, s.keyLength, s.recordSize, s.freeHead, s.inUse, s.keyCount, s.root};
    std::string fault = headerFault(f);
    if (!fault.empty()) problem("header: %s", fault.c_str());
    uint8_t h[kLioHeaderSize];
    if (readAt(s, h, kLioHeaderSize, 0) != kLioHeaderSize) {
      problem("the header cannot be read in full");
      return;
    }
    HeaderFields d = parseHeader(h);
    if (h[kHdrConstant] != 10) problem("header byte 20 is %d, not 10", h[kHdrConstant]);
    // Key length is compared for index files only: in a data file header byte 22 is the low byte
    // of the record size.
    if (d.kind != s.kind || d.recordSize != s.recordSize ||
        (s.isIndex() && d.keyLength != s.keyLength)) {
      problem("the header on disk no longer matches the open file");
    }
    // Starts after the in-use flag at byte 41. The first non-zero byte is enough for one report.
    for (int i = 42; i < kLioHeaderSize; ++i) {
      if (h[i] != 0) {
        problem("header byte %d is %d, not 0", i, h[i]);
        break;
      }
    }
  }

  void length() {
    int64_t bytes = fileLength(s);
    if (bytes < kLioHeaderSize) {
      problem("the file is %lld bytes long, shorter than its header",
              static_cast<long long>(bytes));
      return;
    }
    // With 565-byte records, a file of 1900 bytes has 1772 after the header: 3 whole records and
    // 77 bytes over.
    records = (bytes - kLioHeaderSize) / s.recordSize;
    int64_t over = (bytes - kLioHeaderSize) % s.recordSize;
    if (over != 0) {
      problem("the file ends in %lld bytes that are not a whole record",
              static_cast<long long>(over));
    }
    // Records are numbered from 1, so index 0 goes unused. The extra element also keeps the vector
    // non-empty for a file without records, which lioCheck relies on.
    freeRecord.assign(static_cast<size_t>(records) + 1, 0);
    reached.assign(static_cast<size_t>(records) + 1, 0);
  }

  void freeChain() {
    std::vector<uint8_t> buf;
    int32_t rec = s.freeHead;
    int32_t before = 0;
    while (rec != 0) {
      // Must come before the marks are indexed with `rec`, which is taken from the file unchecked.
      if (rec < 0 || rec > records) {
        if (before == 0) {
          problem("free chain head %d lies beyond the end of the file (%lld records)", rec,
                  static_cast<long long>(records));
        } else {
          problem("free record %d links to record %d beyond the end of the file (%lld records)",
                  before, rec, static_cast<long long>(records));
        }
        return;
      }
      // Each pass marks a new record, so a looping chain ends here after at most `records` passes.
      if (freeRecord[static_cast<size_t>(rec)]) {
        problem("free chain loops back to record %d", rec);
        return;
      }
      freeRecord[static_cast<size_t>(rec)] = 1;
      ++freeCount;
      if (!readRecord(rec, buf)) {
        problem("free record %d cannot be read", rec);
        return;
      }
      // The first 4 bytes are the link to the next free record.
      for (size_t i = 4; i < buf.size(); ++i) {
        if (buf[i] != 0) {
          problem("free record %d is not zero-filled (byte %zu is %d)", rec, i, buf[i]);
          break;
        }
      }
      before = rec;
      rec = getLe32(buf.data());
    }
  }

  // Decodes node num; false (after reporting) when it cannot be used.
  bool readNode(int32_t num, RawNode& n, bool isRoot) {
    std::vector<uint8_t>& buf = nodeBuf;
    if (!readRecord(num, buf)) {
      problem("node %d cannot be read in full", num);
      return false;
    }
    const int L = s.keyLength;
    n.count = buf[0];
    n.left = getBe24(buf.data() + 1);
    // The root may hold as little as one entry; other nodes need at least kOrder.
    const int low = isRoot ? 1 : kOrder;
    if (n.count < low || n.count > kMaxEntries) {
      problem("node %d has %d entries (%d..20 allowed)", num, n.count, low);
      // A node that is merely underfull is still decoded. More than 20 entries would overrun
      // RawNode's arrays, and an empty node has no key to divide its children.
      if (n.count > kMaxEntries || n.count == 0) return false;
    }
    for (int i = 0; i < n.count; ++i) {
      // With L = 20 an entry takes 26 bytes: entry 2 starts at byte 56, its child at 76 and its
      // value at 79.
      const uint8_t* e = buf.data() + 4 + i * (L + 6);
      // A key of full length has no NUL on disk, so the scan also stops at L.
      int len = 0;
      while (len < L && e[len] != 0) ++len;
      std::memcpy(n.key[i], e, static_cast<size_t>(len));
      n.key[i][len] = '\0';
      n.child[i] = getBe24(e + L);
      n.value[i] = getBe24(e + L + 3);
    }
    for (size_t i = 4 + static_cast<size_t>(n.count) * (L + 6); i < buf.size(); ++i) {
      if (buf[i] != 0) {
        problem("node %d: byte %zu after its %d entries is not zero", num, i, n.count);
        break;
      }
    }
    return true;
  }

  // Checks the subtree at node num, at depth d (root = 1), whose keys must
  // lie strictly between *low and *high (null: no bound).
  void subtree(int32_t num, int d, int32_t from, const char* low, const char* high) {
    if (num <= 0 || num > records) {
      if (from == 0) {
        problem("root node %d lies beyond the end of the file (%lld records)", num,
                static_cast<long long>(records));
      } else {
        problem("node %d refers to node %d beyond the end of the file (%lld records)", from, num,
                static_cast<long long>(records));
      }
      return;
    }
    // Bounds the recursion on a damaged tree.
    if (d > kPathLevels) {
      problem("node %d lies deeper than %d levels", num, kPathLevels);
      return;
    }
    // Stops cycles and keeps a shared subtree from being counted twice.
    if (reached[static_cast<size_t>(num)]) {
      problem("node %d is reached twice (from node %d)", num, from);
      return;
    }
    reached[static_cast<size_t>(num)] = 1;
    ++nodes;
    if (freeRecord[static_cast<size_t>(num)]) problem("node %d is also on the free chain", num);
    // Local to each level, since the bounds handed to the children point into its keys.
    RawNode n;
    if (!readNode(num, n, d == 1)) return;
    keys += n.count;
    for (int i = 0; i < n.count; ++i) {
      const char* k = n.key[i];
      if (n.value[i] == 0) problem("node %d: entry %d (\"%s\") has value 0", num, i, k);
      if (i > 0 && !keyBefore(n.key[i - 1], k)) {
        problem("node %d: key %d \"%s\" is not above key %d \"%s\"", num, i, k, i - 1,
                n.key[i - 1]);
      }
      if ((low != nullptr && !keyBefore(low, k)) || (high != nullptr && !keyBefore(k, high))) {
        problem("node %d: key %d \"%s\" lies outside the range its parent gives", num, i, k);
      }
    }
    bool leaf = n.left == 0;
    for (int i = 0; i < n.count; ++i) {
      // The leftmost child decides leaf or branch, and every entry must agree; a mixed node's
      // children are not followed.
      if ((n.child[i] == 0) != leaf) {
        problem("node %d mixes leaf and branch entries", num);
        return;
      }
    }
    if (leaf) {
      if (leafDepth == 0) leafDepth = d;
      if (d != leafDepth) {
        problem("node %d is a leaf at depth %d, other leaves are at depth %d", num, d, leafDepth);
      }
      return;
    }
    // With keys "D" and "M", the leftmost child gets low to "D", entry 0's child "D" to "M", and
    // entry 1's child "M" to high.
    subtree(n.left, d + 1, num, low, n.count > 0 ? n.key[0] : high);
    for (int i = 0; i < n.count; ++i) {
      subtree(n.child[i], d + 1, num, n.key[i], i + 1 < n.count ? n.key[i + 1] : high);
    }
  }

  void counts() {
    if (s.isIndex()) {
      if (keys != s.keyCount) {
        problem("the header counts %d keys, the tree holds %lld", s.keyCount,
                static_cast<long long>(keys));
      }
      if (nodes != s.inUse) {
        problem("%d records are in use, the tree has %d nodes", s.inUse, nodes);
      }
      // Every record must be a node or free: 5 nodes and 2 free records need a file of 7. A walk
      // that stopped early at damage shows up here too.
      if (int64_t{nodes} + freeCount != records) {
        problem("the file has %lld records: %d nodes and %d free records",
                static_cast<long long>(records), nodes, freeCount);
      }
    } else if (int64_t{s.inUse} + freeCount != records) {
      problem("the file has %lld records: %d in use and %d free", static_cast<long long>(records),
              s.inUse, freeCount);
    }
  }
};

}  // namespace

// Returns the number of problems found, 0 for none, or the negative LIO_EOPEN.
int lioCheck(int slot, const std::function<void(const std::string&)>& report) {
  const Slot* s = openSlot(slot);
  if (s == nullptr) return LIO_EOPEN;
  Checker c(*s, report);
  c.header();
  c.length();
  // Still empty when length() found the file shorter than its header, so there are no records to
  // walk.
  if (c.freeRecord.empty()) return c.problems;
  c.freeChain();
  if (s->isIndex() && s->root != 0) c.subtree(s->root, 1, 0, nullptr, nullptr);
  c.counts();
  return c.problems;
}

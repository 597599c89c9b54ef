// lioInsert: insertion into the order-10 B-tree of an index file. The
// descent is recursive, one node per level; a full node on the way back up
// splits into two nodes of 10 entries and passes its middle entry up, and a
// split root grows the tree by one level.
#include <cstring>

#include "core/store/lio_node.h"

using namespace lio;

namespace {

// Puts entry u into node a after entry r (r = -1: before entry 0). When a
// is full it is split: a keeps the 10 lowest of the 21 entries, a new node
// takes the 10 highest, and the middle one becomes op.v, with the new node
// as its child, for the level above. op.h stays set only after a split.
void place(Slot& s, Node& a, int r, const Item& u) {
  OpState& op = state().op;
  if (a.count < kMaxEntries) {
    nodShift(a, r + 1, r + 2, a.count - (r + 1));
    itemPut(a, r + 1, u);
    ++a.count;
    op.h = false;
    return;
  }
  const int32_t numB = nodAvl(s);
  Node& b = op.spare[0];
  nodInit(s, b);
  if (r < kOrder) {
    if (r == kOrder - 1) {
      op.v = u;  // u itself is the middle entry
    } else {
      itemGet(a, kOrder - 1, op.v);
      nodShift(a, r + 1, r + 2, kOrder - 2 - r);
      itemPut(a, r + 1, u);
    }
    nodCopy(b, 0, a, kOrder, kOrder);
  } else {
    const int rp = r - kOrder;
    itemGet(a, kOrder, op.v);
    nodCopy(b, 0, a, kOrder + 1, rp);
    itemPut(b, rp, u);
    nodCopy(b, rp + 1, a, rp + kOrder + 1, kOrder - 1 - rp);
  }
  a.count = kOrder;
  b.count = kOrder;
  b.left = op.v.child;
  op.v.child = numB;
  nodWrite(s, numB, b);
}

// Inserts op.key below node numA, reached from node `from` (numA = 0: below
// a leaf, where the new entry is made). On return op.h says that op.v must
// be placed in the level above. A node is searched in its record bytes and
// decoded only when an entry is placed in it, which most inserts do in the
// leaf alone; nothing below a node writes that node, so the bytes searched
// are still the node's when it is decoded.
void insertAt(Slot& s, int32_t numA, int32_t from) {
  OpState& op = state().op;
  if (numA == 0) {
    if (s.keyCount == INT32_MAX) damaged(s, "key count %d cannot grow", s.keyCount);
    copyKey(s.curKey, op.key);
    copyKey(op.v.key, op.key);
    op.v.child = 0;
    op.v.value = op.value;
    op.h = true;
    ++s.keyCount;
    op.result = op.value;
    return;
  }
  uint8_t scratch[kMaxNodeSize];
  const uint8_t* raw = nodBytes(s, numA, scratch, from);
  const Probe p = rawSearch(s, raw, op.key);
  if (p.found) {
    // The key is present: its stored value stays and nothing is written.
    op.result = rawValue(s, raw, p.k);
    copyKey(s.curKey, op.key);
    op.h = false;
    return;
  }
  const int32_t q = rawChild(s, raw, p.right);
  const int count = raw[0];
  if (q != 0) pushPath(s, q, numA);
  insertAt(s, q, numA);
  if (op.h && count < kMaxEntries) {
    // Room for the entry: placed in the node's bytes.
    nodPutEntry(s, numA, from, p.right + 1, op.v);
    op.h = false;
  } else if (op.h) {
    Node a;
    nodRead(s, numA, a, from);
    const Item u = op.v;
    place(s, a, p.right, u);
    nodWrite(s, numA, a);
  }
}

}  // namespace

// Inserts `key` with `value` (1..16,777,215). Returns the value now stored
// under the key: `value`, or the stored one when the key was present (then
// nothing changes). The key becomes the slot's current key.
int32_t lioInsert(int slot, const char* key, int32_t value) {
  int32_t err = 0;
  Slot* s = indexSlot(slot, &err);
  if (s == nullptr) return err;
  if (value < 1 || value > kLioMaxValue) return LIO_EVALUE;
  return runOp([&]() -> int32_t {
    OpState& op = state().op;
    takeKey(*s, key, op.key);
    op.value = value;
    op.result = 0;
    op.h = false;
    s->cursor = false;
    s->depth = 0;
    s->curKey[0] = '\0';
    s->path[s->depth++] = s->root;
    insertAt(*s, s->root, 0);
    if (op.h) {
      // The root split (or the index was empty): a new root above it.
      const int32_t num = nodAvl(*s);
      Node& top = op.spare[0];
      nodInit(*s, top);
      top.count = 1;
      top.left = s->root;
      itemPut(top, 0, op.v);
      nodWrite(*s, num, top);
      s->root = num;
    }
    return op.result;
  });
}

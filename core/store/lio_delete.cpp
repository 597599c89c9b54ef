// lioDelete: deletion from the order-10 B-tree of an index file. A key in
// a branch node is replaced by the largest key of its left subtree; a node
// left with 9 entries borrows from a sibling or merges with it (the right
// sibling when there is one, else the left), and a root left empty gives
// way to its only child.
#include "core/store/lio_node.h"

using namespace lio;

namespace {

// Node a (number numA), child of the in-memory node c (number numC) after
// entry si (si = -1: c's leftmost child), fell to 9 entries. Refills it from
// a sibling or merges the two; op.h says whether c fell below 10 entries in
// turn. The caller writes c.
void underflow(Slot& s, Node& c, int32_t numC, int32_t numA, int si) {
  OpState& op = state().op;
  Node& a = op.spare[0];
  Node& b = op.spare[1];
  nodRead(s, numA, a, numC);
  if (si + 1 < c.count) {
    // b is the right sibling, after c's entry si.
    ++si;
    const int32_t numB = c.child[si];
    nodRead(s, numB, b, numC);
    const int mb = b.count;
    const int k = (mb - 9) / 2;
    Item sep;
    itemGet(c, si, sep);
    sep.child = b.left;
    itemPut(a, 9, sep);
    if (k > 0) {
      // Borrow: the separator and k - 1 entries of b move into a, b's entry
      // k - 1 becomes the separator.
      nodCopy(a, 10, b, 0, k - 1);
      Item up;
      itemGet(b, k - 1, up);
      b.left = up.child;
      up.child = numB;
      itemPut(c, si, up);
      nodShift(b, k, 0, mb - k);
      b.count = mb - k;
      a.count = 9 + k;
      op.h = false;
      nodWrite(s, numB, b);
    } else {
      // Merge: a takes the separator and all 10 entries of b.
      nodCopy(a, 10, b, 0, 10);
      nodShift(c, si + 1, si, c.count - si - 1);
      a.count = 20;
      --c.count;
      nodFree(s, numB);
      op.h = c.count < kOrder;
    }
    nodWrite(s, numA, a);
  } else {
    // a is c's last child; b is the left sibling.
    const int32_t numB = si == 0 ? c.left : c.child[si - 1];
    nodRead(s, numB, b, numC);
    int mb = b.count + 1;
    const int k = (mb - 10) / 2;
    if (k > 0) {
      // Borrow: the separator and the last k - 1 entries of b move to the
      // front of a, b's entry before them becomes the separator.
      nodShift(a, 0, k, 9);
      Item sep;
      itemGet(c, si, sep);
      sep.child = a.left;
      itemPut(a, k - 1, sep);
      mb -= k;
      nodCopy(a, 0, b, mb, k - 1);
      Item up;
      itemGet(b, mb - 1, up);
      a.left = up.child;
      up.child = numA;
      itemPut(c, si, up);
      b.count = mb - 1;
      a.count = 9 + k;
      op.h = false;
      nodWrite(s, numA, a);
    } else {
      // Merge into b: the separator and a's 9 entries follow b's 10.
      Item sep;
      itemGet(c, si, sep);
      sep.child = a.left;
      itemPut(b, mb - 1, sep);
      nodCopy(b, mb, a, 0, 9);
      b.count = 20;
      --c.count;
      nodFree(s, numA);
      op.h = c.count < kOrder;
    }
    nodWrite(s, numB, b);
  }
}

// Moves the largest entry of the subtree at node numP (level `level`,
// reached from node `from`) into entry k of node a, keeping a's child
// pointer there. op.h says whether node numP fell below 10 entries.
void replace(Slot& s, int32_t numP, Node& a, int k, int level, int32_t from) {
  OpState& op = state().op;
  if (level > kPathLevels) {
    damaged(s, "node %d leads deeper than %d levels (a child pointer loops back?)", from,
            kPathLevels);
  }
  Node p;
  nodRead(s, numP, p, from);
  const int32_t q = p.child[p.count - 1];
  if (q != 0) {
    replace(s, q, a, k, level + 1, numP);
    if (op.h) {
      underflow(s, p, numP, q, p.count - 1);
      nodWrite(s, numP, p);
    }
  } else {
    --p.count;
    Item last;
    itemGet(p, p.count, last);
    last.child = a.child[k];
    itemPut(a, k, last);
    op.h = p.count < kOrder;
    nodWrite(s, numP, p);
  }
}

// Deletes op.key from the subtree of node numA, reached from node `from`,
// at `level` (root = 1). op.h says whether the node fell below 10 entries.
// The node is searched in its record bytes and decoded into `a` only when
// it changes (nothing below it writes it, so the bytes are still its own):
// a delete that leaves the nodes above the leaf full decodes them not at all.
void deleteAt(Slot& s, int32_t numA, int32_t from, int level, Node& a) {
  OpState& op = state().op;
  uint8_t scratch[kMaxNodeSize];
  const uint8_t* raw = nodBytes(s, numA, scratch, from);
  const Probe p = rawSearch(s, raw, op.key);
  const int32_t q = rawChild(s, raw, p.right);
  if (p.found && q == 0 && raw[0] > kOrder) {
    // A leaf that keeps 10 entries or more: the entry is taken out of its
    // bytes, and nothing above it changes.
    op.result = rawValue(s, raw, p.k);
    --s.keyCount;
    nodTakeEntry(s, numA, from, p.k);
    op.h = false;
  } else if (p.found) {
    nodRead(s, numA, a, from);
    op.result = a.value[p.k];
    --s.keyCount;
    if (q == 0) {
      nodShift(a, p.k + 1, p.k, a.count - p.k - 1);
      --a.count;
      op.h = a.count < kOrder;
    } else {
      replace(s, q, a, p.k, level + 1, numA);
      if (op.h) underflow(s, a, numA, q, p.right);
    }
    nodWrite(s, numA, a);
  } else if (q != 0) {
    if (level >= kPathLevels) {
      damaged(s, "node %d leads deeper than %d levels (a child pointer loops back?)", numA,
              kPathLevels);
    }
    Node b;
    deleteAt(s, q, numA, level + 1, b);
    if (op.h) {
      nodRead(s, numA, a, from);
      underflow(s, a, numA, q, p.right);
      nodWrite(s, numA, a);
    }
  } else {
    op.h = false;  // absent
  }
}

}  // namespace

// Deletes `key`. Returns its value, 0 when it is absent. The slot's current
// key stays as it was.
int32_t lioDelete(int slot, const char* key) {
  int32_t err = 0;
  Slot* s = indexSlot(slot, &err);
  if (s == nullptr) return err;
  return runOp([&]() -> int32_t {
    OpState& op = state().op;
    takeKey(*s, key, op.key);
    op.result = 0;
    op.h = false;
    if (s->root == 0) return 0;
    Node& root = op.root;
    deleteAt(*s, s->root, 0, 1, root);
    // With op.h set deleteAt has already written the root as it now is; a
    // root with no entries left is replaced by its only child.
    if (op.h && root.count == 0) {
      const int32_t old = s->root;
      s->root = root.left;
      nodFree(*s, old);
    }
    return op.result;
  });
}

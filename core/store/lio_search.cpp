// Lookups in an index file, none of which writes anything: lioSearch,
// lioLocate (the smallest key not below a given key), lioNext and lioPrev
// (neighbours of the slot's current key, found through a probe key one code
// above or below it), lioFirst and lioLast.
#include <cstring>

#include "core/store/lio_node.h"

using namespace lio;

namespace {

// The nodes read by one descent, one per path-stack level.
struct PathNodes {
  Node node[kPathLevels];
};

// Descends from the root toward `key`, filling the slot's path stack (root
// first) and `nodes`. Returns the key's value, 0 when absent. The current
// key becomes `key`.
int32_t descend(Slot& s, const char* key, PathNodes& nodes) {
  s.depth = 0;
  s.path[s.depth++] = s.root;
  int32_t num = s.root;
  int32_t from = 0;
  int32_t result = 0;
  while (num != 0) {
    Node& n = nodes.node[s.depth - 1];
    nodRead(s, num, n, from);
    const Probe p = nodSearch(n, key);
    if (p.found) {
      result = n.value[p.k];
      break;
    }
    const int32_t q = nodChild(n, p.right);
    if (q == 0) break;
    pushPath(s, q, num);
    from = num;
    num = q;
  }
  copyKey(s.curKey, key);
  return result;
}

// Makes entry i of n the answer: current key, out buffer, value.
int32_t answer(Slot& s, const Node& n, int i, char* out) {
  copyKey(s.curKey, n.key(i));
  if (out != nullptr) copyKey(out, s.curKey);
  return n.value[i];
}

int32_t empty(char* out) {
  if (out != nullptr) out[0] = '\0';
  return 0;
}

// The smallest key not below `key` (already cut to L), else the last key.
int32_t locate(Slot& s, const char* key, char* out) {
  PathNodes nodes;
  descend(s, key, nodes);
  if (s.root == 0) return empty(out);
  const int deepest = s.depth - 1;
  // Going up from the deepest node, the first node with an entry not below
  // the key holds the answer; levels passed over leave the path stack.
  for (int level = deepest; level >= 0; --level) {
    const Node& n = nodes.node[level];
    for (int i = 0; i < n.count; ++i) {
      if (std::strcmp(n.key(i), key) >= 0) return answer(s, n, i, out);
    }
    s.depth = level;
  }
  const Node& d = nodes.node[deepest];
  return answer(s, d, d.count - 1, out);
}

// The largest key not above `probe`, else the first key.
int32_t locateBack(Slot& s, const char* probe, char* out) {
  PathNodes nodes;
  descend(s, probe, nodes);
  if (s.root == 0) return empty(out);
  const int deepest = s.depth - 1;
  for (int level = deepest; level >= 0; --level) {
    const Node& n = nodes.node[level];
    for (int i = n.count - 1; i >= 0; --i) {
      if (std::strcmp(n.key(i), probe) <= 0) return answer(s, n, i, out);
    }
    s.depth = level;
  }
  return answer(s, nodes.node[deepest], 0, out);
}

// The probe for lioNext (+1) and lioPrev (-1): the current key with the
// code of its last character moved by `step`.
void probeKey(const Slot& s, int step, char* probe) {
  copyKey(probe, s.curKey);
  const size_t len = std::strlen(probe);
  probe[len - 1] = static_cast<char>(static_cast<unsigned char>(probe[len - 1]) + step);
}

// The first (smallest) or last key, reached along leftmost children or
// along the last entry's child.
int32_t edge(Slot& s, bool first, char* out) {
  s.depth = 0;
  s.curKey[0] = '\0';
  if (s.root == 0) return empty(out);
  s.path[s.depth++] = s.root;
  Node n;
  int32_t num = s.root;
  int32_t from = 0;
  for (;;) {
    nodRead(s, num, n, from);
    const int32_t q = first ? n.left : n.child[n.count - 1];
    if (q == 0) break;
    pushPath(s, q, num);
    from = num;
    num = q;
  }
  return answer(s, n, first ? 0 : n.count - 1, out);
}

}  // namespace

// The value of `key`, 0 when absent; the key becomes the current key.
int32_t lioSearch(int slot, const char* key) {
  int32_t err = 0;
  Slot* s = indexSlot(slot, &err);
  if (s == nullptr) return err;
  return runOp([&]() -> int32_t {
    char k[kLioMaxKey + 1];
    takeKey(*s, key, k);
    PathNodes nodes;
    return descend(*s, k, nodes);
  });
}

// The value of the smallest key not below `key` (the last key when `key`
// is above them all), copied to `out` and made the current key. 0 and an
// empty `out` on an empty index.
int32_t lioLocate(int slot, const char* key, char* out) {
  int32_t err = 0;
  Slot* s = indexSlot(slot, &err);
  if (s == nullptr) return err;
  return runOp([&]() -> int32_t {
    char k[kLioMaxKey + 1];
    takeKey(*s, key, k);
    return locate(*s, k, out);
  });
}

// The key after the current key (the last key again at the end).
int32_t lioNext(int slot, char* out) {
  int32_t err = 0;
  Slot* s = indexSlot(slot, &err);
  if (s == nullptr) return err;
  return runOp([&]() -> int32_t {
    if (s->curKey[0] == '\0') return edge(*s, true, out);
    char probe[kLioMaxKey + 1];
    probeKey(*s, +1, probe);
    return locate(*s, probe, out);
  });
}

// The key before the current key (the first key again at the start).
int32_t lioPrev(int slot, char* out) {
  int32_t err = 0;
  Slot* s = indexSlot(slot, &err);
  if (s == nullptr) return err;
  return runOp([&]() -> int32_t {
    if (s->curKey[0] == '\0') return edge(*s, false, out);
    char probe[kLioMaxKey + 1];
    probeKey(*s, -1, probe);
    return locateBack(*s, probe, out);
  });
}

// The smallest key, copied to `out` and made the current key.
int32_t lioFirst(int slot, char* out) {
  int32_t err = 0;
  Slot* s = indexSlot(slot, &err);
  if (s == nullptr) return err;
  return runOp([&]() -> int32_t { return edge(*s, true, out); });
}

// The largest key, copied to `out` and made the current key.
int32_t lioLast(int slot, char* out) {
  int32_t err = 0;
  Slot* s = indexSlot(slot, &err);
  if (s == nullptr) return err;
  return runOp([&]() -> int32_t { return edge(*s, false, out); });
}

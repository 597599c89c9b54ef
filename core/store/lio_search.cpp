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

// --- the cursor ----------------------------------------------------------------

// Sets the cursor on entry `entry` of the node at level `level` of the
// path stack; the levels above keep the children the descent followed.
void setCursor(Slot& s, int level, int entry) {
  s.depth = level + 1;
  s.pos[level] = entry;
  s.cursor = true;
  s.cursorVersion = state().version;
  s.rawNum = 0;
}

bool cursorUsable(const Slot& s) {
  return s.cursor && s.cursorVersion == state().version && s.depth > 0;
}

// The bytes of the node the cursor stands on.
const uint8_t* cursorNode(Slot& s) {
  const int32_t num = s.path[s.depth - 1];
  if (s.rawNum != num) {
    s.rawNum = 0;
    nodReadBytes(s, num, s.raw, s.depth > 1 ? s.path[s.depth - 2] : 0);
    s.rawNum = num;
  }
  return s.raw;
}

// Goes down from the cursor's node into child `c` of it and on along the
// leftmost children (first) or the last entries' children to a leaf, where
// the cursor takes the first or the last entry.
void cursorDown(Slot& s, int32_t c, bool first) {
  s.pos[s.depth - 1] = c;
  int32_t num = rawChild(s, s.raw, c);
  int32_t from = s.path[s.depth - 1];
  for (;;) {
    s.rawNum = 0;
    pushPath(s, num, from);
    nodReadBytes(s, num, s.raw, from);
    s.rawNum = num;
    const int last = s.raw[0] - 1;
    const int32_t q = rawChild(s, s.raw, first ? -1 : last);
    if (q == 0) {
      s.pos[s.depth - 1] = first ? 0 : last;
      return;
    }
    s.pos[s.depth - 1] = first ? -1 : last;
    from = num;
    num = q;
  }
}

// Goes up to the nearest level above whose entry `pos + 1` (forward) or
// `pos` (back) exists and sets the cursor there. False at the end of the
// index, with the cursor unmoved.
bool cursorUp(Slot& s, bool forward) {
  uint8_t buf[kMaxNodeSize];
  for (int level = s.depth - 2; level >= 0; --level) {
    const int32_t num = s.path[level];
    nodReadBytes(s, num, buf, level > 0 ? s.path[level - 1] : 0);
    const int entry = forward ? s.pos[level] + 1 : s.pos[level];
    if (entry >= 0 && entry < buf[0]) {
      s.depth = level + 1;
      s.pos[level] = entry;
      std::memcpy(s.raw, buf, static_cast<size_t>(s.recordSize));
      s.rawNum = num;
      return true;
    }
  }
  return false;
}

// Moves the cursor to the key after (or before) the one it stands on, in
// the order of the tree. False at the end (the start) of the index.
bool cursorStep(Slot& s, bool forward) {
  const uint8_t* raw = cursorNode(s);
  const int e = s.pos[s.depth - 1];
  const int c = forward ? e : e - 1;  // the subtree next to the entry
  if (rawChild(s, raw, c) != 0) {
    cursorDown(s, c, forward);
    return true;
  }
  const int next = forward ? e + 1 : e - 1;
  if (next >= 0 && next < raw[0]) {
    s.pos[s.depth - 1] = next;
    return true;
  }
  return cursorUp(s, forward);
}

// The key the cursor stands on into `key`; its value.
int32_t cursorKey(Slot& s, char* key) {
  const uint8_t* e = rawEntry(s, cursorNode(s), s.pos[s.depth - 1]);
  int j = 0;
  for (; j < s.keyLength && e[j] != 0; ++j) key[j] = static_cast<char>(e[j]);
  key[j] = '\0';
  return getBe24(e + s.keyLength + 3);
}

// lioNext's step within the leaf the cursor stands on: the entry after the
// current key, when the leaf has one and it is the answer, that is, when it
// does not begin with the current key (the probe, the current key one code
// higher, passes over such keys). Its key goes to the current key and
// `out`, its value to `value`. False where the general step is needed.
bool leafNext(Slot& s, char* out, int32_t* value) {
  const int level = s.depth - 1;
  if (s.rawNum == 0 || s.rawNum != s.path[level]) return false;
  const uint8_t* raw = s.raw;
  const int e = s.pos[level];
  if (e < 0 || e + 1 >= raw[0] || rawChild(s, raw, e) != 0) return false;
  // A last code of 255 makes a probe that wraps round (see lioNext).
  const size_t curLen = std::strlen(s.curKey);
  if (curLen == 0 || static_cast<unsigned char>(s.curKey[curLen - 1]) == 255) return false;
  const uint8_t* next = rawEntry(s, raw, e + 1);
  const int len = s.keyLength;
  int j = 0;
  bool extends = true;  // so far the next key begins with the current one
  for (; j < len && next[j] != 0; ++j) {
    if (s.curKey[j] == '\0') break;
    extends = extends && static_cast<char>(next[j]) == s.curKey[j];
  }
  if (extends && s.curKey[j] == '\0') return false;
  for (j = 0; j < len && next[j] != 0; ++j) out[j] = s.curKey[j] = static_cast<char>(next[j]);
  out[j] = s.curKey[j] = '\0';
  s.pos[level] = e + 1;
  *value = getBe24(next + len + 3);
  return true;
}

// lioNext (forward) or lioPrev from the cursor: the first key at or after
// (at or before) `probe` in that direction, else the last (first) key.
int32_t cursorSeek(Slot& s, const char* probe, bool forward, char* out) {
  char key[kLioMaxKey + 1];
  int32_t value = 0;
  s.cursor = false;  // until it stands on the answer (damage may stop it)
  for (;;) {
    if (!cursorStep(s, forward)) {
      value = cursorKey(s, key);  // the end: the key it stands on
      break;
    }
    value = cursorKey(s, key);
    const int c = std::strcmp(key, probe);
    if (forward ? c >= 0 : c <= 0) break;
  }
  s.cursor = true;
  copyKey(s.curKey, key);
  if (out != nullptr) copyKey(out, key);
  return value;
}

// Descends from the root toward `key`, filling the slot's path stack (root
// first) and `nodes`. Returns the key's value, 0 when absent. The current
// key becomes `key`.
int32_t descend(Slot& s, const char* key, PathNodes& nodes) {
  s.cursor = false;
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
      setCursor(s, s.depth - 1, p.k);
      break;
    }
    s.pos[s.depth - 1] = p.right;
    const int32_t q = nodChild(n, p.right);
    if (q == 0) break;
    pushPath(s, q, num);
    from = num;
    num = q;
  }
  copyKey(s.curKey, key);
  return result;
}

// lioSearch's descent: the same path, binary search and result as
// descend, on the nodes' record bytes where the pager keeps them, so that
// a lookup neither copies nor decodes a node.
int32_t searchBytes(Slot& s, const char* key) {
  s.cursor = false;
  s.depth = 0;
  s.path[s.depth++] = s.root;
  int32_t num = s.root;
  int32_t from = 0;
  int32_t result = 0;
  uint8_t scratch[kMaxNodeSize];
  while (num != 0) {
    const uint8_t* n = nodBytes(s, num, scratch, from);
    const Probe p = rawSearch(s, n, key);
    if (p.found) {
      result = rawValue(s, n, p.k);
      setCursor(s, s.depth - 1, p.k);
      break;
    }
    s.pos[s.depth - 1] = p.right;
    const int32_t q = rawChild(s, n, p.right);
    if (q == 0) break;
    pushPath(s, q, num);
    from = num;
    num = q;
  }
  copyKey(s.curKey, key);
  return result;
}

// Makes entry i of n, at path level `level`, the answer: current key, out
// buffer, value, and the cursor.
int32_t answer(Slot& s, int level, const Node& n, int i, char* out) {
  setCursor(s, level, i);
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
      if (std::strcmp(n.key(i), key) >= 0) return answer(s, level, n, i, out);
    }
    s.depth = level;
  }
  const Node& d = nodes.node[deepest];
  return answer(s, deepest, d, d.count - 1, out);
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
      if (std::strcmp(n.key(i), probe) <= 0) return answer(s, level, n, i, out);
    }
    s.depth = level;
  }
  return answer(s, deepest, nodes.node[deepest], 0, out);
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
  s.cursor = false;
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
    s.pos[s.depth - 1] = first ? -1 : n.count - 1;
    pushPath(s, q, num);
    from = num;
    num = q;
  }
  return answer(s, s.depth - 1, n, first ? 0 : n.count - 1, out);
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
    return searchBytes(*s, k);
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
    char buf[kLioMaxKey + 1];
    int32_t value = 0;
    if (cursorUsable(*s) && leafNext(*s, out != nullptr ? out : buf, &value)) return value;
    char probe[kLioMaxKey + 1];
    probeKey(*s, +1, probe);
    // While the tree is as the last call left it, the answer is found by
    // stepping from the current key (a probe that wrapped round to below
    // the current key needs the descent).
    if (cursorUsable(*s) && std::strcmp(probe, s->curKey) > 0) {
      return cursorSeek(*s, probe, true, out);
    }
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
    if (cursorUsable(*s) && std::strcmp(probe, s->curKey) < 0) {
      return cursorSeek(*s, probe, false, out);
    }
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

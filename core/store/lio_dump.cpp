// lioDump: the tree of an index file as text, one line per node in
// depth-first order, for debugging.
#include <string>
#include <vector>

#include "core/console/printable.h"
#include "core/store/lio_node.h"

using namespace lio;

namespace {

struct Dumper {
  Slot& s;
  FILE* out;
  std::vector<bool> seen;   // nodes printed, so that a looping tree ends
  Node level[kPathLevels];  // one node per depth, reused

  // Prints node num at depth d (root = 1), then its subtrees. Its keys
  // must ascend and lie strictly between *low and *high (null: no bound).
  void node(int32_t num, int d, int32_t from, const std::string* low = nullptr,
            const std::string* high = nullptr) {
    if (d > kPathLevels) {
      damaged(s, "node %d leads deeper than %d levels (a child pointer loops back?)", from,
              kPathLevels);
    }
    if (num > 0 && static_cast<size_t>(num) < seen.size()) {
      if (seen[static_cast<size_t>(num)]) damaged(s, "node %d is reached twice", num);
      seen[static_cast<size_t>(num)] = true;
    }
    Node& n = level[d - 1];
    nodRead(s, num, n, from);
    std::fprintf(out, "%*s%d -> ", 3 * d, "", n.count);
    for (int i = 0; i < n.count; ++i) std::fprintf(out, "%s ", Printable(n.key(i)).c_str());
    std::fputc('\n', out);
    std::vector<std::string> keys;
    for (int i = 0; i < n.count; ++i) {
      keys.emplace_back(n.key(i));
      if ((i > 0 && !(keys[i - 1] < keys[i])) || (low != nullptr && !(*low < keys[i])) ||
          (high != nullptr && !(keys[i] < *high))) {
        damaged(s, "node %d: key %d \"%s\" is out of order", num, i, keys[i].c_str());
      }
    }
    // Deeper calls use the nodes of deeper levels, so n stays as read.
    if (n.left != 0) node(n.left, d + 1, num, low, keys.empty() ? high : &keys[0]);
    for (int i = 0; i < n.count; ++i) {
      if (n.child[i] != 0)
        node(n.child[i], d + 1, num, &keys[i], i + 1 < n.count ? &keys[i + 1] : high);
    }
  }
};

}  // namespace

// Prints the tree of `slot` to `out`: per node, three blanks per level
// (three for the root), "%d -> " with the entry count and "%s " per key,
// then the leftmost subtree and each entry's subtree. Prints nothing for an
// empty index or a data file; stops at damage (see lioDamage) and says so
// in its result.
int32_t lioDump(int slot, FILE* out) {
  int32_t err = 0;
  Slot* s = indexSlot(slot, &err);
  if (s == nullptr) return err;
  if (s->root == 0) return 0;
  if (out == nullptr) out = stdout;
  return runOp([&]() -> int32_t {
    Dumper d{*s, out, {}, {}};
    int64_t length = fileLength(*s);
    int64_t records = length > kLioHeaderSize ? (length - kLioHeaderSize) / s->recordSize : 0;
    d.seen.assign(static_cast<size_t>(records) + 1, false);
    d.node(s->root, 1, 0);
    return 0;
  });
}

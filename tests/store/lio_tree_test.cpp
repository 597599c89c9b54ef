// Insertion and deletion in the B-tree: the split of a full node, borrowing
// from and merging with either sibling, root growth and collapse, and the
// exact node records they leave.
#include <algorithm>
#include <cstdio>
#include <random>

#include "core/store/lio_check.h"
#include "tests/store/lio_fixture.h"

namespace {

constexpr int L = 3;

// Keys 010, 020, ... 210 with values 1..21.
std::vector<TEntry> TwentyOne() {
  std::vector<TEntry> e;
  for (int i = 1; i <= 21; ++i) e.push_back({Key3(10 * i), 0, i});
  return e;
}

std::vector<std::string> Keys(int from, int to, int step = 10) {
  std::vector<std::string> k;
  for (int n = from; n <= to; n += step) k.push_back(Key3(n));
  return k;
}

class LioTree : public LioTest {
 protected:
  void SetUp() override {
    LioTest::SetUp();
    slot_ = NewIndex("K", L);
  }
  Bytes Flushed() {
    EXPECT_EQ(lioFlush(slot_), 0);
    return ReadAll(Path("K"));
  }
  TNode Node(int32_t n) { return DecodeNode(L, Flushed(), n); }
  void InsertAll(const std::vector<TEntry>& entries) {
    for (const TEntry& e : entries) ASSERT_EQ(lioInsert(slot_, e.key.c_str(), e.value), e.value);
  }
  LioInfo Info() {
    LioInfo info;
    EXPECT_EQ(lioInfo(slot_, &info), 0);
    return info;
  }
  int slot_ = -1;
};

// Whatever the place of the 21st key, the full root leaf splits into a root
// holding the 11th smallest key over two leaves of 10: nodes 1 (old root,
// low half), 2 (new, high half) and 3 (new root).
TEST_F(LioTree, TwentyFirstKeySplitsTheRootLeaf) {
  std::vector<TEntry> all = TwentyOne();
  std::vector<TEntry> low(all.begin(), all.begin() + 10);
  std::vector<TEntry> high(all.begin() + 11, all.end());
  for (auto& e : high) e.child = 0;
  Bytes expectRoot = EncodeNode(L, {-1, 1, {{"110", 2, 11}}});
  Bytes expectLow = EncodeNode(L, {-1, 0, low});
  Bytes expectHigh = EncodeNode(L, {-1, 0, high});

  // The last key inserted lands at r = -1, 0, 5, 8, 9 (the middle), 10, 15, 19.
  for (int last : {0, 1, 6, 9, 10, 11, 16, 20}) {
    SCOPED_TRACE("last key " + all[last].key);
    lioInit();
    std::filesystem::remove(Path("K"));
    slot_ = NewIndex("K", L);
    std::vector<TEntry> order = all;
    order.erase(order.begin() + last);
    std::reverse(order.begin(), order.begin() + 7);  // not simply ascending
    order.push_back(all[last]);
    InsertAll(order);

    Bytes file = Flushed();
    ASSERT_EQ(file.size(), 128u + 3 * NodeSize(L));
    auto rec = [&](int n) {
      auto at = file.begin() + 128 + (n - 1) * NodeSize(L);
      return Bytes(at, at + NodeSize(L));
    };
    EXPECT_EQ(rec(1), expectLow);
    EXPECT_EQ(rec(2), expectHigh);
    EXPECT_EQ(rec(3), expectRoot);
    LioInfo info = Info();
    EXPECT_EQ(info.root, 3);
    EXPECT_EQ(info.inUse, 3);
    EXPECT_EQ(info.keyCount, 21);
  }
}

// A full branch node splits the same way and the tree grows a level.
TEST_F(LioTree, SplitsPropagateAndTheTreeGrows) {
  // Ascending keys fill the last leaf; the root (20 separators over 21
  // leaves) splits with the 241st key.
  for (int i = 1; i <= 240; ++i) ASSERT_EQ(lioInsert(slot_, Key3(i).c_str(), i), i);
  EXPECT_EQ(Node(Info().root).entries.size(), 20u);
  ASSERT_EQ(lioInsert(slot_, "241", 241), 241);
  EXPECT_TRUE(Check(slot_).empty());
  TNode root = Node(Info().root);
  ASSERT_EQ(root.entries.size(), 1u);
  TNode left = Node(root.left);
  EXPECT_EQ(left.entries.size(), 10u);
  EXPECT_NE(left.left, 0) << "a branch";
  EXPECT_EQ(Node(left.left).left, 0) << "leaves are two levels down";
  EXPECT_EQ(Info().keyCount, 241);
}

TEST_F(LioTree, ExistingKeyKeepsItsValueAndWritesNothing) {
  InsertAll(TwentyOne());
  Bytes before = Flushed();
  EXPECT_EQ(lioInsert(slot_, "110", 999), 11);  // in the root
  EXPECT_EQ(lioInsert(slot_, "050", 999), 5);   // in a leaf
  EXPECT_EQ(lioInsert(slot_, "0501234", 999), 5) << "cut to the key length";
  EXPECT_EQ(ReadAll(Path("K")), before) << "not even the in-use flag";
  EXPECT_EQ(lioCount(slot_), 21);
  EXPECT_EQ(lioSearch(slot_, "050"), 5);
}

TEST_F(LioTree, ValuesOutsideTheThreeByteRangeAreRefused) {
  for (int32_t bad : {0, -1, kLioMaxValue + 1, INT32_MAX}) {
    EXPECT_EQ(lioInsert(slot_, "AAA", bad), LIO_EVALUE) << bad;
  }
  EXPECT_EQ(ReadAll(Path("K")).size(), 128u);
  EXPECT_EQ(lioInsert(slot_, "AAA", kLioMaxValue), kLioMaxValue);
  EXPECT_EQ(lioSearch(slot_, "AAA"), kLioMaxValue);
}

struct DeleteCase {
  const char* name;
  std::vector<int> extra;  // keys added after 010..210
  int erase;               // the key deleted
  // Expected tree: keys of the root, its left child and right child; an
  // empty right means the root collapsed into the left node.
  std::vector<std::string> root, left, right;
  int32_t rootNumber;
  int32_t inUse;
  std::vector<int32_t> freeChain;
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const DeleteCase& c, std::ostream* os) {
  *os << c.name;
}

class LioDelete : public LioTree, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(LioDelete, RebalancesAsExpected) {
  const DeleteCase& c = GetParam();
  InsertAll(TwentyOne());
  for (int n : c.extra) ASSERT_EQ(lioInsert(slot_, Key3(n).c_str(), 100 + n), 100 + n);
  int32_t expected = c.erase % 10 == 0 ? c.erase / 10 : 100 + c.erase;
  EXPECT_EQ(lioDelete(slot_, Key3(c.erase).c_str()), expected);
  EXPECT_EQ(lioSearch(slot_, Key3(c.erase).c_str()), 0);

  LioInfo info = Info();
  EXPECT_EQ(info.root, c.rootNumber);
  EXPECT_EQ(info.inUse, c.inUse);
  EXPECT_EQ(info.keyCount, static_cast<int32_t>(21 + c.extra.size() - 1));
  TNode root = Node(info.root);
  EXPECT_EQ(root.keys(), c.root);
  if (!c.right.empty()) {
    ASSERT_EQ(root.entries.size(), 1u);
    EXPECT_EQ(Node(root.left).keys(), c.left);
    EXPECT_EQ(Node(root.entries[0].child).keys(), c.right);
  }
  Bytes file = Flushed();
  std::vector<int32_t> chain;
  for (int32_t n = info.freeHead; n != 0 && chain.size() < 5;) {
    chain.push_back(n);
    size_t at = 128 + static_cast<size_t>(n - 1) * NodeSize(L);
    EXPECT_TRUE(std::all_of(file.begin() + at + 4, file.begin() + at + NodeSize(L),
                            [](uint8_t b) { return b == 0; }));
    n = static_cast<int32_t>(GetLe(file, at, 4));
  }
  EXPECT_EQ(chain, c.freeChain);
  EXPECT_TRUE(Check(slot_).empty());
}

auto Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Siblings, LioDelete,
    ::testing::Values(
        // The left leaf falls to 9 and takes one entry through the root from
        // a right sibling of 11 or 12 (k = 1).
        DeleteCase{"BorrowRight11",
                   {215},
                   10,
                   {"120"},
                   Keys(20, 110),
                   Join(Keys(130, 210), {"215"}),
                   3,
                   3,
                   {}},
        DeleteCase{"BorrowRight12",
                   {215, 225},
                   10,
                   {"120"},
                   Keys(20, 110),
                   Join(Keys(130, 210), {"215", "225"}),
                   3,
                   3,
                   {}},
        DeleteCase{"BorrowRight13",
                   {215, 225, 235},
                   10,
                   {"130"},
                   Keys(20, 120),
                   Join(Keys(140, 210), {"215", "225", "235"}),
                   3,
                   3,
                   {}},
        // With a right sibling of 10 the two merge, the root is left empty
        // and collapses: node 2 is freed first, then the old root 3.
        DeleteCase{"MergeRight", {}, 10, Keys(20, 210), {}, {}, 1, 1, {3, 2}},
        // The right leaf is the last child: it borrows from the left one.
        DeleteCase{"BorrowLeft11",
                   {5},
                   210,
                   {"100"},
                   Join({"005"}, Keys(10, 90)),
                   Keys(110, 200),
                   3,
                   3,
                   {}},
        DeleteCase{"BorrowLeft12",
                   {5, 15},
                   210,
                   {"100"},
                   Join({"005", "010", "015"}, Keys(20, 90)),
                   Keys(110, 200),
                   3,
                   3,
                   {}},
        DeleteCase{"BorrowLeft13",
                   {5, 15, 25},
                   210,
                   {"090"},
                   Join({"005", "010", "015", "020", "025"}, Keys(30, 80)),
                   Keys(100, 200),
                   3,
                   3,
                   {}},
        DeleteCase{"MergeLeft", {}, 210, Keys(10, 200), {}, {}, 1, 1, {3, 2}},
        // A key in the root is replaced by the largest key of its left
        // subtree, which then underflows and merges.
        DeleteCase{
            "ReplaceInRoot", {}, 110, Join(Keys(10, 100), Keys(120, 210)), {}, {}, 1, 1, {3, 2}},
        DeleteCase{"ReplaceThenBorrow",
                   {215},
                   110,
                   {"120"},
                   Keys(10, 100),
                   Join(Keys(130, 210), {"215"}),
                   3,
                   3,
                   {}},
        // A leaf above 10 simply loses the entry.
        DeleteCase{"NoUnderflow",
                   {5},
                   50,
                   {"110"},
                   Join({"005"}, Join(Keys(10, 40), Keys(60, 100))),
                   Keys(120, 210),
                   3,
                   3,
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LioTree, DeletingEveryKeyEmptiesTheFile) {
  std::vector<int> order;
  for (int i = 1; i <= 600; ++i) order.push_back(i);
  std::mt19937 rng(7);
  std::shuffle(order.begin(), order.end(), rng);
  const std::vector<int> build = order;
  for (int i : build) ASSERT_EQ(lioInsert(slot_, Key3(i).c_str(), i), i);
  const size_t grown = Flushed().size();
  std::shuffle(order.begin(), order.end(), rng);
  for (size_t n = 0; n < order.size(); ++n) {
    ASSERT_EQ(lioDelete(slot_, Key3(order[n]).c_str()), order[n]);
    if (n % 97 == 0) {
      ASSERT_TRUE(Check(slot_).empty()) << "after " << n + 1 << " deletes";
    }
  }
  Bytes file = Flushed();
  EXPECT_EQ(GetLe(file, 29, 4), 0u);
  EXPECT_EQ(GetLe(file, 33, 4), 0u);
  EXPECT_EQ(GetLe(file, 37, 4), 0u);
  EXPECT_EQ(file.size(), grown);
  EXPECT_TRUE(Check(slot_).empty()) << "every record is on the free chain";
  EXPECT_EQ(lioDelete(slot_, "001"), 0);

  // The freed records are used again before the file grows.
  for (int i : build) ASSERT_EQ(lioInsert(slot_, Key3(i).c_str(), i), i);
  EXPECT_EQ(Flushed().size(), grown);
  EXPECT_TRUE(Check(slot_).empty());
}

TEST_F(LioTree, DeletingAnAbsentKeyWritesNothing) {
  EXPECT_EQ(lioDelete(slot_, "AAA"), 0) << "empty index";
  InsertAll(TwentyOne());
  Bytes before = Flushed();
  for (const char* key : {"000", "055", "215", "11", ""})
    EXPECT_EQ(lioDelete(slot_, key), 0) << key;
  EXPECT_EQ(ReadAll(Path("K")), before);
}

TEST_F(LioTree, DumpPrintsOneIndentedLinePerNode) {
  auto dump = [&] {
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    lioDump(slot_, out);
    std::fclose(out);
    std::string s(text, size);
    std::free(text);
    return s;
  };
  EXPECT_EQ(dump(), "");
  InsertAll(TwentyOne());
  EXPECT_EQ(dump(),
            "   1 -> 110 \n"
            "      10 -> 010 020 030 040 050 060 070 080 090 100 \n"
            "      10 -> 120 130 140 150 160 170 180 190 200 210 \n");
}

}  // namespace

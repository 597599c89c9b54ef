// Damaged files: impossible headers are refused at open; impossible nodes,
// child pointers and free chains stop the operation with LIO_EDAMAGED and a
// text naming the file and the place; no operation crashes or loops.
#include <functional>

#include "core/console/program_exit.h"
#include "core/store/lio_check.h"
#include "core/store/lio_node.h"
#include "tests/store/lio_fixture.h"

namespace {

constexpr int L = 3;

struct HeaderCase {
  const char* name;
  THeader header;
  const char* text;
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const HeaderCase& c, std::ostream* os) {
  *os << c.name;
}

class LioBadHeader : public LioTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(LioBadHeader, IsRefusedAtOpen) {
  const HeaderCase& c = GetParam();
  std::string path = Path("F");
  WriteAll(path, EncodeHeader("F", c.header));
  EXPECT_EQ(lioOpen(path.c_str()), LIO_EDAMAGED);
  EXPECT_EQ(lioDamage(), path + ": " + c.text);
  EXPECT_EQ(lioOpen(Path("F").c_str()), LIO_EDAMAGED) << "the refused open took no slot";
  EXPECT_EQ(lioCreate(Path("G").c_str(), 2, kLioIndexKind), 0);
  EXPECT_EQ(lioOpen(Path("G").c_str()), 0);
}

THeader Index(int keyLength, int recordSize) {
  THeader h;
  h.keyLength = keyLength;
  h.recordSize = recordSize;
  return h;
}

THeader Data(int recordSize) {
  THeader h;
  h.kind = kLioDataKind;
  h.recordSize = recordSize;
  return h;
}

THeader With(THeader h, const std::function<void(THeader&)>& edit) {
  edit(h);
  return h;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LioBadHeader,
    ::testing::Values(
        HeaderCase{"KeyLength0", Index(0, 165), "key length 0 is outside 1..20"},
        HeaderCase{"KeyLength21", Index(21, 585), "key length 21 is outside 1..20"},
        HeaderCase{"RecordSize", Index(15, 400),
                   "record size 400 does not match key length 15 (465)"},
        HeaderCase{"DataSize0", Data(0), "record size 0 is too small for a data file"},
        HeaderCase{"FreeHead", With(Index(3, 225), [](THeader& h) { h.freeHead = -5; }),
                   "free chain head -5 is negative"},
        HeaderCase{"Root", With(Index(3, 225), [](THeader& h) { h.root = -1; }),
                   "root node -1 is impossible"},
        HeaderCase{"InUse", With(Data(16), [](THeader& h) { h.inUse = -2; }),
                   "records in use -2 is impossible"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every operation on an open slot, none of which may crash or hang; each
// result is a value or one of the two failures damage can give.
void RunEverything(int slot) {
  char key[kLioMaxKey + 1];
  std::vector<int32_t> results = {
      lioSearch(slot, "150"),     lioSearch(slot, "005"),     lioLocate(slot, "999", key),
      lioNext(slot, key),         lioPrev(slot, key),         lioFirst(slot, key),
      lioLast(slot, key),         lioInsert(slot, "155", 77), lioInsert(slot, "000", 78),
      lioDelete(slot, "110"),     lioDelete(slot, "010"),     lioDelete(slot, "210"),
      lioInsert(slot, "999", 79), lioDelete(slot, "155"),
  };
  FILE* null = std::fopen("/dev/null", "w");
  lioDump(slot, null);
  std::fclose(null);
  for (int32_t r : results) {
    EXPECT_TRUE(r >= 0 || r == LIO_EDAMAGED || r == LIO_EREAD) << r;
  }
}

struct TreeCase {
  const char* name;
  std::function<void(Bytes&)> damage;  // applied to the flushed 21-key file
  std::function<int32_t(int)> op;
  const char* text;  // the damage text after the file name
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const TreeCase& c, std::ostream* os) {
  *os << c.name;
}

size_t NodeAt(int32_t n) {
  return 128 + static_cast<size_t>(n - 1) * NodeSize(L);
}

class LioBadTree : public LioTest, public ::testing::WithParamInterface<TreeCase> {};

// The 21-key tree: root 3 = [110] over leaves 1 = [010..100], 2 = [120..210].
TEST_P(LioBadTree, StopsWithDamage) {
  const TreeCase& c = GetParam();
  std::string path = Path("K");
  int slot = NewIndex("K", L);
  for (int i = 1; i <= 21; ++i) ASSERT_EQ(lioInsert(slot, Key3(10 * i).c_str(), i), i);
  ASSERT_EQ(lioClose(slot), 0);
  Bytes file = ReadAll(path);
  c.damage(file);
  WriteAll(path, file);

  slot = lioOpen(path.c_str());
  ASSERT_GE(slot, 0);
  EXPECT_EQ(c.op(slot), LIO_EDAMAGED);
  EXPECT_EQ(lioDamage(), path + ": " + c.text);
  std::vector<std::string> reports = Check(slot);
  EXPECT_FALSE(reports.empty()) << "lioCheck sees the damage too";
  RunEverything(slot);
  lioClose(slot);
}

int32_t Search150(int slot) {
  return lioSearch(slot, "150");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LioBadTree,
    ::testing::Values(
        TreeCase{"Count31", [](Bytes& f) { f[NodeAt(2)] = 31; }, Search150,
                 "node 2 has 31 entries"},
        TreeCase{"Count0", [](Bytes& f) { f[NodeAt(1)] = 0; },
                 [](int s) { return lioInsert(s, "055", 1); }, "node 1 has no entries"},
        TreeCase{"ChildBeyondEnd", [](Bytes& f) { PutBe24(f, NodeAt(3) + 4 + L, 99); }, Search150,
                 "node 3 refers to node 99 beyond the end of the file"},
        TreeCase{"ChildZero", [](Bytes& f) { PutBe24(f, NodeAt(3) + 4 + L, 0); },
                 [](int s) { return lioDelete(s, "010"); }, "node 3 refers to node 0"},
        TreeCase{"LoopToRoot", [](Bytes& f) { PutBe24(f, NodeAt(1) + 1, 3); },
                 [](int s) { return lioSearch(s, "005"); },
                 "node 1 leads deeper than 10 levels (a child pointer loops back?)"},
        TreeCase{"LoopInDelete", [](Bytes& f) { PutBe24(f, NodeAt(1) + 1, 3); },
                 [](int s) { return lioDelete(s, "005"); },
                 "node 1 leads deeper than 10 levels (a child pointer loops back?)"},
        TreeCase{"LoopInLast", [](Bytes& f) { PutBe24(f, NodeAt(2) + 4 + 9 * (L + 6) + L, 3); },
                 [](int s) {
                   char k[kLioMaxKey + 1];
                   return lioLast(s, k);
                 },
                 "node 2 leads deeper than 10 levels (a child pointer loops back?)"},
        TreeCase{"Truncated", [](Bytes& f) { f.resize(NodeAt(3) + 100); }, Search150,
                 "root node 3 lies beyond the end of the file"},
        TreeCase{"TruncatedLeaf",
                 [](Bytes& f) {
                   // The same tree with the root in record 1, the last leaf cut short.
                   TNode root = DecodeNode(L, f, 3), low = DecodeNode(L, f, 1),
                         high = DecodeNode(L, f, 2);
                   root.left = 2;
                   root.entries[0].child = 3;
                   Bytes head(f.begin(), f.begin() + 128);
                   PutLe(head, 29, 1, 4);
                   f = head;
                   for (const TNode& n : {root, low, high}) {
                     Bytes r = EncodeNode(L, n);
                     f.insert(f.end(), r.begin(), r.end());
                   }
                   f.resize(NodeAt(3) + 100);
                 },
                 Search150, "node 1 refers to node 3 beyond the end of the file"},
        TreeCase{"RootBeyondEnd", [](Bytes& f) { PutLe(f, 29, 50, 4); }, Search150,
                 "root node 50 lies beyond the end of the file"}),
    [](const auto& info) { return std::string(info.param.name); });

// A free chain that leads to a record in use, to itself or past the end of
// the file is not followed; the counts stay as they were.
TEST_F(LioTest, DamagedFreeChainIsNotFollowed) {
  struct Case {
    int32_t head;
    Bytes record;
    const char* text;
  } cases[] = {
      {1, Bytes{0, 0, 0, 0, 1, 0, 0, 0}, "free record 1 is not zero-filled"},
      {1, Bytes{1, 0, 0, 0, 0, 0, 0, 0}, "free record 1 links to record 1"},
      {1, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}, "free record 1 links to record -1"},
      {4, Bytes{0, 0, 0, 0, 0, 0, 0, 0},
       "free chain refers to record 4 beyond the end of the file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    lioInit();
    std::string path = Path("D");
    THeader h = Data(8);
    h.freeHead = c.head;
    Bytes file = EncodeHeader("D", h);
    file.insert(file.end(), c.record.begin(), c.record.end());
    WriteAll(path, file);
    int slot = lioOpen(path.c_str());
    ASSERT_GE(slot, 0);
    EXPECT_EQ(lioAvl(slot), LIO_EDAMAGED);
    EXPECT_EQ(lioDamage(), path + ": " + c.text);
    LioInfo info;
    ASSERT_EQ(lioInfo(slot, &info), 0);
    EXPECT_EQ(info.freeHead, c.head);
    EXPECT_EQ(info.inUse, 0);
    EXPECT_FALSE(Check(slot).empty());
  }

  // The same guard protects the nodes of an index.
  lioInit();
  THeader h = Index(L, NodeSize(L));
  h.freeHead = 1;
  WriteIndex(Path("K"), h, {TNode{-1, 0, {{"AAA", 0, 1}}}});
  int slot = lioOpen(Path("K").c_str());
  EXPECT_EQ(lioInsert(slot, "BBB", 2), LIO_EDAMAGED);
  EXPECT_EQ(lioDamage(), Path("K") + ": free record 1 is not zero-filled");
}

// A node may hold up to 20 keys and an operation touches at most one node
// per level plus two siblings, so 20 key blocks always suffice; a 21st is
// an internal failure that ends the program.
TEST_F(LioTest, PageStackHoldsTwentyBlocks) {
  for (int i = 0; i < lio::kPagePlaces; ++i) ASSERT_NE(lio::nodAlloc(64), nullptr);
  testing::internal::CaptureStdout();
  try {
    lio::nodAlloc(64);
    ADD_FAILURE() << "no ProgramExit";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.message, "nodAlloc: no page stack space left");
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "nodAlloc: no page stack space left\n");
  lio::nodRelease();
  EXPECT_NE(lio::nodAlloc(64), nullptr) << "released";
  lio::nodRelease();
}

}  // namespace

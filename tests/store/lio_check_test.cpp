// lioCheck on planted faults: each fault is reported with the file and the
// place, a sound file gives no report, and the check changes nothing.
#include <functional>

#include "tests/store/lio_fixture.h"

namespace {

// Key length shared by the header and each node encoded or decoded here. NodeSize(L) also decides
// where one record ends and the next begins, so one value has to serve throughout.
constexpr int L = 3;

// A file under construction: header and records, as TNodes or raw bytes.
struct Crafted {
  // Kept apart from the records, so a case can make its counts, root or free head disagree with
  // the tree.
  THeader header;
  std::vector<Bytes> records;
  Bytes tail;  // bytes after the last record

  // Decodes record n, counted from 1, out of a file image whose 128 header bytes are left zero:
  // DecodeNode takes a whole file, and the zeros put record 1 at offset 128.
  TNode node(int32_t n) const {
    Bytes file(128, 0);
    for (const Bytes& r : records) file.insert(file.end(), r.begin(), r.end());
    return DecodeNode(L, file, n);
  }
  // Grows the vector when n lies past its end. Records skipped that way stay empty and add no
  // bytes to the file, so a caller must fill each gap or later records shift forward: UnevenDepth
  // sets 5 to 15 first and 4 afterwards.
  void set(int32_t n, const TNode& node) {
    if (records.size() < static_cast<size_t>(n)) records.resize(static_cast<size_t>(n));
    records[static_cast<size_t>(n - 1)] = EncodeNode(L, node);
  }
  // Record n as a free record linking to `next`.
  void setFree(int32_t n, int32_t next) {
    // Zeros everywhere but in the four link bytes: the check reports a free record with other
    // bytes set. A `next` of 0 ends the chain.
    Bytes r(static_cast<size_t>(NodeSize(L)), 0);
    PutLe(r, 0, static_cast<uint32_t>(next), 4);
    if (records.size() < static_cast<size_t>(n)) records.resize(static_cast<size_t>(n));
    records[static_cast<size_t>(n - 1)] = r;
  }
};

// The 21-key tree: leaves 1 = [010..100] and 2 = [120..210] under root 3 = [110].
Crafted Sound() {
  Crafted c;
  c.header.keyLength = L;
  c.header.recordSize = NodeSize(L);
  c.header.root = 3;
  c.header.keyCount = 21;
  c.header.inUse = 3;
  TNode low, high;
  // Values are the key divided by ten and so never 0, which the check would report. The loops skip
  // 11 because key 110 sits in the root: 10 + 1 + 10 = 21 keys.
  for (int i = 1; i <= 10; ++i) low.entries.push_back({Key3(10 * i), 0, i});
  for (int i = 12; i <= 21; ++i) high.entries.push_back({Key3(10 * i), 0, i});
  c.set(1, low);
  c.set(2, high);
  // The fields are count, left child and entries. Count -1 lets the encoder take the number from
  // the entries, and child 2 holds the keys above 110.
  c.set(3, TNode{-1, 1, {{"110", 2, 11}}});
  return c;
}

// Edits node n of c.
void EditNode(Crafted& c, int32_t n, const std::function<void(TNode&)>& edit) {
  TNode node = c.node(n);
  // Drops the decoded count so that an edit that adds or removes entries is encoded with their
  // real number. Overfull sets 31 after this, which makes the stored count differ from the
  // entries.
  node.count = -1;
  edit(node);
  c.set(n, node);
}

struct FaultCase {
  // Becomes part of the generated test's name, so it must be unique and made of letters and
  // digits.
  const char* name;
  std::function<void(Crafted&)> plant;
  const char* text;  // one of the reports, after "<path>: "; "" for none
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.name;
}

class LioCheckFault : public LioTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LioCheckFault, IsReported) {
  const FaultCase& f = GetParam();
  Crafted c = Sound();
  f.plant(c);
  Bytes file = EncodeHeader("K", [&] {
    THeader h = c.header;
    h.recordSize = NodeSize(L);
    return h;
  }());
  for (const Bytes& r : c.records) file.insert(file.end(), r.begin(), r.end());
  file.insert(file.end(), c.tail.begin(), c.tail.end());
  std::string path = Path("K");
  WriteAll(path, file);

  int slot = lioOpen(path.c_str());
  ASSERT_GE(slot, 0);
  LioInfo before;
  ASSERT_EQ(lioInfo(slot, &before), 0);
  std::vector<std::string> reports = Check(slot);
  if (*f.text == '\0') {
    EXPECT_TRUE(reports.empty()) << reports.front();
  } else {
    // Searches the reports instead of comparing the whole list, since one fault can cause several:
    // in ReachedTwice the root's second link goes to node 1, which also leaves node 2 without a
    // parent.
    EXPECT_NE(std::find(reports.begin(), reports.end(), path + ": " + f.text), reports.end())
        << "reports:\n"
        << testing::PrintToString(reports);
  }
  EXPECT_EQ(ReadAll(path), file) << "the check writes nothing";
  // The counts held for the open slot must survive as well, not just the bytes on disk.
  LioInfo after;
  ASSERT_EQ(lioInfo(slot, &after), 0);
  EXPECT_EQ(after.keyCount, before.keyCount);
  EXPECT_EQ(after.inUse, before.inUse);
}

// A right subtree two levels deep beside a left leaf: node 4 is a branch
// over eleven leaves 5..15 holding 120 keys above 110.
void UnevenDepth(Crafted& c) {
  // t runs from 0 to 119, giving keys 120 to 953: above the root's 110 and still three digits.
  auto key = [](int t) { return Key3(120 + 7 * t); };
  TNode branch;
  branch.left = 5;
  for (int j = 0; j <= 10; ++j) {
    TNode leaf;
    // Leaf j takes ten keys and the eleventh goes up to the branch. Leaf 5 holds 120 to 183, 190
    // separates, and leaf 6 starts at 197.
    for (int i = 0; i < 10; ++i) leaf.entries.push_back({key(11 * j + i), 0, 1});
    c.set(5 + j, leaf);
    // Each separator points to the leaf on its right, and leaf 5 hangs from `left`. Eleven leaves
    // need ten separators, so the last leaf adds none.
    if (j < 10) branch.entries.push_back({key(11 * j + 10), 6 + j, 1});
  }
  c.set(4, branch);
  c.setFree(2, 0);  // the old right leaf
  c.header.freeHead = 2;
  EditNode(c, 3, [](TNode& n) { n.entries[0].child = 4; });
  // Ten keys in leaf 1 and 110 in the root, then 110 in the new leaves and 10 in the branch. Nodes
  // 1, 3, 4 and 5 to 15 make 14 in use. With the counts and the free chain right, the depth is the
  // one thing wrong.
  c.header.keyCount = 11 + 120;
  c.header.inUse = 14;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LioCheckFault,
    ::testing::Values(
        FaultCase{"Sound", [](Crafted&) {}, ""},
        FaultCase{"SwappedKeys",
                  [](Crafted& c) {
                    EditNode(c, 1, [](TNode& n) { std::swap(n.entries[3], n.entries[4]); });
                  },
                  "node 1: key 4 \"040\" is not above key 3 \"050\""},
        FaultCase{"OutsideParentRange",
                  [](Crafted& c) { EditNode(c, 2, [](TNode& n) { n.entries[0].key = "105"; }); },
                  "node 2: key 0 \"105\" lies outside the range its parent gives"},
        FaultCase{"Underfull",
                  [](Crafted& c) {
                    // Removes 210 and lowers the header's count to match, so that the node's size
                    // is at fault and not the key total.
                    EditNode(c, 2, [](TNode& n) { n.entries.pop_back(); });
                    c.header.keyCount = 20;
                  },
                  "node 2 has 9 entries (10..20 allowed)"},
        FaultCase{"Overfull", [](Crafted& c) { EditNode(c, 2, [](TNode& n) { n.count = 31; }); },
                  "node 2 has 31 entries (10..20 allowed)"},
        FaultCase{"KeyCount", [](Crafted& c) { c.header.keyCount = 22; },
                  "the header counts 22 keys, the tree holds 21"},
        FaultCase{"InUseCount", [](Crafted& c) { c.header.inUse = 4; },
                  "4 records are in use, the tree has 3 nodes"},
        FaultCase{"Unreachable", [](Crafted& c) { c.set(4, c.node(1)); },
                  "the file has 4 records: 3 nodes and 0 free records"},
        FaultCase{"PartialRecord", [](Crafted& c) { c.tail = Bytes(10, 0); },
                  "the file ends in 10 bytes that are not a whole record"},
        FaultCase{"FreeLoop",
                  [](Crafted& c) {
                    c.setFree(4, 5);
                    c.setFree(5, 4);
                    c.header.freeHead = 4;
                  },
                  "free chain loops back to record 4"},
        FaultCase{"FreeBeyondEnd",
                  [](Crafted& c) {
                    c.setFree(4, 9);
                    c.header.freeHead = 4;
                  },
                  "free record 4 links to record 9 beyond the end of the file (4 records)"},
        FaultCase{"FreeNotZero",
                  [](Crafted& c) {
                    c.setFree(4, 0);
                    // Index 3 is record 4. Byte 10 lies past the four link bytes, so the link
                    // itself stays a valid end of chain.
                    c.records[3][10] = 7;
                    c.header.freeHead = 4;
                  },
                  "free record 4 is not zero-filled (byte 10 is 7)"},
        FaultCase{"NodeOnFreeChain", [](Crafted& c) { c.header.freeHead = 2; },
                  "node 2 is also on the free chain"},
        FaultCase{"ReachedTwice",
                  [](Crafted& c) { EditNode(c, 3, [](TNode& n) { n.entries[0].child = 1; }); },
                  "node 1 is reached twice (from node 3)"},
        FaultCase{"ChildBeyondEnd",
                  [](Crafted& c) { EditNode(c, 3, [](TNode& n) { n.left = 7; }); },
                  "node 3 refers to node 7 beyond the end of the file (3 records)"},
        FaultCase{"ValueZero",
                  [](Crafted& c) { EditNode(c, 1, [](TNode& n) { n.entries[0].value = 0; }); },
                  "node 1: entry 0 (\"010\") has value 0"},
        FaultCase{"TrailingBytes", [](Crafted& c) { c.records[0][200] = 1; },
                  "node 1: byte 200 after its 10 entries is not zero"},
        FaultCase{"MixedLeaf",
                  [](Crafted& c) { EditNode(c, 1, [](TNode& n) { n.entries[5].child = 2; }); },
                  "node 1 mixes leaf and branch entries"},
        FaultCase{"UnevenDepth", UnevenDepth,
                  "node 5 is a leaf at depth 3, other leaves are at depth 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LioTest, CheckCountsDataRecords) {
  std::string path = Path("D");
  ASSERT_EQ(lioCreate(path.c_str(), 8, kLioDataKind), 0);
  int slot = lioOpen(path.c_str());
  const uint8_t rec[8] = {1};
  for (int i = 1; i <= 3; ++i) ASSERT_EQ(lioWrite(slot, lioAvl(slot), rec), 0);
  ASSERT_EQ(lioFree(slot, 2), 0);
  EXPECT_TRUE(Check(slot).empty());
  // The freed record 2 is handed out again before the file grows. The next call gives 4, one past
  // the three records written, so four count as in use while the file still holds three.
  ASSERT_EQ(lioAvl(slot), 2);
  ASSERT_EQ(lioAvl(slot), 4);  // allocated, not written yet
  EXPECT_EQ(Check(slot),
            std::vector<std::string>{path + ": the file has 3 records: 4 in use and 0 free"});
}

}  // namespace

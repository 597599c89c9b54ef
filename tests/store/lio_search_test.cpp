// Lookups: lioSearch, lioLocate, lioNext, lioPrev, lioFirst and lioLast,
// on an empty index, a one-node index and a three-level tree.
#include <set>

#include "tests/store/lio_fixture.h"

namespace {

constexpr int L = 3;

class LioSearch : public LioTest {
 protected:
  // Keys 002, 004, ... 998 (values = the number), inserted in an order that
  // is neither ascending nor descending; three levels deep.
  void SetUp() override {
    LioTest::SetUp();
    slot_ = NewIndex("K", L);
    for (int i = 0; i < 499; ++i) {
      int n = 2 * (1 + (i * 211) % 499);
      ASSERT_EQ(lioInsert(slot_, Key3(n).c_str(), n), n);
      keys_.insert(Key3(n));
    }
    ASSERT_EQ(lioFlush(slot_), 0);
  }
  int slot_ = -1;
  std::set<std::string> keys_;
};

TEST_F(LioSearch, FindsEveryKeyAndNoOther) {
  LioInfo info;
  ASSERT_EQ(lioInfo(slot_, &info), 0);
  Bytes file = ReadAll(Path("K"));
  ASSERT_NE(DecodeNode(L, file, DecodeNode(L, file, info.root).left).left, 0)
      << "the fixture should be three levels deep";
  Bytes before = ReadAll(Path("K"));
  for (int n = 0; n <= 999; ++n) {
    int32_t expected = (n % 2 == 0 && n >= 2 && n <= 998) ? n : 0;
    ASSERT_EQ(lioSearch(slot_, Key3(n).c_str()), expected) << n;
  }
  EXPECT_EQ(lioSearch(slot_, "00"), 0) << "a prefix is another key";
  EXPECT_EQ(lioSearch(slot_, "0041"), 4) << "cut to the key length";
  EXPECT_EQ(ReadAll(Path("K")), before) << "searches write nothing";
}

TEST_F(LioSearch, LocateGivesTheSmallestKeyNotBelow) {
  struct Case {
    const char* key;
    const char* found;
    int32_t value;
  } cases[] = {
      {"500", "500", 500}, {"501", "502", 502}, {"", "002", 2},
      {"000", "002", 2},   {"5", "500", 500},   {"49", "490", 490},
      {"997", "998", 998}, {"999", "998", 998}, {"~", "998", 998},  // above every key: the last key
  };
  for (const Case& c : cases) {
    char out[kLioMaxKey + 1] = "junk";
    EXPECT_EQ(lioLocate(slot_, c.key, out), c.value) << c.key;
    EXPECT_STREQ(out, c.found) << c.key;
  }
}

TEST_F(LioSearch, NextAndPrevWalkInOrderAndStopAtTheEnds) {
  std::vector<std::string> expected(keys_.begin(), keys_.end());
  EXPECT_EQ(Walk(slot_), expected);

  char key[kLioMaxKey + 1];
  ASSERT_EQ(lioLast(slot_, key), 998);
  std::vector<std::string> backward{key};
  while (backward.size() <= keys_.size() && lioPrev(slot_, key) > 0 && backward.back() != key) {
    backward.push_back(key);
  }
  std::reverse(backward.begin(), backward.end());
  EXPECT_EQ(backward, expected);

  // At either end the same key comes back, again and again.
  ASSERT_EQ(lioLocate(slot_, "998", key), 998);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(lioNext(slot_, key), 998);
    EXPECT_STREQ(key, "998");
  }
  ASSERT_EQ(lioFirst(slot_, key), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(lioPrev(slot_, key), 2);
    EXPECT_STREQ(key, "002");
  }
}

// The current key is the slot's own: lookups on another slot, and deletes,
// leave it where it was; searches and inserts move it.
TEST_F(LioSearch, CurrentKeyBelongsToItsSlot) {
  int other = NewIndex("O", L);
  ASSERT_EQ(lioInsert(other, "100", 1), 1);
  char key[kLioMaxKey + 1];
  ASSERT_EQ(lioLocate(slot_, "300", key), 300);
  ASSERT_EQ(lioLocate(other, "000", key), 1);
  ASSERT_EQ(lioDelete(slot_, "302"), 302);
  EXPECT_EQ(lioNext(slot_, key), 304);
  EXPECT_EQ(lioPrev(slot_, key), 300);

  EXPECT_EQ(lioSearch(slot_, "601"), 0);  // absent, yet current
  EXPECT_EQ(lioNext(slot_, key), 602);
  EXPECT_EQ(lioInsert(slot_, "701", 7), 7);
  EXPECT_EQ(lioPrev(slot_, key), 700);
  EXPECT_EQ(lioNext(other, key), 1) << "the other slot's only key";
}

TEST_F(LioTest, EmptyIndexAnswersNothingAndWritesNothing) {
  int slot = NewIndex("K", 15);
  Bytes before = ReadAll(Path("K"));
  char key[kLioMaxKey + 1] = "junk";
  EXPECT_EQ(lioSearch(slot, "ABSENT"), 0);
  EXPECT_EQ(lioLocate(slot, "ABSENT", key), 0);
  EXPECT_STREQ(key, "");
  EXPECT_EQ(lioNext(slot, key), 0);
  EXPECT_EQ(lioPrev(slot, key), 0);
  EXPECT_EQ(lioFirst(slot, key), 0);
  EXPECT_EQ(lioLast(slot, key), 0);
  EXPECT_EQ(lioDelete(slot, "ABSENT"), 0);
  EXPECT_EQ(ReadAll(Path("K")), before);
  EXPECT_EQ(lioCount(slot), 0);
  EXPECT_EQ(lioClose(slot), 0);
  Bytes after = ReadAll(Path("K"));
  EXPECT_EQ(after, before);
}

// Before any lookup the slot has no current key: lioNext starts at the
// first key and lioPrev at the last.
TEST_F(LioTest, NextAndPrevWithoutACurrentKey) {
  int slot = NewIndex("K", 1);
  for (const char* k : {"B", "A", "C"}) ASSERT_GT(lioInsert(slot, k, k[0]), 0);
  ASSERT_EQ(lioClose(slot), 0);
  slot = lioOpen(Path("K").c_str());
  char key[kLioMaxKey + 1];
  EXPECT_EQ(lioNext(slot, key), 'A');
  EXPECT_EQ(lioNext(slot, key), 'B');
  ASSERT_EQ(lioClose(slot), 0);
  slot = lioOpen(Path("K").c_str());
  EXPECT_EQ(lioPrev(slot, key), 'C');
  EXPECT_STREQ(key, "C");
}

TEST_F(LioTest, KeysCompareByUnsignedCode) {
  int slot = NewIndex("K", 2);
  for (const char* k : {"\xE9", "z", "a", "\x7F"}) ASSERT_GT(lioInsert(slot, k, 1), 0);
  EXPECT_EQ(Walk(slot), (std::vector<std::string>{"a", "z", "\x7F", "\xE9"}));
}

}  // namespace

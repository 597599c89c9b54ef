// lioNext and lioPrev step from where the last call left the slot; their
// answers must stay those of the probe rule (the smallest key not below
// the current key with its last code raised by one, else the last key; the
// largest not above it lowered by one, else the first key), also when keys
// are inserted and deleted between two calls.
#include <map>
#include <random>
#include <set>

#include "core/store/dir_lock.h"
#include "tests/store/lio_fixture.h"

namespace {

// The probe rule on a model of the index.
struct Model {
  std::map<std::string, int32_t> keys;
  std::string cur;

  static std::string Probe(std::string k, int step) {
    k.back() = static_cast<char>(static_cast<unsigned char>(k.back()) + step);
    return k;
  }
  int32_t Answer(std::map<std::string, int32_t>::const_iterator it, char* out) {
    cur = it->first;
    std::snprintf(out, kLioMaxKey + 1, "%s", cur.c_str());
    return it->second;
  }
  int32_t Next(char* out) {
    if (keys.empty()) return out[0] = '\0', 0;
    if (cur.empty()) return Answer(keys.begin(), out);
    auto it = keys.lower_bound(Probe(cur, +1));
    return Answer(it == keys.end() ? std::prev(keys.end()) : it, out);
  }
  int32_t Prev(char* out) {
    if (keys.empty()) return out[0] = '\0', 0;
    if (cur.empty()) return Answer(std::prev(keys.end()), out);
    auto it = keys.upper_bound(Probe(cur, -1));
    return Answer(it == keys.begin() ? keys.begin() : std::prev(it), out);
  }
  int32_t Locate(const std::string& k, char* out) {
    if (keys.empty()) return out[0] = '\0', 0;
    auto it = keys.lower_bound(k);
    return Answer(it == keys.end() ? std::prev(keys.end()) : it, out);
  }
};

TEST_F(LioTest, NextAndPrevStepAcrossAnInsertAndADeleteBetweenTwoCalls) {
  int slot = NewIndex("K", 3);
  for (int i = 10; i <= 400; i += 2) ASSERT_EQ(lioInsert(slot, Key3(i).c_str(), i), i);
  char key[kLioMaxKey + 1];
  // Each row: a change made between two calls, then the call and its
  // answer. An insert makes its key the current key (an existing key too,
  // though nothing is written); a delete leaves the current key alone.
  struct Step {
    const char* insert;  // nullptr: none
    const char* erase;
    bool next;
    const char* expect;
  } steps[] = {
      {nullptr, nullptr, true, "102"},  // from 100: a plain step
      {"103", nullptr, true, "104"},    // from the key just inserted
      {nullptr, "106", true, "108"},    // the next key deleted
      {nullptr, "108", false, "104"},   // the current key deleted: back from it
      {"101", "102", false, "100"},    {nullptr, nullptr, true, "101"},
      {"300", nullptr, true, "302"},  // an existing key: nothing written
      {"105", nullptr, false, "104"},  {nullptr, nullptr, true, "105"},
      {nullptr, nullptr, true, "110"}, {nullptr, "110", false, "105"},
  };
  ASSERT_EQ(lioLocate(slot, "100", key), 100);
  for (const Step& st : steps) {
    SCOPED_TRACE(st.expect);
    if (st.insert) ASSERT_GT(lioInsert(slot, st.insert, 999), 0);
    if (st.erase) ASSERT_GT(lioDelete(slot, st.erase), 0);
    int32_t v = st.next ? lioNext(slot, key) : lioPrev(slot, key);
    EXPECT_STREQ(key, st.expect);
    EXPECT_EQ(v, lioSearch(slot, st.expect));
  }
}

// Random operations of every kind on keys of one to four letters from a
// small alphabet, so that the probe rule skips keys a plain successor
// would give (after "AB" comes "AC", not "ABA") and steps cross node and
// level boundaries; once without and once with the lock that lets the
// pager keep the file's bytes.
TEST_F(LioTest, NextAndPrevFollowTheProbeRuleThroughRandomChanges) {
  for (bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked" : "unlocked");
    lioInit();
    const std::string name = locked ? "L" : "U";
    if (locked) ASSERT_TRUE(LockDataDirs({Path(name)}, true));
    int slot = NewIndex(name, 4);
    std::mt19937 rng(4);
    auto randomKey = [&] {
      std::string k(1 + rng() % 4, ' ');
      for (char& c : k) c = static_cast<char>('A' + rng() % 4);
      return k;
    };
    Model m;
    int32_t nextValue = 1;
    char got[kLioMaxKey + 1], want[kLioMaxKey + 1];
    for (int op = 0; op < 20000; ++op) {
      SCOPED_TRACE(op);
      const uint32_t dice = rng() % 100;
      if (dice < 12) {
        std::string k = randomKey();
        auto it = m.keys.find(k);
        int32_t expect = it == m.keys.end() ? nextValue : it->second;
        ASSERT_EQ(lioInsert(slot, k.c_str(), nextValue), expect);
        if (it == m.keys.end()) m.keys[k] = nextValue++;
        m.cur = k;
      } else if (dice < 22) {
        std::string k = randomKey();
        auto it = m.keys.find(k);
        ASSERT_EQ(lioDelete(slot, k.c_str()), it == m.keys.end() ? 0 : it->second);
        if (it != m.keys.end()) m.keys.erase(it);
      } else if (dice < 25) {
        std::string k = randomKey();
        auto it = m.keys.find(k);
        ASSERT_EQ(lioSearch(slot, k.c_str()), it == m.keys.end() ? 0 : it->second);
        m.cur = k;
      } else if (dice < 28) {
        std::string k = randomKey();
        ASSERT_EQ(lioLocate(slot, k.c_str(), got), m.Locate(k, want));
        ASSERT_STREQ(got, want);
      } else if (dice < 65) {
        ASSERT_EQ(lioNext(slot, got), m.Next(want));
        ASSERT_STREQ(got, want);
      } else {
        ASSERT_EQ(lioPrev(slot, got), m.Prev(want));
        ASSERT_STREQ(got, want);
      }
    }
    EXPECT_GT(m.keys.size(), 60u);  // a tree of more than one level
    // Keys shorter than the key length end with a NUL and zeros: the
    // nodes are checked byte by byte.
    ASSERT_EQ(lioFlush(slot), 0);
    std::vector<std::string> reports = Check(slot);
    EXPECT_TRUE(reports.empty()) << testing::PrintToString(reports);
    ASSERT_EQ(lioClose(slot), 0);
    UnlockDataDirs();
  }
}

}  // namespace

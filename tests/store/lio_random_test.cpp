// 100,000 random inserts and deletes of 15-character keys, checked against
// std::map as they go and by lioCheck at the end.
#include <map>
#include <random>

#include "tests/store/lio_fixture.h"

namespace {

// Runs one long sequence of index operations in step with a std::map that predicts each answer.
// Every pass draws a number that picks an insert, a delete of a known key, or a search and delete
// of a random key; the map and its two helpers change after the library's answer has been checked.
// Count and key order are compared every 10,000 passes, and the end adds lioCheck and a backward
// walk with values.
TEST_F(LioTest, RandomInsertsAndDeletesMatchAMap) {
  constexpr int kOps = 100000;
  constexpr uint32_t kSeed = 1987;
  int slot = NewIndex("K", 15);
  std::mt19937 rng(kSeed);
  // A small alphabet so that random keys sometimes meet existing ones.
  auto randomKey = [&] {
    std::string k(15, ' ');
    for (char& c : k) c = static_cast<char>('A' + rng() % 8);
    return k;
  };
  std::map<std::string, int32_t> model;
  std::vector<std::string> present;  // the model's keys, for picking one at random
  std::map<std::string, size_t> where;
  int32_t nextValue = 1;

  // Removes a key in constant time by moving the last one into its place: forgetting A in [A, B,
  // C] leaves [C, B] with C at 0. The erase comes after the move so that it also works when k is
  // itself the last key.
  auto forget = [&](const std::string& k) {
    size_t i = where[k];
    where[present.back()] = i;
    present[i] = present.back();
    present.pop_back();
    where.erase(k);
    model.erase(k);
  };

  for (int op = 1; op <= kOps; ++op) {
    // The index grows in the first half and shrinks in the second.
    const uint32_t inserts = op <= kOps / 2 ? 65 : 45;
    uint32_t dice = rng() % 100;
    // In the first half 65 of 100 draws insert, 30 delete and 5 search; later it is 45, 50 and 5.
    // An empty index forces an insert, since picking from no keys would divide by zero.
    if (dice < inserts || present.empty()) {
      std::string k =
          dice % 5 == 0 && !present.empty() ? present[rng() % present.size()] : randomKey();
      auto it = model.find(k);
      int32_t value = nextValue;
      int32_t got = lioInsert(slot, k.c_str(), value);
      if (it != model.end()) {
        ASSERT_EQ(got, it->second) << "op " << op << " re-insert " << k;
      } else {
        ASSERT_EQ(got, value) << "op " << op << " insert " << k;
        model[k] = value;
        where[k] = present.size();
        present.push_back(k);
        // Wraps from kLioMaxValue to 1, skipping 0, which is the answer for an absent key.
        nextValue = nextValue % kLioMaxValue + 1;
      }
    } else if (dice < 95) {
      // This must be a copy, because forget overwrites the element it came from.
      std::string k = present[rng() % present.size()];
      ASSERT_EQ(lioDelete(slot, k.c_str()), model[k]) << "op " << op << " delete " << k;
      forget(k);
    } else {
      std::string k = randomKey();
      auto it = model.find(k);
      int32_t expected = it == model.end() ? 0 : it->second;
      ASSERT_EQ(lioSearch(slot, k.c_str()), expected) << "op " << op << " search " << k;
      ASSERT_EQ(lioDelete(slot, k.c_str()), expected) << "op " << op << " delete " << k;
      if (it != model.end()) forget(k);
    }

    if (op % 10000 == 0) {
      ASSERT_EQ(lioCount(slot), static_cast<int32_t>(model.size())) << "op " << op;
      std::vector<std::string> keys = Walk(slot);
      // Equal sizes keep m within the map in the loop below.
      ASSERT_EQ(keys.size(), model.size()) << "op " << op;
      auto m = model.begin();
      for (size_t i = 0; i < keys.size(); ++i, ++m) {
        ASSERT_EQ(keys[i], m->first) << "op " << op << " position " << i;
      }
    }
  }

  ASSERT_EQ(lioFlush(slot), 0);
  std::vector<std::string> reports = Check(slot);
  EXPECT_TRUE(reports.empty()) << testing::PrintToString(reports);
  // Backward too, with the values.
  char key[kLioMaxKey + 1];
  auto m = model.rbegin();
  ASSERT_EQ(lioLast(slot, key), m->second);
  for (++m; m != model.rend(); ++m) {
    ASSERT_EQ(lioPrev(slot, key), m->second);
    ASSERT_EQ(key, m->first);
  }
  LioInfo info;
  ASSERT_EQ(lioInfo(slot, &info), 0);
  RecordProperty("keys", static_cast<int>(model.size()));
  RecordProperty("nodes", info.inUse);
}

}  // namespace

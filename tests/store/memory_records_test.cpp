// Records kept in memory behave as the same records on file: each step of
// a random mix of reads, writes (empty ones among them), erasures and
// selector listings is done on both, and both answer alike.
#include "core/store/memory_records.h"

#include <random>
#include <string>

#include "tests/store/store_fixture.h"

namespace {

class MemoryRecordsTest : public StoreTest {
 protected:
  // Thousands of writes: the files need not reach the disk.
  void SetUp() override {
    setenv("TXSYNC", "off", 1);
    StoreTest::SetUp();
  }
  void TearDown() override {
    UseMemoryRecords(nullptr);
    StoreTest::TearDown();
    unsetenv("TXSYNC");
  }
  MemoryRecords memory_;
};

// What a read found, for comparing the two stores.
struct Read {
  int found;
  std::vector<int32_t> num;
  std::string text;
  bool operator==(const Read&) const = default;
};

TEST_F(MemoryRecordsTest, SameAnswersAsTheFiles) {
  std::mt19937 rng(87);
  const char* ids[] = {"W010", "A010", "C010 A", "C010 C", "C010 B", "0010", "E010 C", "C010Z"};
  RecBuf onFile(kTaxpayerValues), inMemory(kTaxpayerValues);
  for (int step = 0; step < 3000; ++step) {
    CurrentRef() = 1 + static_cast<int32_t>(rng() % 3);
    const char* id = ids[rng() % 8];
    auto read = [&](MemoryRecords* store, RecBuf& rb) {
      UseMemoryRecords(store);
      const int found = GetRec(rb, id, 0);
      return Read{found, rb.num, std::string(rb.text.data())};
    };
    ASSERT_EQ(read(nullptr, onFile), read(&memory_, inMemory)) << step << " " << id;

    const unsigned what = rng() % 10;
    std::vector<int32_t> num(kTaxpayerValues, 0);
    std::string text(kRecordText - 1, ' ');
    if (what >= 2) {
      // A change: a few values and characters, or none (an empty record).
      for (unsigned i = 0, n = rng() % 3 == 0 ? 0 : 1 + rng() % 8; i < n; ++i)
        num[rng() % kScreenValues] = static_cast<int32_t>(rng());
      for (unsigned i = 0, n = rng() % 3 == 0 ? 0 : rng() % 20; i < n; ++i)
        text[rng() % 512] = static_cast<char>('A' + rng() % 26);
    }
    if (what == 1) {
      char onFileLetters[32], inMemoryLetters[32];
      UseMemoryRecords(nullptr);
      SelectorList(onFileLetters, "C010");
      UseMemoryRecords(&memory_);
      SelectorList(inMemoryLetters, "C010");
      ASSERT_STREQ(onFileLetters, inMemoryLetters) << step;
      continue;
    }
    const int force = static_cast<int>(rng() % 2);
    const bool changed = rng() % 4 != 0;
    for (MemoryRecords* store : {static_cast<MemoryRecords*>(nullptr), &memory_}) {
      RecBuf& rb = store ? inMemory : onFile;
      UseMemoryRecords(store);
      if (what == 0) {
        EraRec(rb);
      } else {
        std::copy(num.begin(), num.begin() + rb.numCount(), rb.num.begin());
        std::copy(text.begin(), text.end(), rb.text.begin());
        rb.changed = changed;
        PutRec(rb, force);
      }
    }
  }
}

}  // namespace

// While this process holds the lock of a data directory the pager serves
// reads from the bytes it has cached: every write that reaches a file must
// reach the cache too (committed, rolled back or abandoned), and a change
// another program made while the lock was not held is seen at the next
// open.
#include <cerrno>
#include <map>

#include "core/store/dir_lock.h"
#include "core/store/file_io.h"
#include "tests/store/lio_fixture.h"

namespace {

class PagerCacheTest : public LioTest {
 protected:
  void TearDown() override {
    fio::ClearFaults();
    UnlockDataDirs();
    LioTest::TearDown();
  }
  // Every record as lio reads it equals the file's bytes.
  void ExpectReadsMatchFile(int slot, const std::string& path) {
    const Bytes file = ReadAll(path);
    LioInfo info;
    ASSERT_EQ(lioInfo(slot, &info), 0);
    const size_t size = static_cast<size_t>(info.recordSize);
    ASSERT_EQ((file.size() - 128) % size, 0u);
    Bytes rec(size);
    for (int32_t r = 1; 128 + r * size <= file.size(); ++r) {
      ASSERT_EQ(lioRead(slot, r, rec.data()), 0) << "record " << r;
      ASSERT_TRUE(std::equal(rec.begin(), rec.end(), file.begin() + 128 + (r - 1) * size))
          << "record " << r;
    }
  }
  void ExpectKeys(int slot, const std::map<std::string, int32_t>& model) {
    std::vector<std::string> want;
    for (const auto& [k, v] : model) {
      want.push_back(k);
      ASSERT_EQ(lioSearch(slot, k.c_str()), v) << k;
    }
    EXPECT_EQ(Walk(slot), want);
  }
};

TEST_F(PagerCacheTest, ReadsSeeEveryWriteCommittedRolledBackOrAbandoned) {
  ASSERT_TRUE(LockDataDirs({Path("K")}, true));
  int slot = NewIndex("K", 3);
  std::map<std::string, int32_t> model;
  int next = 1;
  // Outside an update: straight to the file.
  for (; next <= 50; ++next) {
    ASSERT_EQ(lioInsert(slot, Key3(next * 7 % 1000).c_str(), next), next);
    model[Key3(next * 7 % 1000)] = next;
  }
  ASSERT_EQ(lioFlush(slot), 0);
  ExpectKeys(slot, model);
  ExpectReadsMatchFile(slot, Path("K"));

  // A committed update that splits nodes, deletes and grows the file.
  lioBegin();
  for (int i = 0; i < 60; ++i, ++next) {
    ASSERT_EQ(lioInsert(slot, Key3(next * 7 % 1000).c_str(), next), next);
    model[Key3(next * 7 % 1000)] = next;
  }
  for (int i = 1; i <= 20; ++i) {
    ASSERT_GT(lioDelete(slot, Key3(i * 7).c_str()), 0);
    model.erase(Key3(i * 7));
  }
  ExpectKeys(slot, model);  // the update sees its own writes before the commit
  ASSERT_EQ(lioFlush(slot), 0);
  ASSERT_EQ(lioEnd(), 0);
  ExpectKeys(slot, model);
  ExpectReadsMatchFile(slot, Path("K"));

  // An abandoned update leaves nothing.
  lioBegin();
  ASSERT_GT(lioInsert(slot, "999", 999), 0);
  ASSERT_GT(lioDelete(slot, Key3(21 * 7).c_str()), 0);
  lioAbandon();
  ExpectKeys(slot, model);

  // A commit that fails at each of its write points in turn is rolled
  // back from the journal: the reads give the bytes as they were.
  for (long k = 1;; ++k) {
    SCOPED_TRACE(k);
    const Bytes before = ReadAll(Path("K"));
    fio::FaultPlan plan;
    plan.failAt = k;
    plan.failErrno = EIO;
    fio::SetFaults(plan);
    lioBegin();
    std::map<std::string, int32_t> after = model;
    for (int i = 0; i < 40; ++i) {
      const std::string key = "X" + Key3(i).substr(1);  // none of them stored yet
      ASSERT_GT(lioInsert(slot, key.c_str(), 600 + i), 0);
      after[key] = 600 + i;
    }
    ASSERT_GT(lioDelete(slot, Key3(22 * 7).c_str()), 0);
    after.erase(Key3(22 * 7));
    ASSERT_EQ(lioFlush(slot), 0);
    const int r = lioEnd();
    fio::ClearFaults();
    if (r == 0) {
      ExpectKeys(slot, after);
      ExpectReadsMatchFile(slot, Path("K"));
      EXPECT_GT(k, 3);
      break;
    }
    ASSERT_EQ(r, LIO_EWRITE);
    EXPECT_EQ(ReadAll(Path("K")), before);
    ExpectKeys(slot, model);
    ExpectReadsMatchFile(slot, Path("K"));
  }
  ASSERT_EQ(lioClose(slot), 0);
}

TEST_F(PagerCacheTest, AChangeMadeWhileTheLockWasNotHeldIsSeen) {
  // Another program's write: straight to the file, around this process's
  // pager. Entry 0 of the root leaf gets the value 77.
  auto otherProgramWrites = [&] {
    Bytes value(3, 0);
    value[2] = 77;
    Patch(Path("K"), 128 + 4 + 3 + 3, value);
  };
  ASSERT_TRUE(LockDataDirs({Path("K")}, true));
  int slot = NewIndex("K", 3);
  ASSERT_EQ(lioInsert(slot, "AAA", 1), 1);
  ASSERT_EQ(lioInsert(slot, "BBB", 2), 2);
  ASSERT_EQ(lioClose(slot), 0);
  UnlockDataDirs();

  struct Case {
    const char* what;
    bool closeFirst;  // the change comes between two opens; else while open
  } cases[] = {{"between a close and the next open", true},
               {"while open after the lock was released", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lioInit();
    Patch(Path("K"), 128 + 4 + 3 + 3, Bytes{0, 0, 1});  // value 1 again
    ASSERT_TRUE(LockDataDirs({Path("K")}, true));
    slot = lioOpen(Path("K").c_str());
    ASSERT_GE(slot, 0);
    ASSERT_EQ(lioSearch(slot, "AAA"), 1);  // read, and kept
    if (c.closeFirst) {
      ASSERT_EQ(lioClose(slot), 0);
      UnlockDataDirs();
      otherProgramWrites();
      ASSERT_TRUE(LockDataDirs({Path("K")}, true));
      slot = lioOpen(Path("K").c_str());
      ASSERT_GE(slot, 0);
    } else {
      UnlockDataDirs();
      otherProgramWrites();
    }
    EXPECT_EQ(lioSearch(slot, "AAA"), 77);
    EXPECT_EQ(lioSearch(slot, "BBB"), 2);
    ASSERT_EQ(lioClose(slot), 0);
    UnlockDataDirs();
  }
}

}  // namespace

// A write or sync that fails while an update is committed: the update is
// rolled back, the program ends with the record layer's message, nothing
// committed before is lost, and the end (closing the files) writes nothing.
#include <fstream>
#include <iterator>

#include "core/store/file_io.h"
#include "core/store/journal.h"
#include "store_fixture.h"

namespace {

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class WriteFaultTest : public StoreTest {
 protected:
  void TearDown() override {
    fio::ClearFaults();
    StoreTest::TearDown();
  }
  void Put(long ref, const char* id, int values) {
    CurrentRef() = ref;
    RecBuf rb;
    GetRec(rb, id, 0);
    for (int i = 0; i < values; ++i) rb.num[i] = static_cast<int32_t>(ref * 1000 + i);
    PutRec(rb, 1);
  }
  std::string Snapshot() {
    std::string all;
    for (const char* n : {kSearchFileName, kScreenDataName, kScreenKeyName, kPreparerFileName})
      all += FileBytes(Path(n)) + "|";
    return all;
  }
};

TEST_F(WriteFaultTest, FailedCommitRollsBackAndTheEndWritesNothing) {
  for (int ref = 1; ref <= 25; ++ref) Put(ref, "W010", 3);  // a root split on the way
  struct Case {
    const char* what;
    bool syncOnly;
    int err;
    const char* text;
  } cases[] = {{"full disk", false, ENOSPC, "No space left on device"},
               {"sync error", true, EIO, "Input/output error"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (long k = 1;; ++k) {
      SCOPED_TRACE(k);
      const std::string before = Snapshot();
      const int32_t keys = lioCount(Files().ScKF), used = lioCount(Files().ScDF);
      fio::FaultPlan plan;
      plan.failAt = k;
      plan.failSyncOnly = c.syncOnly;
      plan.failErrno = c.err;
      fio::SetFaults(plan);
      // A new record that needs more sub-records than one.
      std::string message = EXIT_MESSAGE(Put(100 + k, "A010", 120));
      const long points = fio::WritePoints();
      fio::ClearFaults();
      if (message == "(no exit)") {
        EXPECT_GT(k, 3);  // every write point of the commit was tried
        break;
      }
      EXPECT_NE(message.find("lioEnd() error -13 in PutRec()"), std::string::npos) << message;
      EXPECT_NE(message.find(c.text), std::string::npos) << message;
      EXPECT_GE(points, k);
      EXPECT_EQ(Snapshot(), before);
      EXPECT_EQ(lioCount(Files().ScKF), keys);
      EXPECT_EQ(lioCount(Files().ScDF), used);
      EXPECT_FALSE(std::filesystem::exists(Path(kJournalName)));
      CloseFiles();  // what the end procedure does
      EXPECT_EQ(Snapshot(), before);
      OpenFiles();
      EXPECT_EQ(LastRecovery(), "");
      CurrentRef() = 100 + k;
      RecBuf rb;
      EXPECT_EQ(GetRec(rb, "A010", 0), 0);
      CurrentRef() = 7;
      ASSERT_EQ(GetRec(rb, "W010", 0), 1);
      EXPECT_EQ(rb.num[2], 7002);
    }
  }
}

TEST_F(WriteFaultTest, PutRecAtTheCapChangesNothing) {
  Put(1, "W010", 3);
  CloseFiles();
  {
    // 32,766 sub-records in use: room for one more.
    std::fstream f(Path(kScreenDataName), std::ios::in | std::ios::out | std::ios::binary);
    std::filesystem::resize_file(Path(kScreenDataName), 128 + 32766L * 256);
    f.seekp(37);
    const char n[4] = {static_cast<char>(32766 & 0xFF), static_cast<char>(32766 >> 8), 0, 0};
    f.write(n, 4);
  }
  OpenFiles();
  const std::string before = Snapshot();
  CurrentRef() = 2;
  RecBuf big;
  GetRec(big, "A010", 0);
  for (int i = 0; i < 120; ++i) big.num[i] = i + 1;  // two sub-records
  EXPECT_THROW(PutRec(big, 1), DataFilesFull);
  EXPECT_EQ(big.Nextp[0], 0);
  EXPECT_EQ(lioCount(Files().ScDF), 32766);
  EXPECT_EQ(Snapshot(), before);
  Put(3, "W010", 3);  // one sub-record still fits
  EXPECT_EQ(lioCount(Files().ScDF), 32767);
  // Rewriting in place needs no new number.
  Put(3, "W010", 5);
  EXPECT_THROW(Put(4, "W010", 1), DataFilesFull);
  EXPECT_EQ(lioCount(Files().ScDF), 32767);
}

}  // namespace

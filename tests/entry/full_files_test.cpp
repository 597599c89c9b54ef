// Data files at the end of their sub-record numbers: a save that does not
// fit is refused with "DATA FILES FULL", changes no count and keeps the
// operator on the screen with what was typed; from 95% on the program says
// once per run that the files are nearly full.
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "entry/program.h"
#include "tests/entry/taxpayer_fixture.h"

namespace {

class FullFilesTest : public TaxpayerSession {
 protected:
  void SetUp() override {
    TaxpayerSession::SetUp();
    ProgramReset();
  }
  void TearDown() override {
    ProgramReset();
    TaxpayerSession::TearDown();
  }
  // Makes T87SC.DAT hold `used` sub-records (zero-filled, none free).
  void FillDataFile(int32_t used) {
    CloseFiles();
    const std::string path = dir + "/T87SC.DAT";
    int fd = open(path.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, 128 + static_cast<off_t>(used) * 256), 0);
    uint8_t n[4] = {static_cast<uint8_t>(used), static_cast<uint8_t>(used >> 8), 0, 0};
    ASSERT_EQ(pwrite(fd, n, 4, 37), 4);
    close(fd);
    OpenFiles();
  }
  std::string FileBytes(const char* name) {
    std::ifstream in(dir + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(FullFilesTest, AddThatDoesNotFitKeepsTheOperatorOnTheScreen) {
  FillDataFile(kMaxSubRecordNumber);
  const std::string key = FileBytes("T87SC.KEY"), sch = FileBytes("T87PT.SCH");
  // F3 accepts, the refusal is acknowledged, and the entry goes on.
  EntryUntilInput(1, "42\r" + Fill(Required()) + "<F3>\r");
  EXPECT_EQ(Refusals(), std::vector<std::string>{kDataFilesFull});
  EXPECT_NE(Row(5).find("ANN JONES"), std::string::npos) << Row(5);
  EXPECT_EQ(lioCount(Files().ScDF), kMaxSubRecordNumber);
  EXPECT_EQ(lioCount(Files().ScKF), 0);
  EXPECT_EQ(FileBytes("T87SC.KEY"), key);
  EXPECT_EQ(FileBytes("T87PT.SCH"), sch);
  // Cancelling leaves nothing behind.
  Entry(1, "42\r" + Fill(Required()) + "<F3>\r<F5>");
  EXPECT_FALSE(Stored(42));
  EXPECT_TRUE(SearchEntries().empty());
}

TEST_F(FullFilesTest, LastNumberIsUsedThenTheNextAddIsRefused) {
  FillDataFile(kMaxSubRecordNumber - 1);
  Entry(1, "42\r" + Fill(Required()) + "<F3>\r");  // the nearly-full warning
  EXPECT_TRUE(Stored(42));
  EXPECT_EQ(lioCount(Files().ScDF), kMaxSubRecordNumber);
  Entry(1, "43\r" + Fill(Required()) + "<F3>\r<F5>");
  EXPECT_FALSE(Stored(43));
  EXPECT_EQ(SearchEntries(), std::vector<std::string>{"JONES 00042"});
  EXPECT_EQ(lioCount(Files().ScDF), kMaxSubRecordNumber);
}

TEST_F(FullFilesTest, NearlyFullIsSaidOncePerRun) {
  const char kNearly[] = "DATA FILES NEARLY FULL, START A NEW DATA DIRECTORY SOON";
  FillDataFile(kMaxSubRecordNumber / 100 * 95 - 2);
  Entry(1, "42\r" + Fill(Required()) + "<F3>");
  EXPECT_TRUE(Refusals().empty());  // below 95% until this save
  Entry(1, "43\r" + Fill(Required()) + "<F3>\r");
  EXPECT_EQ(Refusals(), std::vector<std::string>{kNearly});
  Entry(1, "44\r" + Fill(Required()) + "<F3>");
  EXPECT_TRUE(Refusals().empty());
  EXPECT_TRUE(Stored(44));
}

}  // namespace

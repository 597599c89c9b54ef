// Date and time stamps, and the debug log.
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "core/console/debug_log.h"
#include "core/console/stamps.h"
#include "tests/console/console_fixture.h"

namespace {

// True when `s` has the shape of `pattern`, in which '9' stands for a digit.
bool Shaped(const char* s, const char* pattern) {
  for (; *pattern; ++s, ++pattern) {
    // A string shorter than the pattern fails here at its terminating null, before anything beyond
    // it is read. The cast is needed because isdigit is undefined for negative char values.
    if (*pattern == '9' ? !std::isdigit(static_cast<unsigned char>(*s)) : *s != *pattern)
      return false;
  }
  // Text left over after the pattern is a mismatch too: "09:055" does not have the shape "99:99".
  return *s == '\0';
}

class StampsTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    env = std::make_unique<EnvGuard>();
    env->Set("TZ", "UTC");
    // Makes the C library take up the new TZ for local time.
    tzset();
  }
  void TearDown() override {
    // The guard has to go before tzset, so that the library reads the TZ left after it. That is
    // why it is held by pointer: a plain member would be destroyed only after TearDown.
    env.reset();
    tzset();
    ConsoleTest::TearDown();
  }
  // The tm fields count years from 1900 and months from 0, so April 1987 is stored as 87 and 3.
  // timegm reads them as UTC, which matches the stamps only because SetUp sets TZ to UTC.
  static std::time_t Utc(int year, int month, int day, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    return timegm(&tm);
  }
  std::unique_ptr<EnvGuard> env;
};

TEST_F(StampsTest, FormatsMonthDayTwoDigitYearAndHourMinute) {
  struct {
    int y, mo, d, h, mi;
    const char* date;
    const char* time;
  } cases[] = {
      {1987, 4, 15, 9, 5, "04/15/87", "09:05"},
      {1988, 12, 31, 23, 59, "12/31/88", "23:59"},
      {2000, 1, 1, 0, 0, "01/01/00", "00:00"},
      {2026, 2, 3, 14, 30, "02/03/26", "14:30"},
  };
  for (const auto& c : cases) {
    // Each call replaces both stamps. The year keeps its last two digits, so 2000 appears as "00",
    // and single digits are padded: 9:05 becomes "09:05".
    SetStampsFrom(Utc(c.y, c.mo, c.d, c.h, c.mi));
    EXPECT_STREQ(DateStamp(), c.date);
    EXPECT_STREQ(TimeStamp(), c.time);
  }
}

TEST_F(StampsTest, SetStampsUsesTheClock) {
  SetStamps();
  // The time of the run is unknown, so only the shape can be checked.
  EXPECT_TRUE(Shaped(DateStamp(), "99/99/99")) << DateStamp();
  EXPECT_TRUE(Shaped(TimeStamp(), "99:99")) << TimeStamp();
  ConsoleReset();
  EXPECT_STREQ(DateStamp(), "");
}

class DebugLogTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // Without TXDATA the log goes to the current directory, where most tests here look for it by
    // its bare name.
    env.Set("TXDATA", nullptr);
  }
  TempDir dir;
  EnvGuard env;
};

TEST_F(DebugLogTest, LevelZeroOpensNothing) {
  OpenDebugLog();
  DebugLog("x %d\n", 1);
  CloseDebugLog();
  EXPECT_FALSE(std::filesystem::exists("debug.log"));
}

TEST_F(DebugLogTest, AppendsToDebugLogOwnerOnlyAndEndsWithTheEndLine) {
  WriteFile("debug.log", "earlier run\n");
  chmod("debug.log", 0600);
  SetDebugLevel(2);
  OpenDebugLog();
  // The level only has to be nonzero for this line to be written; 0xab comes out through %x as
  // "ab".
  DebugLog("GetRec(rc=%x,key=[%s],mod=%d)\n", 0xab, "00001W010  0000", 0);
  CloseDebugLog();
  CloseDebugLog();  // not open any more: nothing written
  DebugLog("after close\n");
  EXPECT_EQ(ReadFile("debug.log"),
            "earlier run\nGetRec(rc=ab,key=[00001W010  0000],mod=0)\n-------END-----\n");
}

TEST_F(DebugLogTest, NewLogIsOwnerOnly) {
  SetDebugLevel(1);
  OpenDebugLog();
  CloseDebugLog();
  struct stat st;
  ASSERT_EQ(stat("debug.log", &st), 0);
  // The mask drops the file type and keeps the permission bits. No chmod is made in this test, so
  // the mode comes from opening the log.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(DebugLogTest, LevelsFourToSevenWriteToStandardOutput) {
  SetDebugLevel(4);
  ::testing::internal::CaptureStdout();
  // Capturing has to start before the log is opened, and it must include the end line, which goes
  // to the same place as the log's lines.
  OpenDebugLog();
  DebugLog("coreleft():  %u  %u\n", 1u, 2u);
  CloseDebugLog();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "coreleft():  1  2\n-------END-----\n");
  EXPECT_FALSE(std::filesystem::exists("debug.log"));
}

TEST_F(DebugLogTest, FileOnlyLogWithItsOwnEndLine) {
  SetDebugLevel(5);
  // At level 5 OpenDebugLog would choose standard output; this call writes the file all the same.
  // The end line is the caller's own and is longer than the usual one.
  OpenDebugLogFile();
  DebugLog("line\n");
  CloseDebugLogWith("-------END-------\n");
  EXPECT_EQ(ReadFile("debug.log"), "line\n-------END-------\n");
}

// The log goes beside the data files, not into the directory the program
// was started from, and a link or another user's file under its name is
// never written.
TEST_F(DebugLogTest, TheLogLiesBesideTheDataFilesAndIsNeverWrittenThroughALink) {
  std::filesystem::create_directory("data");
  env.Set("TXDATA", (dir / "data").c_str());
  WriteFile("victim", "keep");
  // If the log were opened in the current directory, this link would lead its lines into "victim".
  ASSERT_EQ(symlink((dir / "victim").c_str(), "debug.log"), 0);  // in the current directory
  SetDebugLevel(1);
  OpenDebugLog();
  DebugLog("trace\n");
  CloseDebugLog();
  EXPECT_EQ(ReadFile("victim"), "keep");
  EXPECT_EQ(ReadFile(dir / "data/debug.log"), "trace\n-------END-----\n");
  struct stat st;
  ASSERT_EQ(stat((dir / "data/debug.log").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // A link in the data directory itself is not followed either.
  std::filesystem::remove(dir / "data/debug.log");
  ASSERT_EQ(symlink((dir / "victim").c_str(), (dir / "data/debug.log").c_str()), 0);
  // The level is still 1, so a refused file, not a switched-off log, must be what loses the line.
  OpenDebugLog();
  DebugLog("lost\n");
  CloseDebugLog();
  EXPECT_EQ(ReadFile("victim"), "keep");
  // Changing a file's owner needs root, so this part is left out for other users. Root could write
  // the file whatever its mode, so its unchanged content shows a refusal by the log code itself.
  if (geteuid() == 0) {
    std::filesystem::remove(dir / "data/debug.log");
    WriteFile(dir / "data/debug.log", "theirs\n");
    chmod((dir / "data/debug.log").c_str(), 0666);
    ASSERT_EQ(chown((dir / "data/debug.log").c_str(), 12345, 12345), 0);
    OpenDebugLog();
    DebugLog("lost\n");
    CloseDebugLog();
    EXPECT_EQ(ReadFile(dir / "data/debug.log"), "theirs\n");
  }
}

TEST_F(DebugLogTest, ALogThatCannotBeOpenedIsSilentlySkipped) {
  // A directory cannot be opened for writing, so the open fails. The later calls must then do
  // nothing, and an exception from any of them would fail the test.
  std::filesystem::create_directory("debug.log");  // in the way of the file
  SetDebugLevel(1);
  OpenDebugLog();
  DebugLog("lost\n");
  CloseDebugLog();
  EXPECT_TRUE(std::filesystem::is_directory("debug.log"));
}

}  // namespace

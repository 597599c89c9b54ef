// EndPgm: the statuses of its three kinds of code, the closing notice, the
// debug log's end line, and ErrExit ending through it.
#include <string>

#include "core/console/debug_log.h"
#include "tests/entry/shell_fixture.h"

namespace {

using EndTest = ShellTest;

TEST_F(EndTest, TheCodeDecidesStatusAndClosingNotice) {
  // A positive code ends with status 0 and the notice, a negative one with its magnitude and no
  // notice, so -3 gives 3. Code 0 returns to the caller, and its status here is not compared.
  struct Case {
    int code;
    bool ends;
    int status;
    bool notice;
  } cases[] = {
      {1, true, 0, true},   {7, true, 0, true},   {-1, true, 1, false},
      {-3, true, 3, false}, {0, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The previous pass closed the files through EndPgm; only the first still has those SetUp
    // opened.
    if (Files().ScKF == -1) {
      lioInit();
      OpenFiles();
    }
    // The references come out as 101, 107, 99, 97 and 100, so no two cases share a taxpayer.
    // AddTaxpayer deselects, hence the explicit selection after it.
    AddTaxpayer(100 + c.code, "KEY", "NAME");
    CurrentRef() = 100 + c.code;
    LoadTaxpayer();
    // EndPgm leaves echo off, so it must be on again for the check below to mean anything.
    EchoOn();
    ClrScr();
    // This marker on row 5 shows whether the screen was left alone.
    PutAt(0, 5, "SCREEN BEFORE THE END", 0);

    Outcome out = Run("", [&] { EndPgm(c.code); });
    EXPECT_FALSE(out.waiting);
    EXPECT_EQ(out.status.has_value(), c.ends);
    if (c.ends) {
      EXPECT_EQ(*out.status, c.status);
    }
    EXPECT_EQ(Files().ScKF, -1);
    EXPECT_EQ(Files().TpSF, -1);
    EXPECT_FALSE(Con().echo);
    EXPECT_EQ(bios.CursorCol(), 0);
    EXPECT_EQ(bios.CursorRow(), 23);
    if (c.notice) {
      EXPECT_EQ(ScreenId(), "TSH090");
      EXPECT_EQ(Row(2), "") << "the taxpayer is deselected before the notice";
      EXPECT_EQ(CurrentRef(), 0);
    } else {
      EXPECT_EQ(Row(5), "SCREEN BEFORE THE END");
    }
  }
}

TEST_F(EndTest, TheDebugLogEndsWithItsEndLine) {
  SetDebugLevel(1);
  OpenDebugLog();
  DebugLog("a line\n");
  // Code 0 throws no ProgramExit, so the status stays empty although the log is finished.
  Outcome out = Run("", [] { EndPgm(0); });
  EXPECT_FALSE(out.status);
  EXPECT_EQ(ReadFile(dir_ + "/debug.log"), "a line\n-------END-----\n");
  // The log is closed: nothing more reaches it.
  DebugLog("later\n");
  EXPECT_EQ(ReadFile(dir_ + "/debug.log"), "a line\n-------END-----\n");
}

TEST_F(EndTest, ErrExitEndsThroughEndPgmWithStatus1) {
  ClrScr();
  Outcome out = Run("", [] { ErrExit("lioRead() error -2 in GetRec()"); });
  ASSERT_TRUE(out.status);
  EXPECT_EQ(*out.status, 1);
  EXPECT_EQ(out.message, "lioRead() error -2 in GetRec()");
  EXPECT_EQ(Row(22), "lioRead() error -2 in GetRec()");
  EXPECT_EQ(Files().ScKF, -1);
  EXPECT_NE(ScreenId(), "TSH090");
}

}  // namespace

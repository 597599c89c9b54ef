// The real rtedit binary in a terminal: tmux with TERM pinned, an 80 x 25
// window and a fresh data directory. The sign-on screen, paging, a typed
// code, the end through BYE with its closing notice and status, and the
// ways the program refuses to start.
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/entry/e2e_fixture.h"

namespace {

using e2e::Capture;
using e2e::Quote;
using e2e::ReadText;

TEST_F(RtEditTmuxTest, SignOnPagingAMenuCodeAndBye) {
  ASSERT_NO_FATAL_FAILURE(Start(""));
  ASSERT_TRUE(WaitFor("SCREEN or \"help\" _____")) << Screen();
  EXPECT_EQ(Line(0),
            "TSH010     1987 INDIVIDUAL INCOME TAX RETURN PREPARATION                  87.1c");
  EXPECT_EQ(Line(1), std::string(80, '='));
  EXPECT_EQ(Line(23).substr(0, 26), "F1,PGUP=LAST  F2,PGDN=NEXT");

  // Paging follows the directory: the screen menus, then H2; back with F1.
  const struct {
    const char* key;
    const char* screen;
  } pages[] = {{"F2", "TSH210"}, {"NPage", "TSH220"}, {"F2", "TSH230"},
               {"F2", "TSH020"}, {"PPage", "TSH230"}, {"F1", "TSH220"}};
  for (const auto& p : pages) {
    Send(p.key);
    ASSERT_TRUE(WaitFor(std::string(p.screen) + " ")) << p.key << "\n" << Screen();
    EXPECT_EQ(Line(0).substr(0, 6), p.screen);
  }

  // F1 on the sign-on screen has nowhere to go.
  Send("h1 Enter");
  ASSERT_TRUE(WaitFor("TSH010 ")) << Screen();
  Send("F1");
  ASSERT_TRUE(WaitFor("NO LAST SCREEN, PRESS ENTER KEY")) << Screen();
  Send("Enter");

  Send("m1 Enter");
  ASSERT_TRUE(WaitFor("TSH210 ")) << Screen();
  EXPECT_NE(Screen().find("M1,HELP,?     Screen menu 1 (this one)"), std::string::npos);

  Send("bye Enter");
  EXPECT_EQ(WaitForStatus(), 0) << Screen();
  EXPECT_EQ(Line(0).substr(0, 40), "TSH090     END OF TAX RETURN PREPARATION");
  EXPECT_NE(Screen().find("All data files have been closed."), std::string::npos) << Screen();
  EXPECT_EQ(Stderr(), "");
  ExpectModesRestored();
}

TEST_F(RtEditTmuxTest, MinusMStartsAtScreenMenu1) {
  ASSERT_NO_FATAL_FAILURE(Start("-m"));
  ASSERT_TRUE(WaitFor("SCREEN or \"help\" _____")) << Screen();
  EXPECT_EQ(Line(0).substr(0, 6), "TSH210");
  Send("quit Enter");
  EXPECT_EQ(WaitForStatus(), 0) << Screen();
}

TEST_F(RtEditTmuxTest, SigtermEndsWithItsStatusAndTheTerminalRestored) {
  ASSERT_NO_FATAL_FAILURE(Start(""));
  ASSERT_TRUE(WaitFor("SCREEN or \"help\" _____")) << Screen();
  int pid = std::atoi(ReadText(dir_ / "pid").c_str());
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  EXPECT_EQ(WaitForStatus(), 128 + SIGTERM) << Screen();
  ExpectModesRestored();
}

TEST_F(RtEditTmuxTest, ATerminalSmallerThan80x24IsRefused) {
  ASSERT_NO_FATAL_FAILURE(Start("", 80, 23));
  EXPECT_EQ(WaitForStatus(), 1) << Screen();
  EXPECT_NE(Stderr().find("at least 80 columns by 24 rows"), std::string::npos) << Stderr();
  ExpectModesRestored();
}

// Row 24 is never written: 80 x 24 holds the whole screen.
TEST_F(RtEditTmuxTest, An80x24TerminalShowsTheWholeScreen) {
  ASSERT_NO_FATAL_FAILURE(Start("-m", 80, 24));
  ASSERT_TRUE(WaitFor("SCREEN or \"help\" _____")) << Screen();
  EXPECT_EQ(Line(0).substr(0, 6), "TSH210");
  Send("quit Enter");
  EXPECT_EQ(WaitForStatus(), 0) << Screen();
}

// Keys typed while the terminal is too small go nowhere: the screen and its
// prompt are hidden behind the enlarge notice, so "BYE" and Enter must not
// end the program, nor leave letters in the prompt.
TEST_F(RtEditTmuxTest, KeysTypedWhileTheEnlargeNoticeShowsAreDropped) {
  ASSERT_NO_FATAL_FAILURE(Start("-m"));
  ASSERT_TRUE(WaitFor("SCREEN or \"help\" _____")) << Screen();
  auto resize = [&](int cols, int rows) {
    std::system((Tmux() + " resize-window -t " + Session() + " -x " + std::to_string(cols) +
                 " -y " + std::to_string(rows))
                    .c_str());
  };
  resize(60, 20);
  ASSERT_TRUE(WaitFor("Please enlarge the terminal")) << Screen();
  Send("b y e Enter F2 Escape 2");
  // The keys are read while the notice still shows.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  resize(80, 25);
  ASSERT_TRUE(WaitFor("SCREEN or \"help\" _____")) << Screen();
  EXPECT_EQ(Line(0).substr(0, 6), "TSH210");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "status")) << Screen();
  // The prompt takes what is typed now.
  Send("m 2 Enter");
  ASSERT_TRUE(WaitFor("TSH220 ")) << Screen();
  Send("quit Enter");
  EXPECT_EQ(WaitForStatus(), 0) << Screen();
}

TEST(RtEditInformationTest, HelpAndVersionAnswerWithoutATerminal) {
  std::string rtedit = Quote(std::string(RT_BINARY_DIR) + "/rtedit");
  std::string help = Capture(rtedit + " --help </dev/null; echo status=$?");
  EXPECT_NE(help.find("Usage: rtedit"), std::string::npos) << help;
  EXPECT_NE(help.find("status=0"), std::string::npos) << help;
  EXPECT_EQ(Capture(rtedit + " --version </dev/null"), "rtedit 87.1c\n");
}

TEST_F(RtEditTmuxTest, AStartUpFailureIsReportedOnStandardError) {
  std::filesystem::remove(data_ / "T87SC.KEY");
  ASSERT_NO_FATAL_FAILURE(Start(""));
  EXPECT_EQ(WaitForStatus(), 1) << Screen();
  EXPECT_NE(Stderr().find("T87SC.KEY"), std::string::npos) << Stderr();
  ExpectModesRestored();
}

TEST(RtEditNoTerminalTest, WithoutATerminalItSaysSoAndEnds) {
  std::string rtedit = std::string(RT_BINARY_DIR) + "/rtedit";
  ASSERT_TRUE(std::filesystem::exists(rtedit)) << rtedit;
  std::string out = Capture(Quote(rtedit) + " </dev/null 2>&1 >/dev/null; echo status=$?");
  EXPECT_NE(out.find("must be a terminal"), std::string::npos) << out;
  EXPECT_NE(out.find("status=1"), std::string::npos) << out;
}

}  // namespace

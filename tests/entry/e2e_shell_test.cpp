// The real rtedit binary in a terminal: tmux with TERM pinned, an 80 x 25
// window and a fresh data directory. The sign-on screen, paging, a typed
// code, the end through BYE with its closing notice and status, and the
// ways the program refuses to start.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/store/new_files.h"

namespace {

std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string Capture(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class RtEditTmuxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    rtedit_ = std::string(RT_BINARY_DIR) + "/rtedit";
    ASSERT_TRUE(std::filesystem::exists(rtedit_)) << rtedit_;
    std::string pattern = (std::filesystem::temp_directory_path() / "rte2e-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    data_ = dir_ / "data";
    std::filesystem::create_directory(data_);
    std::string error;
    ASSERT_TRUE(CreateDataFiles(data_.string(), &error)) << error;
    // tmux uses the alternate screen as terminals do: what is left after
    // the program ended is what the program wrote to the normal screen.
    std::ofstream(dir_ / "tmux.conf") << "set -g status off\n";
  }
  void TearDown() override {
    if (started_) std::system((Tmux() + " kill-server >/dev/null 2>&1").c_str());
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string Tmux() const {
    return "tmux -S " + Quote((dir_ / "sock").string()) + " -f " +
           Quote((dir_ / "tmux.conf").string());
  }

  // Starts rtedit with `args` in a window of the given size; the shell
  // around it keeps the terminal modes before and after, the standard
  // error and the exit status.
  void Start(const std::string& args, int cols = 80, int rows = 25) {
    // The program replaces a shell that wrote its process id first.
    std::string program = "echo $$ > pid; exec " + Quote(rtedit_) + " " + args;
    std::string inner = "stty -g > before; TERM=screen TXDATA=" + Quote(data_.string()) +
                        " TXPATH=" + Quote(data_.string()) + " sh -c " + Quote(program) +
                        " 2> stderr; echo $? > status.tmp; mv status.tmp status;" +
                        " stty -g > after; sleep 60";
    std::string cmd = Tmux() + " new-session -d -s rt -c " + Quote(dir_.string()) + " -x " +
                      std::to_string(cols) + " -y " + std::to_string(rows) + " " + Quote(inner);
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    started_ = true;
  }
  std::string Screen() const { return Capture(Tmux() + " capture-pane -p -t rt 2>/dev/null"); }
  std::string Line(int row) const {
    std::vector<std::string> lines = Lines(Screen());
    return row < static_cast<int>(lines.size()) ? lines[row] : "";
  }
  bool WaitFor(const std::string& text) const {
    for (int i = 0; i < 200; ++i) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  void Send(const std::string& keys) const {
    std::system((Tmux() + " send-keys -t rt " + keys).c_str());
  }
  // The exit status once the program has ended, or -1.
  int WaitForStatus() const {
    for (int i = 0; i < 200; ++i) {
      if (std::filesystem::exists(dir_ / "status"))
        return std::atoi(ReadText(dir_ / "status").c_str());
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  std::string Stderr() const { return ReadText(dir_ / "stderr"); }
  void ExpectModesRestored() const {
    for (int i = 0; i < 100 && !std::filesystem::exists(dir_ / "after"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(ReadText(dir_ / "before").empty());
    EXPECT_EQ(ReadText(dir_ / "after"), ReadText(dir_ / "before")) << "terminal modes not restored";
  }

  std::string rtedit_;
  std::filesystem::path dir_;
  std::filesystem::path data_;
  bool started_ = false;
};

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

TEST_F(RtEditTmuxTest, ATerminalSmallerThan80x25IsRefused) {
  ASSERT_NO_FATAL_FAILURE(Start("", 60, 20));
  EXPECT_EQ(WaitForStatus(), 1) << Screen();
  EXPECT_NE(Stderr().find("at least 80 columns by 25 rows"), std::string::npos) << Stderr();
  ExpectModesRestored();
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

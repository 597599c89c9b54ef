// The terminal backend: key and colour translation, and keyecho driven in a
// real terminal (tmux) with TERM pinned.
#include <curses.h>
#include <signal.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/console/curses_bios.h"
#include "core/console/escape_keys.h"
#include "tests/console/console_fixture.h"

namespace {

constexpr uint16_t P(int ascii, int scan) {
  return static_cast<uint16_t>(scan << 8 | ascii);
}

TEST(CursesKeysTest, TranslatesToBiosPairs) {
  struct {
    int key;
    uint16_t pair;
  } cases[] = {
      {KEY_F(1), P(0, 59)},   {KEY_F(10), P(0, 68)},
      {KEY_F(11), P(0, 133)}, {KEY_F(12), P(0, 134)},
      {KEY_F(13), P(0, 84)},  {KEY_HOME, P(0, 71)},
      {KEY_UP, P(0, 72)},     {KEY_PPAGE, P(0, 73)},
      {KEY_LEFT, P(0, 75)},   {KEY_RIGHT, P(0, 77)},
      {KEY_END, P(0, 79)},    {KEY_DOWN, P(0, 80)},
      {KEY_NPAGE, P(0, 81)},  {KEY_IC, P(0, 82)},
      {KEY_DC, P(0, 83)},     {KEY_A1, P(0, 71)},
      {KEY_C3, P(0, 81)},     {KEY_BACKSPACE, P(8, 14)},
      {KEY_ENTER, P(13, 28)}, {13, P(13, 28)},
      {10, P(13, 28)},        {127, P(127, 14)},
      {27, P(27, 1)},         {1, P(1, 30)},
      {'a', P('a', 30)},      {'A', P('A', 30)},
      {KEY_RESIZE, 0},        {ERR, 0},
      {9, P(0, 66)},          {KEY_BTAB, P(0, 65)},  // Tab as F8, Shift-Tab as F7
  };
  for (const auto& c : cases) EXPECT_EQ(CursesKeyToBios(c.key), c.pair) << "key " << c.key;
  // Keys the BIOS never had come out as invalid extended keys.
  uint16_t unknown = CursesKeyToBios(KEY_SRESET);
  EXPECT_EQ(unknown & 0xFF, 0);
  EXPECT_NE(unknown >> 8, 0);
}

// What follows an Escape byte: the pair it gives and the bytes left over.
TEST(EscapeKeysTest, SequencesBecomeOneKeystroke) {
  struct {
    const char* name;
    std::string after;  // the bytes after the Escape
    uint16_t pair;
    std::string left;  // bytes the decoder must not consume
  } cases[] = {
      {"lone Escape", "", P(27, 1), ""},
      {"Esc 1 is F1", "1", P(0, 59), ""},
      {"Esc 9 is F9", "9x", P(0, 67), "x"},
      {"Esc 0 is F10", "0", P(0, 68), ""},
      {"Ctrl-Right", "[1;5C", kInvalidExtendedKey, ""},
      {"Shift-Up", "[1;2A", kInvalidExtendedKey, ""},
      {"Ctrl-Home", "[1;5H", kInvalidExtendedKey, ""},
      {"Linux console F1 unknown to terminfo", "[[A", kInvalidExtendedKey, "A"},
      {"SS3 key", "Ox", kInvalidExtendedKey, ""},
      {"Alt-letter", "ab", kInvalidExtendedKey, "b"},
      {"back-tab", "[Z", P(0, 65), ""},
      {"sequence cut short", "[1;", kInvalidExtendedKey, ""},
  };
  for (const auto& c : cases) {
    size_t at = 0;
    uint16_t pair =
        DecodeEscape([&](int) { return at < c.after.size() ? (unsigned char)c.after[at++] : -1; });
    EXPECT_EQ(pair, c.pair) << c.name;
    EXPECT_EQ(c.after.substr(at), c.left) << c.name;
  }
}

TEST(CursesColoursTest, IbmBgrBecomesCursesRgb) {
  const int expected[16] = {COLOR_BLACK,    COLOR_BLUE,        COLOR_GREEN,
                            COLOR_CYAN,     COLOR_RED,         COLOR_MAGENTA,
                            COLOR_YELLOW,   COLOR_WHITE,       8,
                            8 + COLOR_BLUE, 8 + COLOR_GREEN,   8 + COLOR_CYAN,
                            8 + COLOR_RED,  8 + COLOR_MAGENTA, 8 + COLOR_YELLOW,
                            8 + COLOR_WHITE};
  for (int ibm = 0; ibm < 16; ++ibm) EXPECT_EQ(IbmToCursesColour(ibm), expected[ibm]) << ibm;
}

// ---- keyecho in tmux ----

std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string Capture(const std::string& command) {
  std::string out;
  if (FILE* p = popen((command + " 2>/dev/null").c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// The numbers that follow each occurrence of `label` in `text`.
std::vector<int> NumbersAfter(const std::string& text, const std::string& label) {
  std::vector<int> numbers;
  for (size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) {
    size_t digits = at + label.size();
    if (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
      numbers.push_back(std::atoi(text.c_str() + digits));
  }
  return numbers;
}

// Every parameter of the SGR sequences ("\033[...m") in `text`.
std::set<int> SgrParameters(const std::string& text) {
  std::set<int> params;
  for (size_t at = text.find("\033["); at != std::string::npos; at = text.find("\033[", at + 1)) {
    size_t end = text.find_first_not_of("0123456789;", at + 2);
    if (end == std::string::npos || text[end] != 'm') continue;
    std::string list = text.substr(at + 2, end - at - 2);
    for (size_t start = 0; start <= list.size();) {
      size_t semi = list.find(';', start);
      if (semi == std::string::npos) semi = list.size();
      if (semi > start) params.insert(std::atoi(list.c_str() + start));
      start = semi + 1;
    }
  }
  return params;
}

// One tmux server on a socket of the test's own, killed at the end.
class TmuxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    keyecho_ = std::string(RT_BINARY_DIR) + "/keyecho";
    ASSERT_TRUE(std::filesystem::exists(keyecho_)) << keyecho_;
  }
  void TearDown() override {
    if (started_) std::system((Tmux() + " kill-server >/dev/null 2>&1").c_str());
  }
  std::string Tmux() const { return "tmux -S " + Quote(dir_ / "sock") + " -f /dev/null"; }

  // Starts keyecho with `term` in a detached session of the given size; the
  // shell around it records the terminal modes before and after and the
  // exit status.
  void Start(const char* term, int cols, int rows, const char* shows = "KEYECHO PID") {
    std::string inner = "stty -g > before; TERM=" + std::string(term) + " " + Quote(keyecho_) +
                        "; echo EXIT=$?; stty -g > after; sleep 60";
    std::string cmd = Tmux() + " new-session -d -s ke -c " + Quote(dir_.path()) + " -x " +
                      std::to_string(cols) + " -y " + std::to_string(rows) + " " + Quote(inner);
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    started_ = true;
    ASSERT_TRUE(WaitFor(shows)) << Screen();
  }
  std::string Screen(bool escapes = false) const {
    return Capture(Tmux() + " capture-pane -p " + (escapes ? "-e " : "") + "-t ke");
  }
  bool WaitFor(const std::string& text) const {
    for (int i = 0; i < 100; ++i) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  void Send(const std::string& keys) const {
    std::system((Tmux() + " send-keys -t ke " + keys).c_str());
  }
  // The codes keyecho shows, one "KEY n" line each, in order.
  std::vector<int> Codes() const { return NumbersAfter(Screen(), "KEY "); }
  int Pid() const {
    std::vector<int> pids = NumbersAfter(Screen(), "PID ");
    return pids.empty() ? 0 : pids[0];
  }
  // After keyecho ended: its status, and the terminal modes as they were.
  void ExpectEnded(int status) const {
    ASSERT_TRUE(WaitFor("EXIT=")) << Screen();
    EXPECT_NE(Screen().find("EXIT=" + std::to_string(status)), std::string::npos) << Screen();
    // The shell creates "after" before stty has written into it.
    for (int i = 0; i < 250 && ReadFile(dir_ / "after").empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ReadFile(dir_ / "after"), ReadFile(dir_ / "before")) << "terminal modes not restored";
    EXPECT_FALSE(ReadFile(dir_ / "before").empty());
  }

  TempDir dir_;
  std::string keyecho_;
  bool started_ = false;
};

// The SGR parameters that show the colours keyecho uses: blue background
// (IBM 1 is curses 4) and yellow text (IBM 14: bright yellow, or bold
// yellow on an eight-colour terminal).
struct TermCase {
  const char* term;
  int background;  // -1: a terminal without colours
  int foreground;
  int backspace;  // the key code of Backspace: 8, or DEL where ^H is not the key
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const TermCase& c, std::ostream* os) {
  *os << c.term;
}

class KeyEchoTest : public TmuxTest, public ::testing::WithParamInterface<TermCase> {};

TEST_P(KeyEchoTest, KeysArriveAsKeyCodesAndTheTerminalIsRestored) {
  const TermCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Start(c.term, 80, 25));
  // Delete and F11 are invalid keys: they beep and show nothing. Ctrl-A then
  // ";" is F1. tmux reads a lone ";" as a command separator; -H sends it.
  // Keys the terminal description may not know (Ctrl-Right, Shift-Up,
  // Ctrl-Home, Alt-letter) are swallowed whole: they type nothing. Esc and
  // a digit is a function key; Tab and Shift-Tab are F8 and F7.
  Send("F1 F2 F5 F9 Home End PPage NPage Up Down Left Right DC F11 a Z BSpace Tab BTab C-a");
  Send("-H 3b");
  Send("C-Right S-Up C-Home M-x");
  Send("Escape 2");
  Send("Enter");
  const std::vector<int> expected = {130, 131, 134, 138, 170,         175, 172, 177, 171, 176,
                                     173, 174, 97,  90,  c.backspace, 137, 136, 130, 131, 10};
  for (int i = 0; i < 100 && Codes().size() < expected.size(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(Codes(), expected) << Screen();

  if (c.background >= 0) {  // vt220 has no colours
    std::set<int> sgr = SgrParameters(Screen(true));
    EXPECT_TRUE(sgr.count(c.background)) << ::testing::PrintToString(sgr);
    EXPECT_TRUE(sgr.count(c.foreground)) << ::testing::PrintToString(sgr);
  }

  Send("F10");
  ExpectEnded(0);
}

INSTANTIATE_TEST_SUITE_P(Terms, KeyEchoTest,
                         ::testing::Values(TermCase{"xterm-256color", 44, 93, 8},
                                           TermCase{"screen", 44, 33, 8},
                                           TermCase{"linux", 44, 33, 8},
                                           TermCase{"vt220", -1, -1, 127}),
                         [](const auto& info) {
                           std::string name = info.param.term;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST_F(TmuxTest, SigtermEndsKeyechoWithTheTerminalRestored) {
  ASSERT_NO_FATAL_FAILURE(Start("xterm-256color", 80, 25));
  int pid = Pid();
  ASSERT_GT(pid, 0) << Screen();
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  ExpectEnded(128 + SIGTERM);
}

// Below 80 x 24 the screen gives way to a notice; keys typed meanwhile are
// dropped (the screen they would go to cannot be seen, an escape sequence
// whole), and the whole screen comes back when the terminal is enlarged.
TEST_F(TmuxTest, ATerminalTooSmallShowsANoticeUntilEnlarged) {
  ASSERT_NO_FATAL_FAILURE(Start("screen", 40, 10, "Please enlarge"));
  Send("a b F2 Enter");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  std::system((Tmux() + " resize-window -t ke -x 80 -y 24").c_str());
  Send("c");
  ASSERT_TRUE(WaitFor("KEY 99")) << Screen();
  EXPECT_EQ(Codes(), std::vector<int>{99}) << Screen();
  EXPECT_EQ(Screen().find("Please enlarge"), std::string::npos) << Screen();
  Send("F10");
  ExpectEnded(0);
}

TEST_F(TmuxTest, ADumbTerminalIsRefused) {
  std::string inner = "TERM=dumb " + Quote(keyecho_) + " 2> err; echo EXIT=$?; cat err; sleep 60";
  std::string cmd =
      Tmux() + " new-session -d -s ke -c " + Quote(dir_.path()) + " -x 80 -y 25 " + Quote(inner);
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  started_ = true;
  ASSERT_TRUE(WaitFor("EXIT=1")) << Screen();
  EXPECT_NE(Screen().find("check TERM"), std::string::npos) << Screen();
}

}  // namespace

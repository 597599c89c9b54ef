// The real programs in tmux: rtedit "PR" hands over to rtprint, which
// prints the exception report into a print file and into a PDF; leaving
// its menu hands back to rtedit. The print file equals what txtool print
// writes for the same item, and the PDF's text equals the print file's.
// The terminal is 80 x 24, the smallest both programs accept.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/store/new_files.h"
#include "tests/print/print_helpers.h"

namespace {

namespace fs = std::filesystem;

std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The printed text as it reads on paper: margin, carriage returns and
// form feeds taken away, one string per line, no trailing blank lines.
std::vector<std::string> PaperLines(const std::string& bytes, size_t margin) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : bytes) {
    if (c == '\r' || c == '\f') continue;
    if (c == '\n') {
      lines.push_back(line.size() > margin ? line.substr(margin) : "");
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line.size() > margin ? line.substr(margin) : "");
  for (std::string& l : lines) l.erase(l.find_last_not_of(' ') + 1);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

class PrintTmuxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    std::string pattern = (fs::temp_directory_path() / "rtpe2e-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    data_ = dir_ / "data";
    fs::create_directory(data_);
    std::string error;
    ASSERT_TRUE(CreateDataFiles(data_.string(), &error)) << error;
    ASSERT_EQ(Txtool("import --calc " + Quote(WriteReturn().string())), 0);
    std::ofstream(dir_ / "tmux.conf") << "set -g status off\n";
  }
  void TearDown() override {
    if (started_) std::system((Tmux() + " kill-server >/dev/null 2>&1").c_str());
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // A return whose calculation notes message 3: one employer withheld
  // more FICA than the 1987 maximum of 3,131.70.
  fs::path WriteReturn() {
    std::string text(416, ' ');
    text.replace(0, 6, "SMITH ");
    text[8] = '1';
    text.replace(30, 12, "JOHN Q SMITH");
    text.replace(190, 11, "123-45-6789");
    fs::path json = dir_ / "return.json";
    std::ofstream(json) << "{\"records\": [{\"key\": \"000010010  0000\", \"values\": {\"10\": 1}, "
                           "\"text\": \""
                        << text
                        << "\"}, {\"key\": \"00001W010  0000\", \"values\": {\"0\": 5000000, "
                           "\"15\": 320000}, \"text\": \"T                   BIG EMPLOYER\"}], "
                           "\"search\": [{\"key\": \"SMITH 00001\", \"ref\": 1}]}";
    return json;
  }
  std::string Env() const {
    return "TERM=screen TXDATA=" + Quote(data_.string()) +
           " TXPATH=" + Quote(data_.string() + ";" RT_BINARY_DIR) +
           " TXPRINT=" + Quote(dir_.string());
  }
  int Txtool(const std::string& args) const {
    int status = std::system((Env() + " " RT_BINARY_DIR "/txtool " + args + " >" +
                              Quote((dir_ / "txtool.out").string()) + " 2>&1")
                                 .c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Tmux() const {
    return "tmux -S " + Quote((dir_ / "sock").string()) + " -f " +
           Quote((dir_ / "tmux.conf").string());
  }
  void Start(const std::string& program) {
    std::string inner = Env() + " " + program + " 2> stderr; echo $? > status; sleep 60";
    std::string cmd = Tmux() + " new-session -d -s rt -c " + Quote(dir_.string()) +
                      " -x 80 -y 24 " + Quote(inner);
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    started_ = true;
  }
  std::string Screen() const { return Capture(Tmux() + " capture-pane -p -t rt 2>/dev/null"); }
  bool WaitFor(const std::string& text) const {
    for (int i = 0; i < 200; ++i) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  void Type(const std::string& text) const {
    std::system((Tmux() + " send-keys -t rt -l " + Quote(text)).c_str());
  }
  void Send(const std::string& keys) const {
    std::system((Tmux() + " send-keys -t rt " + keys).c_str());
  }
  int WaitForStatus() const {
    for (int i = 0; i < 200; ++i) {
      if (fs::exists(dir_ / "status")) return std::atoi(ReadFile(dir_ / "status").c_str());
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  // Prints item 27 from the print menu into the print file `name`.
  void PrintInto(const std::string& name, bool lookup) {
    Type("27");
    Send("Enter");
    if (lookup) {
      ASSERT_TRUE(WaitFor("TAXPAYER SEARCH -- REF:")) << Screen();
      Type("1");
      Send("Enter");
    }
    ASSERT_TRUE(WaitFor("P=PRINTER, S=SCREEN, O=FILE OVERWRITE")) << Screen();
    Type("O");
    ASSERT_TRUE(WaitFor("FILE NAME:")) << Screen();
    Type(name);
    Send("Enter");
    for (int i = 0; i < 100 && !fs::exists(dir_ / name); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(WaitFor("00001  JOHN Q SMITH")) << Screen();
    ASSERT_TRUE(WaitFor("Which:  __")) << Screen();
    // The menu says what the run wrote, and where.
    EXPECT_TRUE(WaitFor("1 PAGE WRITTEN TO " + (dir_ / name).string())) << Screen();
  }

  fs::path dir_, data_;
  bool started_ = false;
};

// The return chosen in rtedit is the one rtprint prints, without a lookup,
// and the one rtedit works on again when the print menu is left.
TEST_F(PrintTmuxTest, TheTaxpayerGoesWithThePreparerAcrossBothPrograms) {
  ASSERT_NO_FATAL_FAILURE(Start(RT_BINARY_DIR "/rtedit -m"));
  ASSERT_TRUE(WaitFor("SCREEN or \"help\" _____")) << Screen();
  Type("LIST");
  Send("Enter");
  ASSERT_TRUE(WaitFor("1 RETURN ON FILE")) << Screen();
  ASSERT_TRUE(WaitFor("00001  SMITH   JOHN Q SMITH")) << Screen();
  Send("Enter");
  ASSERT_TRUE(WaitFor("TSH210")) << Screen();
  ASSERT_TRUE(WaitFor("00001  JOHN Q SMITH")) << Screen();
  Type("PR");
  Send("Enter");
  ASSERT_TRUE(WaitFor("1987 Form 1040 Tax Return Print Menu")) << Screen();
  EXPECT_NE(Screen().find("00001  JOHN Q SMITH"), std::string::npos) << Screen();
  ASSERT_NO_FATAL_FAILURE(PrintInto("handed.prn", false));
  EXPECT_TRUE(fs::exists(dir_ / "handed.prn"));
  // Back in rtedit with the same return: a data screen opens without a
  // lookup.
  Send("Enter");
  ASSERT_TRUE(WaitFor("TSH210")) << Screen();
  ASSERT_TRUE(WaitFor("00001  JOHN Q SMITH")) << Screen();
  Type("W2");
  Send("Enter");
  ASSERT_TRUE(WaitFor("TSW010")) << Screen();
  EXPECT_EQ(Screen().find("TAXPAYER SEARCH"), std::string::npos) << Screen();
  ASSERT_TRUE(WaitFor("00001  JOHN Q SMITH")) << Screen();
  Send("F3");
  ASSERT_TRUE(WaitFor("SCREEN or \"help\" _____")) << Screen();
  Type("BYE");
  Send("Enter");
  EXPECT_EQ(WaitForStatus(), 0) << Screen();
}

TEST_F(PrintTmuxTest, FromRteditToRtprintAndBack) {
  ASSERT_NO_FATAL_FAILURE(Start(RT_BINARY_DIR "/rtedit -m"));
  ASSERT_TRUE(WaitFor("SCREEN or \"help\" _____")) << Screen();
  Type("PR");
  Send("Enter");
  ASSERT_TRUE(WaitFor("1987 Form 1040 Tax Return Print Menu")) << Screen();
  ASSERT_NO_FATAL_FAILURE(PrintInto("report.prn", true));
  ASSERT_NO_FATAL_FAILURE(PrintInto("report.pdf", false));
  // The report on the screen, read with the terminal's own paging keys.
  Type("27");
  Send("Enter");
  ASSERT_TRUE(WaitFor("P=PRINTER, S=SCREEN, O=FILE OVERWRITE")) << Screen();
  Type("S");
  ASSERT_TRUE(WaitFor(" (END)  SP=NEXT B=BACK G=PAGE /=FIND Q=QUIT")) << Screen();
  EXPECT_NE(Screen().find("PAGE 1 OF 1, LINES 1-"), std::string::npos) << Screen();
  // PgDn at the end goes back to the menu.
  Send("NPage");
  ASSERT_TRUE(WaitFor("Which:  __")) << Screen();
  // Leaving the menu starts rtedit at screen menu 1 again.
  Send("Enter");
  ASSERT_TRUE(WaitFor("SCREEN or \"help\" _____")) << Screen();
  EXPECT_NE(Screen().find("TSH210"), std::string::npos) << Screen();
  Type("BYE");
  Send("Enter");
  EXPECT_EQ(WaitForStatus(), 0) << Screen();

  // Both files are owner-only.
  for (const char* name : {"report.prn", "report.pdf"}) {
    struct stat st {};
    ASSERT_EQ(stat((dir_ / name).c_str(), &st), 0) << name;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
  }
  // The interactive print file equals txtool print of the same item.
  const std::string printed = ReadFile(dir_ / "report.prn");
  ASSERT_EQ(Txtool("print 1 27 -o " + Quote((dir_ / "tool.prn").string())), 0)
      << ReadFile(dir_ / "txtool.out");
  EXPECT_EQ(ReadFile(dir_ / "tool.prn"), printed);
  EXPECT_NE(printed.find("Excess FICA withheld by one employer"), std::string::npos);

  // The PDF reads as the print file: same lines at the same columns of the
  // 80-column frame, which stands a quarter inch in from the sheet's left
  // edge on US Letter.
  std::string text = Capture("pdftotext -layout -fixed 7.2 -x 18 -y 0 -W 576 -H 792 " +
                             Quote((dir_ / "report.pdf").string()) + " - 2>&1");
  EXPECT_EQ(Joined(PaperLines(text, 5)), Joined(PaperLines(printed, 5)));
  EXPECT_EQ(Capture("pdfinfo " + Quote((dir_ / "report.pdf").string()) +
                    " 2>/dev/null | grep '^Pages:' | tr -s ' '"),
            "Pages: 1\n");
}

TEST(RtprintInformationTest, HelpAndVersionAnswerWithoutATerminal) {
  std::string rtprint = Quote(std::string(RT_BINARY_DIR) + "/rtprint");
  std::string help = Capture(rtprint + " --help </dev/null; echo status=$?");
  EXPECT_NE(help.find("Usage: rtprint [-d] [-f] [-m] [-tREF] [-w]"), std::string::npos) << help;
  EXPECT_NE(help.find("status=0"), std::string::npos) << help;
  EXPECT_EQ(Capture(rtprint + " --version </dev/null"), "rtprint 87.1c\n");
}

}  // namespace

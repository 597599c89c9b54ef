// txtool print: the print run of a menu item without a terminal. It never
// asks: a changed return is refused unless --calc, unknown taxpayers and
// items end with status 1, and the output is printer bytes or a PDF.
#include <sys/stat.h>
#include <sys/wait.h>

#include <string>

#include "print_fixture.h"

namespace {

class TxtoolPrintTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    NewReturn(1);
    Store("CALC", {{0, 3}});
    NewReturn(2, true);  // changed since its last pass
    CloseFiles();
  }
  void TearDown() override {
    OpenFiles();
    PrintTest::TearDown();
  }
  int Run(const std::string& args) {
    std::string cmd = std::string(RT_BINARY_DIR "/txtool print ") + args + " >'" + dir_ +
                      "/out' 2>'" + dir_ + "/err'";
    int status = std::system(cmd.c_str());
    out_text = ReadFile(dir_ + "/out");
    err_text = ReadFile(dir_ + "/err");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string out_text, err_text;
};

TEST_F(TxtoolPrintTest, PrintsToStandardOutputAFileOrAPdf) {
  EXPECT_EQ(Run("1 27"), 0) << err_text;
  EXPECT_NE(out_text.find("     Excess FICA withheld by one employer"), std::string::npos);
  EXPECT_EQ(out_text.substr(out_text.size() - 2), "\r\f");
  const std::string toStdout = out_text;
  const std::string file = dir_ + "/r.prn";
  EXPECT_EQ(Run("1 27 -o " + file), 0) << err_text;
  EXPECT_EQ(ReadFile(file), toStdout);
  const std::string pdf = dir_ + "/r.PDF";
  EXPECT_EQ(Run("1 27 -o " + pdf), 0) << err_text;
  EXPECT_EQ(ReadFile(pdf).substr(0, 5), "%PDF-");
  for (const std::string& f : {file, pdf}) {
    struct stat st {};
    ASSERT_EQ(stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << f;
  }
}

TEST_F(TxtoolPrintTest, RefusesWhatItCannotPrint) {
  struct Case {
    const char* args;
    int status;
    const char* error;
  };
  const Case cases[] = {
      {"9 27", 1, "TAXPAYER NOT ON FILE: 00009"},
      {"1 30", 1, "no such print item: 30"},
      {"1 0", 1, "no such print item: 0"},
      {"1 x", 1, "no such print item: x"},
      {"x 27", 1, "not a reference number: x"},
      {"2 27", 1, "MUST CALCULATE, DO IT AND THEN PRINT (Y/N)?"},
      {"1", 2, "usage: txtool print"},
      {"1 27 --bold", 2, "usage: txtool print"},
      {"1 27 -o /nonexistent/dir/r.prn", 1, "CAN'T OPEN PRINTER FILE \"/nonexistent/dir/r.prn\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), c.status) << c.args;
    EXPECT_NE(err_text.find(c.error), std::string::npos) << c.args << ": " << err_text;
    EXPECT_EQ(out_text, "") << c.args;
  }
}

TEST_F(TxtoolPrintTest, CalcRunsThePassFirstWhenTheRunNeedsIt) {
  EXPECT_EQ(Run("2 27 --calc"), 0) << err_text;
  // A return that needs no calculation for the item is printed as it is.
  EXPECT_EQ(Run("2 4"), 0) << err_text;
  EXPECT_EQ(out_text, "");
  // The pass has left the return calculated.
  EXPECT_EQ(Run("2 27"), 0) << err_text;
}

TEST_F(TxtoolPrintTest, PrintingReadsTheFilesAndOnlyCalcWritesThem) {
  // Another reader (check, export) has the files open: printing goes
  // alongside it, the pass that would write is refused.
  OpenFilesRead();
  std::string before;
  for (const char* n : {"T87SC.KEY", "T87SC.DAT", "T87PT.SCH", "T87PR.DAT"})
    before += ReadFile(dir_ + "/" + n);
  EXPECT_EQ(Run("1 27"), 0) << err_text;
  EXPECT_EQ(Run("2 4"), 0) << err_text;
  EXPECT_EQ(Run("2 27 --calc"), 1);
  EXPECT_NE(err_text.find("DATA FILES IN USE BY ANOTHER PROGRAM"), std::string::npos) << err_text;
  std::string after;
  for (const char* n : {"T87SC.KEY", "T87SC.DAT", "T87PT.SCH", "T87PR.DAT"})
    after += ReadFile(dir_ + "/" + n);
  EXPECT_EQ(after, before);
  CloseFiles();
  EXPECT_EQ(Run("2 27 --calc"), 0) << err_text;
}

}  // namespace

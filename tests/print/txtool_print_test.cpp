// txtool print: the print run of a menu item without a terminal. It never
// asks: a changed return is refused unless --calc, unknown taxpayers and
// items end with status 1, and the output is printer bytes or a PDF.
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/store/options.h"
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

// Where the words of a PDF page sit: the extent of their boxes, in points.
struct PageInk {
  double width = 0, height = 0;
  double left = 1e9, top = 1e9, right = 0, bottom = 0;
};

std::vector<PageInk> InkOfPages(const std::string& pdf) {
  FILE* p = popen(("pdftotext -bbox '" + pdf + "' - 2>/dev/null").c_str(), "r");
  std::vector<PageInk> pages;
  if (!p) return pages;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) {
    PageInk ink;
    double x0, y0, x1, y1;
    if (std::sscanf(buf, " <page width=\"%lf\" height=\"%lf\"", &ink.width, &ink.height) == 2) {
      pages.push_back(ink);
    } else if (!pages.empty() &&
               std::sscanf(buf, " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &x0,
                           &y0, &x1, &y1) == 4) {
      PageInk& pg = pages.back();
      pg.left = std::min(pg.left, x0);
      pg.top = std::min(pg.top, y0);
      pg.right = std::max(pg.right, x1);
      pg.bottom = std::max(pg.bottom, y1);
    }
  }
  pclose(p);
  return pages;
}

// The two pages of Form 1040 fill all 60 lines and, with the margin of
// five, reach column 78 of the 80: on either paper they sit whole inside
// the sheet with 0.4 inch or more above and below, and the 80 columns are
// centred across it (the first column starts where the last would end).
TEST_F(TxtoolPrintTest, PdfPagesAreCentredOnLetterOrA4) {
  const std::string sample = dir_ + "/sample";
  ASSERT_EQ(std::system((RT_BINARY_DIR "/txtool sample '" + sample + "' >/dev/null 2>&1").c_str()),
            0);
  struct Case {
    const char* paper;  // the --paper argument, none for the options file's (Letter)
    double width, height;
  };
  const Case cases[] = {{"", 612, 792}, {"letter", 612, 792}, {"a4", 595.28, 841.89}};
  constexpr double kInch = 72, kColumn = 7.2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paper);
    const std::string pdf = dir_ + "/f1040.pdf";
    std::string args = std::string("1 1 -o ") + pdf + (*c.paper ? " --paper " : "") + c.paper;
    ASSERT_EQ(std::system(("TXDATA='" + sample + "' TXPATH='" + sample +
                           "' " RT_BINARY_DIR "/txtool print " + args + " 2>/dev/null")
                              .c_str()),
              0);
    const std::vector<PageInk> pages = InkOfPages(pdf);
    ASSERT_EQ(pages.size(), 2u);
    for (const PageInk& pg : pages) {
      EXPECT_NEAR(pg.width, c.width, 0.01);
      EXPECT_NEAR(pg.height, c.height, 0.01);
      EXPECT_GE(pg.top, 0.4 * kInch);
      EXPECT_GE(pg.height - pg.bottom, 0.4 * kInch);
      EXPECT_NEAR(pg.top, pg.height - pg.bottom, 6);   // one line's leading and descent
      const double frameLeft = pg.left - 5 * kColumn;  // the margin of five
      EXPECT_NEAR(frameLeft, pg.width - (frameLeft + 80 * kColumn), 0.5);
      EXPECT_LE(pg.right, frameLeft + 79 * kColumn + 0.5);
    }
  }
  // Without --paper the options file decides: A4 when it says so.
  uint8_t block[kOptionsSize];
  DefaultOptions(block);
  block[kOptPaperA4] = 1;
  ASSERT_TRUE(WriteOptionsFile(sample + "/TOPTN.DAT", block));
  const std::string pdf = dir_ + "/f1040.pdf";
  ASSERT_EQ(std::system(("TXDATA='" + sample + "' TXPATH='" + sample +
                         "' " RT_BINARY_DIR "/txtool print 1 1 -o " + pdf + " 2>/dev/null")
                            .c_str()),
            0);
  const std::vector<PageInk> pages = InkOfPages(pdf);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_NEAR(pages[0].height, 841.89, 0.01);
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
      {"1 27 --paper legal", 2, "usage: txtool print"},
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
  // alongside it, and the pass that writes waits until it is done.
  OpenFilesRead();
  std::string before;
  for (const char* n : {"T87SC.KEY", "T87SC.DAT", "T87PT.SCH", "T87PR.DAT"})
    before += ReadFile(dir_ + "/" + n);
  EXPECT_EQ(Run("1 27"), 0) << err_text;
  EXPECT_EQ(Run("2 4"), 0) << err_text;
  std::string after;
  for (const char* n : {"T87SC.KEY", "T87SC.DAT", "T87PT.SCH", "T87PR.DAT"})
    after += ReadFile(dir_ + "/" + n);
  EXPECT_EQ(after, before);
  pid_t reader = fork();
  if (reader == 0) {
    usleep(300 * 1000);
    _exit(0);  // the reader's end releases its lock
  }
  CloseFiles();  // the child alone holds the reader's lock now
  EXPECT_EQ(Run("2 27 --calc"), 0) << err_text;
  int status;
  waitpid(reader, &status, 0);
}

}  // namespace

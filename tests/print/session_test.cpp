// Scripted sessions of the print menu through the memory backend: a
// taxpayer is looked up, a report is read in the screen preview, and what
// each run says under the menu when it ends.
#include <filesystem>
#include <fstream>
#include <string>

#include "core/console/output.h"
#include "print/rtprint.h"
#include "print_fixture.h"

namespace {

class SessionTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    NewReturn(1);
    // Twenty messages: a report of 28 lines, more than a screen.
    std::vector<std::pair<int, int32_t>> codes;
    for (int i = 0; i < 20; ++i) codes.push_back({i, i + 1});
    Store("CALC", codes);
    CurrentRef() = 0;
    ClearTaxpayer();
  }
  // Runs the menu on `keys` from the start; true when it was left, false
  // when the script ran out while a key was awaited.
  bool Session(const std::string& keys) {
    PrintReset();
    ResetScreenState();
    CurrentRef() = 0;
    ClearTaxpayer();
    bios_.SetScript(keys);
    try {
      PrintMenu();
    } catch (const ScriptExhausted&) {
      return false;
    }
    return true;
  }
  void ResetScreenState() {
    EndRun();
    CloseOutput();
  }
};

TEST_F(SessionTest, MenuLayout) {
  EXPECT_FALSE(Session(""));
  EXPECT_EQ(bios_.RowText(0).substr(20, 36), "1987 Form 1040 Tax Return Print Menu");
  EXPECT_EQ(bios_.RowText(0).substr(74, 5), "87.1c");
  EXPECT_EQ(bios_.RowText(1), std::string(79, '=') + " ");
  EXPECT_EQ(bios_.RowText(4).substr(0, 14), " 1.  Form 1040");
  EXPECT_EQ(bios_.RowText(19).substr(0, 40), "16.  4562 - Depreciation & Amortization ");
  EXPECT_EQ(bios_.RowText(4).substr(40, 40), "17.  5695 - Residenial Energy Credit Cf ");
  EXPECT_EQ(bios_.RowText(17).substr(40, 28), "30.  Select Another Taxpayer");
  EXPECT_EQ(bios_.RowText(19).substr(45, 35), "Which:  __  (<ENTER> to leave menu)");
  EXPECT_NE(bios_.RowText(21).find_first_not_of(' '), std::string::npos);
  // Anything but 1..30 beeps and asks again.
  int beeps = bios_.Beeps();
  EXPECT_FALSE(Session("31\rx\r0\r"));
  EXPECT_EQ(bios_.Beeps() - beeps, 3);
  EXPECT_TRUE(Session("\r"));
}

TEST_F(SessionTest, ReportToTheScreenPageByPage) {
  // The lookup, the device, then the report's first screen in the preview.
  EXPECT_FALSE(Session("27\r1\rS"));
  EXPECT_EQ(bios_.RowText(0).substr(25, 16), "EXCEPTION REPORT");
  EXPECT_EQ(bios_.RowText(3).substr(0, 12), "JOHN Q SMITH");
  EXPECT_EQ(bios_.RowText(6).substr(0, 20), "You may qualify for ");
  EXPECT_EQ(bios_.RowText(23).substr(0, 30), "PAGE 1 OF 1, LINES 1-23 OF 28 ");
  // A line on, then the rest; back to the top.
  EXPECT_FALSE(Session("27\r1\rS\r"));
  EXPECT_EQ(bios_.RowText(23).substr(0, 30), "PAGE 1 OF 1, LINES 2-24 OF 28 ");
  EXPECT_FALSE(Session("27\r1\rS "));
  EXPECT_EQ(bios_.RowText(22).substr(0, 73), std::string(73, '*'));
  EXPECT_EQ(bios_.RowText(20).substr(0, 22), "Calculation message 20");
  EXPECT_EQ(bios_.RowText(23).substr(0, 36), "PAGE 1 OF 1, LINES 6-28 OF 28 (END) ");
  EXPECT_FALSE(Session("27\r1\rS b"));
  EXPECT_EQ(bios_.RowText(0).substr(25, 16), "EXCEPTION REPORT");
  // Found by a word; on at the end returns to the menu with the banner.
  EXPECT_FALSE(Session("27\r1\rS/form 2210\r"));
  EXPECT_EQ(bios_.RowText(11).substr(0, 20), "You may owe a penalt");
  EXPECT_EQ(bios_.RowText(23).substr(0, 36), "PAGE 1 OF 1, LINES 6-28 OF 28 (END) ");
  EXPECT_FALSE(Session("27\r1\rS  "));
  EXPECT_EQ(bios_.RowText(2).substr(0, 19), "00001  JOHN Q SMITH");
  EXPECT_EQ(bios_.RowText(19).substr(45, 10), "Which:  __");
}

TEST_F(SessionTest, QuitThePreviewAndLeave) {
  EXPECT_TRUE(Session("27\r1\rSQ\r"));
  EXPECT_EQ(bios_.ScriptLeft(), 0u);
  EXPECT_EQ(bios_.RowText(0).substr(20, 36), "1987 Form 1040 Tax Return Print Menu");
  // What the screen showed is not a file: no note under the menu.
  EXPECT_EQ(bios_.RowText(23), std::string(80, ' '));
}

// A print file or PDF ends with the pages written and where; a run that
// prints nothing says so, whatever the device.
TEST_F(SessionTest, WhatARunSaysAtItsEnd) {
  setenv("TXPRINT", dir_.c_str(), 1);
  // Schedule A as well: item 28 prints two pages.
  CurrentRef() = 1;
  LoadTaxpayer();
  Store("A010", {{1, 500}});
  struct Case {
    const char* keys;
    std::string note;  // row 23 under the menu
    bool beeps;
  } cases[] = {
      {"27\r1\rOreport.prn\r", "1 PAGE WRITTEN TO " + dir_ + "/report.prn", false},
      {"28\r1\rOall.prn\r", "2 PAGES WRITTEN TO " + dir_ + "/all.prn", false},
      {"27\r1\rOreport.pdf\r", "1 PAGE WRITTEN TO " + dir_ + "/report.pdf", false},
      {"3\r1\rOnone.prn\r", "NOTHING TO PRINT FOR THIS TAXPAYER", true},
      {"3\r1\rS", "NOTHING TO PRINT FOR THIS TAXPAYER", true},
      {"3\r1\rN", "NOTHING TO PRINT FOR THIS TAXPAYER", true},
      {"27\r1\rN", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    int beeps = bios_.Beeps();
    EXPECT_FALSE(Session(c.keys));
    EXPECT_EQ(bios_.RowText(19).substr(45, 10), "Which:  __");
    EXPECT_EQ(bios_.RowText(23).substr(0, c.note.size()), c.note);
    EXPECT_EQ(bios_.RowText(23).substr(c.note.size()), std::string(80 - c.note.size(), ' '));
    EXPECT_EQ(bios_.Beeps() > beeps, c.beeps);
  }
  // The note goes with the next drawing of the menu.
  EXPECT_FALSE(Session("27\r1\rOagain.prn\r30\r1\r"));
  EXPECT_EQ(bios_.RowText(23), std::string(80, ' '));
}

// The note of a run by what happened: a quit says nothing, a file that
// could not be written whole says so before anything else.
TEST_F(SessionTest, TheNoteOfARun) {
  struct Case {
    Device device;
    bool writeFailed, quit;
    int pages;
    std::string note;
    bool beeps;
  } cases[] = {
      {Device::kPrinter, false, false, 3, "", false},
      {Device::kScreen, false, false, 3, "", false},
      {Device::kPrinter, false, false, 0, "NOTHING TO PRINT FOR THIS TAXPAYER", true},
      {Device::kPrinter, false, true, 0, "", false},
      {Device::kFile, true, false, 2, "ERROR WRITING PRINT FILE \"\"", true},
      {Device::kPdf, true, false, 0, "ERROR WRITING PRINT FILE \"\"", true},
      {Device::kPdf, false, true, 2, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note + " " + std::to_string(c.pages));
    Prt().quit = c.quit;
    Prt().pageCount = c.pages;
    NoteRun(c.device, c.writeFailed);
    EXPECT_EQ(Prt().note, c.note);
    EXPECT_EQ(Prt().noteBeeps, c.beeps);
  }
}

TEST(PagesWritten, CountAndALongPathCutAtItsStart) {
  EXPECT_EQ(PagesWritten(1, "/d/a.prn"), "1 PAGE WRITTEN TO /d/a.prn");
  EXPECT_EQ(PagesWritten(12, "/d/a.pdf"), "12 PAGES WRITTEN TO /d/a.pdf");
  const std::string path = "/" + std::string(70, 'x') + "/tail-of-the-name.pdf";
  const std::string text = PagesWritten(3, path);
  EXPECT_EQ(text.size(), 79u);
  EXPECT_EQ(text.substr(0, 24), "3 PAGES WRITTEN TO ...xx");
  EXPECT_EQ(text.substr(text.size() - 21), "/tail-of-the-name.pdf");
}

TEST_F(SessionTest, DeviceCancelReturnsToTheMenu) {
  EXPECT_TRUE(Session("27\r1\rC\r"));
  EXPECT_EQ(Prt().pageCount, 0);
}

TEST_F(SessionTest, ItemThirtySelectsAnotherTaxpayer) {
  EXPECT_FALSE(Session("30\r1\r"));
  EXPECT_EQ(CurrentRef(), 1);
  EXPECT_EQ(bios_.RowText(2).substr(0, 19), "00001  JOHN Q SMITH");
  EXPECT_FALSE(Session("30\r\r\r"));
  EXPECT_EQ(CurrentRef(), 0);
}

TEST_F(SessionTest, AChangedReturnAsksBeforeTheReport) {
  CurrentRef() = 1;
  LoadTaxpayer();
  TaxpayerRec().text[kTpStatusChanged] = 'C';
  SaveTaxpayer();
  EXPECT_TRUE(Session("27\r1\rN\r"));
  EXPECT_EQ(Prt().pageCount, 0);
  EXPECT_FALSE(Session("27\r1\r"));
  EXPECT_NE(bios_.RowText(23).find("MUST CALCULATE, DO IT AND THEN PRINT (Y/N)?"),
            std::string::npos);
}

TEST_F(SessionTest, CalculateFirstRunsThePass) {
  CurrentRef() = 1;
  LoadTaxpayer();
  TaxpayerRec().text[kTpStatusChanged] = 'C';
  SaveTaxpayer();
  setenv("TXPRINT", dir_.c_str(), 1);
  EXPECT_TRUE(Session("27\r1\rYOreport.prn\r\r"));
  CurrentRef() = 1;
  LoadTaxpayer();
  EXPECT_EQ(TaxpayerRec().text[kTpStatusChanged], ' ');
}

// A pass that needs sub-records the data file has no numbers left for
// writes nothing and prints nothing; the menu goes on.
TEST_F(SessionTest, APassThatDoesNotFitPrintsNothing) {
  CurrentRef() = 1;
  LoadTaxpayer();
  TaxpayerRec().text[kTpStatusChanged] = 'C';
  SaveTaxpayer();
  CloseFiles();
  {
    const std::string dat = dir_ + "/T87SC.DAT";
    std::filesystem::resize_file(dat, 128 + 32767L * 256);
    std::fstream f(dat, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(37);
    const char n[4] = {static_cast<char>(0xFF), static_cast<char>(0x7F), 0, 0};
    f.write(n, 4);
  }
  OpenFiles();
  const std::string key = ReadFile(dir_ + "/T87SC.KEY");
  setenv("TXPRINT", dir_.c_str(), 1);
  EXPECT_FALSE(Session("27\r1\rYOreport.prn\r"));
  EXPECT_NE(bios_.RowText(23).find("DATA FILES FULL"), std::string::npos) << bios_.RowText(23);
  EXPECT_EQ(ReadFile(dir_ + "/report.prn"), "");
  EXPECT_EQ(ReadFile(dir_ + "/T87SC.KEY"), key);
  EXPECT_EQ(lioCount(Files().ScDF), 32767);
  // The taxpayer in memory is the one on file, still to be calculated.
  EXPECT_EQ(TaxpayerRec().text[kTpStatusChanged], 'C');
  EXPECT_TRUE(Session("\r\r"));
}

TEST_F(SessionTest, IrsOrProofOnlyForForm1040OffTheScreen) {
  setenv("TXPRINT", dir_.c_str(), 1);
  EXPECT_FALSE(Session("1\r1\rOf1040.prn\r"));
  EXPECT_EQ(bios_.RowText(23).substr(0, 24), "I=IRS, P=PROOF FORMS:  _");
  int beeps = bios_.Beeps();
  EXPECT_TRUE(Session("1\r1\rOg1040.prn\rXi\r"));  // X beeps
  EXPECT_EQ(bios_.Beeps() - beeps, 1);
  EXPECT_TRUE(Prt().irsForms);
  EXPECT_TRUE(Session("1\r1\rSQ\r"));  // the pages on the screen, quit at NEXT
  EXPECT_FALSE(Prt().irsForms);
  EXPECT_TRUE(Session("29\r1\rOall.prn\r\r"));  // never asks
  EXPECT_FALSE(Prt().irsForms);
}

TEST_F(SessionTest, APrinterThatCannotBeStartedPrintsNothing) {
  setenv("TXPRINTER", "no-such-spooler-rt87", 1);
  EXPECT_FALSE(Session("27\r1\rP"));
  unsetenv("TXPRINTER");
  EXPECT_EQ(bios_.RowText(23).substr(0, 41), "CAN'T OPEN PRINTER FILE \"no-such-spooler-");
  EXPECT_EQ(Prt().pageCount, 0);
  EXPECT_EQ(Prt().device, Device::kNone);
}

TEST_F(SessionTest, ReportIntoAFile) {
  setenv("TXPRINT", dir_.c_str(), 1);
  EXPECT_TRUE(Session("27\r1\rOreport.prn\r\r"));
  std::string text = ReadFile(dir_ + "/report.prn");
  EXPECT_NE(text.find("     Calculation message 20\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\f");
}

}  // namespace

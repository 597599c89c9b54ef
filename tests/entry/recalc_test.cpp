// "Recalculate when a screen is left": with the option on, leaving a data
// screen (or opening one of a return marked as changed) runs the complete
// calculation, so another screen shows current figures before any CALC;
// with it off, row 0 says "NOT CALCULATED" while the return is marked so.
// A pass that does not fit keeps what was saved, says so, and leaves the
// figures marked as not calculated.
#include "entry/recalc.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "core/calc/calc_pass.h"
#include "core/store/options.h"
#include "entry/dialogue.h"
#include "entry/directory.h"
#include "tests/entry/support_fixture.h"

namespace {

class RecalcTest : public EntryStoreTest {
 protected:
  void SetOption(bool on) { OptionsBlock()[kOptNoRecalc] = on ? 0 : 1; }
  // Opens the screen of `code` and stops at its first field.
  void Open(const char* code) {
    Prog().current = FindCode(code);
    ASSERT_NE(Prog().current, nullptr) << code;
    RunUntilInput("", [] { ScreenDialogue(); });
  }
  // The figure at the end of the row that starts with `line`.
  std::string Figure(const std::string& line) const {
    for (int r = 3; r < 23; ++r) {
      const std::string row = Row(r);
      if (row.compare(0, line.size(), line) != 0) continue;
      const size_t end = row.find_last_not_of(' ');
      const size_t start = row.find_last_of(' ', end);
      return row.substr(start + 1, end - start);
    }
    return "(no row " + line + ")";
  }
  void TypeWages(const char* keys) {
    Prog().current = FindCode("W2");
    bios.SetScript(keys);
    ScreenDialogue();
  }
  // Makes T87SC.DAT hold `used` sub-records, none free.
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
};

// A wage of 40,000 (nothing withheld) on a single return: Schedule A line 3
// is 7.5% of the adjusted gross income.
TEST_F(RecalcTest, OtherScreensShowCurrentFiguresOrSaySo) {
  struct Case {
    bool on;
    const char* line3;
    bool marked;
  } cases[] = {{true, "3,000", false}, {false, "0", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.on ? "option on" : "option off");
    SelectTaxpayer(c.on ? 1 : 2);
    Summary(0) = 1;
    SetOption(c.on);
    TypeWages("ACME\rt\r\r40000\r\r\r\r<F2>");
    EXPECT_EQ(TaxpayerRec().text[kTpStatusChanged], c.marked ? 'C' : ' ');
    Open("AM");
    EXPECT_EQ(Figure(" 3  Multiply"), c.line3);
    EXPECT_EQ(Row(0).find(kMsgNotCalculated) != std::string::npos, c.marked) << Row(0);
    EXPECT_TRUE(messages.empty()) << messages.front();
  }
}

// A return stored without typing (as an import leaves it: marked as
// changed, never calculated) shows its refund on the first screen opened.
TEST_F(RecalcTest, AReturnMarkedChangedIsCalculatedWhenAScreenOpens) {
  SelectTaxpayer(1);
  Summary(0) = 1;
  for (auto [id, text] : {std::pair{"W010", "T"}, std::pair{"1040A", "Y"}}) {
    RecBuf rb;
    GetRec(rb, id, 0);
    if (std::string(id) == "W010") {
      rb.num[0] = 2000000;  // wages 20,000.00
      rb.num[30] = 300000;  // federal tax withheld 3,000.00
    }
    rb.text[0] = text[0];
    rb.changed = 1;
    PutRec(rb, 0);
  }
  TaxpayerRec().text[kTpStatusChanged] = 'C';
  SaveTaxpayer();
  SetOption(true);
  // Taxable income 15,560, tax 2,264 from the table.
  Open("1040G");
  EXPECT_EQ(Figure("63"), "736") << bios.Dump();
  EXPECT_EQ(TaxpayerRec().text[kTpStatusChanged], ' ');
  EXPECT_EQ(Row(0).find(kMsgNotCalculated), std::string::npos);
}

TEST_F(RecalcTest, APassThatDoesNotFitKeepsTheSaveAndSaysSo) {
  SelectTaxpayer(1);
  Summary(0) = 1;
  SetOption(true);
  // Room for the W-2 worksheet, not for what the pass adds.
  const char kNearly[] = "DATA FILES NEARLY FULL, START A NEW DATA DIRECTORY SOON";
  FillDataFile(kMaxSubRecordNumber - 3);
  TypeWages("ACME\rt\r\r40000\r\r\r\r<F2>\r\r");
  EXPECT_EQ(messages, (std::vector<std::string>{kNearly, kDataFilesFull}));
  EXPECT_EQ(Prog().current, FindCode("OI"));  // the screen was left
  RecBuf rb;
  EXPECT_EQ(GetRec(rb, "W010", 0), 1);
  EXPECT_EQ(GetRec(rb, "1040B", 0), 0);
  EXPECT_EQ(TaxpayerRec().text[kTpStatusChanged], 'C');
  EXPECT_EQ(Summary(2), 40000);  // what the save posted stays
  messages.clear();
  Prog().current = FindCode("OI");
  bios.SetScript("\r");  // the next screen tries again and says so
  EXPECT_THROW(ScreenDialogue(), ScriptExhausted);
  EXPECT_EQ(messages, std::vector<std::string>{kDataFilesFull});
  EXPECT_NE(Row(0).find(kMsgNotCalculated), std::string::npos) << Row(0);
}

}  // namespace

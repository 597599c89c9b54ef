// The calculation pass over a stored return, with small modules of the
// test standing for the forms: the order of the visits and the buffer each
// module runs in, what is written (changed or forced records only), the
// calculation status, the messages the pass raises itself, and "CALC".
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/calc/calc_messages.h"
#include "core/calc/forms_present.h"
#include "core/calc/summary.h"
#include "core/calc/worksheets.h"
#include "core/console/console.h"
#include "tests/calc/pass_fixture.h"

namespace {

std::vector<std::string> visits;

std::string IdOf(const RecBuf& rb) {
  std::string id(rb.key + 5, 6);
  while (!id.empty() && id.back() == ' ') id.pop_back();
  return id;
}

// Logs "id@buffer" of the current record: w work, f Form 1040, s second.
uint16_t Recorder(uint16_t event) {
  RecBuf& rb = CurrentRecord();
  const char* where = &rb == &Mod().work           ? "w"
                      : &rb == &Form1040Buffer()   ? "f"
                      : &rb == &SecondFormBuffer() ? "s"
                                                   : "?";
  visits.push_back(IdOf(rb) + "@" + where +
                   (event == kEventCalc ? "" : " event " + std::to_string(event)));
  return 1;
}

// Logs the id and text byte 0 of the record visited.
uint16_t LetterRecorder(uint16_t) {
  const RecBuf& rb = CurrentRecord();
  visits.push_back(IdOf(rb) + ":" + rb.text[0]);
  return 1;
}

// Line 1 := line 0 times 2: leaves a stored record out of date until run.
uint16_t Doubler(uint16_t) {
  RecBuf& rb = CurrentRecord();
  rb.num[1] = rb.num[0] * 2;
  return 1;
}

// Puts an amount into a record that may not be on file.
uint16_t Filler(uint16_t) {
  CurrentRecord().num[5] = 7;
  return 1;
}

bool noteMessages = true;
uint16_t Noter(uint16_t) {
  if (noteMessages) {
    for (int code : {11, 3, 11}) NoteMessage(code);
  }
  return 1;
}

class CalcPassTest : public PassTest {
 protected:
  void SetUp() override {
    PassTest::SetUp();
    visits.clear();
    noteMessages = true;
  }
  std::vector<int32_t> CalcCodes() {
    RecBuf rb = Load("CALC");
    std::vector<int32_t> codes;
    for (int32_t v : rb.num) {
      if (v == 0) break;
      codes.push_back(v);
    }
    return codes;
  }
  std::string Status() { return std::string(TaxpayerRec().text.data() + kTpStatusChanged, 4); }
};

TEST_F(CalcPassTest, VisitsEveryModuleInPassOrderInItsBuffer) {
  for (const char* g : kPassGroups) OverrideModule(g, Recorder);
  NewReturn(101, 1);
  Store("C010 A", {{1, 5}});
  Store("C010 B", {{1, 6}});
  Store("E010 C", {{1, 7}});
  CalcPass(0);
  const std::vector<std::string> want = {
      "C010 A@w", "C010 B@w", "E010 C@w",  // first pass: the lettered schedules
      "1040A@f",  // the front page's own lines, posted before anyone reads them
      "W010@s",   "4137AT@w", "4137AS@w", "W010@s", "S010 T@w", "S010 S@w", "B020@w",
      "2119A@w",  // the first pass counts as a change of filing status
      "D010@w",   "D020@w",   "D030@s",   "W040@w", "W050@w",   "1040A@f",  "W060@w",  "8606AT@w",
      "8606AS@w", "1040A@f",  "1040B@f",  "A010@w", "1040B@f",  "D030@s",   "1040B@f", "6251A@w",
      "2441A@w",  "R010@w",   "5695A@w",  "W030@w", "1040B@f",  "2210A@w",  "1040B@f", "W080@w",
  };
  EXPECT_EQ(visits, want);
  EXPECT_EQ(&CurrentRecord(), &Mod().work);

  // Later passes leave the lettered schedules and Form 2119 alone.
  visits.clear();
  CalcPass(0);
  EXPECT_EQ(std::count(visits.begin(), visits.end(), "C010 A@w"), 0);
  EXPECT_EQ(std::count(visits.begin(), visits.end(), "2119A@w"), 0);
  EXPECT_EQ(visits.size(), want.size() - 4);
}

TEST_F(CalcPassTest, PersonInstancesCarryTheirLetter) {
  OverrideModule("8606A", LetterRecorder);
  OverrideModule("C010", LetterRecorder);
  NewReturn(102, 2);
  Store("8606AS", {{1, 5}}, "X");  // stored with a wrong letter
  Store("C010 D", {{1, 5}}, "Q");  // lettered instances are read as stored
  CalcPass(0);
  EXPECT_EQ(visits, (std::vector<std::string>{"C010 D:Q", "8606AT:T", "8606AS:S"}));
  EXPECT_EQ(Load("8606AS").text[0], 'S');  // the corrected record was written
}

TEST_F(CalcPassTest, WritesChangedRecordsAndSecondPassOnlyTheForcedOnes) {
  OverrideModule("W040", Doubler);
  OverrideModule("W010", Doubler);
  OverrideModule("W050", Doubler);
  NewReturn(103, 1);
  Store("W040", {{0, 10}});
  Store("W010", {{0, 20}});
  Store("W050", {{0, 3}, {1, 6}});  // up to date
  CalcPass(0);
  EXPECT_EQ(LastCalcPassStats().written,
            (std::vector<std::string>{"W010", "W040", "1040A", "1040B", "W080", "CALC"}));
  EXPECT_EQ(Load("W040").num[1], 20);
  EXPECT_EQ(Load("W010").num[1], 40);

  const std::string data = FileBytes(kScreenDataName);
  const std::string keys = FileBytes(kScreenKeyName);
  CalcPass(0);
  EXPECT_EQ(LastCalcPassStats().written,
            (std::vector<std::string>{"1040A", "1040B", "W080", "CALC"}));
  EXPECT_EQ(FileBytes(kScreenDataName), data);
  EXPECT_EQ(FileBytes(kScreenKeyName), keys);
}

// A record the module fills but that is not on file is stored only when its
// force condition holds after the module ran.
TEST_F(CalcPassTest, ForceConditions) {
  struct Case {
    const char* group;
    const char* id;
    int summary;  // made non-zero before the pass; -1 none
    bool stored;
  } cases[] = {
      {"W010", "W010", 76, true},     {"W010", "W010", 91, true},
      {"W010", "W010", 75, false},    {"S010", "S010 T", 74, true},
      {"S010", "S010 S", 75, true},   {"S010", "S010 T", 75, false},
      {"W040", "W040", 112, true},    {"W040", "W040", 115, true},
      {"W040", "W040", 111, false},   {"8606A", "8606AT", 106, true},
      {"8606A", "8606AS", 107, true}, {"8606A", "8606AS", 106, false},
      {"D030", "D030", 57, true},     {"D030", "D030", 58, true},
      {"D030", "D030", 56, false},    {"W080", "W080", -1, true},
      {"W050", "W050", -1, false},    {"A010", "A010", 57, false},
  };
  int32_t ref = 200;
  for (const Case& c : cases) {
    ClearModuleOverrides();
    for (const char* g : kPassGroups) OverrideModule(g, nullptr);
    OverrideModule(c.group, Filler);
    NewReturn(++ref, 1);
    if (c.summary >= 0) Summary(c.summary) = 1;
    CalcPass(0);
    EXPECT_EQ(OnFile(c.id), c.stored) << c.id << " with summary " << c.summary;
  }
}

TEST_F(CalcPassTest, StatusBytesAndTaxpayerRecord) {
  NewReturn(104, 4);
  EXPECT_EQ(Status(), "C   ");  // loaded before any complete pass
  CalcPass(0);
  EXPECT_EQ(Status(), " 441");
  ASSERT_EQ(LoadTaxpayer(), 1);
  EXPECT_EQ(Status(), " 441");  // and so on file

  SetFiling(3);
  TaxpayerRec().text[kTpStatusChanged] = 'C';
  CalcPass(0);
  EXPECT_EQ(Status(), " 331");
  EXPECT_EQ(FilingStatusIndex(), 2);
}

TEST_F(CalcPassTest, Form2119OnlyWhenTheFilingStatusChanged) {
  OverrideModule("2119A", Recorder);
  NewReturn(105, 1);
  const int want[] = {1, 0, 1, 0};  // first pass, again, after a change, again
  for (int pass = 0; pass < 4; ++pass) {
    if (pass == 2) SetFiling(2);
    visits.clear();
    CalcPass(0);
    EXPECT_EQ(static_cast<int>(visits.size()), want[pass]) << "pass " << pass;
  }
}

TEST_F(CalcPassTest, ScreenAndCalcRecord) {
  OverrideModule("W050", Noter);
  NewReturn(106, 1);
  EXPECT_EQ(CalcPass(0), 2);
  EXPECT_EQ(bios_.RowText(0).substr(0, 42), "TSCALC     COMPLETE TAX RETURN CALCULATION");
  EXPECT_EQ(bios_.RowText(1), std::string(80, '='));
  const std::string penalty = "You may owe a penalty, complete Form 2210 to find out.";
  EXPECT_EQ(bios_.RowText(3).substr(0, penalty.size() + 1), penalty + " ");
  EXPECT_EQ(bios_.RowText(4).substr(0, 20), "Excess FICA withheld");
  EXPECT_EQ(CalcCodes(), (std::vector<int32_t>{11, 3}));

  // A pass without messages removes the record and clears old rows; the
  // screen says so.
  noteMessages = false;
  EXPECT_EQ(CalcPass(0), 0);
  EXPECT_FALSE(OnFile("CALC"));
  EXPECT_EQ(bios_.RowText(3), "NO MESSAGES" + std::string(69, ' '));
  EXPECT_EQ(bios_.RowText(4), std::string(80, ' '));
}

// Beside the refund or the amount owed, the result says what the last
// complete calculation left when that differs; the quiet pass writes the
// same records and nothing on the screen.
TEST_F(CalcPassTest, ResultSaysWhatChangedSinceTheLastCalculation) {
  ClearModuleOverrides();
  NewReturn(107, 1);
  // Single, wages 20,000, no exemption: tax 2,637.
  struct Step {
    int32_t withheldCents;
    const char* result;
    const char* was;  // from column 50, or "" for nothing
  } steps[] = {
      {200000, "AMOUNT YOU OWE, FORM 1040 LINE 65 ..        637", ""},  // the first pass
      {300000, "REFUND, FORM 1040 LINE 63 ..........        363", "WAS: AMOUNT YOU OWE 637"},
      {300000, "REFUND, FORM 1040 LINE 63 ..........        363", ""},  // nothing changed
      {263700, "NO REFUND AND NOTHING OWED", "WAS: REFUND 363"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.result);
    Store("W010", {{0, 2000000}, {30, s.withheldCents}}, "T");
    CalcPass(0);
    std::string want = s.result;
    if (*s.was) want = want + std::string(50 - want.size(), ' ') + s.was;
    std::string row = bios_.RowText(5);
    row.erase(row.find_last_not_of(' ') + 1);
    EXPECT_EQ(row, want);
  }
  Store("W010", {{0, 2000000}, {30, 200000}}, "T");
  ClrScr();
  CalcPassQuiet();
  EXPECT_EQ(Summary(38), 637);
  for (int r = 0; r < 25; ++r) EXPECT_EQ(bios_.RowText(r), std::string(80, ' ')) << r;
}

TEST_F(CalcPassTest, NoTaxpayerSelectedDoesNothing) {
  OverrideModule("W080", Recorder);
  EXPECT_EQ(CalcPass(0), 0);
  EXPECT_TRUE(visits.empty());
}

// The messages the pass raises from the return itself.
TEST_F(CalcPassTest, PassMessages) {
  struct Case {
    const char* name;
    int filing;
    std::function<void(CalcPassTest&)> setup;
    std::vector<int32_t> want;
  } cases[] = {
      {"nothing", 1, [](CalcPassTest&) {}, {}},
      {"spouse C, F, 2106 on a single return",
       1,
       [](CalcPassTest&) { Summary(122) = 5, Summary(181) = 1, Summary(79) = 1; },
       {13, 14, 16}},
      {"spouse C second total", 3, [](CalcPassTest&) { Summary(124) = -5; }, {13}},
      {"spouse F first total", 4, [](CalcPassTest&) { Summary(179) = 2; }, {14}},
      {"spouse 2106 values", 5, [](CalcPassTest&) { Summary(77) = 1, Summary(81) = 1; }, {16}},
      {"spouse amounts, joint",
       2,
       [](CalcPassTest&) { Summary(122) = 5, Summary(181) = 1, Summary(79) = 1; },
       {}},
      {"taxable pensions", 2, [](CalcPassTest&) { Summary(101) = 9; }, {5}},
      {"taxable benefits", 1, [](CalcPassTest&) { Summary(103) = 9; }, {5}},
      {"Schedule D line 1 differs",
       1,
       [](CalcPassTest& t) {
         t.Store("D010", {{0, 1000}, {68, 600}});
         t.Store("D020", {{68, 300}});
       },
       {4}},
      {"Schedule D line 1 matches",
       1,
       [](CalcPassTest& t) {
         t.Store("D010", {{0, 900}, {68, 600}});
         t.Store("D020", {{68, 300}});
       },
       {}},
      {"W-2 of the spouse, single",
       1,
       [](CalcPassTest& t) {
         OverrideModule("W010", W2Worksheet);
         t.Store("W010", {{1, 500}}, "T s ");
       },
       {12}},
      {"W-2 of the spouse, joint",
       2,
       [](CalcPassTest& t) {
         OverrideModule("W010", W2Worksheet);
         t.Store("W010", {{1, 500}}, "T S ");
       },
       {}},
      {"spouse Form 4137, SE, 8606",
       3,
       [](CalcPassTest& t) {
         t.Store("8606AS", {{1, 5}}, "S");
         t.Store("S010 S", {{1, 5}}, "S");
         t.Store("4137AS", {{1, 5}}, "S");
       },
       {17, 15, 18}},
      {"taxpayer's Form 4137",
       1,
       [](CalcPassTest& t) {
         t.Store("4137AT", {{1, 5}}, "T");
       },
       {}},
      {"spouse Form 4137, joint",
       2,
       [](CalcPassTest& t) {
         t.Store("4137AS", {{1, 5}}, "S");
       },
       {}},
  };
  int32_t ref = 300;
  for (Case& c : cases) {
    for (const char* g : kPassGroups) OverrideModule(g, nullptr);
    NewReturn(++ref, c.filing);
    c.setup(*this);
    const int n = CalcPass(0);
    EXPECT_EQ(CalcCodes(), c.want) << c.name;
    EXPECT_EQ(n, static_cast<int>(c.want.size())) << c.name;
  }
}

// Each Schedule D page refreshes its own forms-present bit from the buffer
// it is calculated in: the back page runs in the second form buffer while
// the work buffer still holds the long-term page (step 13) or Schedule A
// (step 23), so neither may decide the back page's bit.
uint16_t ShortPageBit(uint16_t) {
  UpdatePresentBit(kPresentSchedDShort);
  return 1;
}
uint16_t LongPageBit(uint16_t) {
  UpdatePresentBit(kPresentSchedDLong);
  return 1;
}
uint16_t BackPageBit(uint16_t) {
  UpdatePresentBit(kPresentSchedDBack);
  return 1;
}

TEST_F(CalcPassTest, FormsPresentBitsFollowTheRecordBeingCalculated) {
  struct Case {
    std::vector<const char*> stored;
    uint32_t want;  // of the Schedule D bits
  } cases[] = {
      {{}, 0},
      {{"D030"}, kPresentSchedDBack},
      {{"D020", "A010"}, kPresentSchedDLong},
      {{"D010", "D030"}, kPresentSchedDShort | kPresentSchedDBack},
      {{"D010", "D020", "D030"}, kPresentSchedD},
  };
  int32_t ref = 400;
  for (const Case& c : cases) {
    OverrideModule("D010", ShortPageBit);
    OverrideModule("D020", LongPageBit);
    OverrideModule("D030", BackPageBit);
    NewReturn(++ref, 1);
    for (const char* id : c.stored) Store(id, {{3, 1}});
    // Bits owned by other forms are left as they are; stale Schedule D bits
    // are refreshed.
    Summary(kFormsPresentSummary) = static_cast<int32_t>(kPresentForm8606 | kPresentSchedD);
    CalcPass(0);
    EXPECT_EQ(static_cast<uint32_t>(Summary(kFormsPresentSummary)), kPresentForm8606 | c.want)
        << "case " << ref - 400;
    EXPECT_EQ(FormPresent(kPresentSchedD), c.want != 0) << "case " << ref - 400;
  }
}

TEST_F(CalcPassTest, TooManySelectors) {
  OverrideModule("C010", Recorder);
  NewReturn(107, 1);
  std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ[";  // 27 instances
  for (char l : letters) {
    std::string id = std::string("C010 ") + l;
    Store(id.c_str(), {{1, 1}});
  }
  std::vector<std::string> shown;
  SetMessageObserver([&](const char* text) { shown.push_back(text); });
  bios_.SetScript("\r");
  CalcPass(0);
  SetMessageObserver(nullptr);
  EXPECT_EQ(shown, std::vector<std::string>{"TOO MANY SELECTORS"});
  EXPECT_EQ(bios_.ScriptLeft(), 0u);
  ASSERT_EQ(visits.size(), 26u);
  EXPECT_EQ(visits.back(), "C010 Z@w");
}

}  // namespace

// Schedule D on records in the work buffer: the transaction pages (one
// routine for both), what they bring in from Form 2119 and the capital gain
// distributions, and the back page with the loss limit, the alternative tax
// and the carryovers, from the worked examples of the schedule.
#include "core/calc/sched_d.h"

#include "core/calc/forms_present.h"
#include "core/calc/summary.h"
#include "core/calc/tax_rate.h"
#include "tests/calc/worksheet_fixture.h"

namespace {

class SchedDTest : public WorksheetTest {
 protected:
  int32_t& S(int k) { return Summary(k); }
  bool Bit(uint32_t mask) { return FormPresent(mask); }
};

TEST_F(SchedDTest, TransactionRowsSplitIntoLossAndGainColumns) {
  for (auto module : {SchedDShortTerm, SchedDLongTerm}) {
    Fresh();
    rec.exists = 1;
    V(1) = 5000, V(11) = 3000;                  // gain 2,000
    V(2) = 1000, V(12) = 1800;                  // loss 800
    V(9) = 700, V(19) = 700;                    // neither
    V(40) = 400, V(45) = 100;                   // other transaction, gain 300
    V(41) = 0, V(46) = 250;                     // loss 250
    V(56) = 60;                                 // installment sale
    V(57) = 70, V(65) = 90;                     // partnership gain, and a loss typed positive
    V(59) = module == SchedDLongTerm ? 11 : 0;  // Form 4797
    V(60) = -500;                               // carryover typed as a loss
    V(21) = 99, V(31) = 99;                     // stale figures of a row
    module(kEventCalc);
    EXPECT_EQ(V(31), 2000);
    EXPECT_EQ(V(21), 0);
    EXPECT_EQ(V(22), -800);
    EXPECT_EQ(V(32), 0);
    EXPECT_EQ(V(29), 0);
    EXPECT_EQ(V(39), 0);
    EXPECT_EQ(V(70), 300);
    EXPECT_EQ(V(51), -250);
    EXPECT_EQ(V(68), 6700);  // column (d) of the Form 1099-B rows only
    EXPECT_EQ(V(65), -90);
    EXPECT_EQ(V(60), -500);
    EXPECT_EQ(V(62), -800 - 250 - 90 - 500);
    EXPECT_EQ(V(63), 2000 + 300 + 60 + 70 + V(59));
    EXPECT_EQ(V(64), V(62) + V(63));
  }
  EXPECT_EQ(S(kSumSchedDLong), V(64));
}

TEST_F(SchedDTest, ShortTermPagePostsItsNetAndItsBit) {
  rec.exists = 1;
  V(1) = 100;
  SchedDShortTerm(kEventCalc);
  EXPECT_EQ(S(55), 100);
  EXPECT_TRUE(Bit(kPresentSchedDShort));

  Fresh();  // no record: bit off, nothing to post
  S(45) = static_cast<int32_t>(kPresentSchedDShort | kPresentSchedDLong);
  SchedDShortTerm(kEventCalc);
  EXPECT_FALSE(Bit(kPresentSchedDShort));
  EXPECT_TRUE(Bit(kPresentSchedDLong));
  EXPECT_EQ(S(55), 0);
  EXPECT_FALSE(rec.changed);
}

// A Form 2119 gain reaches its page even when the page was never keyed;
// the record is then marked so that it is written.
TEST_F(SchedDTest, Form2119GainCreatesThePageRecord) {
  struct Case {
    uint16_t (*module)(uint16_t);
    int summary;
    bool exists;
    int32_t gain;
    bool changed;
  };
  const Case cases[] = {
      {SchedDShortTerm, 82, false, 4000, true},
      {SchedDShortTerm, 82, true, 4000, false},  // on file: written only when it changes
      {SchedDShortTerm, 82, false, 0, false},
      {SchedDLongTerm, 83, false, 9000, true},
      {SchedDLongTerm, 82, false, 9000, false},  // the short-term gain is not the long-term page's
  };
  for (const Case& c : cases) {
    Fresh();
    rec.exists = c.exists;
    S(c.summary) = c.gain;
    c.module(kEventCalc);
    EXPECT_EQ(rec.changed != 0, c.changed) << c.summary << " " << c.exists << " " << c.gain;
    const int32_t expected = (c.summary == 82) == (c.module == SchedDShortTerm) ? c.gain : 0;
    EXPECT_EQ(V(55), expected) << c.summary;
    EXPECT_EQ(V(64), expected) << c.summary;
  }
  EXPECT_TRUE(Bit(kPresentSchedDLong) == false);
}

TEST_F(SchedDTest, CapitalGainDistributionsOnTheLongTermPage) {
  struct Case {
    const char* what;
    bool exists;
    uint32_t otherPages;
    bool posted;  // summary 56 carries them
  };
  const Case cases[] = {
      {"with a long-term record", true, 0, true},
      {"without any Schedule D: they stay on Form 1040", false, 0, false},
      {"without a long-term record beside a short-term page", false, kPresentSchedDShort, true},
      {"without a long-term record beside the back page", false, kPresentSchedDBack, true},
  };
  for (const Case& c : cases) {
    Fresh();
    rec.exists = c.exists;
    S(34) = 1200;
    S(45) = static_cast<int32_t>(c.otherPages);
    SchedDLongTerm(kEventCalc);
    EXPECT_EQ(V(58), 1200) << c.what;
    EXPECT_EQ(V(63), 1200) << c.what;
    EXPECT_EQ(S(56), c.posted ? 1200 : 0) << c.what;
    EXPECT_EQ(Bit(kPresentSchedDLong), c.posted) << c.what;
  }
}

struct BackCase {
  const char* what;
  int filing;
  int32_t st, lt, taxable;
  int32_t line18, line19, line14;
  std::vector<std::pair<int, int32_t>> lines;  // values of the record besides 1 and 2
};

const BackCase kBackCases[] = {
    {"net gain", 1, 500, 700, 20000, 1200, 0, 1200, {}},
    {"net loss of 10,000, single",
     1,
     -10000,
     0,
     0,
     -10000,
     -3000,
     -3000,
     {{20, 10000}, {22, 10000}, {23, 3000}, {24, 7000}}},
    {"net loss of 10,000, married filing separately",
     3,
     -10000,
     0,
     0,
     -10000,
     -1500,
     -1500,
     {{20, 10000}, {22, 10000}, {23, 1500}, {24, 8500}}},
    {"loss within the limit: no carryover", 2, -1000, -1500, 0, -2500, -2500, -2500, {}},
    {"short-term 2,000 and long-term 5,000 losses",
     1,
     -2000,
     -5000,
     0,
     -7000,
     -3000,
     -3000,
     {{20, 2000}, {22, 2000}, {23, 2000}, {24, 0}, {25, 5000}, {27, 5000}, {28, 1000}, {29, 4000}}},
    {"long-term loss beside a short-term gain",
     1,
     1000,
     -6000,
     0,
     -5000,
     -3000,
     -3000,
     {{25, 6000}, {26, 1000}, {27, 5000}, {28, 3000}, {29, 2000}}},
    {"short-term loss beside a long-term gain",
     4,
     -9000,
     2000,
     0,
     -7000,
     -3000,
     -3000,
     {{20, 9000}, {21, 2000}, {22, 7000}, {23, 3000}, {24, 4000}}},
    {"no filing status reads as single",
     0,
     -10000,
     0,
     0,
     -10000,
     -3000,
     -3000,
     {{20, 10000}, {22, 10000}, {23, 3000}, {24, 7000}}},
    {"alternative tax, single",
     1,
     0,
     10000,
     40000,
     10000,
     0,
     10000,
     {{10, 40000},
      {11, 10000},
      {12, 30000},
      {13, 16800},
      {14, 30000},
      {15, 10000},
      {16, Tax(30000, 1)},
      {17, 2800},
      {18, Tax(30000, 1) + 2800}}},
    {"alternative tax: line 23 above line 22, joint",
     2,
     3000,
     30000,
     46000,
     33000,
     0,
     33000,
     {{10, 46000},
      {11, 30000},
      {12, 16000},
      {13, 28000},
      {14, 28000},
      {15, 18000},
      {16, Tax(28000, 2)},
      {17, 5040},
      {18, Tax(28000, 2) + 5040}}},
    {"alternative tax: short-term loss reduces line 21",
     4,
     -4000,
     10000,
     50000,
     6000,
     0,
     6000,
     {{10, 50000},
      {11, 6000},
      {12, 44000},
      {13, 23000},
      {14, 44000},
      {15, 6000},
      {16, Tax(44000, 4)},
      {17, 1680},
      {18, Tax(44000, 4) + 1680}}},
    {"taxable income at the threshold: no alternative tax",
     1,
     0,
     10000,
     27000,
     10000,
     0,
     10000,
     {}},
    {"threshold of married filing separately", 3, 0, 10000, 22500, 10000, 0, 10000, {}},
    {"long-term loss: no alternative tax", 1, 20000, -1000, 90000, 19000, 0, 19000, {}},
};

TEST_F(SchedDTest, BackPageFromTheWorkedExamples) {
  for (const BackCase& c : kBackCases) {
    Fresh();
    S(0) = c.filing;
    S(55) = c.st;
    S(56) = c.lt;
    S(29) = c.taxable;
    for (int k = 10; k <= 29; ++k) V(k) = k == 19 ? 0 : 77;  // an earlier calculation's lines
    SchedDBack(kEventCalc);
    EXPECT_EQ(V(1), c.line18) << c.what;
    EXPECT_EQ(V(2), c.line19) << c.what;
    EXPECT_EQ(S(57), c.line14) << c.what;
    std::vector<int32_t> expected(30, 0);
    for (auto [k, v] : c.lines) expected[k] = v;
    for (int k = 10; k <= 29; ++k) EXPECT_EQ(V(k), expected[k]) << c.what << ": value " << k;
    EXPECT_EQ(S(58), expected[18]) << c.what;
  }
}

// An alternative tax computed once goes away, lines and all, when the
// taxable income falls to the threshold.
TEST_F(SchedDTest, AlternativeTaxLinesDoNotOutliveTheTax) {
  S(0) = 1;
  S(56) = 10000;
  S(29) = 40000;
  SchedDBack(kEventCalc);
  ASSERT_NE(S(58), 0);
  ASSERT_NE(V(18), 0);
  S(29) = 27000;
  SchedDBack(kEventCalc);
  EXPECT_EQ(S(58), 0);
  for (int k = 10; k <= 18; ++k) EXPECT_EQ(V(k), 0) << k;
}

TEST_F(SchedDTest, BackPageBarteringTotalPlaceholderAndBit) {
  V(40) = 10, V(42) = 20, V(45) = 30, V(46) = 999;
  rec.text[18] = 'Q';
  SchedDBack(kEventCalc);
  EXPECT_EQ(V(46), 60);
  EXPECT_EQ(rec.text[18], ' ');
  EXPECT_FALSE(Bit(kPresentSchedDBack));
  rec.exists = 1;
  SchedDBack(kEventCalc);
  EXPECT_TRUE(Bit(kPresentSchedDBack));
}

// The back page's bit follows the back page's own record, wherever the pass
// keeps it: the work buffer holds some other record at that time.
TEST_F(SchedDTest, BackPageBitFollowsItsOwnBufferNotTheWorkBuffer) {
  RecBuf second;
  Mod().work.exists = 1;  // say, Schedule A visited just before
  MakeCurrent(second);
  SchedDBack(kEventCalc);
  EXPECT_FALSE(Bit(kPresentSchedDBack));

  Mod().work.exists = 0;
  second.exists = 1;
  SchedDBack(kEventCalc);
  EXPECT_TRUE(Bit(kPresentSchedDBack));
}

TEST_F(SchedDTest, OpenEventsSetTheEraseTitlesAndThePlaceholderType) {
  const std::pair<uint16_t (*)(uint16_t), const char*> titles[] = {
      {SchedDShortTerm, "ERASE SHORT-TERM PART OF SCHEDULE D"},
      {SchedDLongTerm, "ERASE LONG-TERM PART OF SCHEDULE D"},
      {SchedDBack, "ERASE BACK PAGE OF SCHEDULE D"},
  };
  for (auto [module, title] : titles) {
    EXPECT_EQ(module(kEventOpen), 1);
    EXPECT_EQ(Mod().eraseTitle, title);
  }
  std::vector<FieldDesc> fields(3);
  for (FieldDesc& f : fields) f.type = kTypeYesNo;
  for (int page : {0, 1}) {
    SetFieldTable(fields.data(), 3);
    Mod().pageIndex = page;
    SchedDBack(kEventOpen);
    EXPECT_EQ(FieldAt(3)->type, page == 0 ? kTypeText : kTypeYesNo) << page;
    EXPECT_EQ(FieldAt(2)->type, kTypeYesNo) << page;
  }
}

TEST_F(SchedDTest, FilingStatusTables) {
  const int32_t limit[] = {-3000, -3000, -1500, -3000, -3000};
  const int32_t threshold[] = {27000, 45000, 22500, 38000, 45000};
  const int32_t line23[] = {16800, 28000, 14000, 23000, 28000};
  for (int fs = 1; fs <= 5; ++fs) {
    EXPECT_EQ(CapitalLossLimit(fs), limit[fs - 1]);
    EXPECT_EQ(AlternativeTaxThreshold(fs), threshold[fs - 1]);
    EXPECT_EQ(AlternativeTaxLine23(fs), line23[fs - 1]);
  }
  EXPECT_EQ(CapitalLossLimit(9), -3000);
}

}  // namespace

// Schedule B: Part I totals and its tax-exempt part, posted as Form 1040
// lines 8 and 9; Part II dividends less capital gain and nontaxable
// distributions, posted as line 10 only while the record is present;
// Part III computes nothing.
#include <climits>

#include "core/calc/sched_a_b.h"
#include "tests/calc/worksheet_fixture.h"

namespace {

// The record in the work buffer, as the dialogue and the pass place it:
// Part II asks the work buffer whether its record is present.
class ScheduleBTest : public WorksheetTest {
 protected:
  void SetUp() override {
    WorksheetTest::SetUp();
    MakeWork();
  }
  void MakeWork() {
    Fresh();
    MakeCurrent(Mod().work);
  }
  int32_t& W(int k) { return Mod().work.num[k]; }
};

TEST_F(ScheduleBTest, InterestTotalsAndTaxExemptPart) {
  struct Case {
    std::vector<std::pair<int, int32_t>> values;
    int32_t received, exempt, taxable;
  } cases[] = {
      {{{1, 1200}, {2, 300}, {14, 45}}, 1545, 0, 1545},
      {{{1, 1200}, {2, 800}, {22, 500}, {3, 400}, {34, 40}, {14, 90}}, 2490, 540, 1950},
      // More tax-exempt interest than was received: line 3 negative, posted as it is.
      {{{2, 100}, {22, 300}}, 100, 300, -200},
      {{}, 0, 0, 0},
      {{{1, INT_MAX}, {2, 1}}, INT_MIN, 0, INT_MIN},  // wraps
  };
  for (const Case& c : cases) {
    MakeWork();
    Summary(46) = 77;
    Summary(47) = 77;
    for (auto [k, v] : c.values) W(k) = v;
    ScheduleBInterest(kEventCalc);
    EXPECT_EQ(W(19), c.received);
    EXPECT_EQ(W(39), c.exempt);
    EXPECT_EQ(W(20), c.taxable);
    EXPECT_EQ(Summary(46), c.taxable);
    EXPECT_EQ(Summary(47), c.exempt);
  }
}

TEST_F(ScheduleBTest, DividendsPostedOnlyWhenThePartIIRecordIsPresent) {
  struct Case {
    const char* what;
    bool exists, changed;
    int32_t dividends, capitalGain, nontaxable;
    int32_t line8, line9, posted;
  } cases[] = {
      {"on file", true, false, 1000, 300, 50, 350, 650, 650},
      {"typed, not stored yet", false, true, 1000, 0, 0, 0, 1000, 1000},
      // Capital gain distributions on the Form 1040 screen and no Part II:
      // line 10 stays 0, not negative.
      {"absent", false, false, 0, 300, 0, 300, -300, 0},
      // More distributions than dividends with a Part II: negative, posted.
      {"distributions exceed dividends", true, false, 200, 300, 0, 300, -100, -100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeWork();
    Mod().work.exists = c.exists;
    Mod().work.changed = c.changed;
    Summary(34) = c.capitalGain;
    Summary(48) = 12345;
    W(1) = c.dividends / 2;
    W(13) = c.dividends - c.dividends / 2;
    W(22) = c.nontaxable;
    ScheduleBDividends(kEventCalc);
    EXPECT_EQ(W(20), c.dividends);
    EXPECT_EQ(W(21), c.capitalGain);
    EXPECT_EQ(W(22), c.nontaxable);
    EXPECT_EQ(W(23), c.line8);
    EXPECT_EQ(W(24), c.line9);
    EXPECT_EQ(Summary(48), c.posted);
  }
}

TEST_F(ScheduleBTest, OnlyEventThreeCalculatesAndPartIIIComputesNothing) {
  W(1) = 500;
  W(19) = 9;
  for (uint16_t e : {0, 1, 2, 4, 5, 7, 9}) {
    EXPECT_EQ(ScheduleBInterest(e), 1) << e;
    EXPECT_EQ(ScheduleBDividends(e), 1) << e;
  }
  EXPECT_EQ(W(19), 9);
  EXPECT_EQ(W(20), 0);

  Mod().work.text[0] = 'Y';
  Mod().work.exists = 1;
  const RecBuf before = Mod().work;
  const int32_t summary46 = Summary(46);
  for (uint16_t e : {0, 1, 2, 3, 4, 5, 7, 9}) EXPECT_EQ(ScheduleBForeign(e), 1) << e;
  EXPECT_EQ(Mod().work.num, before.num);
  EXPECT_EQ(Mod().work.text, before.text);
  EXPECT_EQ(Summary(46), summary46);
}

}  // namespace

// The W-2 worksheet: cents totals rounded to dollars, the FICA cap per
// employer with its message, the split between taxpayer and spouse, church
// and government wages, what goes to the summary area, the spouse flag and
// the check of the church/government mark.
#include <cstring>
#include <vector>

#include "tests/calc/worksheet_fixture.h"

namespace {

using W010Test = WorksheetTest;

// Row r: owner text 2r, mark text 2r+1; compensation value r, FICA 15+r,
// federal 30+r, state 45+r.
struct Row {
  char owner;
  char mark;
  int32_t comp, fica, federal, state;
};

class W010Rows : public W010Test {
 protected:
  void Rows(const std::vector<Row>& rows) {
    for (size_t r = 0; r < rows.size(); ++r) {
      rec.text[2 * r] = rows[r].owner;
      rec.text[2 * r + 1] = rows[r].mark;
      V(r) = rows[r].comp;
      V(15 + r) = rows[r].fica;
      V(30 + r) = rows[r].federal;
      V(45 + r) = rows[r].state;
    }
  }
};

TEST_F(W010Rows, CentsTotalsRoundToDollarsAfterSumming) {
  struct Case {
    std::vector<int32_t> cents;  // compensation rows of the taxpayer
    int32_t dollars;
  } cases[] = {
      {{10049}, 100},
      {{10050}, 101},
      {{-149}, 0},  // -0.99 truncates toward zero
      {{-150}, -1},
      {{10049, 10049}, 201},  // the total is rounded, not each row
      {{99, 99, 99, 99, 99, 99, 99, 99}, 8},
  };
  for (const Case& c : cases) {
    Fresh();
    std::vector<Row> rows;
    for (int32_t cents : c.cents) rows.push_back({'T', ' ', cents, 0, 0, 0});
    Rows(rows);
    W2Worksheet(kEventCalc);
    EXPECT_EQ(V(12), c.dollars) << c.cents[0];
    EXPECT_EQ(V(14), c.dollars);
    EXPECT_EQ(Summary(2), c.dollars);
  }
}

TEST_F(W010Rows, FicaIsCappedPerEmployerWithMessage3) {
  struct Case {
    std::vector<Row> rows;
    int32_t ficaT, ficaS, excessT, excessS;
    bool message;
  } cases[] = {
      // One W-2 over the cap: the row counts 3,131.70, the employer refunds.
      {{{'T', ' ', 0, 320000, 0, 0}}, 3132, 0, 0, 0, true},
      {{{'T', ' ', 0, 313170, 0, 0}}, 3132, 0, 0, 0, false},
      {{{'T', ' ', 0, 313171, 0, 0}}, 3132, 0, 0, 0, true},
      // Two employers under the cap each: the excess is claimed on the return.
      {{{'T', ' ', 0, 200000, 0, 0}, {'T', ' ', 0, 200000, 0, 0}}, 4000, 0, 868, 0, false},
      // The limit is per person.
      {{{'T', ' ', 0, 200000, 0, 0}, {'S', ' ', 0, 200000, 0, 0}}, 2000, 2000, 0, 0, false},
      {{{'S', ' ', 0, 300000, 0, 0}, {'S', ' ', 0, 330000, 0, 0}}, 0, 6132, 0, 3000, true},
  };
  for (const Case& c : cases) {
    Fresh();
    Summary(0) = 2;
    Rows(c.rows);
    std::vector<int> messages = PassCalc(W2Worksheet);
    EXPECT_EQ(V(27), c.ficaT);
    EXPECT_EQ(V(28), c.ficaS);
    EXPECT_EQ(V(29), c.ficaT + c.ficaS);
    EXPECT_EQ(V(89), c.excessT);
    EXPECT_EQ(V(90), c.excessS);
    EXPECT_EQ(V(91), c.excessT + c.excessS);
    EXPECT_EQ(Summary(6), c.ficaT);
    EXPECT_EQ(Summary(7), c.ficaS);
    EXPECT_EQ(Summary(9), c.excessT + c.excessS);
    EXPECT_EQ(messages, c.message ? std::vector<int>{3} : std::vector<int>{}) << c.ficaT;
    // The entered amount stays as typed.
    EXPECT_EQ(V(15), c.rows[0].fica);
  }
}

TEST_F(W010Rows, TotalsPerPersonAndWhatGoesToTheSummaryArea) {
  Summary(0) = 2;
  Rows({{'T', ' ', 2500075, 150000, 300025, 50010},
        {'S', ' ', 1800000, 120000, 200000, 40000},
        {' ', ' ', 100000, 7000, 10000, 2000},  // no owner: the taxpayer's
        {'s', ' ', 50000, 3500, 5000, 1000}});
  Summary(76) = 300;  // Form 2106 excess reimbursements
  Summary(77) = 40;
  Summary(90) = 25;  // Form 4137 line 3
  Summary(91) = 7;
  Summary(88) = 1200;  // Form 4137 line 10
  Summary(89) = 1100;

  W2Worksheet(kEventCalc);

  EXPECT_EQ(V(12), 26001);  // 25,000.75 + 1,000.00
  EXPECT_EQ(V(13), 18500);
  EXPECT_EQ(V(14), 44501);
  EXPECT_EQ(V(80), 300);
  EXPECT_EQ(V(81), 40);
  EXPECT_EQ(V(82), 340);
  EXPECT_EQ(V(83), 25);
  EXPECT_EQ(V(84), 7);
  EXPECT_EQ(V(85), 32);
  EXPECT_EQ(V(86), 26001 + 300 + 25);
  EXPECT_EQ(V(87), 18500 + 40 + 7);
  EXPECT_EQ(V(88), 26326 + 18547);
  EXPECT_EQ(V(27), 1570);
  EXPECT_EQ(V(28), 1235);
  EXPECT_EQ(V(92), 1200);
  EXPECT_EQ(V(93), 1100);
  EXPECT_EQ(V(94), 2300);
  // FICA and tips tax together over 3,132: 1,570 + 1,200 and 1,235 + 1,100.
  EXPECT_EQ(V(89), 0);
  EXPECT_EQ(V(90), 0);
  EXPECT_EQ(V(42), 3100);  // 3,000.25 + 100.00 rounds to 3,100
  EXPECT_EQ(V(43), 2050);
  EXPECT_EQ(V(44), 5150);
  EXPECT_EQ(V(57), 520);  // 500.10 + 20.00
  EXPECT_EQ(V(58), 410);
  EXPECT_EQ(V(59), 930);

  EXPECT_EQ(Summary(2), 26326);
  EXPECT_EQ(Summary(3), 18547);
  EXPECT_EQ(Summary(6), 1570);
  EXPECT_EQ(Summary(7), 1235);
  EXPECT_EQ(Summary(8), 5150);
  EXPECT_EQ(Summary(9), 0);
  EXPECT_EQ(Summary(10), 520);
  EXPECT_EQ(Summary(11), 410);
}

TEST_F(W010Rows, TipsTaxCountsTowardsExcessFica) {
  Rows({{'T', ' ', 0, 300000, 0, 0}});
  Summary(88) = 500;
  W2Worksheet(kEventCalc);
  EXPECT_EQ(V(89), 3000 + 500 - 3132);
  EXPECT_EQ(Summary(9), 368);
}

TEST_F(W010Rows, ChurchAndGovernmentWagesInDollarsPerPerson) {
  Summary(0) = 2;
  Rows({{'T', 'C', 1000050, 0, 0, 0},
        {'S', 'G', 2000049, 0, 0, 0},
        {'T', 'c', 100000, 0, 0, 0},  // a lower-case mark counts as well
        {'S', ' ', 500000, 0, 0, 0},
        {'T', 'X', 70000, 0, 0, 0}});
  for (int run = 0; run < 2; ++run) {  // a recalculation starts from zero
    W2Worksheet(kEventCalc);
    EXPECT_EQ(Summary(4), 11001);
    EXPECT_EQ(Summary(5), 0);
    EXPECT_EQ(Summary(12), 0);
    EXPECT_EQ(Summary(13), 20000);
  }
}

TEST_F(W010Rows, SpouseFlagOnlyForSpouseRowsOfASeparateReturn) {
  struct Case {
    int filing;
    char owner;
    bool flag;
  } cases[] = {
      {1, 'S', true},  {3, 's', true},  {4, 'S', true},
      {2, 'S', false}, {1, 'T', false}, {1, ' ', false},
  };
  for (const Case& c : cases) {
    Fresh();
    Summary(0) = c.filing;
    Rows({{'T', ' ', 100, 0, 0, 0}, {c.owner, ' ', 100, 0, 0, 0}});
    W2Worksheet(kEventCalc);
    EXPECT_EQ(Worksheets().w2Spouse, c.flag) << c.filing << c.owner;
  }
}

TEST_F(W010Test, ChurchOrGovernmentCheckAcceptsCGOrBlank) {
  struct Case {
    const char* typed;
    int check;
    bool rejected;
  } cases[] = {
      {"C", 1, false}, {"G", 1, false}, {"c", 1, false}, {"g", 1, false},
      {" ", 1, false}, {"", 1, false},  {"X", 1, true},  {"1", 1, true},
      {"T", 1, true},  {"X", 0, false},  // another field's check code is not this check
  };
  for (const Case& c : cases) {
    Scr().checkMsg = nullptr;
    Scr().cur.check = static_cast<int16_t>(c.check);
    std::strcpy(Scr().typed, c.typed);
    W2Worksheet(kEventCheckField);
    if (c.rejected) {
      ASSERT_NE(Scr().checkMsg, nullptr) << c.typed;
      EXPECT_STREQ(Scr().checkMsg, "MUST BE \"C\", \"G\" or BLANK");
    } else {
      EXPECT_EQ(Scr().checkMsg, nullptr) << c.typed;
    }
  }
}

}  // namespace

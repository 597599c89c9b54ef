// Schedule C on a record in the work buffer: the lines of one business, the
// allowed loss with a disallowed loss typed with either sign, the instance
// table when businesses belong to the taxpayer or the spouse, and the
// selector and owner fields of its screens.
#include "core/calc/sched_c.h"

#include <climits>

#include "core/calc/instance_table.h"
#include "core/calc/selector_handler.h"
#include "core/calc/summary.h"
#include "tests/calc/worksheet_fixture.h"

namespace {

class SchedCTest : public WorksheetTest {
 protected:
  // Calculates instance `letter` owned by `owner` with the values given.
  void Business(char letter, char owner, std::initializer_list<std::pair<int, int32_t>> values) {
    rec = RecBuf();
    MakeCurrent(rec);
    rec.text[0] = letter;
    rec.text[1] = owner;
    for (auto [k, v] : values) V(k) = v;
    ScheduleC(kEventCalc);
  }
  int32_t S(int k) { return Summary(k); }
};

TEST_F(SchedCTest, EveryComputedLineOfOneBusiness) {
  Business('A', 'T',
           {{5, 50000},
            {6, 1000},  // 1a, 1b
            {10, 300},  // 4 other income
            {60, 4000},
            {61, 9000},
            {62, 2000},  // Part III 1..3
            {63, 500},
            {64, 500},
            {66, 5000},  // 4, 5, 7 ending inventory
            {15, 100},
            {36, 400},  // 6 advertising, 26a travel
            {45, 50},
            {46, 1003},  // meals: not subject, subject
            {48, 8000},
            {49, 1500},     // 28a wages, 28b jobs credit
            {40, 25}});     // a line 29 row
  EXPECT_EQ(V(65), 16000);  // Part III line 6
  EXPECT_EQ(V(68), 11000);  // line 8
  EXPECT_EQ(V(8), 11000);   // line 2
  EXPECT_EQ(V(7), 49000);   // 1c
  EXPECT_EQ(V(9), 38000);   // 3
  EXPECT_EQ(V(11), 38300);  // 5
  EXPECT_EQ(V(47), 201);    // 26c: 20% of 1,003 is 200.6
  EXPECT_EQ(V(37), 852);    // 26d: 50 + 1,003 - 201
  EXPECT_EQ(V(39), 6500);   // 28c
  // 30: lines 6 to 29 with 26d and 28c, not the raw meals and wages.
  EXPECT_EQ(V(51), 100 + 400 + 852 + 6500 + 25);
  EXPECT_EQ(V(52), 38300 - 7877);
  EXPECT_EQ(V(54), V(52));
  EXPECT_EQ(S(125), 38300);  // the gross income of A
  EXPECT_EQ(S(151), 30423);  // its net profit
  EXPECT_EQ(S(121), 38300);
  EXPECT_EQ(S(123), 30423);
  EXPECT_EQ(S(122), 0);
  EXPECT_EQ(S(124), 0);
  EXPECT_EQ(S(120), 0);
}

TEST_F(SchedCTest, AllowedLossAfterTheAmountNotAtRisk) {
  struct Case {
    int32_t gross, deductions, disallowed;
    int32_t net, stored, allowed;
  };
  const Case cases[] = {
      {0, 5000, 3000, -5000, 3000, -2000},
      {0, 5000, -3000, -5000, 3000, -2000},  // typed as a loss
      {0, 5000, 6000, -5000, 6000, 0},       // more than the loss
      {0, 5000, 0, -5000, 0, -5000},
      {1000, 0, 500, 1000, 500, 1000},  // a profit is not reduced
  };
  for (const Case& c : cases) {
    Fresh();
    Business('C', 'T', {{5, c.gross}, {15, c.deductions}, {53, c.disallowed}});
    EXPECT_EQ(V(52), c.net) << c.disallowed;
    EXPECT_EQ(V(53), c.stored) << c.disallowed;
    EXPECT_EQ(V(54), c.allowed) << c.disallowed;
    EXPECT_EQ(S(153), c.allowed) << c.disallowed;
    EXPECT_EQ(S(123), c.allowed) << c.disallowed;
  }
}

TEST_F(SchedCTest, InstancesAddUpPerOwnerAndMoveWithTheirOwner) {
  Business('A', 'T', {{5, 1000}});
  Business('B', 'S', {{5, 200}, {15, 50}});
  Business('D', 's', {{5, 30}});  // owner typed in lower case
  EXPECT_EQ(S(120), 0b1010);
  EXPECT_EQ(S(121), 1000);
  EXPECT_EQ(S(123), 1000);
  EXPECT_EQ(S(122), 230);
  EXPECT_EQ(S(124), 180);

  // A becomes the spouse's: its amounts move at its next calculation.
  Business('A', 'S', {{5, 1000}});
  EXPECT_EQ(S(120), 0b1011);
  EXPECT_EQ(S(121), 0);
  EXPECT_EQ(S(123), 0);
  EXPECT_EQ(S(122), 1230);
  EXPECT_EQ(S(124), 1180);

  // An instance erased is calculated empty: its entries go to 0.
  Business('B', ' ', {});
  EXPECT_EQ(S(120), 0b1001);
  EXPECT_EQ(S(126), 0);
  EXPECT_EQ(S(122), 1030);
  EXPECT_EQ(S(124), 1030);
}

TEST_F(SchedCTest, LettersOutsideTheAlphabetLandOnAOrZ) {
  Business('@', 'T', {{5, 7}});
  EXPECT_EQ(S(125), 7);
  Business('[', 'T', {{5, 9}});
  EXPECT_EQ(S(150), 9);
  EXPECT_EQ(S(176), 9);
  EXPECT_EQ(S(121), 16);
}

TEST_F(SchedCTest, AmountsThatOverflowWrapAround) {
  Business('A', 'T', {{5, INT32_MAX}, {10, 1}});
  EXPECT_EQ(V(11), INT32_MIN);
  Business('B', 'T', {{5, INT32_MAX}});
  EXPECT_EQ(S(121), -1);  // INT32_MIN + INT32_MAX
}

TEST_F(SchedCTest, OpeningAPageSetsTheTitleTheSelectorAndTheOwnerField) {
  std::vector<FieldDesc> fields(3);
  for (FieldDesc& f : fields) {
    f.type = kTypeText;
    f.flags = kFlagEntry;
    f.width = 1;
  }
  for (int page : {0, 1}) {
    SetFieldTable(fields.data(), 3);
    Mod().pageIndex = page;
    EXPECT_EQ(ScheduleC(kEventOpen), 2) << page;
    EXPECT_EQ(Mod().eraseTitle, "ERASE ALL OF THIS SCHEDULE C");
    EXPECT_FALSE(FieldAt(1)->isEntry());
    EXPECT_EQ(FieldAt(2)->type, page == 0 ? kTypeTaxSpouse : kTypeText) << page;
  }
}

TEST_F(SchedCTest, TheSelectorTakesOnlyALetter) {
  std::vector<FieldDesc> fields(1);
  fields[0].width = 1;
  fields[0].col = 9;
  fields[0].row = 3;
  SetFieldTable(fields.data(), 1);
  ScheduleC(kEventOpen);
  bios.SetScript("1\rb\r");
  EXPECT_EQ(ScheduleC(kEventSelect), 1);
  EXPECT_EQ(RecordSelector(), 'B');
  EXPECT_NE(bios.Dump().find("MUST BE A LETTER"), std::string::npos);
  ScheduleC(kEventLoaded);
  EXPECT_EQ(rec.text[0], 'B');
}

TEST_F(SchedCTest, TheSpouseOfAReturnNotJointIsFlagged) {
  Summary(0) = 1;
  Business('A', 'S', {});
  EXPECT_TRUE(Mod().spouseInstance);
  Summary(0) = 2;
  Business('A', 'S', {});
  EXPECT_FALSE(Mod().spouseInstance);
  EXPECT_EQ(S(120), 1);
}

}  // namespace

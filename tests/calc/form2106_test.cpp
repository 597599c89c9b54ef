// Form 2106: the standard mileage rate against actual vehicle expenses, the
// percent of business use, and Part I's split of the expenses into excess
// reimbursements, reimbursed expenses and the amount for Schedule A, per
// taxpayer or spouse.
#include "core/calc/forms_2106_4137.h"
#include "core/calc/selector_handler.h"
#include "tests/calc/worksheet_fixture.h"

namespace {

using F2106Test = WorksheetTest;

TEST_F(F2106Test, StandardMileageRate) {
  struct Case {
    const char* name;
    int32_t miles1, miles2;  // business miles of vehicles 1 and 2 (line 3)
    char full1, full2;       // fully depreciated answers
    int32_t l11, l12, l13, l14, l15;
  } cases[] = {
      {"20,000 miles on one vehicle", 20000, 0, ' ', ' ', 15000, 5000, 3375, 550, 3925},
      {"the same vehicle fully depreciated", 20000, 0, 'Y', ' ', 15000, 5000, 1650, 550, 2200},
      {"second vehicle fully depreciated", 10000, 8000, 'N', 'Y', 15000, 3000, 2800, 330, 3130},
      {"under the 15,000 miles", 1000, 0, ' ', ' ', 1000, 0, 225, 0, 225},
      {"no miles", 0, 0, ' ', ' ', 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Fresh();
    SetText(0, "T");
    V(42) = c.miles1;
    V(52) = c.miles2;
    rec.text[17] = c.full1;
    rec.text[18] = c.full2;
    Form2106(kEventCalc);
    EXPECT_EQ(std::vector<int32_t>({V(61), V(62), V(65), V(66), V(67), V(1)}),
              std::vector<int32_t>({c.l11, c.l12, c.l13, c.l14, c.l15, c.l15}))
        << c.name;
  }
}

// Actual expenses of either vehicle replace the standard mileage rate:
// lines 11 to 15 are cleared even when they held amounts.
TEST_F(F2106Test, ActualExpensesLeaveTheMileageLinesAtZero) {
  for (int o : {0, 10}) {
    Fresh();
    SetText(0, "T");
    V(41 + o) = 25000;
    V(42 + o) = 20000;  // 80.0% business use
    V(45 + o) = 1000;
    V(71 + o) = 3000;
    V(72 + o) = 800;
    V(73 + o) = 200;
    V(92 + o / 2) = 1000;  // Section D: vehicle 2 is five values on
    V(93 + o / 2) = 500;
    for (int k : {61, 62, 65, 66, 67}) V(k) = 99;
    Form2106(kEventCalc);
    EXPECT_EQ(V(43 + o), 80) << o;
    EXPECT_EQ(V(46 + o), 4000) << o;  // other personal miles
    EXPECT_EQ(V(74 + o), 4000) << o;
    EXPECT_EQ(V(75 + o), 3200) << o;
    EXPECT_EQ(V(76 + o), 1500) << o;
    EXPECT_EQ(V(77 + o), 4700) << o;
    EXPECT_EQ(V(1), 4700) << o;
    for (int k : {61, 62, 65, 66, 67}) EXPECT_EQ(V(k), 0) << "value " << k << ", " << o;
  }
}

TEST_F(F2106Test, PercentOfBusinessUseIsRounded) {
  struct Case {
    int32_t total, business, percent;
  } cases[] = {
      {0, 500, 0},                                  // no total mileage: a zero divisor gives 0
      {20000, 15000, 75}, {3, 2, 67},  {2, 1, 50},  // a half rounds up
      {200, 1, 1},        {201, 1, 0},
  };
  for (const Case& c : cases) {
    Fresh();
    V(51) = c.total;
    V(52) = c.business;
    Form2106(kEventCalc);
    EXPECT_EQ(V(53), c.percent) << c.total << " " << c.business;
  }
}

// Part I: $2,500 of other expenses and $1,000 of meals; $3,000 reimbursed
// outside the wages for column A, $400 of meals reimbursed in the wages.
TEST_F(F2106Test, PartIRoutesTheExpenses) {
  struct Case {
    const char* name;
    char owner, artist, handicapped;
    int32_t excess, reimbursed, unreimbursed, handicappedSum;
  } cases[] = {
      {"taxpayer", 'T', ' ', ' ', 500, 400, 480, 0},
      {"spouse", 'S', 'N', 'N', 500, 400, 480, 0},
      {"performing artist", 'T', 'Y', 'Y', 500, 880, 0, 0},
      {"handicapped employee", 'S', ' ', 'Y', 500, 400, 0, 480},
  };
  for (const Case& c : cases) {
    Fresh();
    Summary(0) = 2;
    rec.text[0] = c.owner;
    rec.text[3] = c.artist;
    rec.text[4] = c.handicapped;
    V(2) = 100;
    V(3) = 2000;
    V(4) = 400;
    V(5) = 1000;
    V(11) = 3000;
    V(26) = 400;
    const int s = c.owner == 'S' ? 1 : 0;
    Summary(80 + s) = Summary(98 + s) = 77;  // left from an earlier answer
    Form2106(kEventCalc);
    EXPECT_EQ(std::vector<int32_t>({V(7), V(6), V(12), V(14), V(15)}),
              std::vector<int32_t>({2500, 1000, 500, 0, 500}))
        << c.name;
    EXPECT_EQ(std::vector<int32_t>({V(21), V(25), V(23), V(27), V(30)}),
              std::vector<int32_t>({0, 1000, 0, 400, 400}))
        << c.name;
    EXPECT_EQ(std::vector<int32_t>({V(31), V(34), V(35), V(36), V(39)}),
              std::vector<int32_t>({0, 600, 120, 480, 480}))
        << c.name;
    EXPECT_EQ(
        std::vector<int32_t>({Summary(76 + s), Summary(78 + s), Summary(80 + s), Summary(98 + s)}),
        std::vector<int32_t>({c.excess, c.reimbursed, c.unreimbursed, c.handicappedSum}))
        << c.name;
    EXPECT_EQ(Summary(77 - s), 0) << c.name << ": the other person's values";
  }
}

TEST_F(F2106Test, OpensAsTaxpayerSpouseInstances) {
  std::vector<FieldDesc> fields(2);
  fields[0].flags = kFlagEntry;
  SetFieldTable(fields.data(), 2);
  EXPECT_EQ(Form2106(kEventOpen), 2);
  EXPECT_EQ(Mod().eraseTitle, "ERASE ALL OF THIS FORM 2106");
  EXPECT_FALSE(FieldAt(1)->isEntry());

  std::vector<std::string> shown;
  Con().messageObserver = [&](const char* text) { shown.push_back(text); };
  bios.SetScript("a\rs\r");
  EXPECT_EQ(Form2106(kEventSelect), 1);
  Con().messageObserver = nullptr;
  EXPECT_EQ(shown, std::vector<std::string>{"MUST BE T OR S"});
  EXPECT_EQ(RecordSelector(), 'S');
  Form2106(kEventLoaded);
  EXPECT_EQ(rec.text[0], 'S');
}

}  // namespace

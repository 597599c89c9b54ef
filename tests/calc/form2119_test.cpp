// Form 2119: the gain on the sale, the one-time exclusion with its limit for
// married filing separately, the gain postponed by a new residence, and
// which Schedule D line the gain goes to (none through Form 6252).
#include "core/calc/forms_2106_4137.h"
#include "tests/calc/worksheet_fixture.h"

namespace {

using F2119Test = WorksheetTest;

// Each row runs one calculation and checks the whole chain from price to summary. In "new
// residence", 200,000 - 12,000 = 188,000 and less the 100,000 basis leaves a gain of 88,000;
// 188,000 - 3,000 - 170,000 = 15,000 is taxed now, the other 73,000 is postponed, and the new
// home's basis drops to 170,000 - 73,000 = 97,000.
TEST_F(F2119Test, GainExclusionAndPostponement) {
  struct Case {
    const char* name;
    int filing;
    // Always four characters, blank for no answer, because the loop picks them out by position.
    const char* answers;  // text 4 exclusion, 10 short-term, 11 new residence, 13 Form 6252
    int32_t price, expense, basis, fixing, newCost;
    // lines 6, 8, 9, 10, 12, 14, 15, 16; summary 82, 83
    std::vector<int32_t> want;
  } cases[] = {
      {"long-term gain",
       1,
       "    ",
       200000,
       12000,
       100000,
       0,
       0,
       {188000, 88000, 0, 0, 0, 0, 0, 0, 0, 88000}},
      {"short-term gain",
       1,
       " Y  ",
       200000,
       12000,
       100000,
       0,
       0,
       {188000, 88000, 0, 0, 0, 0, 0, 0, 88000, 0}},
      {"a loss is no gain",
       1,
       "    ",
       100000,
       5000,
       150000,
       0,
       0,
       {95000, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"exclusion",
       2,
       "Y   ",
       250000,
       0,
       100000,
       0,
       0,
       {250000, 150000, 125000, 25000, 0, 0, 0, 0, 0, 25000}},
      {"exclusion, married filing separately",
       3,
       "Y   ",
       250000,
       0,
       100000,
       0,
       0,
       {250000, 150000, 62500, 87500, 0, 0, 0, 0, 0, 87500}},
      {"exclusion of a short-term answer is long-term",
       1,
       "YY  ",
       250000,
       0,
       100000,
       0,
       0,
       {250000, 150000, 125000, 25000, 0, 0, 0, 0, 0, 25000}},
      {"new residence",
       1,
       "  Y ",
       200000,
       12000,
       100000,
       3000,
       170000,
       {188000, 88000, 0, 0, 185000, 15000, 73000, 97000, 0, 15000}},
      {"new residence, short-term",
       1,
       " YY ",
       200000,
       12000,
       100000,
       3000,
       170000,
       {188000, 88000, 0, 0, 185000, 15000, 73000, 97000, 15000, 0}},
      {"new residence after the exclusion",
       1,
       "Y Y ",
       250000,
       0,
       100000,
       0,
       200000,
       {250000, 150000, 125000, 25000, 250000, 0, 25000, 175000, 0, 0}},
      {"Form 6252",
       1,
       "   Y",
       200000,
       12000,
       100000,
       0,
       0,
       {188000, 88000, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"Form 6252 with the exclusion",
       3,
       "Y  Y",
       250000,
       0,
       100000,
       0,
       0,
       {250000, 150000, 62500, 87500, 0, 0, 0, 0, 0, 0}},
  };
  // In "new residence after the exclusion" the 125,000 excluded also has to come off the 250,000
  // before the 200,000 cost is compared: 250,000 - 125,000 is below the cost, so nothing is taxed
  // and the remaining 25,000 is postponed.
  for (const Case& c : cases) {
    Fresh();
    // Status 3 halves the exclusion limit from 125,000 to 62,500.
    Summary(0) = c.filing;
    rec.text[4] = c.answers[0];
    rec.text[10] = c.answers[1];
    rec.text[11] = c.answers[2];
    rec.text[13] = c.answers[3];
    V(8) = c.price;
    V(9) = c.expense;
    V(11) = c.basis;
    V(15) = c.fixing;
    V(17) = c.newCost;
    // Lines of an earlier calculation with other answers are cleared.
    for (int k : {13, 14, 16, 18, 19, 20}) V(k) = 1;
    // Summary 82 takes a short-term gain and 83 a long-term one. Starting both at 1 shows that the
    // calculation also zeroes the one it does not use, and both in the Form 6252 rows.
    Summary(82) = Summary(83) = 1;
    Form2119(kEventCalc);
    // The order here must match the want lists.
    EXPECT_EQ(std::vector<int32_t>({V(10), V(12), V(13), V(14), V(16), V(18), V(19), V(20),
                                    Summary(82), Summary(83)}),
              c.want)
        << c.name;
  }
}

// The title is set by the open event, so that call comes before the check.
TEST_F(F2119Test, EraseTitle) {
  EXPECT_EQ(Form2119(kEventOpen), 1);
  EXPECT_EQ(Mod().eraseTitle, "ERASE ALL OF FORM 2119");
}

}  // namespace

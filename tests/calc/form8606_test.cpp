// Form 8606: the basis from this year's and earlier nondeductible
// contributions, the nontaxable share of the 1987 distributions, the
// person's summary values and the present bit.
#include <string>

#include "core/calc/forms_4562_8606.h"
#include "core/calc/forms_present.h"
#include "core/calc/selector_handler.h"
#include "tests/calc/worksheet_fixture.h"

namespace {

class F8606Test : public WorksheetTest {};

TEST_F(F8606Test, Distributions) {
  struct Case {
    char owner;
    int32_t distributions, rollovers;
    int32_t line10, line11, line12, basis, taxable;
  } cases[] = {
      {'T', 5000, 0, 15000, 40, 2000, 4000, 3000},  // 6,000 / 15,000 = 0.40
      {'S', 5000, 0, 15000, 40, 2000, 4000, 3000},
      {'T', 5000, 3000, 18000, 33, 1650, 4350, 3350},  // 0.333 rounds to 0.33
      {'T', 0, 3000, 0, 0, 0, 6000, 0},                // no 1987 distributions
  };
  for (const Case& c : cases) {
    Fresh();
    rec.changed = 1;
    rec.text[0] = c.owner;
    // The summary keeps each person's values in neighbouring places, taxpayer first, so this
    // offset picks the owner's.
    const int s = c.owner == 'S' ? 1 : 0;
    V(20) = 8000;
    V(21) = 1500;
    V(22) = 500;
    Summary(106 + s) = 2500;
    V(12) = 500;  // made in 1988 for 1987
    V(14) = 4000;
    V(25) = c.distributions;
    V(29) = c.rollovers;
    Form8606(kEventCalc);
    const std::string what = std::string(1, c.owner) + std::to_string(c.distributions);
    EXPECT_EQ(V(10), 10000) << what;
    EXPECT_EQ(V(11), 2500) << what;
    EXPECT_EQ(V(13), 2000) << what;
    EXPECT_EQ(V(15), 6000) << what;
    EXPECT_EQ(V(28), c.distributions ? 10000 : 0) << what;
    EXPECT_EQ(V(26), c.line10) << what;
    EXPECT_EQ(V(27), c.line11) << what;
    EXPECT_EQ(V(18), c.line12) << what;
    EXPECT_EQ(V(19), c.basis) << what;
    EXPECT_EQ(V(17), c.taxable) << what;
    EXPECT_EQ(Summary(112 + s), c.distributions) << what;
    EXPECT_EQ(Summary(114 + s), c.taxable) << what;
    // 113 - s is the other person's distributions, 113 for the taxpayer and 112 for the spouse;
    // they must stay untouched.
    EXPECT_EQ(Summary(113 - s), 0) << what;
    EXPECT_TRUE(FormPresent(kPresentForm8606));
  }
}

TEST_F(F8606Test, LinesOf1987DistributionsClearedWhenThereAreNone) {
  rec.text[0] = 'T';
  for (int k : {18, 24, 26, 27, 28}) V(k) = 77;
  V(14) = 300;
  // The bit is set beforehand so that the calculation has to clear it, not merely leave it unset.
  Summary(45) = static_cast<int32_t>(kPresentForm8606);
  Form8606(kEventCalc);
  for (int k : {18, 24, 26, 27, 28}) EXPECT_EQ(V(k), 0) << k;
  EXPECT_EQ(V(19), 300);
  EXPECT_EQ(V(17), 0);
  EXPECT_FALSE(FormPresent(kPresentForm8606));  // not on file
}

TEST_F(F8606Test, SelectorTaxpayerOrSpouse) {
  EXPECT_EQ(Form8606(kEventOpen), kMultiInstance);
  EXPECT_EQ(Mod().eraseTitle, "ERASE ALL OF FORM 8606");
}

}  // namespace

// Form 3903: the distance, the three travel blocks with unreimbursed meals
// at 80%, and the dollar limits, halved when both spouses started work.
#include "core/calc/forms_2106_4137.h"
#include "tests/calc/worksheet_fixture.h"

namespace {

using F3903Test = WorksheetTest;

TEST_F(F3903Test, DistanceIsNotNegative) {
  V(1) = 50;
  V(2) = 10;
  Form3903(kEventCalc);
  EXPECT_EQ(V(3), 40);
  V(1) = 10;
  V(2) = 50;
  Form3903(kEventCalc);
  EXPECT_EQ(V(3), 0);
}

TEST_F(F3903Test, TravelBlocksCountUnreimbursedMealsAtEightyPercent) {
  for (int k : {0, 10, 20}) {
    Fresh();
    V(10 + k) = 1000;  // travel and lodging
    V(11 + k) = 500;   // meals
    V(16 + k) = 200;   // meals reimbursed
    Form3903(kEventCalc);
    EXPECT_EQ(std::vector<int32_t>({V(12 + k), V(13 + k), V(14 + k), V(15 + k)}),
              std::vector<int32_t>({200, 300, 240, 1440}))
        << "block " << k;
  }
  // Reimbursements beyond the meals count only up to the meals.
  Fresh();
  V(11) = 300;
  V(16) = 900;
  Form3903(kEventCalc);
  EXPECT_EQ(std::vector<int32_t>({V(12), V(13), V(14), V(15)}),
            std::vector<int32_t>({300, 0, 0, 300}));
}

TEST_F(F3903Test, DollarLimits) {
  struct Case {
    const char* name;
    char bothStarted;
    int32_t houseHunting, quarters, selling, buying;
    int32_t l25, l26, l27, l28, l29;
  } cases[] = {
      {"one spouse", 'N', 1000, 2000, 2000, 500, 3000, 1500, 4000, 3000, 7440},
      {"both spouses started work", 'Y', 1000, 2000, 2000, 500, 3000, 750, 3250, 1500, 5940},
      {"under the limits", ' ', 400, 300, 200, 100, 700, 700, 1000, 1000, 5440},
      {"both, under the limits", 'Y', 400, 300, 200, 100, 700, 700, 1000, 1000, 5440},
  };
  for (const Case& c : cases) {
    Fresh();
    V(5) = 3000;   // household goods
    V(10) = 1000;  // trip to the new residence
    V(11) = 500;
    V(16) = 200;  // block total 1,440
    V(20) = c.houseHunting;
    V(30) = c.quarters;
    V(40) = c.selling;
    V(41) = c.buying;
    rec.text[12] = c.bothStarted;
    Form3903(kEventCalc);
    EXPECT_EQ(std::vector<int32_t>({V(42), V(43), V(44), V(45), V(48), Summary(87)}),
              std::vector<int32_t>({c.l25, c.l26, c.l27, c.l28, c.l29, c.l29}))
        << c.name;
  }
}

TEST_F(F3903Test, EraseTitle) {
  EXPECT_EQ(Form3903(kEventOpen), 1);
  EXPECT_EQ(Mod().eraseTitle, "ERASE ALL OF FORM 3903");
}

}  // namespace

// Form 4137: unreported tips, the room the 1987 wage base leaves after the
// social security wages, the tax at 7.15%, and the values posted for the
// taxpayer or the spouse.
#include "core/calc/forms_2106_4137.h"
#include "core/calc/selector_handler.h"
#include "tests/calc/worksheet_fixture.h"

namespace {

using F4137Test = WorksheetTest;

TEST_F(F4137Test, TaxOnUnreportedTips) {
  struct Case {
    const char* name;
    int32_t wages, received, reported, notRequired, railroad;
    int32_t l3, l5, l8, l9, l10;
  } cases[] = {
      {"within the wage base", 20000, 5000, 1000, 200, 0, 4000, 3800, 23800, 3800, 272},
      {"close to the wage base", 42000, 5000, 0, 0, 0, 5000, 5000, 1800, 1800, 129},
      {"wages already above 43,800", 50000, 5000, 0, 0, 0, 5000, 5000, 0, 0, 0},
      {"railroad retirement compensation", 30000, 5000, 0, 0, 10000, 5000, 5000, 3800, 3800, 272},
      {"more tips exempt than unreported", 20000, 500, 0, 600, 0, 500, -100, 23800, 0, 0},
      {"all tips reported", 20000, 5000, 5000, 0, 0, 0, 0, 23800, 0, 0},
  };
  for (const Case& c : cases) {
    Fresh();
    SetText(0, "T");
    Summary(2) = c.wages;
    V(1) = c.received;
    V(2) = c.reported;
    V(4) = c.notRequired;
    V(8) = c.railroad;
    Form4137(kEventCalc);
    EXPECT_EQ(std::vector<int32_t>({V(3), V(5), V(6), V(7), V(11), V(12), V(15)}),
              std::vector<int32_t>({c.l3, c.l5, 43800, c.wages, c.l8, c.l9, c.l10}))
        << c.name;
    EXPECT_EQ(std::vector<int32_t>({Summary(90), Summary(108), Summary(88)}),
              std::vector<int32_t>({c.l3, c.l9, c.l10}))
        << c.name;
  }
}

TEST_F(F4137Test, SpouseInstancePostsTheSpouseValues) {
  SetText(0, "S");
  Summary(0) = 2;
  Summary(2) = 43800;  // the taxpayer's wages are not the spouse's
  Summary(3) = 10000;
  V(1) = 2000;
  Form4137(kEventCalc);
  EXPECT_EQ(V(7), 10000);
  EXPECT_EQ(std::vector<int32_t>({Summary(91), Summary(109), Summary(89)}),
            std::vector<int32_t>({2000, 2000, 143}));
  EXPECT_EQ(std::vector<int32_t>({Summary(90), Summary(108), Summary(88)}),
            std::vector<int32_t>({0, 0, 0}));
}

// The W-2 worksheet adds line 3 of this form to the person's wages (its
// line 1c); line 7 takes the wages without it, so that recalculating with
// the wages posted after the first calculation gives the same tax.
TEST_F(F4137Test, OwnTipsInTheWagesDoNotUseUpTheWageBase) {
  SetText(0, "T");
  V(1) = 5000;
  Summary(2) = 40000;
  Form4137(kEventCalc);
  EXPECT_EQ(V(12), 3800);
  EXPECT_EQ(V(15), 272);
  Summary(2) = 40000 + Summary(90);  // as the W-2 worksheet posts it
  Form4137(kEventCalc);
  EXPECT_EQ(V(7), 40000);
  EXPECT_EQ(V(12), 3800);
  EXPECT_EQ(V(15), 272);
}

TEST_F(F4137Test, OpensAsTaxpayerSpouseInstances) {
  std::vector<FieldDesc> fields(2);
  fields[0].flags = kFlagEntry;
  SetFieldTable(fields.data(), 2);
  Mod().eraseTitle = "ERASE THIS SCREEN";
  EXPECT_EQ(Form4137(kEventOpen), 2);
  EXPECT_EQ(Mod().eraseTitle, "ERASE THIS SCREEN");  // the form has no title of its own
  EXPECT_FALSE(FieldAt(1)->isEntry());
  bios.SetScript("2\rt\r");
  EXPECT_EQ(Form4137(kEventSelect), 1);
  EXPECT_EQ(RecordSelector(), 'T');
}

}  // namespace

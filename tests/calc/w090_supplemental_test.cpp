// The supplemental schedule: a lettered instance through the common
// selector handler, and its total in whole dollars.
#include "tests/calc/worksheet_fixture.h"

namespace {

using W090Test = WorksheetTest;

TEST_F(W090Test, TotalOfAllEighteenRowsInDollars) {
  V(0) = 10025;
  V(17) = 25;     // 100.25 + 0.25 = 100.50
  V(18) = 99999;  // not a row
  const std::vector<int32_t> taxpayer = TaxpayerRec().num;
  EXPECT_EQ(SupplementalSchedule(kEventCalc), 1);
  EXPECT_EQ(V(20), 101);
  // The total is the operator's to carry: nothing is posted.
  EXPECT_EQ(TaxpayerRec().num, taxpayer);
}

TEST_F(W090Test, MultiInstanceWithTheLetterInTextByte0) {
  std::vector<FieldDesc> fields(2);
  fields[0].flags = kFlagEntry;
  fields[0].type = kTypeYesNo;
  SetFieldTable(fields.data(), 2);
  EXPECT_EQ(SupplementalSchedule(kEventOpen), 2);
  EXPECT_FALSE(FieldAt(1)->isEntry());
  EXPECT_EQ(FieldAt(1)->type, kTypeText);

  // Any letter, not only T and S.
  bios.SetScript("k\r");
  EXPECT_EQ(SupplementalSchedule(kEventSelect), 1);
  EXPECT_EQ(RecordSelector(), 'K');
  SupplementalSchedule(kEventLoaded);
  EXPECT_EQ(rec.text[0], 'K');
}

}  // namespace

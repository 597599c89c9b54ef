// Schedules A and B in the data screen dialogue: Part I of Schedule B posts
// its interest while it is keyed and posts zeros when it is erased (the
// pass never visits it, so data entry is the only place its totals are
// kept); Schedule A asks before erasing all of its four screens' record.
#include "core/calc/sched_a_b.h"
#include "entry/dialogue.h"
#include "entry/directory.h"
#include "tests/entry/support_fixture.h"

namespace {

using ScheduleABDialogueTest = EntryStoreTest;

TEST_F(ScheduleABDialogueTest, InterestPostedWhenKeyedAndZeroedWhenErased) {
  SelectTaxpayer(1);
  Summary(0) = 1;
  Prog().current = FindCode("BI");
  ASSERT_NE(Prog().current, nullptr);
  // Row 1, then row 2 with its tax-exempt part.
  const std::string rows = "J DOE NOTE\r300\rCITY BONDS\r800\r500\r";
  RunUntilInput(rows.c_str(), [] { ScreenDialogue(); });
  EXPECT_EQ(Summary(46), 600);
  EXPECT_EQ(Summary(47), 500);
  EXPECT_EQ(Cells(67, 21, 12), "        600 ");  // line 3

  bios.SetScript(rows + "<F2>");
  ScreenDialogue();
  RecBuf b010;
  ASSERT_EQ(GetRec(b010, "B010", 0), 1);
  EXPECT_EQ(b010.num[20], 600);
  EXPECT_EQ(TaxpayerRec().text[412], 'C');

  Prog().current = FindCode("BI");
  RunUntilInput("<F5>YES\r", [] { ScreenDialogue(); });
  EXPECT_EQ(GetRec(b010, "B010", 0), 0);
  EXPECT_EQ(Summary(46), 0);
  EXPECT_EQ(Summary(47), 0);
}

TEST_F(ScheduleABDialogueTest, ScheduleAErasesAllItsScreensAfterYes) {
  SelectTaxpayer(2);
  Prog().current = FindCode("AC");
  bios.SetScript("500\r<F2>");  // line 14a, then on to AO
  ScreenDialogue();
  ASSERT_EQ(Prog().current, FindCode("AO"));
  EXPECT_EQ(Summary(44), 500);
  RunUntilInput("<F5>", [] { ScreenDialogue(); });
  EXPECT_EQ(Row(23), "ERASE ALL OF SCHEDULE A?  IF SURE TYPE \"YES\": ___");
  RunUntilInput("<F5>YES\r", [] { ScreenDialogue(); });
  RecBuf a010;
  EXPECT_EQ(GetRec(a010, "A010", 0), 0);
  EXPECT_EQ(Summary(44), 0);
}

}  // namespace

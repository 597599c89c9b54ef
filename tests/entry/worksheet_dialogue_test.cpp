// The W-2 worksheet in the data screen dialogue: a wage typed in dollars
// and cents is totalled in whole dollars on the screen, and leaving the
// screen stores the record and posts the wage to the summary area.
#include "core/calc/worksheets.h"
#include "entry/dialogue.h"
#include "entry/directory.h"
#include "tests/entry/support_fixture.h"

namespace {

using WorksheetDialogueTest = EntryStoreTest;

// Row 1 of the W-2 screen: employer, owner, mark, compensation, then Enter
// over FICA, federal and state tax.
constexpr const char* kSpouseChurchWage = "ACME CHAPEL\rs\rc\r1234.56\r\r\r\r";

TEST_F(WorksheetDialogueTest, W2WageIsTotalledAndPosted) {
  SelectTaxpayer(1);
  Summary(0) = 2;  // joint: the spouse's row is no error
  Prog().current = FindCode("W2");
  ASSERT_NE(Prog().current, nullptr);

  RunUntilInput(kSpouseChurchWage, [] { ScreenDialogue(); });
  EXPECT_EQ(Cells(31, 5, 11), "  1,234.56 ");
  EXPECT_EQ(Cells(27, 5, 1), "C");             // typed in lower case
  EXPECT_EQ(Cells(42, 14, 10), "        0 ");  // line 1a, taxpayer
  EXPECT_EQ(Cells(55, 14, 10), "    1,235 ");  // spouse
  EXPECT_EQ(Cells(68, 14, 10), "    1,235 ");  // total
  EXPECT_EQ(Cells(55, 17, 10), "    1,235 ");  // line 2
  EXPECT_TRUE(messages.empty());

  bios.SetScript(std::string(kSpouseChurchWage) + "<F2>");
  ScreenDialogue();
  EXPECT_EQ(Prog().current, FindCode("OI"));
  RecBuf w010;
  ASSERT_EQ(GetRec(w010, "W010", 0), 1);
  EXPECT_EQ(std::string(w010.text.data(), 2), "SC");
  EXPECT_EQ(std::string(w010.text.data() + 20, 11), "ACME CHAPEL");
  EXPECT_EQ(w010.num[0], 123456);
  EXPECT_EQ(w010.num[13], 1235);
  EXPECT_EQ(Summary(3), 1235);
  EXPECT_EQ(Summary(5), 1235);  // church wages of the spouse
  EXPECT_EQ(TaxpayerRec().text[412], 'C');
}

}  // namespace

// Forms 6251, 4562 and 2210 keyed on their screens in the data screen
// dialogue: the computed lines appear as soon as an amount is typed, the
// saved listed-property page of Form 4562 carries its totals to the front
// record of its letter, and a payment date is checked as a date.
#include "core/calc/form2210.h"
#include "core/calc/forms_4562_8606.h"
#include "entry/dialogue.h"
#include "entry/directory.h"
#include "tests/entry/support_fixture.h"

namespace {

using Forms4562To2210DialogueTest = EntryStoreTest;

TEST_F(Forms4562To2210DialogueTest, Form6251ShowsTheExemptionAndTheTax) {
  SelectTaxpayer(1);
  Summary(0) = 1;
  Summary(29) = 150000;  // taxable income, as Form 1040 posts it
  Summary(30) = 20000;
  Prog().current = FindCode("6251C");
  ASSERT_NE(Prog().current, nullptr);

  // Enter over the loss deduction, then a foreign tax credit of 500.
  RunUntilInput("\r500\r", [] { ScreenDialogue(); });
  EXPECT_EQ(Row(0).substr(0, 51), "TS6251C    ALTERNATIVE MINIMUM TAX -- LINES 6 TO 19");
  EXPECT_EQ(Cells(67, 6, 10), "  150,000 ");   // line 8
  EXPECT_EQ(Cells(67, 7, 10), "   30,000 ");   // line 9
  EXPECT_EQ(Cells(67, 11, 10), "   20,625 ");  // line 13
  EXPECT_EQ(Cells(67, 13, 10), "   27,169 ");  // line 15
  EXPECT_EQ(Cells(67, 15, 10), "   26,669 ");  // line 17
  EXPECT_EQ(Cells(67, 18, 10), "    6,669 ");  // line 19
  EXPECT_TRUE(messages.empty());

  bios.SetScript("\r500\r<F2>");
  ScreenDialogue();
  RecBuf rec;
  ASSERT_EQ(GetRec(rec, "6251A", 0), 1);
  EXPECT_EQ(rec.num[49], 500);
  EXPECT_EQ(rec.num[53], 6669);
  EXPECT_EQ(Summary(96), 6669);
  EXPECT_EQ(Summary(95), 27169);
}

TEST_F(Forms4562To2210DialogueTest, SavingListedPropertyOfInstanceBUpdatesItsFrontRecord) {
  SelectTaxpayer(1);
  Prog().current = FindCode("4562D");
  ASSERT_NE(Prog().current, nullptr);
  // Letter B; evidence yes, written yes; one car: type, date, 100%, basis,
  // period, method, depreciation 2,000 and section 179 expense 3,000.
  const char* keys = "b\ry\ry\rAUTO\r\r100\r15000\r\r\r2000\r3000\r";
  RunUntilInput(keys, [] { ScreenDialogue(); });
  EXPECT_EQ(Cells(11, 3, 1), "B");
  EXPECT_EQ(Cells(65, 18, 10), "     2,000");  // total of column (g)
  EXPECT_EQ(Cells(65, 19, 10), "     3,000");  // column (h)

  bios.SetScript(std::string(keys) + "<F2>");
  ScreenDialogue();
  EXPECT_EQ(Prog().current, FindCode("4562E"));
  RecBuf b, a;
  ASSERT_EQ(GetRec(b, "4562BB", 0), 1);
  EXPECT_EQ(b.num[41], 3000);
  EXPECT_EQ(std::string(b.text.data(), 3), "BYY");
  ASSERT_EQ(GetRec(a, "4562AB", 0), 1);
  EXPECT_EQ(a.num[5], 3000);   // line 2
  EXPECT_EQ(a.num[9], 3000);   // line 5
  EXPECT_EQ(a.num[32], 2000);  // line 7
  EXPECT_EQ(a.num[34], 5000);  // the balance
  EXPECT_EQ(a.text[0], 'B');
  EXPECT_EQ(GetRec(a, "4562AA", 0), 0);  // no other letter touched
}

TEST_F(Forms4562To2210DialogueTest, Form2210PaymentDateIsADate) {
  SelectTaxpayer(1);
  Summary(27) = 5000;  // line 47: 4,000 required, 1,000 an installment
  Prog().current = FindCode("2210C");
  ASSERT_NE(Prog().current, nullptr);
  RunUntilInput("13/01/87\r04/15/87\r1000\r", [] { ScreenDialogue(); });
  EXPECT_EQ(messages, std::vector<std::string>{"INVALID DATE"});
  EXPECT_EQ(Cells(5, 4, 8), "04/15/87");
  EXPECT_EQ(Cells(31, 9, 10), "    1,000 ");   // line 14, column (a)
  EXPECT_EQ(Cells(31, 10, 10), "    1,000 ");  // line 15
  EXPECT_EQ(Cells(31, 17, 10), "        0 ");  // line 21, no underpayment
  EXPECT_EQ(Cells(43, 17, 10), "    1,000 ");  // column (b) still short
}

}  // namespace

// Forms 2106, 4137, 2441 and 3903 keyed on their screens in the data screen
// dialogue: the instance letter is asked first (T or S, anything else is
// refused), every computed line shows as soon as an amount is typed, the
// next page keeps the instance, and leaving a screen stores the record and
// the amounts posted to the summary area.
#include "core/calc/forms_2106_4137.h"
#include "entry/dialogue.h"
#include "entry/directory.h"
#include "tests/entry/support_fixture.h"

namespace {

class FormsDialogueTest : public EntryStoreTest {
 protected:
  // The amount of the numeric field whose marker opens at `markerCol` of
  // `row`, as shown (blanks trimmed).
  std::string Amount(int markerCol, int row, int width = 9) {
    std::string s = Cells(markerCol + 1, row, width + 1);
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
  }
  void Go(const char* code) {
    Prog().current = FindCode(code);
    ASSERT_NE(Prog().current, nullptr) << code;
  }
};

constexpr int kColA = 46;  // column A amounts: markers open here
constexpr int kColB = 62;  // column B and main-column amounts

TEST_F(FormsDialogueTest, Form2106ForTheSpouse) {
  SelectTaxpayer(1);
  Summary(0) = 2;
  Go("2106");
  // A wrong letter, then S; occupation, lines 2 to 5, line 7 column A.
  const char* keys = "x\rs\rSALES\r100\r2000\r400\r1000\r3000\r";
  RunUntilInput(keys, [] { ScreenDialogue(); });
  EXPECT_EQ(messages, std::vector<std::string>{"MUST BE T OR S"});
  EXPECT_EQ(Cells(28, 3, 1), "S");
  EXPECT_EQ(Amount(kColA, 13), "2,500");  // line 6, column A
  EXPECT_EQ(Amount(kColB, 13), "1,000");  // column B
  EXPECT_EQ(Amount(kColA, 17), "500");    // line 8
  EXPECT_EQ(Amount(kColB, 18), "500");    // line 9
  EXPECT_EQ(Summary(77), 500);

  // F2 stores the record and moves to the next page, same instance. The
  // screen opens again without asking: the instance stays chosen.
  bios.SetScript("SALES\r100\r2000\r400\r1000\r3000\r<F2>");
  ScreenDialogue();
  EXPECT_EQ(Prog().current, FindCode("2106B"));
  RecBuf stored;
  ASSERT_EQ(GetRec(stored, "2106AS", 0), 1);
  EXPECT_EQ(stored.text[0], 'S');
  EXPECT_EQ(std::string(stored.text.data() + 60, 5), "SALES");

  messages.clear();
  RunUntilInput("", [] { ScreenDialogue(); });
  EXPECT_TRUE(messages.empty()) << "the instance is not asked again";
  EXPECT_EQ(Amount(kColB, 6), "1,000");  // line 10, column B
  EXPECT_EQ(Amount(kColB, 12), "200");   // line 15
  EXPECT_EQ(Amount(kColB, 14), "800");   // line 17
  EXPECT_EQ(Summary(81), 800);
}

TEST_F(FormsDialogueTest, Form2106MileageOnItsOwnPage) {
  SelectTaxpayer(1);
  Summary(0) = 1;
  Go("2106C");
  // T; the dates are skipped; total and business miles of vehicle 1.
  RunUntilInput("t\r\r\r25000\r\r20000\r", [] { ScreenDialogue(); });
  EXPECT_EQ(Amount(52, 8, 3), "80");  // line 4, percent
  bios.SetScript("\r\r25000\r\r20000\r<F2>");
  ScreenDialogue();
  RunUntilInput("", [] { ScreenDialogue(); });
  EXPECT_EQ(Prog().current, FindCode("2106D"));
  EXPECT_EQ(Amount(kColB, 6), "15,000");  // line 11
  EXPECT_EQ(Amount(kColB, 8), "3,375");   // line 13
  EXPECT_EQ(Amount(kColB, 10), "3,925");  // line 15
}

TEST_F(FormsDialogueTest, Form4137TipsAgainstTheWageBase) {
  SelectTaxpayer(1);
  Summary(0) = 1;
  Summary(2) = 42000;
  Go("4137");
  RunUntilInput("t\rCORNER DINER\r5000\r", [] { ScreenDialogue(); });
  EXPECT_EQ(Amount(kColB, 8), "5,000");    // line 3
  EXPECT_EQ(Amount(kColB, 11), "43,800");  // line 6
  EXPECT_EQ(Amount(kColA, 12), "42,000");  // line 7
  EXPECT_EQ(Amount(kColB, 14), "1,800");   // line 8
  EXPECT_EQ(Amount(kColB, 16), "129");     // line 10
  EXPECT_EQ(Summary(88), 129);
  EXPECT_EQ(Summary(90), 5000);
}

TEST_F(FormsDialogueTest, Form2441ThreePersonsCountAsTwo) {
  SelectTaxpayer(1);
  Summary(0) = 1;
  Summary(2) = 20000;
  Summary(26) = 20000;
  Go("2441");
  RunUntilInput("3\r6000\r", [] { ScreenDialogue(); });
  EXPECT_EQ(Amount(kColA, 5), "4,800");   // the limit
  EXPECT_EQ(Amount(kColB, 6), "4,800");   // line 2
  EXPECT_EQ(Amount(66, 13, 5), ".25");    // line 5
  EXPECT_EQ(Amount(kColB, 19), "1,200");  // the credit
  EXPECT_EQ(Summary(86), 1200);
}

TEST_F(FormsDialogueTest, Form3903BothSpousesStartingWork) {
  SelectTaxpayer(1);
  Summary(0) = 2;
  Go("3903C");
  // Box a, 2,500 of selling expenses; line 24 left; Y to the question.
  RunUntilInput("y\r2500\r\r\ry\r", [] { ScreenDialogue(); });
  EXPECT_EQ(Amount(kColA, 13), "2,500");  // line 27
  EXPECT_EQ(Amount(kColB, 14), "1,500");  // line 28, halved
  EXPECT_EQ(Summary(87), 1500);
  // A yes/no field refuses other answers.
  messages.clear();
  RunUntilInput("y\r2500\r\r\rq\r", [] { ScreenDialogue(); });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(Summary(87), 2500);  // the refused answer left the limit alone
}

}  // namespace

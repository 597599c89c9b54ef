// The schedule of other income: the Form 1040 line 21 description (the
// row's own text or "SCHEDULE ATTACHED") and the total in dollars.
#include <string>
#include <vector>

#include "tests/calc/worksheet_fixture.h"

namespace {

using W020Test = WorksheetTest;

// Fills rows of other income, sends kEventCalc to OtherIncomeWorksheet and checks what it leaves
// behind. Row r has its text at byte 30 + 30 * r of the record and its cents in V(r). The
// description and the attached flag go to shared state outside the record, and the dollar total
// must agree in V(15) and Summary(15).
struct Line {
  std::string text;
  int32_t cents;
};

TEST_F(W020Test, Line21DescriptionAndTotal) {
  struct Case {
    const char* name;
    std::vector<Line> rows;
    std::string line21;
    bool attached;
    // Whole dollars; a half rounds upward, so 4950 cents give 50 and -10050 give -100.
    int32_t total;
  } cases[] = {
      {"one row", {{"PRIZE", 5000}}, "PRIZE", false, 50},
      {"two rows", {{"PRIZE", 5000}, {"JURY DUTY", 2000}}, "SCHEDULE ATTACHED", true, 70},
      {"22 characters", {{"GAMBLING WINNINGS 1987", 100}}, "SCHEDULE ATTACHED", true, 1},
      {"21 characters", {{"GAMBLING WINNINGS 198", 100}}, "GAMBLING WINNINGS 198", false, 1},
      {"trailing tab", {{"JURY DUTY\t   ", 100}}, "JURY DUTY", false, 1},
      {"second row amount only", {{"PRIZE", 100}, {"", 1}}, "SCHEDULE ATTACHED", true, 1},
      {"second row text only", {{"PRIZE", 100}, {"SEE NOTE", 0}}, "SCHEDULE ATTACHED", true, 1},
      {"nothing", {}, "", false, 0},
      {"amount without text", {{"", 4950}}, "", false, 50},
      // The total is rounded once: 100.49 + 0.01.
      {"rounded total", {{"A", 10049}, {"B", 1}}, "SCHEDULE ATTACHED", true, 101},
      {"negative", {{"LOSS", -10050}}, "LOSS", false, -100},
  };
  for (const Case& c : cases) {
    Fresh();
    // The description fills bytes 481 to 501, and these marks reveal a write beyond either end.
    TaxpayerRec().text[480] = '<';
    TaxpayerRec().text[502] = '>';
    // Leftover text shows whether a short description is padded with blanks to all 21 bytes.
    std::string old(21, 'x');
    std::copy(old.begin(), old.end(), TaxpayerRec().text.begin() + 481);
    for (size_t r = 0; r < c.rows.size(); ++r) {
      SetText(30 + 30 * static_cast<int>(r), c.rows[r].text);
      V(r) = c.rows[r].cents;
    }
    OtherIncomeWorksheet(kEventCalc);
    std::string shown(TaxpayerRec().text.data() + 481, 21);
    EXPECT_EQ(shown, c.line21 + std::string(21 - c.line21.size(), ' ')) << c.name;
    EXPECT_EQ(TaxpayerRec().text[480], '<') << c.name;
    EXPECT_EQ(TaxpayerRec().text[502], '>') << c.name;
    EXPECT_EQ(Worksheets().otherIncomeAttached, c.attached) << c.name;
    EXPECT_EQ(V(15), c.total) << c.name;
    EXPECT_EQ(Summary(15), c.total) << c.name;
  }
}

TEST_F(W020Test, LastRowCounts) {
  SetText(30, "PRIZE");
  V(0) = 100;
  // Row 7 has its text at 30 + 30 * 7 = 240. Rows 1 to 6 stay empty, so a scan that stopped at a
  // gap would miss it.
  V(7) = 25000;
  SetText(240, "OTHER");
  OtherIncomeWorksheet(kEventCalc);
  EXPECT_EQ(V(15), 251);
  EXPECT_TRUE(Worksheets().otherIncomeAttached);
}

}  // namespace

// The two printed pages of Form 2210: the line counts of their template
// sections, page 1 with the withholding added into line 15 and the waiver
// section, and the penalty table of page 2 with its days and amounts rows.
#include <string>
#include <vector>

#include "core/calc/summary.h"
#include "form_pages_fixture.h"

namespace {

using Pages2210Test = FormPagesTest;

TEST_F(Pages2210Test, TemplateSectionsHaveTheLinesOfTheInventory) {
  struct Case {
    const char* name;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"F2210P1", {48, 2}},
      {"F2210P2", {11, 2, 6, 2, 6, 2, 9, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    ASSERT_NE(FindTemplate(c.name), nullptr) << c.name;
    EXPECT_EQ(SectionLines(c.name), c.lines) << c.name;
  }
}

TEST_F(Pages2210Test, PageWithoutItsRecordPrintsNothing) {
  EXPECT_EQ(PrintItem(12).size(), 0u);
}

TEST_F(Pages2210Test, Form2210PageOneAddsTheWithholdingToLineFifteen) {
  Store("2210A", {{35, 1000}, {96, 250}, {37, 500}, {98, 250}, {61, 750}, {109, 0}});
  std::vector<PageText> pages = PrintItem(12);
  ASSERT_GE(pages.size(), 1u);
  const std::string line15 = LineStarting(pages[0], "15 Estimated tax paid");
  EXPECT_EQ(Cell(line15, 0), "   1,250. ");
  EXPECT_EQ(Cell(line15, 1), "          ");
  EXPECT_EQ(Cell(line15, 2), "     750. ");
  EXPECT_EQ(Cell(LineStarting(pages[0], "21 UNDERPAYMENT"), 1), "     750. ");
  EXPECT_EQ(pages[0].size(), 48u);  // no waiver: section 1 is left out
  EXPECT_EQ(LineStarting(pages[0], "   Part of the penalty to be waived"), "");

  Store("2210A", {{109, 25}});
  pages = PrintItem(12);
  ASSERT_GE(pages.size(), 1u);
  EXPECT_EQ(pages[0].size(), 50u);
  EXPECT_EQ(Main(LineStarting(pages[0], "   Part of the penalty to be waived")), "        25. ");
}

}  // namespace

namespace {

class PenaltyTableTest : public Pages2210Test {
 protected:
  void SetUp() override {
    Pages2210Test::SetUp();
    // Line 8 is 16,000 and the 1986 tax (line H) 4,000: four required
    // installments of 1,000 and no withholding.
    Summary(kSumLine47) = 16000;
    SaveTaxpayer();
  }
  // Page 2 of Form 2210 (the second page of item 12).
  PageText PageTwo() {
    std::vector<PageText> pages = PrintItem(12);
    EXPECT_EQ(pages.size(), 2u);
    return pages.size() == 2 ? pages[1] : PageText{};
  }
  // Each row of the table as the four cells of its columns, from the line
  // starting with `caption` and the rows without caption right after it.
  static std::vector<std::vector<std::string>> Rows(const PageText& page,
                                                    const std::string& caption) {
    std::vector<std::vector<std::string>> rows;
    for (size_t i = 0; i < page.size(); ++i) {
      if (page[i].compare(0, caption.size(), caption) != 0) continue;
      for (size_t j = i; j < page.size(); ++j) {
        if (j > i && page[j].substr(0, kCell).find_first_not_of(' ') != std::string::npos) break;
        if (j > i && page[j].empty()) break;
        rows.push_back({Cell(page[j], 0), Cell(page[j], 1), Cell(page[j], 2), Cell(page[j], 3)});
      }
    }
    return rows;
  }
};

using Rows4 = std::vector<std::vector<std::string>>;
const std::string kNone(10, ' ');

TEST_F(PenaltyTableTest, InstallmentsNeverPaidRunToTheEndOfEachPeriod) {
  Store("2210A", {{21, 4000}});
  const PageText page = PageTwo();
  // 04/15/87 to 09/30/87 is 168 days, then 92 to 12/31/87 and 106 to
  // 04/15/88 across 29 February 1988.
  EXPECT_EQ(Rows(page, "   Number of days"),
            (Rows4{{" 168 days ", " 107 days ", "  15 days ", kNone},
                   {"  92 days ", "  92 days ", "  92 days ", kNone},
                   {" 106 days ", " 106 days ", " 106 days ", "  91 days "}}));
  EXPECT_EQ(Rows(page, "   Penalty ....."),
            (Rows4{{"      41. ", "      26. ", "       4. ", kNone},
                   {"      25. ", "      25. ", "      25. ", kNone},
                   {"      32. ", "      32. ", "      32. ", "      27. "}}));
  EXPECT_EQ(Cell(LineStarting(page, "23 Underpayment on line 21"), 3), "   1,000. ");
  EXPECT_EQ(Main(LineStarting(page, "27 Total penalty")), "       269. ");
  EXPECT_EQ(Main(LineAfter(page, "32 PENALTY")), "       269. ");
}

TEST_F(PenaltyTableTest, ASecondPartOfAColumnPrintsOnTheRowsThatFollow) {
  // 400 paid on 05/15/87 goes to column (b) but pays column (a) first:
  // 30 days on 400, then 168 days on the 600 still unpaid. Column (b)
  // still owes its whole 1,000, as line 18 carries column (a)'s
  // underpayment into it.
  Store("2210A", {{21, 4000}, {100, 400}}, "                    05/15/87");
  const PageText page = PageTwo();
  const Rows4 days = Rows(page, "   Number of days");
  ASSERT_GE(days.size(), 2u);
  EXPECT_EQ(days[0], (std::vector<std::string>{"  30 days ", " 107 days ", "  15 days ", kNone}));
  EXPECT_EQ(days[1], (std::vector<std::string>{" 168 days ", kNone, kNone, kNone}));
  const Rows4 amounts = Rows(page, "   Penalty ....");
  ASSERT_GE(amounts.size(), 2u);
  EXPECT_EQ(amounts[0],
            (std::vector<std::string>{"       3. ", "      26. ", "       4. ", kNone}));
  EXPECT_EQ(amounts[1], (std::vector<std::string>{"      25. ", kNone, kNone, kNone}));
  // The further rows sit right under the first: the period 1 text follows.
  EXPECT_EQ(LineAfter(page, "   Number of days", 2).substr(0, 12), "   Penalty: ");
  EXPECT_EQ(LineAfter(page, "   Penalty ....", 2), "");
  EXPECT_EQ(LineAfter(page, "   Penalty ....", 3).substr(0, 19), "25 Rate Period 2 (1");
}

TEST_F(PenaltyTableTest, NoPenaltyLeavesEveryRowEmpty) {
  Summary(kSumLine47) = 499;  // line 11 below 500: no penalty is figured
  SaveTaxpayer();
  Store("2210A", {{21, 4000}, {71, 55}, {90, 55}});  // stale results of an earlier pass
  const PageText page = PageTwo();
  EXPECT_EQ(page.size(), 38u);  // no further rows
  for (const std::string& row : {"   Number of days", "   Penalty ....."}) {
    for (const std::string& line : page)
      if (line.compare(0, row.size(), row) == 0)
        EXPECT_EQ(line.size(), static_cast<size_t>(kCell)) << line;
  }
  EXPECT_EQ(Main(LineStarting(page, "27 Total penalty")), std::string(12, ' '));
}

}  // namespace

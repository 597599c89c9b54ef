// The printed pages of Forms 4562, 5695, 6251, 8606 and 2210: the line
// counts of their template sections, amounts at their columns on the
// caption lines, the answers and notes, instances in order, pages whose
// records are missing, and the penalty table of Form 2210 page 2 with its
// days and amounts rows.
#include <string>
#include <vector>

#include "core/calc/summary.h"
#include "print/module_call.h"
#include "print/page_table.h"
#include "print/print_list.h"
#include "print/template_def.h"
#include "print_fixture.h"

namespace {

// A printed page as its lines, without the left margin.
using PageLines = std::vector<std::string>;

class Pages4562To2210Test : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    NewReturn(1);
  }
  // Prints menu item `item` as txtool print does and splits the output
  // into pages of lines.
  std::vector<PageLines> PrintItem(int item) {
    if (out_) {  // a run before this one in the same test
      EndRun();
      std::fclose(out_);
      free(buf_);
      out_ = nullptr;
      buf_ = nullptr;
    }
    MakeCurrentRecord(Areas().form);
    TakePrintTaxpayer();
    PrintList list = BuildPrintList(PrintMenuItem(item).pages);
    BeginFileRun();
    RunPrintList(list);
    std::vector<PageLines> pages;
    PageLines page;
    std::string line;
    for (char c : Printed()) {
      if (c == '\r') continue;
      if (c == '\n' || c == '\f') {
        if (c == '\n' || !line.empty()) page.push_back(line.size() > 5 ? line.substr(5) : "");
        line.clear();
        if (c == '\f') {
          pages.push_back(page);
          page.clear();
        }
        continue;
      }
      line += c;
    }
    if (!page.empty()) pages.push_back(page);
    return pages;
  }
  // Removes record `id` of the current taxpayer.
  static void Erase(const char* id) {
    RecBuf rb;
    if (GetRec(rb, id, 0) == 1) EraRec(rb);
  }
};

// The line of `page` that starts with `caption` ("" when there is none).
std::string LineOf(const PageLines& page, const std::string& caption) {
  for (const std::string& l : page)
    if (l.compare(0, caption.size(), caption) == 0) return l;
  return "";
}

// The lines that follow the one starting with `caption`.
std::string LineAfter(const PageLines& page, const std::string& caption, int n = 1) {
  for (size_t i = 0; i + n < page.size(); ++i)
    if (page[i].compare(0, caption.size(), caption) == 0) return page[i + n];
  return "";
}

// Columns [col, col + width) of `line`, blank-padded.
std::string Cols(const std::string& line, int col, int width) {
  std::string padded = line + std::string(80, ' ');
  return padded.substr(col, width);
}

constexpr int kMain = 61;   // the main amount column, 12 wide
constexpr int kInner = 46;  // the inner column, 11 wide
constexpr int kCell = 32;   // Form 2210: four 10-column cells from here

std::string Main(const std::string& line) {
  return Cols(line, kMain, 12);
}
std::string Inner(const std::string& line) {
  return Cols(line, kInner, 11);
}
std::string Cell(const std::string& line, int column) {
  return Cols(line, kCell + 10 * column, 10);
}

TEST_F(Pages4562To2210Test, TemplateSectionsHaveTheLinesOfTheInventory) {
  struct Case {
    const char* name;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"F2210P1", {48, 2}}, {"F2210P2", {11, 2, 6, 2, 6, 2, 9, 1, 1, 0}},
      {"F4562P1", {57}},    {"F4562P2", {27, 21}},
      {"F5695", {28}},      {"F6251", {59}},
      {"F8606", {37}},
  };
  for (const Case& c : cases) {
    const PrintTemplate* t = FindTemplate(c.name);
    ASSERT_NE(t, nullptr) << c.name;
    std::vector<size_t> starts = {0};
    for (const uint16_t* s = t->sections; *s; ++s) starts.push_back(*s);
    starts.push_back(t->size - 1);  // the 0x7F that ends the template
    std::vector<int> counts;
    for (size_t k = 0; k + 1 < starts.size(); ++k) {
      int n = 0;
      for (size_t i = starts[k]; i < starts[k + 1]; ++i) n += t->bytes[i] == 0;
      counts.push_back(n);
    }
    EXPECT_EQ(counts, c.lines) << c.name;
  }
}

TEST_F(Pages4562To2210Test, SingleRecordPagesPrintTheirAmountsOnTheirLines) {
  struct Case {
    int item;
    const char* record;
    int value;
    const char* caption;
    bool inner;
  };
  const Case cases[] = {
      {17, "5695A", 0, "   Form 5695 or your records)", false},
      {17, "5695A", 4, "   (see instructions)", false},
      {17, "5695A", 9, "   Enter here and on Form 1040, line 42", false},
      {18, "6251A", 1, "1  Taxable income", false},
      {18, "6251A", 5, "   a Standard deduction", true},
      {18, "6251A", 22, "   r Beneficiaries", true},
      {18, "6251A", 24, "   s Combine lines 4a", false},
      {18, "6251A", 31, "   f Private activity bond", true},
      {18, "6251A", 41, "8  Alternative minimum taxable income", false},
      {18, "6251A", 46, "13 Subtract line 12", false},
      {18, "6251A", 53, "   zero, enter 0). Enter here and on Form 1040, line 49", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.record) + " value " + std::to_string(c.value));
    Store(c.record, {{c.value, 1234567}});
    std::vector<PageLines> pages = PrintItem(c.item);
    ASSERT_EQ(pages.size(), 1u);
    const std::string line = LineOf(pages[0], c.caption);
    ASSERT_NE(line, "");
    EXPECT_EQ(c.inner ? Inner(line) : Main(line), c.inner ? "1,234,567. " : " 1,234,567. ");
    EXPECT_EQ(line.size(), c.inner ? 56u : 72u);  // nothing prints after the amount
    Erase(c.record);
  }
}

}  // namespace

namespace {

TEST_F(Pages4562To2210Test, PagesWhoseRecordsAreNotOnFilePrintNothing) {
  // Form 4562 group B has no listed property: its page 2 drops out.
  Store("4562AB", {{20, 900}}, "B");
  struct Case {
    int item;
    size_t pages;
  };
  const Case cases[] = {{12, 0}, {16, 1}, {17, 0}, {18, 0}, {19, 0}};
  for (const Case& c : cases) EXPECT_EQ(PrintItem(c.item).size(), c.pages) << "item " << c.item;
}

TEST_F(Pages4562To2210Test, Form4562PrintsBothPagesOfEachGroupInLetterOrder) {
  Store("4562AB", {{20, 900}}, "BRENTAL ACTIVITY");
  Store("4562AA", {{0, 6000}, {3, 6000}, {6, 6000}, {9, 6000}, {10, 12000}, {20, 2400}, {43, 8400}},
        "ACONSULTING SERVICES");
  RecBuf rb;
  GetRec(rb, "4562AA", 0);
  std::memcpy(rb.text.data() + 41, "DESK AND CHAIRS", 15);
  std::memcpy(rb.text.data() + 61, "03/01/87", 8);
  std::memcpy(rb.text.data() + 100, "02/01/87", 8);
  std::memcpy(rb.text.data() + 108, "3 YR", 4);
  rb.changed = 1;
  PutRec(rb, 1);
  // Listed property of A: an automobile, the evidence answers Y and N.
  Store("4562BA", {{0, 80}, {10, 15000}, {20, 2400}, {30, 1000}, {40, 2400}, {41, 1000}},
        "AYNAUTOMOBILE    04/01/87");
  // Vehicle 1 of A: miles, off-duty use Y, 5% owner N; employer question 8 N.
  Store("4562CA", {{1, 15000}, {2, 12000}, {3, 1000}, {4, 2000}}, "AY     N           N");

  std::vector<PageLines> pages = PrintItem(16);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(LineAfter(pages[0], "Business or activity"), "   CONSULTING SERVICES");
  EXPECT_EQ(LineAfter(pages[2], "Business or activity"), "   RENTAL ACTIVITY");
  EXPECT_EQ(LineOf(pages[1], "Form 4562").find("(Continued, Page 2)"), 28u);

  const std::string row1 = LineOf(pages[0], "1  DESK AND CHAIRS");
  EXPECT_EQ(Cols(row1, 25, 8), "03/01/87");
  EXPECT_EQ(Inner(row1), "    6,000. ");
  EXPECT_EQ(Main(row1), "     6,000. ");
  EXPECT_EQ(Main(LineOf(pages[0], "5  Subtract line 4")), "     6,000. ");
  const std::string row6a = LineOf(pages[0], "6a 3-year property");
  EXPECT_EQ(Cols(row6a, 20, 8), "02/01/87");
  EXPECT_EQ(Cols(row6a, 29, 11), "   12,000. ");
  EXPECT_EQ(Cols(row6a, 41, 4), "3 YR");
  EXPECT_EQ(Main(row6a), "     2,400. ");
  EXPECT_EQ(Main(LineAfter(pages[0], "11 Total")), "     8,400. ");
  EXPECT_EQ(Main(LineOf(pages[2], "6a 3-year property")), "       900. ");

  const PageLines& p2 = pages[1];
  EXPECT_EQ(Cols(LineOf(p2, "Do you have evidence"), 70, 3), "YES");
  EXPECT_EQ(Cols(LineOf(p2, "If \"Yes,\" is the evidence"), 70, 3), "NO ");
  const std::string car = LineOf(p2, "AUTOMOBILE");
  EXPECT_EQ(Cols(car, 15, 8), "04/01/87");
  EXPECT_EQ(Cols(car, 25, 4), " 80 ");
  EXPECT_EQ(Cols(car, 31, 10), "   15,000 ");
  EXPECT_EQ(Cols(car, 54, 9), "   2,400 ");
  EXPECT_EQ(Cols(car, 64, 9), "   1,000 ");
  EXPECT_EQ(Cols(LineOf(p2, "Total of column (g)"), 54, 9), "   2,400 ");
  EXPECT_EQ(Cols(LineOf(p2, "Total of column (h)"), 64, 9), "   1,000 ");
  const std::string miles = LineOf(p2, "1  Total miles driven");
  EXPECT_EQ(Cols(miles, 26, 8), " 15,000 ");
  EXPECT_EQ(Cols(LineOf(p2, "4  Other personal miles"), 26, 8), "  2,000 ");
  EXPECT_EQ(Cols(LineAfter(p2, "5  Was the vehicle"), 28, 3), "YES");
  EXPECT_EQ(Cols(LineAfter(p2, "6  Was it used"), 28, 3), "NO ");
  EXPECT_EQ(Cols(LineAfter(p2, "7  Is another vehicle"), 28, 3), "   ");
  EXPECT_EQ(Cols(LineOf(p2, "8  Written policy"), 70, 3), "NO ");
}

TEST_F(Pages4562To2210Test, Form4562PageTwoWithOnlyTheVehiclesStillHasItsTitle) {
  Store("4562AA", {{20, 100}}, "A");
  Store("4562CA", {{1, 500}}, "A");
  std::vector<PageLines> pages = PrintItem(16);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1][0].substr(0, 9), "Form 4562");
  EXPECT_EQ(LineOf(pages[1], "JOHN Q SMITH").substr(55), " SSN 123-45-6789");
  EXPECT_EQ(Cols(LineOf(pages[1], "1  Total miles driven"), 26, 8), "    500 ");
}

TEST_F(Pages4562To2210Test, Form8606PrintsTheTaxpayerFirstUnderEachOwnersName) {
  RecBuf& tp = TaxpayerRec();
  Summary(0) = 2;
  std::memcpy(tp.text.data() + 201, "987-65-4321", 11);
  std::memcpy(tp.text.data() + 330, "JOHN Q SMITH", 12);
  std::memcpy(tp.text.data() + 370, "MARY R SMITH", 12);
  SaveTaxpayer();
  Store("8606AS", {{20, 4000}, {10, 4000}}, "S");
  Store("8606AT", {{10, 8500}, {15, 1500}, {25, 1000}, {26, 9800}, {27, 15}, {18, 150}, {17, 850}},
        "T12 MAIN ST");
  std::vector<PageLines> pages = PrintItem(19);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0][3], "JOHN Q SMITH" + std::string(43, ' ') + " SSN 123-45-6789");
  EXPECT_EQ(pages[1][3], "MARY R SMITH" + std::string(43, ' ') + " SSN 987-65-4321");
  const PageLines& t = pages[0];
  EXPECT_EQ(Cols(LineOf(t, "Home address"), 37, 35).substr(0, 11), "12 MAIN ST ");
  EXPECT_EQ(Main(LineOf(t, "2  Total value")), "     8,500. ");
  EXPECT_EQ(Main(LineOf(t, "11 Divide line 7")), "        .15 ");
  EXPECT_EQ(Main(LineOf(t, "12 Nontaxable")), "       150. ");
  EXPECT_EQ(Main(LineAfter(t, "   Taxable distributions")), "       850. ");
  EXPECT_EQ(LineOf(t, "Signature _"), "Signature " + std::string(50, '_') + " Date ________");
  EXPECT_EQ(Inner(LineOf(pages[1], "   a ...")), "    4,000. ");
}

TEST_F(Pages4562To2210Test, Form2210PageOneAddsTheWithholdingToLineFifteen) {
  Store("2210A", {{35, 1000}, {96, 250}, {37, 500}, {98, 250}, {61, 750}, {109, 0}});
  std::vector<PageLines> pages = PrintItem(12);
  ASSERT_GE(pages.size(), 1u);
  const std::string line15 = LineOf(pages[0], "15 Estimated tax paid");
  EXPECT_EQ(Cell(line15, 0), "   1,250. ");
  EXPECT_EQ(Cell(line15, 1), "          ");
  EXPECT_EQ(Cell(line15, 2), "     750. ");
  EXPECT_EQ(Cell(LineOf(pages[0], "21 UNDERPAYMENT"), 1), "     750. ");
  EXPECT_EQ(pages[0].size(), 48u);  // no waiver: section 1 is left out
  EXPECT_EQ(LineOf(pages[0], "   Part of the penalty to be waived"), "");

  Store("2210A", {{109, 25}});
  pages = PrintItem(12);
  ASSERT_GE(pages.size(), 1u);
  EXPECT_EQ(pages[0].size(), 50u);
  EXPECT_EQ(Main(LineOf(pages[0], "   Part of the penalty to be waived")), "        25. ");
}

}  // namespace

namespace {

class PenaltyTableTest : public Pages4562To2210Test {
 protected:
  void SetUp() override {
    Pages4562To2210Test::SetUp();
    // Line 8 is 16,000 and the 1986 tax (line H) 4,000: four required
    // installments of 1,000 and no withholding.
    Summary(kSumLine47) = 16000;
    SaveTaxpayer();
  }
  // Page 2 of Form 2210 (the second page of item 12).
  PageLines PageTwo() {
    std::vector<PageLines> pages = PrintItem(12);
    EXPECT_EQ(pages.size(), 2u);
    return pages.size() == 2 ? pages[1] : PageLines{};
  }
  // Each row of the table as the four cells of its columns, from the line
  // starting with `caption` and the rows without caption right after it.
  static std::vector<std::vector<std::string>> Rows(const PageLines& page,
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
  const PageLines page = PageTwo();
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
  EXPECT_EQ(Cell(LineOf(page, "23 Underpayment on line 21"), 3), "   1,000. ");
  EXPECT_EQ(Main(LineOf(page, "27 Total penalty")), "       269. ");
  EXPECT_EQ(Main(LineAfter(page, "32 PENALTY")), "       269. ");
}

TEST_F(PenaltyTableTest, ASecondPartOfAColumnPrintsOnTheRowsThatFollow) {
  // 400 paid on 05/15/87 goes to column (b) but pays column (a) first:
  // 30 days on 400, then 168 days on the 600 still unpaid. Column (b)
  // still owes its whole 1,000, as line 18 carries column (a)'s
  // underpayment into it.
  Store("2210A", {{21, 4000}, {100, 400}}, "                    05/15/87");
  const PageLines page = PageTwo();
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
  const PageLines page = PageTwo();
  EXPECT_EQ(page.size(), 38u);  // no further rows
  for (const std::string& row : {"   Number of days", "   Penalty ....."}) {
    for (const std::string& line : page)
      if (line.compare(0, row.size(), row) == 0)
        EXPECT_EQ(line.size(), static_cast<size_t>(kCell)) << line;
  }
  EXPECT_EQ(Main(LineOf(page, "27 Total penalty")), std::string(12, ' '));
}

}  // namespace

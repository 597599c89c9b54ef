// The worksheet pages printed through the same path as txtool print: the
// W-2 worksheet, the schedule of other income, the EIC worksheet, the
// pension and social security worksheets, the IRA worksheet and the
// supplemental schedules.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/form1040.h"
#include "core/calc/summary.h"
#include "print/module_call.h"
#include "print/page_api.h"
#include "print/page_table.h"
#include "print/print_list.h"
#include "print_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Text bytes of a record: each string at its position, blanks between.
std::string TextAt(std::vector<std::pair<int, std::string>> parts) {
  // The parts may come in any order, because the text only grows and each part overwrites its own
  // span. {0, "T"} and {20, "ACME"} give 24 characters with blanks at 1 to 19. Nothing is padded
  // after the last part, and Store copies just this length, so the rest of the record's text stays
  // as it was read.
  std::string text;
  for (auto& [pos, s] : parts) {
    if (text.size() < pos + s.size()) text.resize(pos + s.size(), ' ');
    text.replace(pos, s.size(), s);
  }
  return text;
}

// `n` columns of `line` from `col`, blank past its end.
std::string At(const std::string& line, size_t col, size_t n) {
  // The padding keeps substr from throwing when `col` lies past the end, and the result has
  // exactly `n` characters. Expected strings must therefore spell out the blanks of their column.
  std::string padded = line;
  if (padded.size() < col + n) padded.resize(col + n, ' ');
  return padded.substr(col, n);
}

class WorksheetPagesTest : public PrintTest {
 protected:
  // The base SetUp has to run first, since it creates and opens the data files in which NewReturn
  // stores return 1 and from which it loads it.
  void SetUp() override {
    PrintTest::SetUp();
    NewReturn(1);
  }

  // The print run of menu item `item` into a print file; the pages as
  // lines without the left margin (a form ends with CR and form feed).
  std::vector<Lines> PrintItem(int item, bool irs = false) {
    MakeCurrentRecord(Areas().form);
    TakePrintTaxpayer();
    PrintList list = BuildPrintList(PrintMenuItem(item).pages);
    BeginFileRun(irs);
    RunPrintList(list);
    // A copy of the bytes, so `raw` can still be checked after NextRun has freed the stream's
    // buffer.
    raw = Printed();
    std::vector<Lines> pages;
    size_t at = 0;
    // Any byte left over makes a page, so an empty result means that the run printed nothing at
    // all. A form feed that ends the output adds no page after it, but one at the start does:
    // "\r\f" gives a first page without lines.
    while (at < raw.size()) {
      size_t ff = raw.find('\f', at);
      std::string page = raw.substr(at, ff == std::string::npos ? std::string::npos : ff - at);
      at = ff == std::string::npos ? raw.size() : ff + 1;
      Lines lines;
      size_t p = 0;
      while (p < page.size()) {
        // Lines end only at CR LF. A CR alone, as between the two passes of an overstruck line,
        // stays inside the line.
        size_t nl = page.find("\r\n", p);
        if (nl == std::string::npos) break;  // the CR before the form feed
        std::string line = page.substr(p, nl - p);
        // Blank lines must carry the margin too. This is an EXPECT because gtest's ASSERT macros
        // return without a value, which a method that returns the pages does not allow.
        EXPECT_EQ(line.substr(0, 5), "     ") << "no left margin: " << line;
        lines.push_back(line.size() > 5 ? line.substr(5) : "");
        p = nl + 2;
      }
      pages.push_back(lines);
    }
    return pages;
  }

  // The first line of `page` that contains `what`, or "(none)".
  static std::string Find(const Lines& page, const std::string& what) {
    for (const std::string& l : page)
      if (l.find(what) != std::string::npos) return l;
    return "(none)";
  }
  // Counts lines, not occurrences: a line with `what` in it twice adds one.
  static int Count(const Lines& page, const std::string& what) {
    int n = 0;
    for (const std::string& l : page) n += l.find(what) != std::string::npos;
    return n;
  }

  // Ends the run so that the next PrintItem starts a new print file.
  void NextRun() {
    // The order matters: EndRun while the stream is still open, then fclose, and free last,
    // because the memory stream uses the buffer until it is closed. The null pointers keep
    // TearDown from closing and freeing a second time, and BeginFileRun would otherwise overwrite
    // pointers still in use.
    EndRun();
    std::fclose(out_);
    out_ = nullptr;
    free(buf_);
    buf_ = nullptr;
    size_ = 0;
  }

  // Everything the last PrintItem printed, with the margins, carriage returns and form feeds that
  // its pages leave out. Tests of overstrike and of form feeds look here.
  std::string raw;
};

TEST_F(WorksheetPagesTest, NothingPrintsWhenTheWorksheetIsNotOnFile) {
  for (int item : {20, 21, 22, 23, 24, 25}) {
    EXPECT_TRUE(PrintItem(item).empty()) << "item " << item;
    NextRun();
  }
}

// For row 7 the positions come to owner at text 14, mark at 15, name at 160, and amounts at values
// 7, 22, 37 and 52. Value 52 is not stored, so that state tax column must be blank. The totals are
// stored here in whole dollars, as nothing is calculated: the spouse's 18,500.00 and 5,200.75 make
// 23,700.75, stored as 23701. The zero in value 89 is expected as a blank column.
TEST_F(WorksheetPagesTest, W2WorksheetPrintsEveryEmployerAndTheTotals) {
  // Rows 0, 1 and 7 in use: owners in text 2r, church/government marks in
  // text 2r+1, names at text 20 + 20r; compensation, FICA, federal and
  // state tax withheld in cents at values r, 15+r, 30+r, 45+r.
  Store("W010", {{0, 3125050}, {15, 223412}, {30, 412500}, {45, 98050}, {1, 1850000},
                 {16, 132275}, {31, 201000}, {46, 55000},  {7, 520075}, {22, 37185},
                 {37, 41000},  {12, 31251},  {13, 23701},  {14, 54952}, {86, 31251},
                 {87, 23701},  {88, 54952},  {89, 0},      {90, 868},   {91, 868}},
        TextAt({{0, "TCS "},
                {14, "SG"},
                {20, "ACME TOOL AND DIE"},
                {40, "FIRST CHURCH"},
                {160, "COUNTY SCHOOL BOARD"}})
            .c_str());
  std::vector<Lines> pages = PrintItem(20);
  // Fatal, because pages[0] is used next.
  ASSERT_EQ(pages.size(), 1u);
  const Lines& p = pages[0];
  EXPECT_EQ(At(p[0], 0, 9), "Worksheet");
  EXPECT_EQ(At(p[0], 69, 4), "1987");
  EXPECT_EQ(At(p[3], 0, 12), "JOHN Q SMITH");
  EXPECT_EQ(At(p[3], 55, 16), " SSN 123-45-6789");

  struct Row {
    const char* name;
    const char* owner;
    const char* mark;
    const char* amounts[4];  // at columns 29, 40, 51 and 62
  };
  const Row rows[] = {
      {"ACME TOOL AND DIE", "T", "C", {" 31,250.50 ", "  2,234.12 ", "  4,125.00 ", "    980.50 "}},
      {"FIRST CHURCH", "S", " ", {" 18,500.00 ", "  1,322.75 ", "  2,010.00 ", "    550.00 "}},
      {"COUNTY SCHOOL BOARD",
       "S",
       "G",
       {"  5,200.75 ", "    371.85 ", "    410.00 ", "           "}},
  };
  // Starts below any line index so that the first row passes. Rows 2 to 6 are unused, so the test
  // asks only for rising positions, not for neighbouring lines.
  int previous = -1;
  for (const Row& r : rows) {
    int at = -1;
    // rfind with position 0 matches only at the start of a line, so a name elsewhere in a line
    // does not count.
    for (size_t i = 0; i < p.size(); ++i)
      if (p[i].rfind(r.name, 0) == 0) at = static_cast<int>(i);
    // Must stop the test here, since -1 would index outside the page below.
    ASSERT_GE(at, 0) << r.name;
    EXPECT_GT(at, previous) << r.name << " out of order";
    previous = at;
    const std::string& l = p[at];
    EXPECT_EQ(At(l, 22, 1), r.owner) << r.name;
    EXPECT_EQ(At(l, 26, 1), r.mark) << r.name;
    for (int c = 0; c < 4; ++c)
      EXPECT_EQ(At(l, 29 + 11 * c, 11), r.amounts[c]) << r.name << " column " << c;
  }

  // Totals: taxpayer at 37, spouse at 49, both at the main column 61.
  struct Total {
    const char* caption;
    const char* taxpayer;
    const char* spouse;
    const char* both;
  };
  const Total totals[] = {
      {"1a Compensation shown on W-2s", "   31,251. ", "   23,701. ", "    54,952. "},
      {"2  Add lines 1a-1c (1040 line 7)", "   31,251. ", "   23,701. ", "    54,952. "},
      {"5  Excess FICA (1040 line 58)", "           ", "      868. ", "       868. "},
  };
  for (const Total& t : totals) {
    std::string l = Find(p, t.caption);
    EXPECT_EQ(At(l, 37, 11), t.taxpayer) << t.caption;
    EXPECT_EQ(At(l, 49, 11), t.spouse) << t.caption;
    EXPECT_EQ(At(l, 61, 12), t.both) << t.caption;
  }
}

TEST_F(WorksheetPagesTest, W2WorksheetDataIsMarkedAsData) {
  // Bold by overstrike: the second pass of a line carries its data only.
  OptionsBlock()[kOptBold] = 1;
  Store("W010", {{0, 100000}, {12, 1000}, {14, 1000}}, TextAt({{0, "T"}, {20, "ACME"}}).c_str());
  // The pages are ignored because both passes of a line end up in one entry there; `raw` shows the
  // CR that starts the second pass.
  PrintItem(20);
  EXPECT_NE(raw.find("\r     ACME                  T        1,000.00\r\n"), std::string::npos);
  // The caption line: only its two amounts are printed again.
  const std::string amounts =
      "\r" + std::string(46, ' ') + "1,000." + std::string(19, ' ') + "1,000.\r\n";
  // The 46 blanks are the margin of 5, the taxpayer column at 37 and 4 blanks before "1,000." in
  // its 11 columns. That amount ends at column 47 of the page, and the next one starts at 61 + 5 =
  // 66, which leaves 19 blanks. No spouse amount is stored, so nothing is overstruck between them.
  EXPECT_NE(raw.find(amounts), std::string::npos);
}

TEST_F(WorksheetPagesTest, WorksheetsAreProofPagesEvenWhenIrsFormsAreChosen) {
  Store("W010", {{0, 100000}}, TextAt({{20, "ACME"}}).c_str());
  std::vector<Lines> pages = PrintItem(20, true);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(Find(pages[0], "1a Compensation shown on W-2s"), "(none)");
}

TEST_F(WorksheetPagesTest, OtherIncomePrintsOnlyWhenLine21RefersToIt) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int32_t>> values;
    std::vector<std::pair<int, std::string>> text;
    bool prints;
    const char* total;
  };
  const Case cases[] = {
      {"one short row fits on line 21", {{0, 5000}}, {{30, "JURY DUTY"}}, false, ""},
      {"two rows",
       {{0, 5000}, {1, 2549}},
       {{30, "JURY DUTY"}, {60, "PRIZE"}},
       true,
       "        75. "},
      {"a first description of 22 characters",
       {{0, 5000}},
       {{30, "JURY DUTY FEES, COUNTY"}},
       true,
       "        50. "},
      {"an amount on row 8 without description",
       {{0, 5000}, {7, -2500}},
       {{30, "JURY DUTY"}},
       true,
       "        25. "},
  };
  // SetUp already uses return 1, so the cases get 2 onwards. Store sets only the values it is
  // given, so on a shared return a row from one case could remain in the next.
  int32_t ref = 1;
  for (const Case& c : cases) {
    NewReturn(++ref);  // each case its own return
    Store("W020", c.values, TextAt(c.text).c_str());
    // What line 21 shows now; printing must leave it and the total alone.
    std::memcpy(TaxpayerRec().text.data() + kTpOtherIncomeText, "AS KEYED             ", 21);
    // A marker that matches none of the totals below, so a total written back by the print run
    // would show.
    Summary(kSumOtherIncome) = 7;
    std::vector<Lines> pages = PrintItem(21);
    EXPECT_EQ(std::string(TaxpayerRec().text.data() + kTpOtherIncomeText, 21),
              "AS KEYED             ")
        << c.what;
    EXPECT_EQ(Summary(kSumOtherIncome), 7) << c.what;
    if (!c.prints) {
      EXPECT_TRUE(pages.empty()) << c.what;
    } else {
      ASSERT_EQ(pages.size(), 1u) << c.what;
      const Lines& p = pages[0];
      EXPECT_NE(Find(p, "SCHEDULE OF OTHER INCOME"), "(none)") << c.what;
      std::string first = Find(p, "  1. ");
      EXPECT_EQ(At(first, 5, 9), "JURY DUTY") << c.what;
      EXPECT_EQ(At(first, 61, 11), "      50.00") << c.what;
      EXPECT_EQ(At(Find(p, "Total other income"), 61, 12), c.total) << c.what;
      // Values count rows from 0 and the page from 1: value 7 is looked for as "  8. ". Negative
      // amounts must fill the column as well.
      for (auto [row, amount] : c.values)
        EXPECT_NE(At(Find(p, "  " + std::to_string(row + 1) + ". "), 61, 11), "           ")
            << c.what << ": row " << row + 1;
    }
    NextRun();
  }
}

TEST_F(WorksheetPagesTest, EicWorksheetAnswersAndLines) {
  Store("W030", {{10, 5000}, {1, 5000}, {4, 5000}, {5, 5000}, {6, 702}}, "YN YN");
  std::vector<Lines> pages = PrintItem(22);
  ASSERT_EQ(pages.size(), 1u);
  const Lines& p = pages[0];
  const std::pair<const char*, const char*> answers[] = {
      {"earnings from self-employment)?", "YES"},          {"$15,432?", "NO "},
      {"yourself and a child who lived with you?", "   "}, {"child as your dependent?", "YES"},
      {"household, or qualifying widow(er)", "NO "},
  };
  for (auto [question, answer] : answers)
    EXPECT_EQ(At(Find(p, question), 65, 3), answer) << question;
  EXPECT_EQ(At(Find(p, "1a Wages, salaries and tips"), 61, 12), "     5,000. ");
  EXPECT_EQ(At(Find(p, "amount on line 3. Stop here"), 61, 12), "       702. ");
  EXPECT_EQ(At(Find(p, "6c Earned income credit"), 61, 12), "            ");
}

TEST_F(WorksheetPagesTest, PensionAndSocialSecurityShareOnePage) {
  struct Case {
    bool pensions;
    bool benefits;
  };
  // With form feed first, the one page of the run starts with the only
  // form feed: the benefits worksheet starts a page only when it is alone.
  OptionsBlock()[kOptFormFeedFirst] = 1;
  int32_t ref = 1;
  // Covers each worksheet alone and both together; a new return for each case keeps the record of
  // an earlier one from bringing in the other worksheet.
  for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    NewReturn(++ref);  // each case its own return
    if (c.pensions)
      Store("W040",
            {{0, 12000}, {1, 3000}, {2, 9000}, {3, 9600}, {13, 2400}, {30, 12000}, {41, 12000}},
            TextAt({{0, "ACME PLAN"}, {10, "STATE RET"}}).c_str());
    if (c.benefits)
      Store("W050", {{0, 8400}, {10, 8400}, {11, 4200}, {16, 32000}},
            TextAt({{0, "N"}, {2, "Y"}, {10, "SSA-1099 JOHN"}}).c_str());
    std::string what = std::string(c.pensions ? "pensions" : "") + (c.benefits ? " benefits" : "");
    std::vector<Lines> pages = PrintItem(23);
    // Ending the run before the checks is fine, as `pages` and `raw` are copies, and a fatal check
    // then leaves no run open.
    NextRun();
    EXPECT_EQ(raw.substr(0, 2), "\r\f") << what;
    EXPECT_EQ(std::count(raw.begin(), raw.end(), '\f'), 1) << what;
    // Two entries for one printed page: the first is the empty one before the leading form feed,
    // so the worksheets are in pages[1].
    ASSERT_EQ(pages.size(), 2u) << what;
    const Lines& p = pages[1];
    EXPECT_EQ(Count(p, "TAXABLE PART OF PENSIONS AND ANNUITIES"), c.pensions ? 1 : 0) << what;
    EXPECT_EQ(Count(p, "TAXABLE SOCIAL SECURITY BENEFITS"), c.benefits ? 1 : 0) << what;
    if (c.pensions) {
      std::string names = Find(p, "Name of the plan or payer");
      EXPECT_EQ(At(names, 39, 9), "ACME PLAN") << what;
      EXPECT_EQ(At(names, 51, 9), "STATE RET") << what;
      // The second plan's values follow the first's by ten: value 3 prints as 9,600 in the first
      // column and value 13 as 2,400 in the second. Together they are the 12,000 of the total
      // line.
      std::string received = Find(p, "2  Amount received this year");
      EXPECT_EQ(At(received, 38, 11), "    9,600. ") << what;
      EXPECT_EQ(At(received, 50, 11), "    2,400. ") << what;
      EXPECT_EQ(At(Find(p, "Total received (Form 1040, line 16a)"), 61, 12), "    12,000. ")
          << what;
    }
    if (c.benefits) {
      // Alone, the worksheet's title is the first line of the page.
      if (!c.pensions) EXPECT_NE(p[0].find("TAXABLE SOCIAL SECURITY BENEFITS"), std::string::npos);
      EXPECT_EQ(At(Find(p, "Married filing jointly"), 0, 3), "[X]") << what;
      EXPECT_EQ(At(Find(p, "Single, head of household"), 0, 3), "[ ]") << what;
      EXPECT_EQ(At(Find(p, "SSA-1099 JOHN"), 46, 11), "    8,400. ") << what;
      EXPECT_EQ(At(Find(p, "2  One-half of line 1"), 61, 12), "     4,200. ") << what;
      EXPECT_EQ(At(Find(p, "7  $25,000"), 61, 12), "    32,000. ") << what;
    }
  }
}

TEST_F(WorksheetPagesTest, IraWorksheetPrintsTheWorksheetUsed) {
  struct Case {
    int32_t worksheet;
    bool one, two;
  };
  // All three cases can share return 1 because each Store sets the same values again and only
  // value 0, the worksheet number, differs. The amounts of both worksheets are always on file, so
  // the number alone decides which one prints.
  for (Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}}) {
    Store("W060",
          {{0, c.worksheet}, {11, 2000}, {41, 1500}, {8, 1000}, {38, 1500}, {14, 2000}, {22, 1000}},
          "YN");
    std::vector<Lines> pages = PrintItem(24);
    ASSERT_EQ(pages.size(), 1u) << c.worksheet;
    const Lines& p = pages[0];
    EXPECT_EQ(At(Find(p, "covered by a retirement plan at work?"), 66, 3), "YES") << c.worksheet;
    EXPECT_EQ(At(Find(p, "compensation? ..."), 66, 3), "NO ") << c.worksheet;
    std::string paid = Find(p, "1a Paid to an IRA in 1987 for 1987");
    EXPECT_EQ(At(paid, 46, 11), "    2,000. ") << c.worksheet;
    EXPECT_EQ(At(paid, 62, 11), "    1,500. ") << c.worksheet;
    std::string used = Find(p, "Worksheet used");
    // Worksheet 0 must print as a 0 here, not as a blank column.
    EXPECT_EQ(At(used, 70, 3), " " + std::to_string(c.worksheet) + " ") << c.worksheet;
    EXPECT_EQ(Count(p, "IRA WORKSHEET 1 -- FULL DEDUCTION"), c.one ? 1 : 0) << c.worksheet;
    EXPECT_EQ(Count(p, "IRA WORKSHEET 2 -- PARTIAL DEDUCTION"), c.two ? 1 : 0) << c.worksheet;
    if (c.one) EXPECT_EQ(At(Find(p, "3a Smaller of line 1 or line 2"), 46, 11), "    2,000. ");
    if (c.two) EXPECT_EQ(At(Find(p, "6  20% of line 5"), 46, 11), "    1,000. ");
    NextRun();
  }
}

TEST_F(WorksheetPagesTest, SupplementalSchedulesPrintTheirRowsLetterByLetter) {
  // A: only row 0; B: rows 0 and 17 (all 18 print); D: row 3 by its amount
  // alone (rows 0 to 3 print).
  Store("W090 A", {{0, 150000}, {20, 1500}},
        TextAt({{0, "A"}, {1, "SCHEDULE A LINE 20"}, {21, "UNION DUES"}, {62, "UNION DUES"}})
            .c_str());
  Store("W090 B", {{17, 1050}, {20, 11}},
        TextAt({{0, "B"}, {62, "FIRST ROW"}, {62 + 25 * 17, "LAST ROW"}}).c_str());
  Store("W090 D", {{3, 99}}, TextAt({{0, "D"}}).c_str());
  // Row amounts are in cents and value 20, the total, in whole dollars: B stores 1050 for 10.50
  // and 11 for its total. D stores no total, so that column must be blank. Descriptions start at
  // text 62, 25 characters each, which puts row 17 at 487.
  std::vector<Lines> pages = PrintItem(25);
  // Letter C has no record and gets no page, so D is the third page.
  ASSERT_EQ(pages.size(), 3u);
  struct Expect {
    const char* letter;
    int rows;
    const char* total;
  };
  const Expect expect[] = {
      {"A", 1, "     1,500. "}, {"B", 18, "        11. "}, {"D", 4, "            "}};
  std::vector<Lines> rows(3);  // the row lines of each page
  for (int i = 0; i < 3; ++i) {
    const Lines& p = pages[i];
    EXPECT_EQ(At(Find(p, "Supplemental Schedule "), 0, 23),
              std::string("Supplemental Schedule ") + expect[i].letter);
    // A row is known by the blank in column 30 and the dots after it. The description ends at
    // column 29, so rows with and without one are both found.
    for (const std::string& l : p)
      if (At(l, 30, 10) == " .........") rows[i].push_back(l);
    EXPECT_EQ(rows[i].size(), static_cast<size_t>(expect[i].rows)) << expect[i].letter;
    EXPECT_EQ(At(Find(p, "Total ...."), 61, 12), expect[i].total) << expect[i].letter;
  }
  // The size check in the loop does not stop the test, so it is repeated as a fatal one before the
  // rows are indexed.
  ASSERT_EQ(rows[0].size(), 1u);
  EXPECT_EQ(At(rows[0][0], 5, 25), "UNION DUES               ");
  EXPECT_EQ(At(rows[0][0], 61, 11), "   1,500.00");
  EXPECT_EQ(At(Find(pages[0], "For Schedule/Form"), 47, 18), "SCHEDULE A LINE 20");
  ASSERT_EQ(rows[1].size(), 18u);
  EXPECT_EQ(At(rows[1][0], 5, 25), "FIRST ROW                ");
  EXPECT_EQ(At(rows[1][17], 5, 25), "LAST ROW                 ");
  EXPECT_EQ(At(rows[1][17], 61, 11), "      10.50");
  // An unused row between used ones still prints its leader: 25 blank description columns and one
  // more blank, 29 dots in columns 31 to 59, and a blank before the amount at 61, 56 columns in
  // all.
  EXPECT_EQ(At(rows[1][5], 5, 56), std::string(26, ' ') + std::string(29, '.') + " ");
  ASSERT_EQ(rows[2].size(), 4u);
  // An amount below one dollar prints without a zero before the point.
  EXPECT_EQ(At(rows[2][3], 61, 11), "        .99");
}

}  // namespace

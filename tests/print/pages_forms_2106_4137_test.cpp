// The pages of Forms 2106, 2119, 2441, 3903 and 4137 printed through the
// print list of their menu items, as txtool print does, for a small return
// whose form records were computed by their modules: the amounts at their
// columns on the right caption lines, the answers and boxes, the pages of
// each person in order under that person's name, and nothing for a form
// that is not on file.
#include <string>
#include <utility>
#include <vector>

#include "core/calc/module_table.h"
#include "core/calc/summary.h"
#include "print/module_call.h"
#include "print/page_api.h"
#include "print/page_table.h"
#include "print/print_list.h"
#include "print_fixture.h"
#include "printed_pages.h"

namespace {

using Values = std::vector<std::pair<int, int32_t>>;
using Texts = std::vector<std::pair<int, std::string>>;
using Page = std::vector<std::string>;

class Forms2106To4137PageTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    NewReturn(1);
    RecBuf& tp = TaxpayerRec();
    auto put = [&](int at, const char* s) { std::memcpy(tp.text.data() + at, s, std::strlen(s)); };
    put(30, "JOHN Q AND MARY R SMITH");
    put(201, "987-65-4321");
    put(330, "JOHN Q SMITH");
    put(370, "MARY R SMITH");
    SaveTaxpayer();
  }

  // Stores record `id` with the entered values and texts after its form
  // module has computed it, as leaving its screens would.
  void Keyed(const char* id, const Values& values, const Texts& texts = {}) {
    RecBuf rb;
    GetRec(rb, id, 0);
    for (auto [k, v] : values) rb.num[k] = v;
    for (const auto& [at, s] : texts) std::memcpy(rb.text.data() + at, s.data(), s.size());
    MakeCurrentRecord(rb);
    EntryProc proc = ModuleFor(id);
    ASSERT_NE(proc, nullptr) << id;
    proc(3);
    rb.changed = 1;
    PutRec(rb, 1);
    SaveTaxpayer();
  }

  // A new run to an empty print file (the fixture keeps one file open).
  void FreshRun() {
    if (out_) {
      EndRun();
      std::fclose(out_);
      out_ = nullptr;
      free(buf_);
      buf_ = nullptr;
      size_ = 0;
    }
    BeginFileRun();
  }
};

// Where a value prints: its first column and its width up to the units
// digit (or the period after it); a width of 0 is the text's own.
struct Col {
  int col;
  int width;
};
constexpr Col kMain{61, 11};   // ##,###,##0.- main column
constexpr Col kA{46, 10};      // #,###,##0.-  column A, vehicle 1
constexpr Col kB{62, 10};      // #,###,##0.-  column B, vehicle 2
constexpr Col kCount{61, 10};  // ##,###,##0-  miles, persons
constexpr Col kMilesA{47, 8};  // ####,##0-
constexpr Col kPctA{52, 4};    // ##0 and "%"
constexpr Col kPctB{68, 4};
constexpr Col kAnswer{62, 0};  // answers, dates, numbers
constexpr Col Text(int col) {
  return Col{col, 0};
}

struct Cell {
  int page;
  const char* caption;
  Col at;
  const char* text;  // right-aligned in the width
};

void ExpectCells(const std::vector<Page>& pages, const std::vector<Cell>& cells) {
  for (const Cell& c : cells) {
    ASSERT_LT(static_cast<size_t>(c.page), pages.size()) << c.caption;
    std::string line = LineStarting(pages[c.page], c.caption);
    ASSERT_NE(line, "") << "page " << c.page << ": no line " << c.caption;
    int n = static_cast<int>(std::strlen(c.text));
    int width = c.at.width ? c.at.width : n;
    ASSERT_GE(width, n) << c.text;
    EXPECT_EQ(Columns(line, c.at.col, width),
              std::string(static_cast<size_t>(width - n), ' ') + c.text)
        << "page " << c.page << ": " << line;
  }
}

TEST_F(Forms2106To4137PageTest, Form2106PrintsBothPagesOfEachPersonUnderItsName) {
  // The taxpayer: 20,000 business miles at the standard rate; the spouse:
  // actual expenses of two vehicles, no vehicle from the employer.
  Keyed("2106AT",
        {{2, 150}, {3, 1200}, {5, 640}, {11, 500}, {13, 100}, {41, 24000}, {42, 20000}, {45, 2400}},
        {{0, "T"},
         {10, "Y"},
         {11, "N"},
         {13, "Y"},
         {14, "Y"},
         {20, "03/15/85"},
         {60, "SALES REPRESENTATIVE"}});
  Keyed("2106AS",
        {{3, 400},
         {41, 10000},
         {42, 6000},
         {71, 2400},
         {81, 1000},
         {51, 8000},
         {52, 2000},
         {90, 12000},
         {91, 7200},
         {92, 1440},
         {97, 450}},
        {{0, "S"}, {10, "N"}, {11, "Y"}, {12, "Y"}, {40, "MACRS 200%"}, {60, "NURSE"}});
  std::vector<Page> pages = PrintItem(10);
  ASSERT_EQ(pages.size(), 4u);
  const char* titles[] = {"EMPLOYEE BUSINESS EXPENSES", "(Continued, Page 2)"};
  const char* names[] = {"JOHN Q SMITH", "MARY R SMITH"};
  const char* numbers[] = {"123-45-6789", "987-65-4321"};
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(Columns(pages[p][0], 0, 9), "Form 2106");
    EXPECT_NE(pages[p][0].find(titles[p % 2]), std::string::npos) << pages[p][0];
    EXPECT_EQ(Columns(pages[p][0], 64, 9), "1987 * 54");
    const std::string& nameLine = pages[p][p % 2 ? 1 : 2];
    EXPECT_EQ(Columns(nameLine, 0, 12), names[p / 2]) << nameLine;
    EXPECT_EQ(Columns(nameLine, 55, 16), std::string(" SSN ") + numbers[p / 2]) << nameLine;
  }
  ExpectCells(pages, {
                         // Taxpayer, page 1: line 1 from the standard mileage rate.
                         {0, "Occupation in which", Text(44), "SALES REPRESENTATIVE"},
                         {0, "1  Vehicle expense", kA, "3,925."},
                         {0, "   car rental", kA, "1,200."},
                         {0, "5  Meals", kB, "640."},
                         {0, "6  Add lines 1 through 5", kA, "5,275."},
                         {0, "6  Add lines 1 through 5", kB, "640."},
                         {0, "7  Reimbursements not", kA, "500."},
                         {0, "7  Reimbursements not", kB, "100."},
                         {0, "10 Line 6 less line 7", kA, "4,775."},
                         {0, "10 Line 6 less line 7", kB, "540."},
                         {0, "14 Line 10 less line 12", kA, "4,775."},
                         {0, "14 Line 10 less line 12", kB, "540."},
                         {0, "15 Enter 20% of line 14", kB, "108."},
                         {0, "16 Line 14 less line 15", kA, "4,775."},
                         {0, "16 Line 14 less line 15", kB, "432."},
                         {0, "17 Add line 16", kMain, "5,207."},
                         // Taxpayer, page 2: mileage, the percentage, the answers and the
                         // standard mileage rate (20,000 business miles).
                         {1, "1  Date vehicle", Text(48), "03/15/85"},
                         {1, "2  Total mileage", kMilesA, "24,000"},
                         {1, "4  Percent of business use", kPctA, "83%"},
                         {1, "7  Other personal mileage", kMilesA, "1,600"},
                         {1, "   purposes?", kAnswer, "YES"},
                         {1, "   off duty hours", kAnswer, "NO"},
                         {1, "10a", kAnswer, "YES"},
                         {1, "10b", kAnswer, "YES"},
                         {1, "11 Smaller of line 3", kCount, "15,000"},
                         {1, "12 Line 3", kCount, "5,000"},
                         {1, "   is fully depreciated", kMain, "3,375."},
                         {1, "14 Multiply line 12", kMain, "550."},
                         {1, "15 Add lines 13 and 14", kMain, "3,925."},
                         // Spouse: actual expenses of two vehicles, no vehicle provided.
                         {2, "Occupation in which", Text(44), "NURSE"},
                         {2, "1  Vehicle expense", kA, "3,580."},
                         {2, "6  Add lines 1 through 5", kA, "3,980."},
                         {3, "   purposes?", kAnswer, "NO"},
                         {3, "   off duty hours", kAnswer, "N/A"},
                         {3, "4  Percent of business use", kPctA, "60%"},
                         {3, "4  Percent of business use", kPctB, "25%"},
                         {3, "16 Gasoline", kA, "2,400."},
                         {3, "16 Gasoline", kB, "1,000."},
                         {3, "20 Multiply line 19", kA, "1,440."},
                         {3, "20 Multiply line 19", kB, "250."},
                         {3, "21 Depreciation", kA, "1,440."},
                         {3, "21 Depreciation", kB, "450."},
                         {3, "22 Add lines 20 and 21", kA, "2,880."},
                         {3, "22 Add lines 20 and 21", kB, "700."},
                         // Section D: columns (a), (b), (c), (d) and (f) of the vehicles.
                         {3, "Vehicle 1", Col{10, 9}, "12,000."},
                         {3, "Vehicle 1", Col{20, 9}, "7,200."},
                         {3, "Vehicle 1", Text(31), "MACRS 200%"},
                         {3, "Vehicle 1", Col{41, 9}, "1,440."},
                         {3, "Vehicle 1", kMain, "1,440."},
                         {3, "Vehicle 2", Col{41, 9}, "450."},
                         {3, "Vehicle 2", kMain, "450."},
                     });
  // The standard mileage lines stay empty for actual expenses.
  EXPECT_EQ(Columns(LineStarting(pages[3], "15 Add lines 13 and 14"), 61, 12),
            std::string(12, ' '));
}

TEST_F(Forms2106To4137PageTest, Form4137PrintsEachPersonWithTheWageBaseUsedUp) {
  // The taxpayer's W-2 social security wages are above the 1987 wage base:
  // line 8 prints 0 and no tax is due; the spouse's are not.
  Summary(kSumWages) = 45000;
  Summary(kSumWages + 1) = 20000;
  Keyed("4137AT", {{1, 5200}, {2, 2100}, {4, 300}}, {{0, "T"}, {1, "BLUE MOON DINER"}});
  Keyed("4137AS", {{1, 3000}, {2, 1000}, {8, 1500}}, {{0, "S"}, {1, "HARBOR GRILL"}});
  std::vector<Page> pages = PrintItem(15);
  ASSERT_EQ(pages.size(), 2u);
  ExpectCells(pages, {
                         {0, "Form 4137", Text(64), "1987 * 64"},
                         {0, "JOHN Q SMITH", Text(55), " SSN 123-45-6789"},
                         {0, "Name(s) shown on Form 1040", Text(28), "JOHN Q AND MARY R SMITH"},
                         {0, "all your tips:", Text(16), "BLUE MOON DINER"},
                         {0, "1  Total cash and charge tips", kMain, "5,200."},
                         {0, "   line 7, along with your wages", kMain, "3,100."},
                         {0, "   from line 3)", kMain, "2,800."},
                         {0, "   security tax", kMain, "43,800."},
                         {0, "   your Forms W-2) and railroad", kMain, "45,000."},
                         {0, "   zero", kMain, "0."},
                         {1, "MARY R SMITH", Text(55), " SSN 987-65-4321"},
                         {1, "all your tips:", Text(16), "HARBOR GRILL"},
                         // Line 7: the W-2 wages and the railroad retirement compensation.
                         {1, "   your Forms W-2) and railroad", kMain, "21,500."},
                         {1, "   zero", kMain, "22,300."},
                         {1, "9  Enter the smaller", kMain, "2,000."},
                         {1, "   on Form 1040, line 51", kMain, "143."},
                     });
  EXPECT_EQ(Columns(LineStarting(pages[0], "9  Enter the smaller"), 61, 12), std::string(12, ' '));
  EXPECT_EQ(Columns(LineStarting(pages[0], "   on Form 1040, line 51"), 61, 12),
            std::string(12, ' '));
}

TEST_F(Forms2106To4137PageTest, SingleRecordFormsPrintTheirLinesAnswersAndBoxes) {
  Keyed("2119A", {{8, 180000}, {9, 10800}, {11, 60000}, {15, 1200}, {17, 150000}},
        {{0, "N"},
         {1, "Y"},
         {2, "N"},
         {3, "Y"},
         {4, "Y"},
         {7, "Y"},
         {11, "Y"},
         {12, "N"},
         {20, "04/30/87"},
         {30, "06/15/87"},
         {40, "None"}});
  Summary(kSumAgi) = 9000;  // line 5 at .30
  Keyed("2441A", {{1, 3}, {16, 6100}, {4, 2000}, {18, 300}, {19, 29}});
  Keyed("3903A",
        {{1, 120}, {2, 15}, {5, 2800}, {10, 400}, {11, 300}, {16, 100}, {40, 3000}, {41, 800}},
        {{10, "Y"}, {11, "N"}});
  struct Case {
    int item;
    const char* title;
    std::vector<Cell> cells;
  };
  const Case cases[] = {
      {11,
       "SALE OR EXCHANGE OF PRINCIPAL RESIDENCE 1987 * 22",
       {{0, "1a Date former residence sold", kAnswer, "04/30/87"},
        {0, "1b Have you bought", kAnswer, "YES"},
        {0, "   instructions)?", kAnswer, "NO"},
        {0, "1d If \"Yes,\" date", kAnswer, "06/15/87"},
        {0, "   at any time?", kAnswer, "NO"},
        {0, "3a Were you 55", kAnswer, "YES"},
        {0, "3b Was your spouse", kAnswer, "NO"},
        {0, "   short absences)", kAnswer, "YES"},
        {0, "   lifetime exclusion", kAnswer, "YES"},
        {0, "   [", Text(3), "[ ] you      [ ] your spouse      [X] both of you"},
        {0, "   if you were not married", kAnswer, "None"},
        {0, "6  Amount realized", kMain, "169,200."},
        {0, "8  Gain on sale", kMain, "109,200."},
        {0, "   a separate return)", kMain, "109,200."},
        {0, "12 Adjusted sales price", kMain, "168,000."},
        {0, "16 Adjusted basis", kMain, "150,000."}}},
      // Three persons count as two; line 3a adds the other earned income.
      {13,
       "CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES 1987 * 23",
       {{0, "1  Number of qualifying persons", kCount, "3"},
        {0, "   more than $2,400", kMain, "4,800."},
        {0, "3a Your earned income", kA, "2,000."},
        {0, "4  Smaller of line 2", kMain, "2,000."},
        {0, "   gross income on Form 1040", Col{63, 9}, ".30"},
        {0, "6  Multiply line 4", kMain, "600."},
        {0, "7  1986 expenses", kA, "300."},
        {0, "   times the decimal", Col{51, 5}, ".29"},
        {0, "   times the decimal", kMain, "87."},
        {0, "8  Add lines 6 and 7", kMain, "687."},
        {0, "   Credit: enter here", kMain, "687."}}},
      {14,
       "MOVING EXPENSES 1987 * 62",
       {{0, "1  Miles from your old residence to your new", kCount, "120"},
        {0, "3  Subtract line 2 from line 1", kCount, "105"},
        {0, "4  Transportation and storage", kMain, "2,800."},
        {0, "6  Meals", kA, "300."},
        {0, "8  Enter the smaller of line 6", kMain, "100."},
        {0, "   Multiply line 9 by 80%", kMain, "160."},
        {0, "10 Add lines 5, 8", kMain, "660."},
        {0, "   a [X] selling", Text(0), "   a [X] selling"},
        {0, "   b [ ] if renting, settling", kMain, "3,000."},
        {0, "   a [ ] buying", Text(0), "   a [ ] buying"},
        {0, "   b [X] if renting, getting", kMain, "800."},
        {0, "27 Add lines 23, 24", kA, "3,800."},
        {0, "28 Enter the smaller of line 27", kMain, "3,000."},
        {0, "   line 19.", kMain, "6,460."}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    std::vector<Page> pages = PrintItem(c.item);
    ASSERT_EQ(pages.size(), 1u);
    // The title line: the form name, its title and the year with the
    // attachment sequence number ending in column 72.
    std::string title = pages[0][0];
    std::string words;
    for (size_t k = 10; k < title.size(); ++k)
      if (title[k] != ' ' || (!words.empty() && words.back() != ' ')) words += title[k];
    EXPECT_EQ(words, c.title);
    EXPECT_EQ(title.size(), 73u);
    EXPECT_EQ(Columns(pages[0][2], 0, 23), "JOHN Q AND MARY R SMITH") << pages[0][2];
    ExpectCells(pages, c.cells);
  }
}

TEST_F(Forms2106To4137PageTest, AFormNotOnFilePrintsNothing) {
  // Another person's records are no reason to print anything.
  Keyed("8606AT", {{1, 2000}}, {{0, "T"}});
  for (int item : {10, 11, 13, 14, 15}) {
    SCOPED_TRACE(item);
    EXPECT_TRUE(PrintItem(item).empty());
  }
  // A lettered page asked for an instance that is gone prints nothing.
  FreshRun();
  RunEntry(PrintEntry{kPageF2106P1, 'T'});
  RunEntry(PrintEntry{kPageF4137, 'S'});
  EXPECT_EQ(Printed(), "");
}

// Each template has the lines of the page, section by section, within the
// 74 columns of a page line.
TEST_F(Forms2106To4137PageTest, TemplatesHaveTheLinesOfTheirPages) {
  struct Case {
    const char* name;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"F2106P1", {37}}, {"F2106P2", {47}}, {"F2119", {57}},
      {"F2441", {24}},   {"F3903", {60}},   {"F4137", {54}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PrintTemplate* t = FindTemplate(c.name);
    ASSERT_NE(t, nullptr);
    std::vector<size_t> starts{0};
    for (const uint16_t* s = t->sections; *s; ++s) starts.push_back(*s);
    starts.push_back(t->size - 1);  // the end byte 0x7F
    ASSERT_EQ(starts.size(), c.lines.size() + 1);
    for (size_t k = 0; k < c.lines.size(); ++k) {
      int zeros = 0;
      for (size_t b = starts[k]; b < starts[k + 1]; ++b) zeros += t->bytes[b] == 0;
      EXPECT_EQ(zeros, c.lines[k]) << "section " << k;
    }
    EXPECT_EQ(t->bytes[t->size - 1], 0x7F);
  }
}

}  // namespace

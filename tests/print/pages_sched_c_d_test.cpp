// The Schedule C and Schedule D pages: both pages of each business in
// letter order under its owner's name, the marks and answers of page 1,
// the two-column deductions, the transaction columns of Schedule D and its
// back page, and pages whose records are not on file.
#include <string>
#include <vector>

#include "core/store/taxpayer.h"
#include "print_fixture.h"
#include "printed_pages.h"

namespace {

constexpr int kItemSchC = 4;
constexpr int kItemSchD = 5;

// The text of the line starting with `prefix` in columns [col, col+width).
std::string At(const PageText& page, const std::string& prefix, size_t col, size_t width) {
  std::string line = LineStarting(page, prefix);
  EXPECT_NE(line, "") << prefix;
  return Cols(line, col, width);
}

// A text area with `parts` (position, text) over blanks.
std::string TextOf(size_t size, std::vector<std::pair<size_t, std::string>> parts) {
  std::string text(size, ' ');
  for (auto& [at, s] : parts) text.replace(at, s.size(), s);
  return text;
}

class SchedCPrintTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    NewReturn(1);
    // The taxpayer's and the spouse's own names and numbers.
    RecBuf& tp = TaxpayerRec();
    std::memcpy(tp.text.data() + 201, "987-65-4321", 11);
    std::memcpy(tp.text.data() + 330, "JOHN Q SMITH", 12);
    std::memcpy(tp.text.data() + 370, "MARY SMITH", 10);
    SaveTaxpayer();
  }
  // Business A of the taxpayer: inventory at cost and by a method written
  // out, accrual accounting, the questions answered, a profit.
  void StoreBusinessA() {
    std::string text = TextOf(280, {{0, "AT"},
                                    {2, "Y"},
                                    {5, "Y"},
                                    {6, "NYN YN"},
                                    {20, "RETAIL HARDWARE"},
                                    {70, "5251"},
                                    {74, "SMITH HARDWARE"},
                                    {211, "LIFO"},
                                    {260, "POSTAGE"}});
    Store("C010 A",
          {{1, 12},
           {5, 85000},
           {11, 58800},
           {15, 1200},
           {33, 450},
           {40, 75},
           {45, 200},
           {46, 1000},
           {47, 200},
           {51, 21425},
           {52, 37375},
           {54, 37375},
           {60, 5000},
           {68, 25000}},
          text.c_str());
  }
  // Business B of the spouse: a loss of 5,000 of which 3,000 is not at risk.
  void StoreBusinessB() {
    std::string text = TextOf(30, {{0, "BS"}, {18, "Y"}});
    Store("C010 B", {{5, 4000}, {51, 9000}, {52, -5000}, {53, 3000}, {54, -2000}, {60, 700}},
          text.c_str());
  }
};

TEST_F(SchedCPrintTest, BothPagesOfEachBusinessInLetterOrderUnderItsOwner) {
  StoreBusinessB();
  StoreBusinessA();
  std::vector<PageText> pages = PrintItem(kItemSchC);
  ASSERT_EQ(pages.size(), 4u);
  struct Expected {
    const char* first;      // the start of the title line
    const char* owner;      // the name line
    const char* inventory;  // Part III line 1, on page 2 only
  };
  const Expected expected[] = {
      {"Schedule C           PROFIT OR (LOSS)", "JOHN Q SMITH", nullptr},
      {"Schedule C                 (Continued, Page 2)", "JOHN Q SMITH", "5,000. "},
      {"Schedule C           PROFIT OR (LOSS)", "MARY SMITH", nullptr},
      {"Schedule C                 (Continued, Page 2)", "MARY SMITH", "700. "},
  };
  for (size_t i = 0; i < 4; ++i) {
    const PageText& p = pages[i];
    EXPECT_EQ(p[0].substr(0, std::strlen(expected[i].first)), expected[i].first) << i;
    EXPECT_EQ(Cols(p[2], 0, 14), Cols(expected[i].owner, 0, 14)) << i;
    EXPECT_EQ(Cols(p[2], 60, 11), i < 2 ? "123-45-6789" : "987-65-4321") << i;
    EXPECT_EQ(p.size(), i % 2 ? 15u : 58u) << i;
    if (expected[i].inventory)
      EXPECT_EQ(At(p, "    inventory, attach explanation.)", 61, 12),
                Right(expected[i].inventory, 12));
  }
}

TEST_F(SchedCPrintTest, MarksAnswersAndAmountsOfPageOne) {
  StoreBusinessA();
  std::vector<PageText> pages = PrintItem(kItemSchC);
  ASSERT_EQ(pages.size(), 2u);
  const PageText& p = pages[0];
  EXPECT_EQ(At(p, "   ", 3, 15), "RETAIL HARDWARE");
  EXPECT_EQ(At(p, "C  Business name and address ", 29, 14), "SMITH HARDWARE");
  // Check boxes: E(1) cost, E(3) a method written out, F(2) accrual.
  EXPECT_EQ(LineStarting(p, "E  Method(s)"),
            "E  Method(s) used to value closing inventory: (1) [X] Cost");
  EXPECT_EQ(LineStarting(p, "   (2) [ ] Lower of cost or market   (3) [X] Other LIFO"),
            "   (2) [ ] Lower of cost or market   (3) [X] Other LIFO");
  EXPECT_EQ(LineStarting(p, "F  Accounting"),
            "F  Accounting method: (1) [ ] Cash    (2) [X] Accrual");
  EXPECT_EQ(LineStarting(p, "   (3) [ ] Other (specify)"), "   (3) [ ] Other (specify)");
  // Answers G to M at column 70 (K is blank), the months of line L.
  struct Answer {
    const char* prefix;
    const char* answer;
  };
  for (const Answer& a :
       {Answer{"   between opening and closing inventory?", "NO "},
        Answer{"H  Are you deducting", "YES"}, Answer{"I  Did you file Form 941", "NO "},
        Answer{"   during 1987? (If \"No,\"", "   "},
        Answer{"K  Was this business in operation", "YES"},
        Answer{"   required to be registered?", "NO "},
        Answer{"    are not at risk in this business?", "   "}})
    EXPECT_EQ(At(p, a.prefix, 70, 3), a.answer) << a.prefix;
  EXPECT_EQ(At(p, "L  How many months", 71, 2), "12");
  // Part I in the inner and main columns, Part II in two columns of ten.
  EXPECT_EQ(At(p, " 1a Gross receipts or sales", 46, 11), Right("85,000. ", 11));
  EXPECT_EQ(At(p, " 5  Add lines 3 and 4", 61, 12), Right("58,800. ", 12));
  EXPECT_EQ(At(p, " 6 Advertising", 29, 10), Right("1,200. ", 10));
  EXPECT_EQ(At(p, " 6 Advertising", 39, 10), "23 Repairs");
  EXPECT_EQ(At(p, " 6 Advertising", 63, 10), Right("450. ", 10));
  EXPECT_EQ(At(p, "11 Depletion", 29, 10), Right("", 10));  // zero: blank
  // 26b is all meals and entertainment; 26c the 20% of those limited.
  EXPECT_EQ(At(p, "11 Depletion", 63, 10), Right("1,200. ", 10));
  EXPECT_EQ(At(p, "12 Depreciation", 63, 10), Right("200. ", 10));
  EXPECT_EQ(At(p, "18 Laundry and cleaning", 42, 7), "POSTAGE");
  EXPECT_EQ(At(p, "18 Laundry and cleaning", 63, 10), Right("75. ", 10));
  EXPECT_EQ(At(p, "30  Add lines 6 through 29", 61, 12), Right("21,425. ", 12));
  EXPECT_EQ(At(p, "    on Form 1040, line 13, and on Schedule SE", 61, 12), Right("37,375. ", 12));
}

TEST_F(SchedCPrintTest, ALossWithItsDisallowedPart) {
  StoreBusinessB();
  std::vector<PageText> pages = PrintItem(kItemSchC);
  ASSERT_EQ(pages.size(), 2u);
  const PageText& p = pages[0];
  EXPECT_EQ(At(p, "    on Form 1040, line 13, and on Schedule SE", 61, 12), Right("<5,000.>", 12));
  EXPECT_EQ(At(p, "    are not at risk in this business?", 70, 3), "YES");
  EXPECT_EQ(At(p, "    Disallowed loss", 20, 11), Right("3,000. ", 11));
  EXPECT_EQ(At(p, "    Disallowed loss", 61, 12), Right("<2,000.>", 12));
}

TEST_F(SchedCPrintTest, AnInstanceNotOnFilePrintsNothing) {
  StoreBusinessA();
  EXPECT_TRUE(PrintEntries({{kPageSchC1, 'C'}, {kPageSchC2, 'C'}}).empty());
  EXPECT_EQ(PrintEntries({{kPageSchC2, 'A'}}).size(), 1u);
}

TEST(SchedCDTemplateTest, SectionsHaveTheirLineCounts) {
  EXPECT_EQ(SectionLines("SCHC1"), (std::vector<int>{58}));
  EXPECT_EQ(SectionLines("SCHC2"), (std::vector<int>{15}));
  EXPECT_EQ(SectionLines("SCHD1"), (std::vector<int>{31, 29}));
  EXPECT_EQ(SectionLines("SCHD2"), (std::vector<int>{56}));
}

class SchedDPrintTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    NewReturn(1);
  }
  // The short-term page: a gain and a loss on Forms 1099-B, one other
  // transaction, a partnership loss and a carryover.
  void StoreShortTerm() {
    std::string text = TextOf(300, {{10, "100 SH ACME"},
                                    {22, "02/01/87"},
                                    {30, "06/15/87"},
                                    {38, "50 SH XYZ"},
                                    {262, "COIN SET"}});
    Store("D010",
          {{0, 6000},
           {1, 5000},
           {11, 3000},
           {31, 2000},
           {2, 1000},
           {12, 2500},
           {22, -1500},
           {68, 6000},
           {40, 700},
           {45, 500},
           {70, 200},
           {65, -300},
           {60, -400},
           {62, -2200},
           {63, 2200},
           {64, 0}},
          text.c_str());
  }
};

TEST_F(SchedDPrintTest, TransactionsStandInTheirColumns) {
  StoreShortTerm();
  Store("D020", {{1, 20000}, {11, 9000}, {31, 11000}, {57, 700}, {65, -250}, {64, 11450}},
        TextOf(40, {{10, "200 SH BIGCO"}}).c_str());
  std::vector<PageText> pages = PrintItem(kItemSchD);
  ASSERT_EQ(pages.size(), 2u);
  const PageText& p = pages[0];
  EXPECT_EQ(p.size(), 60u);
  const std::string gain = LineStarting(p, "100 SH ACME");
  EXPECT_EQ(Cols(gain, 13, 17), "02/01/87 06/15/87");
  EXPECT_EQ(Cols(gain, 31, 10), Right("5,000. ", 10));  // (d)
  EXPECT_EQ(Cols(gain, 41, 10), Right("3,000. ", 10));  // (e)
  EXPECT_EQ(Cols(gain, 51, 10), Right("", 10));         // (f)
  EXPECT_EQ(Cols(gain, 61, 12), Right("2,000. ", 12));  // (g)
  EXPECT_EQ(At(p, "50 SH XYZ", 51, 10), Right("<1,500.>", 10));
  EXPECT_EQ(At(p, "2b Total", 31, 10), Right("6,000. ", 10));
  EXPECT_EQ(At(p, "COIN SET", 61, 12), Right("200. ", 12));
  EXPECT_EQ(At(p, "    S corporations, and fiduciaries", 51, 10), Right("<300.>", 10));
  EXPECT_EQ(At(p, " 6  Short-term capital loss carryover", 51, 10), Right("<400.>", 10));
  EXPECT_EQ(At(p, "    in columns (f) and (g)", 51, 22),
            Right("<2,200.>", 10) + Right("2,200. ", 12));
  // A zero net gain prints nothing.
  EXPECT_EQ(LineStarting(p, " 8  Net short-term gain").size(), 61u);
  // Part II from the long-term record, after its heading.
  size_t part2 = 0;
  while (part2 < p.size() && p[part2].compare(0, 7, "PART II") != 0) ++part2;
  ASSERT_EQ(part2, 32u);
  const PageText longTerm(p.begin() + static_cast<long>(part2), p.end());
  EXPECT_EQ(At(longTerm, "200 SH BIGCO", 61, 12), Right("11,000. ", 12));
  EXPECT_EQ(At(longTerm, "    S corporations, and fiduciaries", 51, 22),
            Right("<250.>", 10) + Right("700. ", 12));
  EXPECT_EQ(At(longTerm, "17  Net long-term gain", 61, 12), Right("11,450. ", 12));
  EXPECT_EQ(LineStarting(longTerm, "100 SH ACME"), "");
}

TEST_F(SchedDPrintTest, BackPageLines) {
  // The alternative tax of a single return with taxable income 40,000 and a
  // long-term gain of 10,000, an election out of the installment method.
  Store("D030",
        {{1, 10000},
         {10, 40000},
         {11, 10000},
         {12, 30000},
         {13, 16800},
         {14, 30000},
         {15, 10000},
         {16, 6496},
         {17, 2800},
         {18, 9296},
         {31, 12000},
         {32, 8550},
         {45, 90},
         {46, 90}},
        TextOf(40, {{0, "Y"}, {20, "BARTER CLUB"}}).c_str());
  std::vector<PageText> pages = PrintItem(kItemSchD);
  ASSERT_EQ(pages.size(), 2u);
  const PageText& p = pages[1];
  EXPECT_EQ(p.size(), 56u);
  struct Line {
    const char* prefix;
    const char* amount;
  };
  for (const Line& l :
       {Line{"    17 and 18 are gains, see Part IV", "10,000. "},
        Line{"20  Enter the amount from Form 1040, line 36", "40,000. "},
        Line{"22  Subtract line 21 from line 20", "30,000. "},
        Line{"    d) $23,000 if head of household", "16,800. "},
        Line{"26  Tax on line 24", "6,496. "},
        Line{"27  Multiply the amount on line 25 by 28%", "2,800. "},
        Line{"    the box for Schedule D", "9,296. "},
        Line{"40  Face amount of the note", "12,000. "},
        Line{"    (if not taxable, indicate reason)", "90. "}, Line{"48  Total", "90. "}})
    EXPECT_EQ(At(p, l.prefix, 61, 12), Right(l.amount, 12)) << l.prefix;
  EXPECT_EQ(At(p, "41  Percentage of valuation", 62, 9), "    85.50");
  std::string box = LineStarting(p, "    obligation at less than full face value");
  EXPECT_EQ(box.substr(box.size() - 3), "[X]");
  EXPECT_EQ(At(p, "47  Other (identify) ", 21, 11), "BARTER CLUB");
}

TEST_F(SchedDPrintTest, BothPagesPrintWhenAnyRecordIsOnFile) {
  struct Case {
    const char* record;  // "" for none
    size_t pages;
  };
  int ref = 2;
  for (const Case& c : {Case{"D010", 2}, Case{"D020", 2}, Case{"D030", 2}, Case{"", 0}}) {
    NewReturn(ref++);
    if (*c.record) Store(c.record, {{1, 5}});
    std::vector<PageText> pages = PrintItem(kItemSchD);
    EXPECT_EQ(pages.size(), c.pages) << c.record;
    if (pages.size() == 2) {
      EXPECT_EQ(pages[0].size(), 60u) << c.record;
      EXPECT_EQ(pages[1].size(), 56u) << c.record;
    }
  }
}

}  // namespace

// The Schedule A and Schedule B pages: amounts at their columns on the
// right caption lines, the conditional sections, the marks and answers,
// pages whose records are not on file, and the encoding of the Schedule A
// amount line.
#include <string>
#include <vector>

#include "core/calc/calc_pass.h"
#include "print_fixture.h"
#include "printed_pages.h"

namespace {

constexpr int kItemSchA = 2;
constexpr int kItemSchB = 3;

// An amount line: the line starting with `prefix` holds `amount` in the
// `width` columns from `col` (the sign position included).
struct AmountAt {
  const char* prefix;
  size_t col, width;
  const char* amount;
};

void ExpectAmounts(const PageText& page, const std::vector<AmountAt>& cases) {
  for (const AmountAt& c : cases) {
    std::string line = LineStarting(page, c.prefix);
    ASSERT_NE(line, "") << c.prefix;
    EXPECT_EQ(Cols(line, c.col, c.width), Right(c.amount, c.width)) << line;
  }
}

class SchedAPrintTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    NewReturn(1);
  }
  // A calculated Schedule A: medical 4,715 less 3,562, taxes, interest
  // with personal interest 101 (65% is 66), gifts, line 25 and the total.
  void StoreScheduleA(int32_t handicapped) {
    std::string text(266, ' ');
    text[0] = 'Y';
    text.replace(10, 10, "EYEGLASSES");
    text.replace(230, 15, "GAMBLING LOSSES");
    Store("A010",
          {{1, 4200},
           {2, 310},
           {3, 125},
           {5, 4635},
           {6, 3562},
           {7, 1073},
           {8, 1850},
           {11, 1850},
           {18, 101},
           {19, 66},
           {20, 66},
           {36, -250},
           {42, handicapped},
           {43, 120},
           {50, 21409}},
          text.c_str());
  }
};

TEST_F(SchedAPrintTest, AmountsStandInTheirColumnsOnTheirLines) {
  StoreScheduleA(0);
  std::vector<PageText> pages = PrintItem(kItemSchA);
  ASSERT_EQ(pages.size(), 1u);
  const PageText& p = pages[0];
  EXPECT_EQ(p[0], "Schedule A                 ITEMIZED DEDUCTIONS                  1987 * 07");
  EXPECT_EQ(Cols(p[2], 0, 12), "JOHN Q SMITH");
  EXPECT_EQ(Cols(p[2], 55, 16), " SSN 123-45-6789");
  ExpectAmounts(p, {
                       {"    dentists, medical insurance, etc....", 61, 12, "4,200. "},
                       {"  b Transportation and lodging", 61, 12, "310. "},
                       {"    EYEGLASSES          ", 61, 12, "125. "},
                       {"    Total medical and dental", 61, 12, "1,073. "},
                       {"12a Personal interest you paid", 46, 11, "101. "},
                       {"  b Multiply the amount on line 12a by 65%", 61, 12, "66. "},
                       {"19  Moving expenses", 61, 12, "<250.>"},
                       {"    GAMBLING LOSSES     ", 61, 12, "120. "},
                       {"    total here and on Form 1040, line 33a", 61, 12, "21,409. "},
                   });
  // A zero amount leaves its column blank.
  EXPECT_EQ(LineStarting(p, "24  Subtract line 23 from line 22").size(), 61u);
  // The Form 8598 box from text 0.
  std::string box = LineStarting(p, "    If your mortgage interest is limited");
  EXPECT_EQ(box.substr(box.size() - 3), "[X]");
}

TEST_F(SchedAPrintTest, HandicappedExpensesLinePrintsOnlyWhenThereAreAny) {
  struct Case {
    int32_t handicapped;
    size_t lines;
  };
  for (const Case& c : {Case{0, 59}, Case{830, 60}}) {
    StoreScheduleA(c.handicapped);
    std::vector<PageText> pages = PrintItem(kItemSchA);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].size(), c.lines) << c.handicapped;
    std::string line = LineStarting(pages[0], "    Handicapped employee business expenses");
    EXPECT_EQ(line.empty(), c.handicapped == 0);
    if (!line.empty()) EXPECT_EQ(Cols(line, 61, 12), Right("830. ", 12));
    // Section 2 follows at once with the other line 25 deductions.
    EXPECT_EQ(LineStarting(pages[0], "    GAMBLING LOSSES").substr(57, 4), "(25)");
  }
}

TEST_F(SchedAPrintTest, NothingPrintsWithoutTheRecord) {
  Store("B030", {}, "Y");
  EXPECT_TRUE(PrintItem(kItemSchA).empty());
}

TEST_F(SchedAPrintTest, ThePassFillsTheLinesThePagePrints) {
  NewReturn(1, true);
  Store("A010", {{1, 700}, {18, 101}, {24, 40}});
  CalcPass(0);
  std::vector<PageText> pages = PrintItem(kItemSchA);
  ASSERT_EQ(pages.size(), 1u);
  // No income: the 7.5% floor is 0, personal interest 101 counts 66.
  ExpectAmounts(pages[0], {
                              {"    Total medical and dental", 61, 12, "700. "},
                              {"  b Multiply the amount on line 12a by 65%", 61, 12, "66. "},
                              {"    total here and on Form 1040, line 33a", 61, 12, "806. "},
                          });
}

// The amount line of line 1a, byte by byte: its caption and leader fill
// columns 0 to 60 and the main-column amount follows.
TEST(SchedATemplateTest, TheLine1aAmountLineIsEncodedAsDocumented) {
  const PrintTemplate* t = FindTemplate("SCHA");
  ASSERT_NE(t, nullptr);
  std::string bytes(reinterpret_cast<const char*>(t->bytes), t->size);
  std::string line = std::string("$") + char(32 + 36) + "    dentists, medical insurance, etc" +
                     "." + char(32 + 21) + "$" + char(32 + 4) + "(1a)" + "#" + char(32 + 12) +
                     "##,###,##0.-" + "F" + char(32 + 1) + '\0';
  size_t at = bytes.find(line);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(bytes[at - 1], '\0');  // the line starts there
}

TEST(SchedABTemplateTest, SectionsHaveTheirLineCounts) {
  EXPECT_EQ(SectionLines("SCHA"), (std::vector<int>{54, 1, 5}));
  EXPECT_EQ(SectionLines("SCHB"), (std::vector<int>{22, 3, 2, 21, 12}));
}

class SchedBPrintTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    NewReturn(1);
  }
  // Part I as the interest screen leaves it: a seller-financed mortgage and
  // two banks, 40 of the second bank's interest tax-exempt.
  void StoreInterest(int32_t exempt) {
    std::string text(105, ' ');
    text.replace(0, 15, "SELLER MORTGAGE");
    text.replace(35, 10, "FIRST BANK");
    text.replace(70, 11, "SECOND BANK");
    Store(
        "B010",
        {{1, 560}, {2, 1234}, {3, 88}, {23, exempt}, {19, 1882}, {39, exempt}, {20, 1882 - exempt}},
        text.c_str());
  }
};

TEST_F(SchedBPrintTest, AllThreePartsOnOnePage) {
  StoreInterest(40);
  Store("B020", {{1, 800}, {20, 800}, {22, 50}, {23, 50}, {24, 750}}, "ACME CORP");
  std::string part3(46, ' ');
  part3.replace(0, 2, "NY");
  part3.replace(20, 6, "CANADA");
  Store("B030", {}, part3.c_str());
  std::vector<PageText> pages = PrintItem(kItemSchB);
  ASSERT_EQ(pages.size(), 1u);
  const PageText& p = pages[0];
  EXPECT_EQ(p.size(), 60u);
  ExpectAmounts(p, {
                       {"    SELLER MORTGAGE ", 61, 12, "560. "},
                       {"    FIRST BANK ", 61, 12, "1,234. "},
                       {"    SECOND BANK ", 46, 11, "40. "},
                       {"    SECOND BANK ", 61, 12, "88. "},
                       {"    Total interest received", 61, 12, "1,882. "},
                       {"    line 9)", 61, 12, "40. "},
                       {"    the total here and on Form 1040, line 8", 61, 12, "1,842. "},
                       {"    ACME CORP ", 61, 12, "800. "},
                       {" 7  Nontaxable distributions", 46, 11, "50. "},
                       {" 9  Subtract line 8 from line 5", 61, 12, "750. "},
                   });
  // Part III: the answers and the country.
  EXPECT_EQ(Cols(LineStarting(p, "    account, securities account"), 70, 3), "NO ");
  EXPECT_EQ(Cols(LineStarting(p, "    If \"Yes,\" you may have to file Form 3520"), 70, 3), "YES");
  EXPECT_EQ(LineStarting(p, "    If \"Yes,\" name the foreign country: CANADA").empty(), false);
}

TEST_F(SchedBPrintTest, PrintsWhenAnyOfItsRecordsIsOnFile) {
  struct Case {
    const char* what;
    int32_t exempt;          // with a Part I record
    const char* onlyRecord;  // or only this record
    size_t pages, lines;
  };
  const Case cases[] = {
      {"Part I with tax-exempt interest", 40, nullptr, 1, 60},
      {"Part I without", 0, nullptr, 1, 57},
      {"Part II only", 0, "B020", 1, 57},
      {"Part III only", 0, "B030", 1, 57},
      {"none", 0, "", 0, 0},
  };
  for (const Case& c : cases) {
    NewReturn(2 + static_cast<int>(&c - cases));
    if (!c.onlyRecord) {
      StoreInterest(c.exempt);
    } else if (*c.onlyRecord) {
      Store(c.onlyRecord, {{1, 5}}, "Y");
    }
    std::vector<PageText> pages = PrintItem(kItemSchB);
    ASSERT_EQ(pages.size(), c.pages) << c.what;
    if (c.pages) EXPECT_EQ(pages[0].size(), c.lines) << c.what;
  }
}

}  // namespace

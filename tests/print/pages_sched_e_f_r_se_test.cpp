// The print pages of Schedules E, F, R and SE: amounts at their columns on
// the caption lines, the marks and answers, the instance pages in order
// (Schedule E groups of three properties with the totals on the last, farms
// in letter order, taxpayer before spouse) and nothing for a form that is
// not on file.
#include <string>
#include <vector>

#include "core/calc/sched_e_f_r_se.h"
#include "core/calc/summary.h"
#include "core/store/options.h"
#include "print/module_call.h"
#include "print/page_table.h"
#include "print_fixture.h"
#include "printed_pages.h"

namespace {

using Page = std::vector<std::string>;

class SchedPagesTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    NewReturn(1);
    // A joint return with both spouses' own names and numbers.
    RecBuf& tp = TaxpayerRec();
    Summary(kSumFilingStatus) = 2;
    std::memcpy(tp.text.data() + 201, "987-65-4321", 11);
    std::memcpy(tp.text.data() + 330, "JOHN Q SMITH", 12);
    std::memcpy(tp.text.data() + 370, "MARY R SMITH", 12);
    SaveTaxpayer();
    ASSERT_EQ(LoadTaxpayer(), 1);
    // Plain lines: no bold sequence or overstrike, no underline.
    OptionsBlock()[kOptBold] = 0;
    OptionsBlock()[kOptUnderline] = 0;
  }

  // Record `id` as keyed on its screens: the values and text typed, then
  // the form module's calculation, then saved.
  void Key(const char* id, uint16_t (*module)(uint16_t),
           std::vector<std::pair<int, int32_t>> values, const std::string& text = "") {
    RecBuf rb;
    GetRec(rb, id, 0);
    for (auto [k, v] : values) rb.num[k] = v;
    std::memcpy(rb.text.data(), text.data(), text.size());
    rb.changed = 1;  // typed on the screen
    MakeCurrentRecord(rb);
    module(3);
    PutRec(rb, 1);
    MakeCurrentRecord(Areas().form);
  }
};

// The line after the first one that starts with `caption`, or "".
std::string After(const Page& page, const std::string& caption) {
  for (size_t i = 0; i + 1 < page.size(); ++i)
    if (page[i].compare(0, caption.size(), caption) == 0) return page[i + 1];
  return "";
}

bool Has(const Page& page, const std::string& text) {
  for (const std::string& line : page)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// Columns [col, col + width) of `line`, blanks trimmed at both ends.
std::string Col(const std::string& line, size_t col, size_t width) {
  std::string s = col < line.size() ? line.substr(col, width) : "";
  s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Schedule E page 1 columns: properties at 26, 37 and 48, totals at 61.
constexpr size_t kColA = 26, kColB = 37, kColC = 48, kPropWidth = 10, kMain = 61, kMainWidth = 12;

TEST_F(SchedPagesTest, ScheduleEFourPropertiesTwoGroupPagesThenPartII) {
  // Property B carries the line 19 descriptions of the group A-C.
  std::string b(140, ' ');
  b.replace(10, 12, "DUPLEX, AMES");
  b.replace(1, 2, "NY");
  b.replace(66, 13, "PEST CONTROL ");
  Key("E010 A", SchedERental, {{1, 6000}, {9, 1200}, {22, 1800}}, "A  ");
  Key("E010 B", SchedERental, {{1, 2000}, {17, 300}, {22, 2700}}, "B" + b.substr(1));
  Key("E010 C", SchedERental, {{2, 500}}, "CYY");
  Key("E010 D", SchedERental, {{1, 4000}, {9, 400}}, "D");
  Key("E020", SchedETotals, {{4, 250}});
  Key("E030", SchedEPartII, {{7, 900}, {1, 100}}, "PNN");
  const std::vector<Page> pages = PrintItem(6);
  ASSERT_EQ(pages.size(), 3u);

  // Group A: the first page, its title and notice, no totals, page 2 next.
  const Page& p1 = pages[0];
  EXPECT_NE(p1[0].find("SUPPLEMENTAL INCOME SCHEDULE"), std::string::npos);
  EXPECT_EQ(p1[0].find("Continued"), std::string::npos);
  EXPECT_EQ(Col(p1[0], 64, 9), "1987 * 13");
  EXPECT_EQ(Col(LineStarting(p1, "JOHN Q SMITH"), 56, 15), "SSN 123-45-6789");
  const std::string rents = LineStarting(p1, " 4 Rents received");
  EXPECT_EQ(Col(rents, kColA, kPropWidth), "6,000.");
  EXPECT_EQ(Col(rents, kColB, kPropWidth), "2,000.");
  EXPECT_EQ(Col(rents, kColC, kPropWidth), "");
  EXPECT_EQ(Col(rents, kMain, kMainWidth), "");  // totals only on the last group page
  EXPECT_EQ(Col(LineStarting(p1, " 5 Royalties"), kColC, kPropWidth), "500.");
  EXPECT_EQ(Col(LineStarting(p1, "12 Mortgage"), kColA, kPropWidth), "1,200.");
  // Line 23: A 6,000 - 3,000; B 2,000 - 3,000 is a rental loss.
  const std::string line23 = LineStarting(p1, "23 Income or (loss)");
  EXPECT_EQ(Col(line23, kColA, kPropWidth), "3,000.");
  EXPECT_EQ(Col(line23, kColB, kPropWidth), "<1,000.>");
  EXPECT_EQ(Col(LineStarting(p1, "24 Deductible"), kColB, kPropWidth), "<1,000.>");
  // B's description shows once, on the group's line 19, beside B's amount.
  const std::string other = LineStarting(p1, "   PEST CONTROL");
  EXPECT_EQ(Col(other, kColB, kPropWidth), "300.");
  EXPECT_EQ(LineStarting(p1, "   Property B DUPLEX, AMES"), "   Property B DUPLEX, AMES");
  // Column letters and the answers of line 2 (B: NO) and line 3 (C: YES).
  EXPECT_EQ(Col(LineStarting(p1, "Income  "), 26, 30), "A          B          C");
  EXPECT_EQ(Col(After(p1, "   than the greater"), kColB, 5), "B NO");
  EXPECT_EQ(Col(After(p1, " 3 Did you"), kColB, 5), "B YES");
  EXPECT_EQ(Col(After(p1, " 3 Did you"), kColC, 5), "C YES");
  EXPECT_FALSE(Has(p1, "25 Profits"));
  EXPECT_EQ(LineStarting(p1, "Schedule E continued"), "Schedule E continued on Page  2");
  EXPECT_TRUE(Has(p1, "Paperwork Reduction Act Notice"));

  // Group D: the continuation page with the totals column and lines 25-29.
  const Page& p2 = pages[1];
  EXPECT_NE(p2[0].find("(Continued, Page  2)"), std::string::npos);
  const std::string rents2 = LineStarting(p2, " 4 Rents received");
  EXPECT_EQ(Col(rents2, kColA, kPropWidth), "4,000.");
  EXPECT_EQ(Col(rents2, kMain, kMainWidth), "12,000.");
  EXPECT_EQ(Col(LineStarting(p2, " 5 Royalties"), kMain, kMainWidth), "500.");
  EXPECT_EQ(Col(LineStarting(p2, "12 Mortgage"), kMain, kMainWidth), "1,600.");
  EXPECT_EQ(Col(LineStarting(p2, "20 Total expenses"), kMain, kMainWidth), "1,900.");
  EXPECT_EQ(Col(LineStarting(p2, "21 Depreciation"), kMain, kMainWidth), "4,500.");
  // Column D's letters; E and F are not on file.
  EXPECT_EQ(Col(LineStarting(p2, "Income  "), 26, 30), "D          E          F");
  struct Total {
    const char* caption;
    const char* amount;
  };
  // Profits A 3,000 + C 500 + D 3,600; loss B; farm rental 250.
  const Total totals[] = {{"25 Profits", "7,100."},
                          {"   line 24, and enter", "<1,000.>"},
                          {"27 Combine", "6,100."},
                          {"28 Net farm rental", "250."},
                          {"29 Total rental", "6,350."}};
  for (const Total& t : totals)
    EXPECT_EQ(Col(LineStarting(p2, t.caption), kMain, kMainWidth), t.amount) << t.caption;
  EXPECT_EQ(LineStarting(p2, "Schedule E continued"), "Schedule E continued on Page  3");
  EXPECT_FALSE(Has(p2, "Paperwork Reduction Act Notice"));

  // Page 2 of the form follows as the third page.
  const Page& p3 = pages[2];
  EXPECT_NE(p3[0].find("(Continued, Page  3)"), std::string::npos);
  const std::string rowA = LineStarting(p3, "A   ");
  EXPECT_EQ(Col(rowA, 37, 1), "P");
  EXPECT_EQ(Col(rowA, 44, 3), "NO");
  EXPECT_EQ(Col(LineStarting(p3, "31 Add amounts"), kMain, kMainWidth), "900.");
  EXPECT_EQ(Col(LineStarting(p3, "32 Add amounts"), kMain, kMainWidth), "<100.>");
  EXPECT_EQ(Col(LineStarting(p3, "   Enter total here"), kMain, kMainWidth), "7,150.");
  EXPECT_FALSE(Has(p3, "Paperwork Reduction Act Notice"));
}

TEST_F(SchedPagesTest, ScheduleELastGroupHasTwoColumns) {
  // Group Y holds Y and Z only: its third column has no letter.
  Key("E010 Z", SchedERental, {{1, 700}}, "Z");
  const std::vector<Page> pages = PrintItem(6);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(Col(LineStarting(pages[0], "Income  "), 26, 30), "Y          Z");
  EXPECT_EQ(LineStarting(pages[0], "   Property Y"), "   Property Y");
  EXPECT_FALSE(Has(pages[0], "Property  "));
  const std::string rents = LineStarting(pages[0], " 4 Rents received");
  EXPECT_EQ(Col(rents, kColB, kPropWidth), "700.");
  EXPECT_EQ(Col(rents, kMain, kMainWidth), "700.");
  EXPECT_EQ(Col(LineStarting(pages[0], "29 Total rental"), kMain, kMainWidth), "700.");
  EXPECT_FALSE(Has(pages[0], "continued on Page"));
}

TEST_F(SchedPagesTest, ScheduleEFarmRentalAloneGivesPageOneThenPageTwo) {
  // No property, but the Form 4835 farm rental of line 28 and Part II.
  Key("E020", SchedETotals, {{4, 250}});
  Key("E030", SchedEPartII, {{7, 900}}, "S");
  const std::vector<Page> pages = PrintItem(6);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0][0].find("Continued"), std::string::npos);
  EXPECT_EQ(Col(LineStarting(pages[0], "28 Net farm rental"), kMain, kMainWidth), "250.");
  EXPECT_EQ(Col(LineStarting(pages[0], "25 Profits"), kMain, kMainWidth), "0.");
  EXPECT_EQ(LineStarting(pages[0], "Schedule E continued"), "Schedule E continued on Page  2");
  EXPECT_NE(pages[1][0].find("(Continued, Page  2)"), std::string::npos);
  EXPECT_EQ(Col(LineStarting(pages[1], "   Enter total here"), kMain, kMainWidth), "1,150.");
}

TEST_F(SchedPagesTest, ScheduleEPartIIAloneIsTheFirstPage) {
  Key("E040", SchedEPartIII, {{7, 800}});
  const std::vector<Page> pages = PrintItem(6);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0][0].find("Continued"), std::string::npos);
  EXPECT_EQ(Col(LineStarting(pages[0], "35 Add amounts"), kMain, kMainWidth), "800.");
  EXPECT_EQ(Col(LineStarting(pages[0], "   Enter total here"), kMain, kMainWidth), "800.");
  EXPECT_TRUE(Has(pages[0], "Paperwork Reduction Act Notice"));
}

TEST_F(SchedPagesTest, ScheduleFPerFarmPageTwoOnlyForAccrual) {
  // Farm A of the taxpayer, cash method; farm B of the spouse, accrual.
  std::string a(60, ' ');
  a.replace(0, 7, "ATYNYNY");
  a.replace(20, 10, "OAK ACRES ");
  Key("F010 A", SchedF, {{13, 5000}, {14, 3000}, {2, 9000}, {26, 2500}}, a);
  Key("F010 B", SchedF, {{61, 20000}, {75, 4000}, {76, 1000}, {78, 3000}, {30, 700}}, "BSNY");
  const std::vector<Page> pages = PrintItem(7);
  ASSERT_EQ(pages.size(), 3u);

  const Page& a1 = pages[0];
  EXPECT_EQ(Col(LineStarting(a1, "JOHN Q SMITH"), 56, 15), "SSN 123-45-6789");
  EXPECT_EQ(Col(LineStarting(a1, "Name of farm"), 14, 45), "OAK ACRES");
  EXPECT_NE(LineStarting(a1, "C Accounting method:  (1) [X] Cash   (2) [ ] Accrual"), "");
  EXPECT_EQ(Col(LineStarting(a1, "E Did you"), 66, 3), "YES");
  EXPECT_EQ(Col(LineStarting(a1, "F Do you"), 66, 3), "NO");
  EXPECT_EQ(Col(LineStarting(a1, " 1 Sales"), 46, 11), "5,000.");
  EXPECT_EQ(Col(LineStarting(a1, " 3 Subtract"), kMain, kMainWidth), "2,000.");
  EXPECT_EQ(Col(LineStarting(a1, "   11. (Accrual"), kMain, kMainWidth), "11,000.");
  EXPECT_EQ(Col(LineStarting(a1, "18 Feed"), 24, 11), "2,500.");
  EXPECT_EQ(Col(LineStarting(a1, "   you must go on"), kMain, kMainWidth), "8,500.");
  EXPECT_FALSE(Has(a1, "Accrual method: line 12 above"));
  EXPECT_TRUE(Has(a1, "Paperwork Reduction Act Notice"));

  // Farm B: the spouse's page 1 with the accrual note, then its page 2.
  const Page& b1 = pages[1];
  EXPECT_EQ(Col(LineStarting(b1, "MARY R SMITH"), 56, 15), "SSN 987-65-4321");
  EXPECT_NE(LineStarting(b1, "C Accounting method:  (1) [ ] Cash   (2) [X] Accrual"), "");
  EXPECT_TRUE(Has(b1, "Accrual method: line 12 above is line 52"));
  // Gross income 20,000 - (4,000 + 1,000 - 3,000); insurance 700.
  EXPECT_EQ(Col(LineStarting(b1, "   11. (Accrual"), kMain, kMainWidth), "18,000.");
  EXPECT_EQ(Col(LineStarting(b1, "   you must go on"), kMain, kMainWidth), "17,300.");
  const Page& b2 = pages[2];
  EXPECT_NE(b2[0].find("(Continued, Page 2)"), std::string::npos);
  EXPECT_EQ(Col(LineStarting(b2, "MARY R SMITH"), 56, 15), "SSN 987-65-4321");
  EXPECT_EQ(Col(LineStarting(b2, "49 Add lines 47"), 46, 11), "5,000.");
  EXPECT_EQ(Col(LineStarting(b2, "51 Cost"), kMain, kMainWidth), "2,000.");
  EXPECT_EQ(Col(LineStarting(b2, "52 Gross income"), kMain, kMainWidth), "18,000.");
}

TEST_F(SchedPagesTest, ScheduleRBoxSixWithDisabilityIncome) {
  std::string r(90, ' ');
  r[0] = 'Y';
  r.replace(10, 12, "MARY R SMITH");
  r.replace(70, 8, "06/30/85");
  Key("R010", SchedR, {{1, 6}, {21, 2000}, {22, 1000}}, r);
  const std::vector<Page> pages = PrintItem(8);
  ASSERT_EQ(pages.size(), 2u);
  const Page& p1 = pages[0];
  EXPECT_NE(LineStarting(p1, "                 6 [X] One spouse was 65 or over"), "");
  EXPECT_NE(LineStarting(p1, "Single*          1 [ ]"), "");
  EXPECT_NE(LineStarting(p1, "      in any substantial").find("[X]"), std::string::npos);
  EXPECT_EQ(Col(LineStarting(p1, "I certify that"), 15, 55), "MARY R SMITH");
  EXPECT_EQ(Col(LineStarting(p1, "Date retired"), 50, 20), "06/30/85");
  EXPECT_EQ(Col(LineStarting(p1, "  ever improve."), 29, 44), std::string(44, '_'));

  const Page& p2 = pages[1];
  struct Line {
    const char* caption;
    size_t col, width;
    const char* amount;
  };
  const Line lines[] = {
      {"10 $5,000", kMain, kMainWidth, "7,500."},
      {"11 Taxable disability", 46, 11, "2,000."},
      {"   your spouse's", 46, 11, "1,000."},
      {"   box 6: add $5,000", 46, 11, "5,000."},
      {"   box 6: add $5,000", kMain, kMainWidth, "8,000."},
      {"12 Line 10", kMain, kMainWidth, "7,500."},
  };
  for (const Line& l : lines)
    EXPECT_EQ(Col(LineStarting(p2, l.caption), l.col, l.width), l.amount) << l.caption;
}

// Page 2 carries the worksheet for the further credit limit only when the
// return files a business schedule (Schedule C here): then its lines W1 to
// W6 stand in the main column.
TEST_F(SchedPagesTest, ScheduleRWorksheetOnlyWhenABusinessScheduleIsFiled) {
  Summary(kSumTotalIncome) = 45000;
  Summary(kSumLine39) = 900;
  Summary(kSumChildCareCredit) = 100;
  Summary(kSum6251Line15) = 300;
  for (bool business : {false, true}) {
    Summary(kSumSchedCProfit) = business ? 6000 : 0;
    Key("R010", SchedR, {{1, 6}});
    const std::vector<Page> pages = PrintItem(8);
    ASSERT_EQ(pages.size(), 2u) << business;
    const Page& p2 = pages[1];
    EXPECT_EQ(Has(p2, "Worksheet for the further credit limit"), business) << business;
    EXPECT_EQ(Col(LineStarting(p2, "21 Multiply line 19"), kMain, kMainWidth), "750.");
    EXPECT_EQ(Col(LineStarting(p2, "   Credit after the limit"), kMain, kMainWidth),
              business ? "500." : "750.");
    if (!business) continue;
    EXPECT_EQ(Col(LineStarting(p2, "   Do you file Schedule C"), kMain, 3), "YES");
    const std::pair<const char*, const char*> lines[] = {
        {"   widow(er); $20,000", "40,000."}, {"  c Add lines W2a and W2b", "45,000."},
        {"W3 Form 1040 line 39", "800."},     {"W4 Form 6251, line 15", "300."},
        {"W5 Subtract line W4", "500."},      {"W6 Credit: the smaller", "500."},
    };
    for (auto [caption, amount] : lines)
      EXPECT_EQ(Col(LineStarting(p2, caption), kMain, kMainWidth), amount) << caption;
    EXPECT_EQ(Col(LineStarting(p2, "W2a Total income"), 46, 11), "45,000.");
  }
}

TEST_F(SchedPagesTest, ScheduleSETaxpayerBeforeSpouseWithLineAOnlyWhenChecked) {
  // As the pass leaves them: the spouse with W-2 wages and an adjustment.
  Store("S010 S",
        {{41, 30000},
         {20, 0},
         {21, 30000},
         {22, 30000},
         {23, 43800},
         {24, 39000},
         {25, 1000},
         {27, 40000},
         {28, 3800},
         {31, 30000},
         {32, 3800},
         {33, 467}},
        "S");
  Store("S010 T",
        {{41, 30000},
         {21, 30000},
         {22, 30000},
         {23, 43800},
         {28, 43800},
         {31, 30000},
         {32, 30000},
         {33, 3690}},
        "T   Y");
  for (bool irs : {false, true}) {
    PrintReset();
    ConvertPrinterSequences();
    const std::vector<Page> pages = PrintItem(9, irs);
    ASSERT_EQ(pages.size(), 2u);
    const Page& t = pages[0];
    EXPECT_NE(t[0].find("SOCIAL SECURITY SELF-EMPLOYMENT TAX"), std::string::npos);
    EXPECT_EQ(Col(LineStarting(t, "JOHN Q SMITH"), 56, 15), "SSN 123-45-6789");
    EXPECT_NE(LineStarting(t, "  net earnings from self-employment").find("[X]"),
              std::string::npos);
    EXPECT_EQ(Col(LineStarting(t, "   multiply line 13"), kMain, kMainWidth), "3,690.");
    EXPECT_EQ(Col(LineStarting(t, "   subject to social security tax"), kMain, kMainWidth),
              "43,800.");
    const Page& s = pages[1];
    EXPECT_EQ(Col(LineStarting(s, "MARY R SMITH"), 56, 15), "SSN 987-65-4321");
    EXPECT_FALSE(Has(s, "A If you are a minister"));
    EXPECT_EQ(Col(LineStarting(s, "    retirement compensation"), 46, 11), "40,000.");
    EXPECT_EQ(Col(LineStarting(s, "12a Subtract"), kMain, kMainWidth), "3,800.");
    EXPECT_EQ(Col(LineStarting(s, "   multiply line 13"), kMain, kMainWidth), "467.");
    EXPECT_EQ(s.size() + 3, t.size());  // line A's three lines
  }
}

TEST_F(SchedPagesTest, NothingPrintsForAScheduleNotOnFile) {
  for (int item : {6, 7, 8, 9}) EXPECT_TRUE(PrintItem(item).empty()) << "item " << item;
}

}  // namespace

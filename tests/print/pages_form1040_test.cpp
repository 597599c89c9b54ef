// Form 1040 pages 1 and 2 printed through menu item 1 (and the proof-only
// copies of item 29): every amount on its caption line and column, the
// check boxes, the notes in the leaders of page 2, the paid preparer, and
// the IRS copy with the data alone at the proof copy's columns.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/store/preparers.h"
#include "print_fixture.h"
#include "printed_pages.h"

namespace {

constexpr int kMain = 61;   // "##,###,##0.-": the digits and period in 61..71
constexpr int kInner = 46;  // "#,###,##0.-": in 46..55
constexpr int kCount = 69;  // "##": the exemption and box counts

struct AmountLine {
  int page;             // 0 page 1 ("1040A"), 1 page 2 ("1040B")
  int value;            // numeric value of the record
  const char* caption;  // text of the line (or of the line above it)
  int below;            // lines below the caption line
  int col;
};

// Every amount of the two pages. The line 37, 38 and 45 amounts are made
// by the page routine and have their own test.
const AmountLine kAmounts[] = {
    {0, 51, "Boxes checked on 6a and 6b", 0, kCount},
    {0, 52, "who lived with you", 0, kCount},
    {0, 53, "or separation", 0, kCount},
    {0, 54, "No. of parents", 0, kCount},
    {0, 55, "Other dependents", 0, kCount},
    {0, 59, "Total number of exemptions", 0, kCount},
    {0, 1, "Wages, salaries, tips", 0, kMain},
    {0, 2, "Taxable interest income", 0, kMain},
    {0, 17, "Tax-exempt interest (not on line 8)", 0, kInner},
    {0, 3, "Dividend income", 0, kMain},
    {0, 4, "Taxable refunds of state", 0, kMain},
    {0, 5, "Alimony received", 0, kMain},
    {0, 6, "Business income or (loss)", 0, kMain},
    {0, 7, "Capital gain or (loss)", 0, kMain},
    {0, 8, "Other gains or (losses)", 0, kMain},
    {0, 18, "Pensions, IRA", 0, kInner},
    {0, 9, "Pensions, IRA", 0, kMain},
    {0, 10, "Rents, royalties", 0, kMain},
    {0, 11, "Farm income", 0, kMain},
    {0, 12, "Unemployment compensation", 0, kMain},
    {0, 19, "Social security benefits", 0, kInner},
    {0, 13, "Social security benefits", 0, kMain},
    {0, 14, "Other income", 0, kMain},
    {0, 20, "This is your total income", 0, kMain},
    {0, 22, "Reimbursed empl. exp. (Form 2106)", 0, kInner},
    {0, 23, "Your IRA deduction", 0, kInner},
    {0, 24, "Spouse's IRA deduction", 0, kInner},
    {0, 25, "Self-employed health ins. deduction", 0, kInner},
    {0, 26, "Keogh retirement", 0, kInner},
    {0, 27, "Penalty on early withdr. of savings", 0, kInner},
    {0, 28, "Alimony paid", 0, kInner},
    {0, 29, "Other:", 0, kInner},
    {0, 30, "Total adjustments", 0, kMain},
    {0, 31, "Subtract line 29 from line 22", 1, kMain},
    {1, 0, "Amount from line 30", 0, kMain},
    {1, 1, "Add the number of boxes checked", 0, kCount},
    {1, 2, "Itemized deductions", 0, kMain},
    {1, 3, "Standard deduction", 0, kMain},
    {1, 4, "Line 31 less line 33a", 0, kMain},
    {1, 5, "$1,900 times the exemptions", 0, kMain},
    {1, 6, "Taxable income.", 0, kMain},
    {1, 15, "Add lines 37 and 38", 0, kMain},
    {1, 20, "Child care credit (Form 2441)", 0, kInner},
    {1, 21, "Elderly/disabled credit (Sch. R)", 0, kInner},
    {1, 30, "Add lines 40 and 41", 0, kMain},
    {1, 31, "Line 39 less line 42", 0, kMain},
    {1, 23, "Foreign tax credit (Form 1116)", 0, kInner},
    {1, 32, "Add lines 44 and 45", 0, kMain},
    {1, 33, "Line 43 less line 46", 0, kMain},
    {1, 34, "Self-employment tax", 0, kMain},
    {1, 35, "Alternative minimum tax", 0, kMain},
    {1, 36, "Recapture of investment credit", 0, kMain},
    {1, 37, "Social security tax on tips", 0, kMain},
    {1, 38, "Tax on an IRA", 0, kMain},
    {1, 39, "This is your total tax", 1, kMain},
    {1, 41, "Federal income tax withheld", 0, kInner},
    {1, 42, "1987 est. tax + applied from 1986", 0, kInner},
    {1, 43, "Earned income credit", 0, kInner},
    {1, 44, "Paid with Form 4868 (extension)", 0, kInner},
    {1, 45, "Excess soc. sec./RRTA tax withheld", 0, kInner},
    {1, 46, "Gasoline/fuels tax (Form 4136)", 0, kInner},
    {1, 47, "Reg. invest. co. credit (Form 2439)", 0, kInner},
    {1, 51, "These are your total payments", 1, kMain},
    {1, 52, "amount OVERPAID", 0, kMain},
    {1, 53, "REFUNDED TO YOU", 0, kMain},
    {1, 54, "Line 62 applied to 1988 est. tax", 0, kInner},
    {1, 55, "AMOUNT YOU OWE", 0, kMain},
    {1, 56, "Form 2210 (2210F) penalty", 0, 53},
};

class F1040PagesTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    NewReturn(1);
    std::memcpy(Prt().date, "04/10/88", 9);
  }
  // Prints item 1 (or `item`); the pages that came out.
  std::vector<PageText> Print(bool irs = false, int item = 1) {
    return SplitPages(PrintItemBytes(item, irs));
  }
  // The two 1040 pages; fails the test unless both printed.
  std::vector<PageText> BothPages(bool irs = false) {
    std::vector<PageText> pages = Print(irs);
    EXPECT_EQ(pages.size(), 2u);
    if (pages.size() < 2) pages.resize(2);
    return pages;
  }
  // Stores record `id` with only these values and this text.
  void Replace(const char* id, std::vector<std::pair<int, int32_t>> values,
               const std::string& text = "") {
    RecBuf rb;
    GetRec(rb, id, 0);
    std::fill(rb.num.begin(), rb.num.end(), 0);
    std::fill(rb.text.begin(), rb.text.end() - 1, ' ');
    for (auto [k, v] : values) rb.num[k] = v;
    std::memcpy(rb.text.data(), text.data(), text.size());
    rb.changed = 1;
    PutRec(rb, 1);
  }
  void SetPreparer(int number, const char* selfEmployed) {
    ClearPrp(Preparer());
    Preparer().num[0] = number;
    auto put = [](int at, const char* text) {
      std::memcpy(Preparer().text + at, text, std::strlen(text));
    };
    put(0, selfEmployed);
    put(2, "EASY TAX SERVICE");
    put(32, "100 MAIN STREET");
    put(92, "62701");
    put(102, "37-1234567");
    put(114, "PAT PREPARER");
    put(139, "321-54-9876");
    RequestedPreparer() = number;
    PutPrp();
    TaxpayerRec().num[kTpPreparerValue] = number;
    SaveTaxpayer();
    ForgetPrintTaxpayer();
  }
  // The text of line `caption` of `page` (and `below` lines further).
  static std::string Line(const PageText& page, const char* caption, int below = 0) {
    int at = FindLine(page, caption);
    EXPECT_GE(at, 0) << caption;
    if (at < 0 || at + below >= static_cast<int>(page.size())) return "";
    return page[static_cast<size_t>(at + below)];
  }
};

int32_t DistinctValue(size_t row) {
  return static_cast<int32_t>(1000 * (row + 1) + row);
}

TEST_F(F1040PagesTest, EveryAmountOnItsLineAtItsColumnAndAtTheSameColumnOnTheIrsForm) {
  std::vector<std::pair<int, int32_t>> front, back;
  for (size_t r = 0; r < std::size(kAmounts); ++r) {
    int32_t v = kAmounts[r].col == kCount ? static_cast<int32_t>(r % 90 + 2) : DistinctValue(r);
    (kAmounts[r].page == 0 ? front : back).push_back({kAmounts[r].value, v});
  }
  Replace("1040A", front);
  Replace("1040B", back);
  std::vector<PageText> proof = BothPages(false);
  std::vector<PageText> irs = BothPages(true);
  ASSERT_EQ(proof[0].size(), 60u);
  ASSERT_EQ(proof[1].size(), 60u);
  ASSERT_EQ(irs[0].size(), 60u);
  ASSERT_EQ(irs[1].size(), 60u);

  for (size_t r = 0; r < std::size(kAmounts); ++r) {
    const AmountLine& a = kAmounts[r];
    SCOPED_TRACE(a.caption);
    int32_t v = a.col == kCount ? static_cast<int32_t>(r % 90 + 2) : DistinctValue(r);
    std::string want =
        a.col == kCount ? Dollars(v, 3).substr(0, 2) : Dollars(v, a.col == kMain ? 11 : 10);
    int at = FindLine(proof[a.page], a.caption);
    ASSERT_GE(at, 0);
    at += a.below;
    EXPECT_EQ(Columns(proof[a.page][at], a.col, static_cast<int>(want.size())), want);
    EXPECT_EQ(Columns(irs[a.page][at], a.col, static_cast<int>(want.size())), want);
  }
}

// A line with an inner box carries its whole caption before the box, so
// that an empty box leaves a caption that reads on its own: nothing of it
// stands beyond the box but the number of the next line ("16b").
TEST_F(F1040PagesTest, InnerBoxCaptionsStandWholeBeforeTheBox) {
  Replace("1040A", {});
  Replace("1040B", {});
  std::vector<PageText> proof = BothPages(false);
  for (const AmountLine& a : kAmounts) {
    if (a.col != kInner || a.below != 0) continue;
    std::string line = Line(proof[a.page], a.caption);
    std::string rest = line.size() > kInner ? line.substr(kInner) : "";
    rest.erase(0, std::min(rest.find_first_not_of(' '), rest.size()));
    rest.erase(rest.find_last_not_of(' ') + 1);
    const bool nextLine = rest.size() == 3 && std::isdigit(static_cast<unsigned char>(rest[0])) &&
                          std::isdigit(static_cast<unsigned char>(rest[1])) && rest[2] == 'b';
    EXPECT_TRUE(rest.empty() || nextLine) << a.caption << ": \"" << rest << "\"";
  }
}

TEST_F(F1040PagesTest, TheIrsCopyHoldsOnlyTheDataAtTheColumnsOfTheProofCopy) {
  Replace("1040A", {{1, 41250}, {20, 41250}, {31, 41250}, {51, 2}, {59, 2}}, "YY");
  Replace("1040B",
          {{0, 41250}, {3, 3760}, {4, 37490}, {5, 3800}, {6, 33690}, {15, 5600}, {39, 5600}}, "Y");
  SetPreparer(4, "Y");
  // Data characters in bold by sequence: in IRS mode nothing may stand
  // outside a bold run.
  OptionsBlock()[kOptBold] = 1;
  std::memcpy(OptionsBlock() + kOptStartBold, "^B             ^C", 17);
  ConvertPrinterSequences();
  std::string bytes = PrintItemBytes(1, true);
  bool bold = false;
  int line = 0, column = 0;
  for (char c : bytes) {
    if (c == '\x02' || c == '\x03') {
      bold = c == '\x02';
    } else if (c == '\r' || c == '\n' || c == '\f') {
      if (c == '\n') ++line;
      column = 0;
    } else {
      if (column++ >= 5 && !bold) EXPECT_EQ(c, ' ') << "line " << line << " column " << column - 6;
    }
  }
  EXPECT_EQ(bytes.find("Wages"), std::string::npos);
  EXPECT_EQ(bytes.find("...."), std::string::npos);
  EXPECT_EQ(bytes.find("****"), std::string::npos);

  // Without bold the IRS lines are the proof lines with all form text blank.
  OptionsBlock()[kOptBold] = 0;
  ConvertPrinterSequences();
  std::vector<PageText> proof = BothPages(false);
  std::vector<PageText> irs = BothPages(true);
  for (int p = 0; p < 2; ++p) {
    ASSERT_EQ(irs[p].size(), proof[p].size());
    for (size_t i = 0; i < irs[p].size(); ++i)
      for (size_t c = 0; c < irs[p][i].size(); ++c)
        if (irs[p][i][c] != ' ')
          EXPECT_EQ(irs[p][i][c], Columns(proof[p][i], static_cast<int>(c), 1)[0]) << p << ":" << i;
  }
  EXPECT_EQ(Columns(Line(irs[0], "JOHN Q SMITH"), 60, 11), "123-45-6789");
  EXPECT_NE(FindLine(irs[1], "EASY TAX SERVICE"), -1);
}

TEST_F(F1040PagesTest, FilingStatusBox) {
  Replace("1040A", {});
  const char* lines[] = {"Single", "Married filing joint", "Married filing separate",
                         "Head of household", "Qualifying widow(er)"};
  for (int status = 1; status <= 5; ++status) {
    Summary(0) = status;
    std::vector<PageText> pages = BothPages();
    for (int box = 1; box <= 5; ++box)
      EXPECT_EQ(Columns(Line(pages[0], lines[box - 1]), 11, 3), box == status ? "[X]" : "[ ]")
          << "status " << status << " box " << box;
  }
}

TEST_F(F1040PagesTest, CampaignExemptionAndNameBlockOfPageOne) {
  RecBuf& tp = TaxpayerRec();
  std::memcpy(tp.text.data() + 6, "NY", 2);  // fund: you no, spouse yes
  std::memcpy(tp.text.data() + 9, "85", 2);  // year spouse died
  std::memcpy(tp.text.data() + 75, "1234 ELM STREET", 15);
  std::memcpy(tp.text.data() + 155, "SPRINGFIELD IL 62701", 20);
  std::memcpy(tp.text.data() + 201, "987-65-4321", 11);
  std::memcpy(tp.text.data() + 212, "MARY SMITH", 10);  // spouse's name, status 3
  std::memcpy(tp.text.data() + 232, "SUSAN SMITH", 11);
  SaveTaxpayer();
  std::string text(400, ' ');
  text.replace(0, 10, "YNNY     Y");  // 6a, 6b blank, row 2 under 5, 6d
  text.replace(100, 39, "TOM SMITH        123-45-0000SON     12");
  text.replace(340, 24, "JONES        555-12-3456");
  text.replace(364, 15, "JURY DUTY PAY  ");
  Replace("1040A", {}, text);
  std::vector<PageText> pages = BothPages();
  const PageText& p = pages[0];
  EXPECT_EQ(Columns(Line(p, "$1 to go to this fund"), 58, 14), "[ ] Yes [X] No");
  EXPECT_EQ(Columns(Line(p, "spouse want $1"), 58, 14), "[X] Yes [ ] No");
  EXPECT_EQ(Columns(Line(p, "year spouse died"), 67, 3), "85)");
  EXPECT_EQ(Columns(Line(p, "full name here"), 56, 10), "MARY SMITH");
  EXPECT_EQ(Columns(Line(p, "enter child's name here"), 43, 11), "SUSAN SMITH");
  EXPECT_EQ(Columns(Line(p, "1234 ELM STREET"), 47, 24), "Spouse's SSN 987-65-4321");
  EXPECT_EQ(Line(p, "SPRINGFIELD").substr(0, 20), "SPRINGFIELD IL 62701");
  EXPECT_EQ(Columns(Line(p, "Yourself"), 11, 14), " [X] Yourself ");
  EXPECT_EQ(Columns(Line(p, "Yourself"), 28, 10), " [ ] Spous");
  // The under-5 boxes of the dependent rows and the row data.
  int first = FindLine(p, "(1) Name") + 1;
  ASSERT_GT(first, 0);
  for (int r = 0; r < 7; ++r)
    EXPECT_EQ(Columns(p[first + r], 19, 3), r == 1 ? "[X]" : "[ ]") << "row " << r;
  EXPECT_EQ(Columns(p[first + 1], 0, 50), "TOM SMITH          [X]  123-45-0000 SON       12  ");
  EXPECT_EQ(Columns(Line(p, "pre-1985 agreement"), 70, 3), "[X]");
  EXPECT_EQ(Columns(Line(p, "Recipient's last name"), 33, 30), "JONES          SSN 555-12-3456");
  EXPECT_EQ(Columns(Line(p, "Other:"), 18, 15), "JURY DUTY PAY  ");
}

TEST_F(F1040PagesTest, LineFourteenMark) {
  // Capital gain distributions without Schedule D carry "CGD"; without a
  // mark the space is part of the leader, and blank on the IRS form.
  struct Case {
    std::string text;
    const char* proof;
    const char* irs;
  };
  const Case cases[] = {
      {std::string(30, ' ') + "CGD ", "..CGD..", "  CGD  "},
      {"", ".......", "       "},
  };
  for (const Case& c : cases) {
    Replace("1040A", {{7, 150}}, c.text);
    std::vector<PageText> proof = BothPages();
    std::vector<PageText> irs = BothPages(true);
    int at = FindLine(proof[0], "Capital gain or");
    ASSERT_GE(at, 0);
    EXPECT_EQ(Columns(proof[0][at], 54, 7), c.proof);
    EXPECT_EQ(Columns(irs[0][at], 54, 7), c.irs);
    EXPECT_EQ(Columns(irs[0][at], kMain, 11), Dollars(150, 11));
  }
}

TEST_F(F1040PagesTest, PageTwoBoxes) {
  Replace("1040B", {}, "YNYYNY");
  const PageText p = BothPages()[1];
  EXPECT_NE(Line(p, "You were 65 or over").find("[X] You were 65 or over [ ] Blind"),
            std::string::npos);
  EXPECT_NE(Line(p, "Spouse was 65 or over").find("[X] Spouse was 65 or over [X] Blind"),
            std::string::npos);
  EXPECT_EQ(Columns(Line(p, "can claim you as a dependent"), 70, 3), "[ ]");
  EXPECT_EQ(Columns(Line(p, "dual-status alien"), 70, 3), "[X]");
}

TEST_F(F1040PagesTest, WhereTheTaxOfLineThirtySevenComesFrom) {
  struct Case {
    std::vector<std::pair<int, int32_t>> values;  // F6 taxable income, F7, F8, F9
    const char* checked;                          // the box checked on line 37
    int32_t tax;                                  // line 37
    bool caution;                                 // the under-14 box of line 36
  };
  const Case cases[] = {
      {{{6, 20000}, {7, 3351}}, "[X] Tax Table", 3351, false},
      {{{6, 0}}, "[X] Tax Table", 0, false},
      {{{6, 49999}, {7, 9000}}, "[X] Tax Table", 9000, false},
      {{{6, 50000}, {7, 11000}}, "[X] Tax Rate Schedules", 11000, false},
      {{{6, 60000}, {8, 12000}}, "[X] Schedule D", 12000, false},
      {{{6, 30000}, {8, 5000}, {9, 700}}, "[X] Form 8615", 700, true},
  };
  const char* all[] = {"] Tax Table", "] Tax Rate Schedules", "] Schedule D", "] Form 8615"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.checked);
    Replace("1040B", c.values);
    const PageText p = BothPages()[1];
    std::string line37 = Line(p, "Enter tax.") + Line(p, "Schedule D, or");
    for (const char* box : all) {
      bool on = std::strstr(c.checked, box + 1) != nullptr;
      size_t at = line37.find(box);
      ASSERT_NE(at, std::string::npos) << box;
      EXPECT_EQ(line37[at - 1], on ? 'X' : ' ') << box;
    }
    EXPECT_EQ(Columns(Line(p, "Schedule D, or"), kMain, 11),
              c.tax ? Dollars(c.tax, 11) : std::string(11, ' '));
    EXPECT_EQ(Columns(Line(p, "Caution: under 14"), 70, 3), c.caution ? "[X]" : "[ ]");
  }
}

TEST_F(F1040PagesTest, LinesThirtyEightAndFortyFiveAddTheirForms) {
  Replace("1040B", {{10, 200}, {11, 45}, {24, 100}, {26, 50}, {29, 7}});
  const PageText p = BothPages()[1];
  std::string line38 = Line(p, "Additional taxes from");
  EXPECT_NE(line38.find("[X] Form 4970 [X] Form 4972"), std::string::npos);
  EXPECT_EQ(Columns(line38, kMain, 11), Dollars(245, 11));
  EXPECT_NE(Line(p, "General business credit").find("[X] 3800 [ ] 3468 [X] 5884"),
            std::string::npos);
  std::string line45 = Line(p, "6478");
  EXPECT_NE(line45.find("[ ] 6478 [ ] 6765 [X] 8586"), std::string::npos);
  EXPECT_EQ(Columns(line45, kInner, 10), Dollars(157, 10));

  Replace("1040B", {{11, 45}});
  EXPECT_NE(Line(BothPages()[1], "Additional taxes from").find("[ ] Form 4970 [X] Form 4972"),
            std::string::npos);
}

TEST_F(F1040PagesTest, NotesInTheLeadersOfPageTwo) {
  struct Case {
    std::vector<std::pair<int, int32_t>> values;
    const char* caption;
    int below;
    int col;
    const char* text;  // from col, on the proof copy
  };
  const Case cases[] = {
      // Line 42: REC ends at w54, MIC 12 columns left of it or in its place.
      {{{22, 150}}, "Add lines 40 and 41", 0, 36, "............ REC    150. "},
      {{{60, 200}}, "Add lines 40 and 41", 0, 36, "............ MIC    200. "},
      {{{22, 150}, {60, 200}}, "Add lines 40 and 41", 0, 36, " MIC    200. REC    150. "},
      {{{62, -40}}, "Add lines 44 and 45", 0, 48, " FNS     40.-"},
      {{{71, 12}}, "Social security tax on tips", 0, 56, "RRTA"},
      {{{71, 0}}, "Social security tax on tips", 0, 56, "...."},
      // Line 53: AEIC at w85, EPP 13 columns left of it or at w82.
      {{{72, 300}}, "This is your total tax", 1, 11, "............. AEIC 300. .."},
      {{{73, 200}}, "This is your total tax", 1, 11, ".......... EPP     200. ..."},
      {{{72, 300}, {73, 200}}, "This is your total tax", 1, 11, " EPP     200. AEIC 300. .."},
      {{{80, 55}, {81, 1066}},
       "These are your total payments",
       1,
       11,
       "Fm4469      55.  OWPT    1,066.  ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Replace("1040B", c.values);
    std::vector<PageText> proof = BothPages();
    std::vector<PageText> irs = BothPages(true);
    std::string want = c.text;
    EXPECT_EQ(Columns(Line(proof[1], c.caption, c.below), c.col, static_cast<int>(want.size())),
              want);
    // On the IRS form the note alone: the leader dots (those not after a
    // digit) are blank.
    int at = FindLine(proof[1], c.caption) + c.below;
    for (size_t k = 0; k < want.size(); ++k)
      if (want[k] == '.' && (k == 0 || want[k - 1] < '0' || want[k - 1] > '9')) want[k] = ' ';
    EXPECT_EQ(Columns(irs[1][at], c.col, static_cast<int>(want.size())), want);
  }
}

TEST_F(F1040PagesTest, PaidPreparerDatedTodayWithTheNameOnlyOnTheProofCopy) {
  Replace("1040B", {});
  SetPreparer(7, "Y");
  PageText proof = BothPages()[1];
  EXPECT_EQ(Columns(Line(proof, "Preparer's signature"), 31, 39),
            "PAT PREPARER              Date 04/10/88");
  EXPECT_EQ(Columns(Line(proof, "Self-employed"), 11, 3), "[X]");
  EXPECT_EQ(Columns(Line(proof, "Self-employed"), 62, 11), "321-54-9876");
  EXPECT_EQ(Columns(Line(proof, "Firm's name"), 22, 50),
            "EASY TAX SERVICE               E.I. No. 37-1234567");
  EXPECT_EQ(Columns(Line(proof, "and address"), 22, 45),
            "100 MAIN STREET                ZIP code 62701");

  PageText irs = BothPages(true)[1];
  int at = FindLine(proof, "Preparer's signature");
  EXPECT_EQ(Columns(irs[at], 0, 70), std::string(62, ' ') + "04/10/88");
  EXPECT_EQ(Columns(irs[at + 2], 22, 30), "EASY TAX SERVICE              ");
  // The name is left off the IRS page only: the next proof copy has it.
  EXPECT_EQ(std::string(Preparer().text + 114, 12), "PAT PREPARER");
  EXPECT_EQ(Columns(Line(BothPages()[1], "Preparer's signature"), 31, 12), "PAT PREPARER");

  // Not self-employed; and a return without a preparer is neither dated
  // nor filled in.
  SetPreparer(7, "N");
  EXPECT_EQ(Columns(Line(BothPages()[1], "Self-employed"), 11, 3), "[ ]");
  for (int32_t number : {0, 9}) {  // none, and a number whose slot is empty
    TaxpayerRec().num[kTpPreparerValue] = number;
    SaveTaxpayer();
    ForgetPrintTaxpayer();
    proof = BothPages()[1];
    EXPECT_EQ(Columns(Line(proof, "Preparer's signature"), 31, 39),
              std::string(26, ' ') + "Date" + std::string(9, ' '))
        << number;
    EXPECT_EQ(Columns(Line(proof, "Firm's name"), 22, 30), std::string(30, ' ')) << number;
  }
}

TEST_F(F1040PagesTest, TheCompleteProofReturnNeverPrintsTheIrsCopy) {
  Replace("1040A", {{1, 41250}});
  Replace("1040B", {{0, 41250}});
  std::vector<PageText> pages = Print(true, 29);
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(pages[0][0].substr(0, 9), "Form 1040");
  EXPECT_EQ(Columns(Line(pages[0], "Wages, salaries"), kMain, 11), Dollars(41250, 11));
  EXPECT_EQ(pages[1][1].substr(0, 16), "Form 1040 (1987)");
  EXPECT_EQ(Columns(Line(pages[1], "Amount from line 30"), kMain, 11), Dollars(41250, 11));
}

TEST_F(F1040PagesTest, NamesAndNumbersHeadBothPages) {
  // Neither "1040A" nor "1040B" is on file: both pages print all the same.
  std::vector<PageText> pages = BothPages();
  EXPECT_EQ(pages[0][0],
            "Form 1040           U.S. INDIVIDUAL INCOME TAX RETURN                1987");
  EXPECT_EQ(Columns(pages[0][1], 56, 17), "OMB no. 1545-0074");
  EXPECT_EQ(Columns(Line(pages[0], "JOHN Q SMITH"), 51, 20), "Your SSN 123-45-6789");
  EXPECT_EQ(pages[1][0], "JOHN Q SMITH" + std::string(44, ' ') + "SSN 123-45-6789");
  // Negative amounts between angle brackets.
  Replace("1040A", {{6, -2500}});
  EXPECT_EQ(Columns(Line(BothPages()[0], "Business income"), kMain, 12), "    <2,500.>");
}

}  // namespace

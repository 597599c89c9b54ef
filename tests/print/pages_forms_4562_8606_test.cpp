// The printed pages of Forms 4562, 5695, 6251 and 8606: the line counts of
// their template sections, amounts at their columns on the caption lines,
// the answers and notes, instances in order, and pages whose records are
// missing.
#include <cstring>
#include <string>
#include <vector>

#include "form_pages_fixture.h"

namespace {

using Pages4562To8606Test = FormPagesTest;

// Each vector has one entry per section of the template, in order, so only page 2 of Form 4562 is
// split, into 27 and 21 lines. ASSERT_NE ends the test at a name that has no template, before its
// lines are counted.
TEST_F(Pages4562To8606Test, TemplateSectionsHaveTheLinesOfTheInventory) {
  struct Case {
    const char* name;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"F4562P1", {57}}, {"F4562P2", {27, 21}}, {"F5695", {28}}, {"F6251", {59}}, {"F8606", {37}},
  };
  for (const Case& c : cases) {
    ASSERT_NE(FindTemplate(c.name), nullptr) << c.name;
    EXPECT_EQ(SectionLines(c.name), c.lines) << c.name;
  }
}

// Each case puts a single amount into a record, prints the form and looks for the amount on one
// caption line. This ties the index of a value to its line and to the inner or main column.
// Captions that continue a sentence keep their three leading blanks, because LineStarting matches
// from the start of the line.
TEST_F(Pages4562To8606Test, SingleRecordPagesPrintTheirAmountsOnTheirLines) {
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
    std::vector<PageText> pages = PrintItem(c.item);
    ASSERT_EQ(pages.size(), 1u);
    const std::string line = LineStarting(pages[0], c.caption);
    ASSERT_NE(line, "");
    EXPECT_EQ(c.inner ? Inner(line) : Main(line), c.inner ? "1,234,567. " : " 1,234,567. ");
    // The ten characters of "1,234,567." end the line, so they start at column 46 in the inner
    // column and at column 62 in the main one.
    EXPECT_EQ(line.size(), c.inner ? 56u : 72u);  // nothing prints after the amount
    // Neighboring cases use the same record id, so the record is removed before the next case
    // stores its own value.
    Erase(c.record);
  }
}

}  // namespace

namespace {

TEST_F(Pages4562To8606Test, PagesWhoseRecordsAreNotOnFilePrintNothing) {
  // Form 4562 group B has no listed property: its page 2 drops out.
  Store("4562AB", {{20, 900}}, "B");
  struct Case {
    int item;
    size_t pages;
  };
  // With 4562AB as the only record, item 16 gives the one page of group B, and items 17 to 19 find
  // nothing to print.
  const Case cases[] = {{16, 1}, {17, 0}, {18, 0}, {19, 0}};
  for (const Case& c : cases) EXPECT_EQ(PrintItem(c.item).size(), c.pages) << "item " << c.item;
}

TEST_F(Pages4562To8606Test, Form4562PrintsBothPagesOfEachGroupInLetterOrder) {
  // Group B is stored before group A, so pages in letter order cannot simply follow the order of
  // storing. The first character of the text is the group letter and the name follows it: "BRENTAL
  // ACTIVITY" prints as RENTAL ACTIVITY.
  Store("4562AB", {{20, 900}}, "BRENTAL ACTIVITY");
  Store("4562AA", {{0, 6000}, {3, 6000}, {6, 6000}, {9, 6000}, {10, 12000}, {20, 2400}, {43, 8400}},
        "ACONSULTING SERVICES");
  RecBuf rb;
  // The descriptions and dates lie at fixed offsets deep in the text, so the stored record is read
  // back, overlaid in place and written again. The lengths leave out the terminating zero, which
  // would otherwise land in the text.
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

  std::vector<PageText> pages = PrintItem(16);
  // Group A has all three records and gives two pages, while group B has only its first and gives
  // one. The order is therefore A page 1, A page 2, B page 1.
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(LineAfter(pages[0], "Business or activity"), "   CONSULTING SERVICES");
  EXPECT_EQ(LineAfter(pages[2], "Business or activity"), "   RENTAL ACTIVITY");
  EXPECT_EQ(LineStarting(pages[1], "Form 4562").find("(Continued, Page 2)"), 28u);

  const std::string row1 = LineStarting(pages[0], "1  DESK AND CHAIRS");
  EXPECT_EQ(Cols(row1, 25, 8), "03/01/87");
  EXPECT_EQ(Inner(row1), "    6,000. ");
  EXPECT_EQ(Main(row1), "     6,000. ");
  EXPECT_EQ(Main(LineStarting(pages[0], "5  Subtract line 4")), "     6,000. ");
  const std::string row6a = LineStarting(pages[0], "6a 3-year property");
  EXPECT_EQ(Cols(row6a, 20, 8), "02/01/87");
  EXPECT_EQ(Cols(row6a, 29, 11), "   12,000. ");
  EXPECT_EQ(Cols(row6a, 41, 4), "3 YR");
  EXPECT_EQ(Main(row6a), "     2,400. ");
  EXPECT_EQ(Main(LineAfter(pages[0], "11 Total")), "     8,400. ");
  EXPECT_EQ(Main(LineStarting(pages[2], "6a 3-year property")), "       900. ");

  const PageText& p2 = pages[1];
  // In the text "AYNAUTOMOBILE" the group letter comes first, then the two answers, then the
  // description. An answer fills three columns, so N prints as "NO " with a blank.
  EXPECT_EQ(Cols(LineStarting(p2, "Do you have evidence"), 70, 3), "YES");
  EXPECT_EQ(Cols(LineStarting(p2, "If \"Yes,\" is the evidence"), 70, 3), "NO ");
  const std::string car = LineStarting(p2, "AUTOMOBILE");
  EXPECT_EQ(Cols(car, 15, 8), "04/01/87");
  EXPECT_EQ(Cols(car, 25, 4), " 80 ");
  EXPECT_EQ(Cols(car, 31, 10), "   15,000 ");
  EXPECT_EQ(Cols(car, 54, 9), "   2,400 ");
  EXPECT_EQ(Cols(car, 64, 9), "   1,000 ");
  EXPECT_EQ(Cols(LineStarting(p2, "Total of column (g)"), 54, 9), "   2,400 ");
  EXPECT_EQ(Cols(LineStarting(p2, "Total of column (h)"), 64, 9), "   1,000 ");
  // Values 1 to 4 of 4562CA belong to the mileage lines of the same numbers, and vehicle 1 has the
  // eight columns from 26. The miles add up: 12,000, 1,000 and 2,000 make 15,000.
  const std::string miles = LineStarting(p2, "1  Total miles driven");
  EXPECT_EQ(Cols(miles, 26, 8), " 15,000 ");
  EXPECT_EQ(Cols(LineStarting(p2, "4  Other personal miles"), 26, 8), "  2,000 ");
  // The answers come from text offsets 1, 7 and 19 of 4562CA. Nothing is stored for question 7,
  // and a missing answer must stay blank instead of printing as NO.
  EXPECT_EQ(Cols(LineAfter(p2, "5  Was the vehicle"), 28, 3), "YES");
  EXPECT_EQ(Cols(LineAfter(p2, "6  Was it used"), 28, 3), "NO ");
  EXPECT_EQ(Cols(LineAfter(p2, "7  Is another vehicle"), 28, 3), "   ");
  EXPECT_EQ(Cols(LineStarting(p2, "8  Written policy"), 70, 3), "NO ");
}

// Without a 4562BA record there is no listed property, yet the vehicle record alone must bring out
// page 2 with its title and name line.
TEST_F(Pages4562To8606Test, Form4562PageTwoWithOnlyTheVehiclesStillHasItsTitle) {
  Store("4562AA", {{20, 100}}, "A");
  Store("4562CA", {{1, 500}}, "A");
  std::vector<PageText> pages = PrintItem(16);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1][0].substr(0, 9), "Form 4562");
  EXPECT_EQ(LineStarting(pages[1], "JOHN Q SMITH").substr(55), " SSN 123-45-6789");
  EXPECT_EQ(Cols(LineStarting(pages[1], "1  Total miles driven"), 26, 8), "    500 ");
}

TEST_F(Pages4562To8606Test, Form8606PrintsTheTaxpayerFirstUnderEachOwnersName) {
  RecBuf& tp = TaxpayerRec();
  Summary(0) = 2;
  std::memcpy(tp.text.data() + 201, "987-65-4321", 11);
  std::memcpy(tp.text.data() + 330, "JOHN Q SMITH", 12);
  std::memcpy(tp.text.data() + 370, "MARY R SMITH", 12);
  // The names and the second number are copied into the taxpayer record through the reference, so
  // saving has to come after all three copies.
  SaveTaxpayer();
  // The S record is stored first although the T page must print first. The leading letter of each
  // text matches the end of its record id.
  Store("8606AS", {{20, 4000}, {10, 4000}}, "S");
  Store("8606AT", {{10, 8500}, {15, 1500}, {25, 1000}, {26, 9800}, {27, 15}, {18, 150}, {17, 850}},
        "T12 MAIN ST");
  std::vector<PageText> pages = PrintItem(19);
  ASSERT_EQ(pages.size(), 2u);
  // The name is padded to 55 columns (12 characters and 43 blanks), so the number starts in the
  // same place on both pages.
  EXPECT_EQ(pages[0][3], "JOHN Q SMITH" + std::string(43, ' ') + " SSN 123-45-6789");
  EXPECT_EQ(pages[1][3], "MARY R SMITH" + std::string(43, ' ') + " SSN 987-65-4321");
  const PageText& t = pages[0];
  EXPECT_EQ(Cols(LineStarting(t, "Home address"), 37, 35).substr(0, 11), "12 MAIN ST ");
  EXPECT_EQ(Main(LineStarting(t, "2  Total value")), "     8,500. ");
  EXPECT_EQ(Main(LineStarting(t, "11 Divide line 7")), "        .15 ");
  EXPECT_EQ(Main(LineStarting(t, "12 Nontaxable")), "       150. ");
  EXPECT_EQ(Main(LineAfter(t, "   Taxable distributions")), "       850. ");
  EXPECT_EQ(LineStarting(t, "Signature _"), "Signature " + std::string(50, '_') + " Date ________");
  EXPECT_EQ(Inner(LineStarting(pages[1], "   a ...")), "    4,000. ");
}

}  // namespace

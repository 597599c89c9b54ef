// The client invoice through menu item 26: nothing without the invoice
// record; otherwise the return's balance, the 1988 estimated tax payments
// and the charges on their lines, with the descriptions and remarks.
#include <cstring>

#include "print_fixture.h"
#include "printed_pages.h"

namespace {

class InvoicePageTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    NewReturn(1);
  }
};

// No W080 record is stored here. Both the output and the page count are checked, so not even an
// empty page may come out.
TEST_F(InvoicePageTest, NoInvoiceRecordPrintsNothing) {
  EXPECT_EQ(PrintItemBytes(26, false), "");
  EXPECT_EQ(Prt().pageCount, 0);
}

TEST_F(InvoicePageTest, AmountsChargesAndRemarksOnTheirLines) {
  // The text is laid out in fixed fields, and each replacement has exactly the length it replaces,
  // so later offsets do not shift. The charge descriptions start at 0 and 30, the remarks at 60
  // and 200.
  std::string text(270, ' ');
  text.replace(0, 17, "BOOKKEEPING, 1987");
  text.replace(30, 12, "STATE RETURN");
  text.replace(60, 27, "THANK YOU FOR YOUR BUSINESS");
  text.replace(200, 25, "CALL US IN JANUARY, 1988.");
  Store("W080",
        {{0, 1234},
         {1, 0},
         {2, 4000},
         {3, 1500},
         {10, 0},
         {11, 500},
         {12, 1000},
         {13, 1000},
         {20, 150},
         {21, 25},
         {22, 40},
         {29, 215}},
        text.c_str());
  std::vector<PageText> pages = SplitPages(PrintItemBytes(26, false));
  ASSERT_EQ(pages.size(), 1u);
  const PageText& p = pages[0];
  EXPECT_EQ(p.size(), 30u);
  EXPECT_EQ(p[0], std::string(29, ' ') + "CLIENT INVOICE" + std::string(26, ' ') + "1987");
  EXPECT_EQ(p[3], "JOHN Q SMITH" + std::string(44, ' ') + "SSN 123-45-6789");
  struct Row {
    const char* caption;
    int32_t amount;  // 0: the columns stay blank
  };
  // The two rows with 0 are stored as zeros and must leave their columns blank. The charges agree
  // with their total: 150, 25 and 40 make 215.
  const Row rows[] = {
      {"Tax return amount payable", 1234},
      {"Amount refundable", 0},
      {"Tax subject to the Form 2210 exception", 4000},
      {"Overpayment applied to 1988", 1500},
      {"Payment due 04/15/88", 0},
      {"Payment due 06/15/88", 500},
      {"Payment due 09/15/88", 1000},
      {"Payment due 01/16/89", 1000},
      {"Preparation fee", 150},
      {"BOOKKEEPING, 1987", 25},
      {"STATE RETURN", 40},
      {"Total charges", 215},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.caption);
    int at = FindLine(p, r.caption);
    // A negative index means the caption was not found, and the test must stop before using it on
    // the page.
    ASSERT_GE(at, 0);
    EXPECT_EQ(Columns(p[at], 61, 12),
              r.amount ? Dollars(r.amount, 11) + " " : std::string(12, ' '));
  }
  EXPECT_EQ(Columns(p[FindLine(p, "BOOKKEEPING")], 0, 22), "    BOOKKEEPING, 1987 ");
  int remarks = FindLine(p, "Remarks:");
  ASSERT_GE(remarks, 0);
  EXPECT_EQ(p[remarks + 1], "    THANK YOU FOR YOUR BUSINESS");
  // Nothing is stored between the two remarks, and the empty remark still takes up its line, so
  // the January text stays on the third line below the heading.
  EXPECT_EQ(p[remarks + 2], "");
  EXPECT_EQ(p[remarks + 3], "    CALL US IN JANUARY, 1988.");
}

}  // namespace

// Building the print list: instances in order with the pages of one
// instance together, "ST" printed as "TS", Schedule E group letters and
// totals, selector lists kept until the taxpayer changes, and the
// calculate-first question.
#include "print/print_list.h"

#include <string>

#include "print_fixture.h"

namespace {

// The list as text: page template name and selector, e.g. "SCHC1/A".
std::string Listed(const PrintList& list) {
  std::string out;
  for (const PrintEntry& e : list.entries) {
    if (!out.empty()) out += ' ';
    out += Page(e.page).templateName;
    if (e.selector != ' ') out += std::string("/") + e.selector;
  }
  return out;
}

PrintList ListOf(int item) {
  return BuildPrintList(PrintMenuItem(item).pages);
}

class PrintListTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    NewReturn(1);
    TakePrintTaxpayer();
  }
};

TEST_F(PrintListTest, SingleInstancePagesInMenuOrder) {
  EXPECT_EQ(Listed(ListOf(1)), "F1040P1 F1040P2");
  EXPECT_EQ(Listed(ListOf(27)), "EXCEPT");
  // Without instances the lettered pages drop out.
  EXPECT_EQ(Listed(ListOf(28)),
            "SCHA SCHB SCHD1 SCHD2 SCHE2 SCHR1 SCHR2 F2119 F2441 F5695 F6251 F2210P1 F2210P2 "
            "F3903 W2WS OTHINC EICWS PENSS IRAWS INVOICE EXCEPT");
  PrintList proof = ListOf(29);
  EXPECT_EQ(Listed(proof).substr(0, 21), "F1040P1 F1040P2 SCHA ");
  EXPECT_EQ(proof.entries[0].page, kPageF1040P1Proof);
  EXPECT_FALSE(proof.irsCapable);
  EXPECT_TRUE(ListOf(1).irsCapable);
}

TEST_F(PrintListTest, PagesOfOneInstancePrintTogether) {
  Store("C010 A", {{1, 5}});
  Store("C010 B", {{1, 6}});
  EXPECT_EQ(Listed(ListOf(4)), "SCHC1/A SCHC2/A SCHC1/B SCHC2/B");
  PrintList all = ListOf(28);
  EXPECT_NE(Listed(all).find("SCHB SCHC1/A SCHC2/A SCHC1/B SCHC2/B SCHD1"), std::string::npos);
}

TEST_F(PrintListTest, TaxpayerBeforeSpouse) {
  Store("S010 S", {{1, 5}});
  Store("S010 T", {{1, 6}});
  Store("2106AS", {{1, 5}});
  EXPECT_EQ(Listed(ListOf(9)), "SCHSE/T SCHSE/S");
  EXPECT_EQ(Listed(ListOf(10)), "F2106P1/S F2106P2/S");
  // Only exactly "ST" is reordered; a plain-letter group keeps key order.
  Store("4562AS", {{1, 5}});
  Store("4562AT", {{1, 5}});
  EXPECT_EQ(Listed(ListOf(16)), "F4562P1/S F4562P2/S F4562P1/T F4562P2/T");
}

TEST_F(PrintListTest, ScheduleEGroupsOfThreeWithTotals) {
  Store("E010 A", {{1, 100}, {2, 10}, {9, 1}, {21, 7}, {22, 3}});
  Store("E010 B", {{1, 200}, {2, 20}, {9, 2}, {21, 7}, {22, 3}});
  Store("E010 D", {{1, 400}, {2, 40}, {9, 4}, {21, 7}, {22, 3}});
  EXPECT_EQ(Listed(ListOf(6)), "SCHE1/A SCHE1/D SCHE2");
  const int32_t* t = ScheduleETotals();
  EXPECT_EQ(t[0], 700);
  EXPECT_EQ(t[1], 70);
  EXPECT_EQ(t[2], 7);
  EXPECT_EQ(t[3], 21);
  EXPECT_EQ(t[4], 9);
}

TEST_F(PrintListTest, ScheduleEWithoutPropertiesButWithIncome) {
  EXPECT_EQ(Listed(ListOf(6)), "SCHE2");
  // The lists are kept for the taxpayer; another taxpayer recomputes them.
  Summary(54) = 500;
  EXPECT_EQ(Listed(ListOf(6)), "SCHE2");
  ForgetPrintTaxpayer();
  Prt().lastPrinted = 99;
  TakePrintTaxpayer();
  EXPECT_EQ(Listed(ListOf(6)), "SCHE1/A SCHE2");
}

TEST_F(PrintListTest, ItemThirtyRecomputesEverySelectorList) {
  Store("C010 A", {{1, 5}});
  EXPECT_EQ(Listed(ListOf(4)), "SCHC1/A SCHC2/A");
  Store("C010 B", {{1, 5}});
  EXPECT_EQ(Listed(ListOf(4)), "SCHC1/A SCHC2/A");  // known for this taxpayer
  // Item 30: no taxpayer and no last printed taxpayer, then the same one
  // selected again.
  ForgetPrintTaxpayer();
  TakePrintTaxpayer();
  EXPECT_EQ(Listed(ListOf(4)), "SCHC1/A SCHC2/A SCHC1/B SCHC2/B");
}

TEST_F(PrintListTest, PreparerReadWhenTheTaxpayerChanges) {
  RequestedPreparer() = 3;
  ClearPrp(Preparer());
  Preparer().num[0] = 3;
  std::memcpy(Preparer().text, "Y", 1);
  PutPrp();
  ClearPrp(Preparer());
  TaxpayerRec().num[kTpPreparerValue] = 3;
  Prt().lastPrinted = 0;
  TakePrintTaxpayer();
  EXPECT_EQ(Preparer().num[0], 3);
  EXPECT_EQ(Preparer().text[0], 'Y');
  TaxpayerRec().num[kTpPreparerValue] = 0;
  Prt().lastPrinted = 0;
  TakePrintTaxpayer();
  EXPECT_EQ(Preparer().num[0], 0);
  EXPECT_EQ(Preparer().text[0], ' ');
}

TEST_F(PrintListTest, CalculateFirstOnlyWhenAListedPageNeedsIt) {
  Store("C010 A", {{1, 5}});
  TaxpayerRec().text[kTpStatusChanged] = 'C';
  bios_.SetScript("");
  EXPECT_EQ(CalculateFirst(ListOf(4)), 0);  // Schedule C alone never asks
  bios_.SetScript("N");
  EXPECT_EQ(CalculateFirst(ListOf(1)), -1);
  EXPECT_NE(bios_.RowText(23).find("MUST CALCULATE, DO IT AND THEN PRINT (Y/N)?"),
            std::string::npos);
  bios_.SetScript("y");
  EXPECT_EQ(CalculateFirst(ListOf(1)), 1);
  TaxpayerRec().text[kTpStatusChanged] = ' ';
  bios_.SetScript("");
  EXPECT_EQ(CalculateFirst(ListOf(1)), 0);  // calculated: no question
}

}  // namespace

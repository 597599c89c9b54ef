// The lists of taxpayers and preparers on file, page by page.
#include <cstdio>

#include "entry/support.h"
#include "tests/entry/support_fixture.h"

namespace {

constexpr const char* kTaxpayerHeader =
    " Ref #  Search  Taxpayer Name                        SSN";
constexpr const char* kContinue = "(CR) TO CONTINUE, \"E\" TO END _";

class SupportListTest : public EntryStoreTest {
 protected:
  // Taxpayers 1..count with search keys in number order ("KA", "KB", ...).
  void AddTaxpayers(int count) {
    for (int n = 1; n <= count; ++n) {
      char key[8], name[48], ssn[16];
      std::snprintf(key, sizeof key, "K%c", 'A' + n - 1);
      std::snprintf(name, sizeof name, n == 1 ? "A NAME LONGER THAN THIRTY-FIVE LETTERS %d"
                                              : "TAXPAYER NUMBER %d", n);
      std::snprintf(ssn, sizeof ssn, "000-00-%04d", n);
      SelectTaxpayer(n, key, name, ssn);
    }
    CurrentRef() = 0;
    ClearTaxpayer();
  }
  static std::string Line(int n) {
    char line[96];
    std::snprintf(line, sizeof line, "%06d  K%c      TAXPAYER NUMBER %-19d  000-00-%04d", n,
                  'A' + n - 1, n, n);
    return line;
  }
};

TEST_F(SupportListTest, AnEmptyFileShowsOnlyTheHeader) {
  RunUntilInput("", [] { ListTaxpayers(); });
  EXPECT_EQ(Row(0).substr(26, 25), "DISPLAY TAXPAYERS ON FILE");
  EXPECT_EQ(Row(3), kTaxpayerHeader);
  EXPECT_EQ(Row(4), "");
  EXPECT_EQ(Row(23), "PAST LAST TAXPAYER ON FILE, PRESS ENTER KEY");
}

TEST_F(SupportListTest, TaxpayersArePagedEighteenLinesAtATime) {
  AddTaxpayers(20);
  RunUntilInput("", [] { ListTaxpayers(); });
  EXPECT_EQ(Row(4), "000001  KA      A NAME LONGER THAN THIRTY-FIVE LETT  000-00-0001");
  for (int n = 2; n <= 18; ++n) EXPECT_EQ(Row(n + 3), Line(n)) << n;
  EXPECT_EQ(Row(23), kContinue);

  // Enter: the next page starts on row 4 of a cleared list.
  RunUntilInput("\r", [] { ListTaxpayers(); });
  EXPECT_EQ(Row(4), Line(19));
  EXPECT_EQ(Row(5), Line(20));
  for (int row = 6; row <= 21; ++row) EXPECT_EQ(Row(row), "") << row;
  EXPECT_EQ(Row(23), "PAST LAST TAXPAYER ON FILE, PRESS ENTER KEY");

  // "E" ends the list at once, without the closing message, and leaves no
  // taxpayer selected.
  messages.clear();
  bios.SetScript("e\r");
  ListTaxpayers();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(CurrentRef(), 0);
  EXPECT_EQ(bios.ScriptLeft(), 0u);
}

TEST_F(SupportListTest, PreparersOnFileInNumberOrder) {
  for (int n : {20, 2, 7}) {
    ClearPrp(Preparer());
    Preparer().num[0] = n;
    char name[32];
    std::snprintf(name, sizeof name, "PREPARER %d", n);
    std::memcpy(Preparer().text + 114, name, std::strlen(name));
    RequestedPreparer() = n;
    PutPrp();
  }
  bios.SetScript("\r");
  ListPreparers();
  EXPECT_EQ(Row(3), " PR #  PREPARER NAME");
  EXPECT_EQ(Row(4), "00002  PREPARER 2");
  EXPECT_EQ(Row(5), "00007  PREPARER 7");
  EXPECT_EQ(Row(6), "00020  PREPARER 20");
  EXPECT_EQ(Row(7), "");
  EXPECT_EQ(messages, std::vector<std::string>{"PAST LAST PREPARER ON FILE"});
}

}  // namespace

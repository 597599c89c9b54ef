// The list of returns, and the preparers on file page by page.
#include <cstdio>

#include "core/calc/summary.h"
#include "entry/return_list.h"
#include "entry/support.h"
#include "tests/entry/support_fixture.h"

namespace {

constexpr const char* kListHeader =
    " REF   SEARCH  NAME                     FS STATUS        REFUND/OWED  CHANGED";
constexpr const char* kListStatus =
    "UP,DOWN,PGUP,PGDN=MOVE  /=SEARCH  ENTER=WORK ON IT  F3,ESC=LEAVE";

class SupportListTest : public EntryStoreTest {
 protected:
  // Taxpayers 1..count with search keys in number order ("KA", "KB", ...).
  void AddTaxpayers(int count) {
    for (int n = 1; n <= count; ++n) {
      char key[8], name[48], ssn[16];
      std::snprintf(key, sizeof key, "K%c", 'A' + n - 1);
      std::snprintf(name, sizeof name,
                    n == 1 ? "A NAME LONGER THAN THIRTY-FIVE LETTERS %d" : "TAXPAYER NUMBER %d", n);
      std::snprintf(ssn, sizeof ssn, "000-00-%04d", n);
      SelectTaxpayer(n, key, name, ssn);
    }
    CurrentRef() = 0;
    ClearTaxpayer();
  }
};

TEST_F(SupportListTest, AnEmptyFileShowsOnlyTheHeader) {
  messages.clear();
  RunUntilInput("\r", [] { ReturnList(); });
  EXPECT_EQ(Row(0).substr(31, 15), "LIST OF RETURNS");
  EXPECT_EQ(Row(2), "0 RETURNS ON FILE");
  EXPECT_EQ(Row(3), kListHeader);
  EXPECT_EQ(Row(4), "");
  EXPECT_EQ(Row(23), kListStatus);
  EXPECT_EQ(bios.Beeps(), 1);  // Enter with nothing to choose
  bios.SetScript("<F3>");
  EXPECT_EQ(ReturnList(), 0);
  EXPECT_EQ(CurrentRef(), 0);
}

// One row per return in search-key order, with where it stands: filing
// status, changed since the last calculation or calculated, the refund or
// the amount owed, the date of the last change.
TEST_F(SupportListTest, EveryReturnOnFileHasARowWithItsState) {
  AddTaxpayers(3);
  struct Stand {
    int32_t ref;
    char filing, changed, calculated;
    int32_t balance;
    const char* date;
  } const stands[] = {{2, '2', 'C', '1', -1234, "010527"},
                      {3, '1', ' ', '1', 56, "123187"},
                      {1, ' ', ' ', ' ', 0, "      "}};
  for (const Stand& st : stands) {
    CurrentRef() = st.ref;
    ASSERT_TRUE(LoadTaxpayer());
    RecBuf& tp = TaxpayerRec();
    tp.text[8] = st.filing;
    tp.text[412] = st.changed;
    tp.text[415] = st.calculated;
    Summary(kSumBalance) = st.balance;
    PutTpText(417, 6, st.date);
    SaveTaxpayer();
  }
  CurrentRef() = 0;
  ClearTaxpayer();
  RunUntilInput("", [] { ReturnList(); });
  EXPECT_EQ(Row(2), "3 RETURNS ON FILE");
  EXPECT_EQ(Row(4), "00001  KA      A NAME LONGER THAN THIRT    NEW");
  EXPECT_EQ(Row(5),
            "00002  KB      TAXPAYER NUMBER 2        2  CHANGED       1,234 REFUND  01/05/27");
  EXPECT_EQ(Row(6),
            "00003  KC      TAXPAYER NUMBER 3        1  CALC             56 OWED    12/31/87");
  EXPECT_EQ(Row(7), "");
  // The row under the cursor is in the entry colour.
  EXPECT_EQ(bios.AttrAt(0, 4), kEntAttr);
  EXPECT_EQ(bios.AttrAt(0, 5), kDescAttr);
  EXPECT_EQ(CurrentRef(), 0);
}

struct MoveCase {
  const char* keys;
  int chosen;  // the reference number Enter selects
  int row;     // where its row stands
};

// 20 returns: Up and Down by a line, PgUp and PgDn by a page of 18, Home
// and End, "/" and a search key, a name or a number; Enter selects.
TEST_F(SupportListTest, TheCursorScrollsSearchesAndEnterSelects) {
  AddTaxpayers(20);
  const MoveCase kCases[] = {
      {"", 1, 4},
      {"<DOWN><DOWN>", 3, 6},
      {"<DOWN><UP><UP>", 1, 4},  // no further up than the first
      {"<PGDN>", 19, 4},         // the second page starts with return 19
      {"<PGDN><PGUP>", 1, 4},
      {"<END>", 20, 5},
      {"<END><HOME>", 1, 4},
      {"<F8><F8><F8><F7>", 3, 6},
      {"/kt\r", 20, 5},         // a search key
      {"/k\r", 1, 4},           // the first key beginning with it
      {"/number 7\r", 7, 10},   // a name holding it
      {"/15\r", 15, 18},        // a reference number
      {"/zz\r\r<DOWN>", 2, 5},  // past the last: said, the cursor stays
  };
  for (const MoveCase& c : kCases) {
    SCOPED_TRACE(c.keys);
    messages.clear();
    RunUntilInput(c.keys, [] { ReturnList(); });
    EXPECT_EQ(bios.AttrAt(0, c.row), kEntAttr);
    char ref[8];
    std::snprintf(ref, sizeof ref, "%05d", c.chosen);
    EXPECT_EQ(bios.RowText(c.row).substr(0, 5), ref);
    bios.SetScript((std::string(c.keys) + "\r").c_str());
    EXPECT_EQ(ReturnList(), 1);
    EXPECT_EQ(CurrentRef(), c.chosen);
    EXPECT_TRUE(TaxpayerRec().exists);
    CurrentRef() = 0;
    ClearTaxpayer();
  }
}

// Leaving the list gives back the taxpayer selected before it.
TEST_F(SupportListTest, LeavingTheListKeepsTheTaxpayerSelectedBefore) {
  AddTaxpayers(3);
  CurrentRef() = 2;
  ASSERT_TRUE(LoadTaxpayer());
  for (const char* leave : {"<F3>", "<DOWN><ESC>"}) {
    bios.SetScript(leave);
    EXPECT_EQ(ReturnList(), 0) << leave;
    EXPECT_EQ(CurrentRef(), 2) << leave;
    EXPECT_EQ(TaxpayerText(kTpSearchKey), "KB    ") << leave;
  }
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

// Taxpayer information sessions: adding, displaying and modifying, and
// deleting a taxpayer, chosen by number or by search key.
#include "entry/program.h"
#include "tests/entry/taxpayer_fixture.h"

namespace {

using TaxpayerEntryTest = TaxpayerSession;

const char kPastFirst[] = "PAST FIRST TAXPAYER ON FILE";
const char kPastLast[] = "PAST LAST TAXPAYER ON FILE";
const char kNotOnFile[] = "TAXPAYER NOT ON FILE";

TEST_F(TaxpayerEntryTest, AddStoresRecordThenSearchEntry) {
  std::map<int, std::string> typed = Required();
  typed[6] = "12 ELM STREET";
  typed[9] = "y";
  typed[12] = "TEACHER";
  Entry(1, "42\r" + Fill(typed) + "<F3>");
  EXPECT_EQ(SearchEntries(), std::vector<std::string>{"JONES 00042"});
  EXPECT_EQ(RecordKeys(), std::vector<std::string>{"000420010  0000"});
  ASSERT_TRUE(Stored(42));
  EXPECT_EQ(TaxpayerText(kTpSearchKey), "JONES ");
  EXPECT_EQ(TaxpayerText(kTpName).substr(0, 10), "ANN JONES ");
  EXPECT_EQ(TaxpayerText(kTpAddress).substr(0, 14), "12 ELM STREET ");
  EXPECT_EQ(TaxpayerText(kTpFundSelf), "Y");
  EXPECT_EQ(TaxpayerText(kTpOccupation).substr(0, 8), "TEACHER ");
  EXPECT_EQ(Summary(0), 1);  // the filing status, set when accepted
  EXPECT_EQ(TaxpayerRec().text[kTpStatusChanged], 'C');
  EXPECT_EQ(TaxpayerRec().num[kTpRefValue], 42);
  // The prompt of the number step offering the next free number, then
  // nothing but the edit loop; the menu will confirm the addition.
  EXPECT_EQ(messages, std::vector<std::string>{
                          "ENTER KEY TAKES NEXT FREE NUMBER 00001, OR TYPE ANOTHER; F5 TO QUIT"});
  EXPECT_EQ(Prog().notice, "TAXPAYER 00042 ADDED");
}

// Enter alone at the number takes the one after the highest in use; F5
// or Escape there end the addition.
TEST_F(TaxpayerEntryTest, AddOffersTheNextFreeNumber) {
  AddTaxpayer(7, "SMITH", "JOHN SMITH");
  AddTaxpayer(42, "SMITH", "JANE SMITH");
  Entry(1, "\r" + Fill(Required()) + "<F3>");
  EXPECT_TRUE(Stored(43));
  EXPECT_EQ(messages.front(),
            "ENTER KEY TAKES NEXT FREE NUMBER 00043, OR TYPE ANOTHER; F5 TO QUIT");
  EXPECT_EQ(Prog().notice, "TAXPAYER 00043 ADDED");
  for (const char* quit : {"<F5>", "\x1b"}) {
    Entry(1, quit);
    EXPECT_EQ(RecordKeys().size(), 3u) << quit;
  }
}

TEST_F(TaxpayerEntryTest, AddCancelledWithF5StoresNothing) {
  Entry(1, "42\r" + Fill(Required()) + "<F5>");
  EXPECT_TRUE(RecordKeys().empty());
  EXPECT_TRUE(SearchEntries().empty());
  EXPECT_FALSE(Stored(42));
}

TEST_F(TaxpayerEntryTest, AddAcceptedWithoutTypingStoresNothing) {
  Entry(1, "42\r<F3>");
  EXPECT_TRUE(RecordKeys().empty());
  EXPECT_TRUE(SearchEntries().empty());
}

TEST_F(TaxpayerEntryTest, AddRefusesNumbersInUseOrUnusable) {
  AddTaxpayer(42, "SMITH", "JOHN SMITH");
  struct Case {
    const char* typed;
    const char* message;
  } const cases[] = {
      {"42", "TAXPAYER ALREADY ON FILE"},
      {"4x", "INVALID INTEGER"},
      {"0", "REFERENCE NUMBER MUST BE 1 THRU 99999"},
      {"-5", "REFERENCE NUMBER MUST BE 1 THRU 99999"},
      {"100000", "REFERENCE NUMBER MUST BE 1 THRU 99999"},
  };
  for (const Case& c : cases) {
    Entry(1, std::string(c.typed) + "\r\r<F5>");
    EXPECT_EQ(Refusals(), std::vector<std::string>{c.message}) << c.typed;
    EXPECT_EQ(SearchEntries(), std::vector<std::string>{"SMITH 00042"}) << c.typed;
    EXPECT_EQ(RecordKeys().size(), 1u) << c.typed;
  }
}

TEST_F(TaxpayerEntryTest, ChangedSearchKeyReplacesTheEntry) {
  AddTaxpayer(42, "JONES", "ANN JONES");
  AddTaxpayer(43, "JONES", "BOB JONES");
  Entry(2, "42\rjonas\r<F3>");
  EXPECT_EQ(SearchEntries(), (std::vector<std::string>{"JONAS 00042", "JONES 00043"}));
  ASSERT_TRUE(Stored(42));
  EXPECT_EQ(TaxpayerText(kTpSearchKey), "JONAS ");
  EXPECT_EQ(TaxpayerText(kTpName).substr(0, 9), "ANN JONES");

  // Another field changed: the entry stays as it is.
  Entry(2, "42\r\rANN B JONAS\r<F3>");
  EXPECT_EQ(SearchEntries(), (std::vector<std::string>{"JONAS 00042", "JONES 00043"}));
  ASSERT_TRUE(Stored(42));
  EXPECT_EQ(TaxpayerText(kTpName).substr(0, 11), "ANN B JONAS");
  EXPECT_EQ(RecordKeys().size(), 2u);
}

TEST_F(TaxpayerEntryTest, ModifyCancelledKeepsTheStoredTaxpayer) {
  AddTaxpayer(42, "JONES", "ANN JONES");
  Entry(2, "42\rjonas\rOTHER NAME\r<F5>");
  EXPECT_EQ(SearchEntries(), std::vector<std::string>{"JONES 00042"});
  ASSERT_TRUE(Stored(42));
  EXPECT_EQ(TaxpayerText(kTpSearchKey), "JONES ");
  EXPECT_EQ(TaxpayerText(kTpName).substr(0, 9), "ANN JONES");
}

// Display by search key: the browse runs on the screen, shows each
// taxpayer in full and ends at either end of the file.
TEST_F(TaxpayerEntryTest, BrowseBySearchKey) {
  AddTaxpayer(5, "JONES", "BOB JONES");
  AddTaxpayer(3, "JONES", "ANN JONES");
  AddTaxpayer(2, "SMITH", "JOHN SMITH");
  struct Case {
    const char* script;
    const char* name;  // on the screen at the end
    const char* ref;
    std::vector<std::string> refused;
  } const cases[] = {
      {"\rjon\r<F3><F5>", "ANN JONES", "03", {}},
      {"\rjon\r<F2><F3><F5>", "BOB JONES", "05", {}},
      {"\rjon\r<PGDN><PGDN><PGUP><F3><F5>", "BOB JONES", "05", {}},
      {"\r\r", nullptr, nullptr, {}},
      // Giving up the browse returns to the search step.
      {"\rjon\r<F1>\r\r", "", "00", {kPastFirst}},
      {"\rsmi\r<F2>\r\r", "", "00", {kPastLast}},
      {"\rjon\r<F4>smi\r<F3><F5>", "JOHN SMITH", "02", {}},
      {"\rzz\r\r\r", nullptr, nullptr, {kPastLast}},
      {"7\r\r\r\r", nullptr, nullptr, {kNotOnFile}},
  };
  for (const Case& c : cases) {
    Entry(2, c.script);
    EXPECT_EQ(Refusals(), c.refused) << c.script;
    if (c.name) {
      std::string name = c.name;
      name.resize(45, ' ');
      EXPECT_EQ(Cells(2, 5, 45), name) << c.script;
      EXPECT_EQ(Cells(21, 2, 2), c.ref) << c.script;
    }
  }
  // Browsing changed nothing on file.
  EXPECT_EQ(SearchEntries().size(), 3u);
  EXPECT_EQ(RecordKeys().size(), 3u);
}

TEST_F(TaxpayerEntryTest, BrowseShowsItsKeysOnTheScreen) {
  AddTaxpayer(3, "JONES", "ANN JONES");
  EntryUntilInput(3, "\rjo\r");
  EXPECT_EQ(Row(23), "F1,PGUP=PREVIOUS   F2,PGDN=NEXT   F3=ACCEPT   F4=REENTER");
  EXPECT_EQ(Cells(42, 2, 6), "JONES ");
  EXPECT_EQ(bios.AttrAt(42, 2), kNentAttr);
  EXPECT_EQ(Cells(2, 5, 9), "ANN JONES");
}

// Deleting a return: which answers erase it.
struct EraseCase {
  const char* keys;  // after the taxpayer was chosen
  bool erased;
  std::vector<std::string> refused;
  int beeps;
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const EraseCase& c, std::ostream* os) {
  *os << "keys \"" << c.keys << "\"";
}

class TaxpayerDeleteTest : public TaxpayerSession,
                           public ::testing::WithParamInterface<EraseCase> {};

TEST_P(TaxpayerDeleteTest, OnlyYesErasesTheReturn) {
  const EraseCase& c = GetParam();
  AddTaxpayer(42, "JONES", "ANN JONES");
  AddRecord(42, "W010");
  AddRecord(42, "C010 A");
  AddRecord(42, "C010 B");
  AddTaxpayer(43, "JONES", "BOB JONES");
  AddRecord(43, "W010");
  AddTaxpayer(4, "ADAMS", "AL ADAMS");
  const std::vector<std::string> before = RecordKeys();
  const int32_t inUse = lioCount(Files().ScDF);
  const int beeps = bios.Beeps();

  Entry(3, std::string("42\r") + c.keys);
  EXPECT_EQ(Refusals(), c.refused);
  EXPECT_EQ(bios.Beeps() - beeps, c.beeps);
  if (c.erased) {
    EXPECT_EQ(RecordKeys(),
              (std::vector<std::string>{"000040010  0000", "000430010  0000", "00043W010  0000"}));
    EXPECT_EQ(SearchEntries(), (std::vector<std::string>{"ADAMS 00004", "JONES 00043"}));
    EXPECT_EQ(lioCount(Files().ScDF), inUse - 4);
    Entry(2, "42\r\r\r\r");
    EXPECT_EQ(Refusals(), std::vector<std::string>{kNotOnFile});
  } else {
    EXPECT_EQ(RecordKeys(), before);
    EXPECT_EQ(SearchEntries().size(), 3u);
  }
  EXPECT_TRUE(Stored(43));
}

const char kNotTyped[] = "3-LETTER \"YES\" NOT TYPED, TAX RETURN NOT ERASED";

INSTANTIATE_TEST_SUITE_P(Answers, TaxpayerDeleteTest,
                         ::testing::Values(EraseCase{"<F5>YES\r", true, {}, 0},
                                           EraseCase{"<F5>yes\r", true, {}, 0},
                                           EraseCase{"<F5>YE\r\r<F3>", false, {kNotTyped}, 1},
                                           EraseCase{"<F5>NO\r\r<F5>YES\r", true, {kNotTyped}, 1},
                                           EraseCase{"<F3>", false, {}, 0},
                                           EraseCase{"x\r<F3>", false, {}, 2}));

TEST_F(TaxpayerEntryTest, DeleteChosenBySearchKey) {
  AddTaxpayer(42, "JONES", "ANN JONES");
  AddTaxpayer(43, "JONES", "BOB JONES");
  EntryUntilInput(3, "\rjones\r<F2><F3>");
  EXPECT_EQ(Row(23), "     F3=KEEP   F5=ERASE");
  EXPECT_EQ(Cells(2, 5, 9), "BOB JONES");
  EXPECT_EQ(Cells(0, 0, 41), "TS0010     TAXPAYER INFORMATION -- DELETE");

  Entry(3, "\rjones\r<F2><F3><F5>yes\r");
  EXPECT_EQ(SearchEntries(), std::vector<std::string>{"JONES 00042"});
  EXPECT_EQ(RecordKeys(), std::vector<std::string>{"000420010  0000"});
}

TEST_F(TaxpayerEntryTest, EraseQuestionOnRow23) {
  AddTaxpayer(42, "JONES", "ANN JONES");
  EntryUntilInput(3, "42\r<F5>");
  EXPECT_EQ(Row(23), "IF YOU ARE SURE YOU WANT TO ERASE RETURN, TYPE \"YES\":  ___");
}

// The edit loop: cursor keys move, F3 and F5 end, other keys beep.
TEST_F(TaxpayerEntryTest, EditLoopKeys) {
  AddTaxpayer(42, "JONES", "ANN JONES");
  struct Case {
    const char* keys;  // after the number
    int field;         // where the cursor waits
    int beeps;
  } const cases[] = {
      {"", 3, 0},
      {"\r", 4, 0},
      {"<F8>", 5, 0},      // down from the search key:
                           // nearest is the SSN
      {"<F8><F8>", 7, 0},  // still aiming at its column: the spouse's SSN
      {"<F7>", 19, 0},     // up from the top row wraps to the bottom
      {"<END>", 19, 0},
      {"<END><HOME>", 3, 0},
      {"<F1>", 3, 1},
      {"<F6>", 3, 1},
      {"<F10>", 4, 0},
  };
  for (const Case& c : cases) {
    const int beeps = bios.Beeps();
    EntryUntilInput(2, std::string("42\r") + c.keys);
    EXPECT_EQ(Scr().curField, c.field) << c.keys;
    EXPECT_EQ(bios.Beeps() - beeps, c.beeps) << c.keys;
  }
}

}  // namespace

// The taxpayer screen "TS0010": its field table against the taxpayer
// record, its own row 2, the titles of the three modes, the checks of its
// screen procedure and the preparer's name beside the preparer number.
#include "entry/taxpayer_screen.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "core/screens/screen_registry.h"
#include "tests/entry/taxpayer_fixture.h"

namespace {

using TaxpayerScreenTest = TaxpayerSession;

TEST_F(TaxpayerScreenTest, FieldTableFollowsTheTaxpayerRecord) {
  const ScreenSource* src = FindScreenDef("TS0010");
  ASSERT_NE(src, nullptr);
  EXPECT_STREQ(DefGroup(src->def), "0010  ");
  struct Want {
    int type;
    int width;
    int index;
    bool entry;
  } const want[] = {
      {kTypeWhole, 6, 0, false},   // 1 reference number
      {kTypeText, 6, 1, false},    // 2 search key, shown again
      {kTypeText, 6, 1, true},     // 3 search key
      {kTypeText, 45, 31, true},   // 4 name(s)
      {kTypeText, 11, 191, true},  // 5 SSN
      {kTypeText, 45, 76, true},   // 6 address
      {kTypeText, 11, 202, true},  // 7 spouse's SSN
      {kTypeText, 35, 156, true},  // 8 city, state, ZIP
      {kTypeYesNo, 1, 7, true},    // 9 campaign fund
      {kTypeYesNo, 1, 8, true},    // 10 the same, spouse
      {kTypeText, 40, 331, true},  // 11 name on the card
      {kTypeText, 25, 281, true},  // 12 occupation
      {kTypeText, 40, 371, true},  // 13 spouse's name on the card
      {kTypeText, 25, 306, true},  // 14 spouse's occupation
      {kTypeText, 1, 9, true},     // 15 filing status
      {kTypeText, 17, 213, true},  // 16 spouse's name
      {kTypeText, 30, 233, true},  // 17 qualifying child
      {kTypeText, 2, 10, true},    // 18 year the spouse died
      {kTypeWhole, 2, 1, true},    // 19 preparer number
  };
  ASSERT_EQ(DefFieldCount(src->def), 19);
  for (int n = 1; n <= 19; ++n) {
    const FieldDesc& f = src->fields[n - 1];
    const Want& w = want[n - 1];
    EXPECT_EQ(f.type, w.type) << "field " << n;
    EXPECT_EQ(f.width, w.width) << "field " << n;
    EXPECT_EQ(f.index(), w.index) << "field " << n;
    EXPECT_EQ(f.isEntry(), w.entry) << "field " << n;
  }
  // Fields 1 and 2 stand on row 2, where other screens have the banner.
  EXPECT_EQ(src->fields[0].row, 2);
  EXPECT_EQ(src->fields[1].row, 2);
}

TEST_F(TaxpayerScreenTest, OpenEventPreparesTheFieldTable) {
  const ScreenSource* src = FindScreenDef("TS0010");
  ASSERT_NE(src, nullptr);
  SetScreen(*src);
  TaxpayerScreenProc(0);
  EXPECT_EQ(FieldAt(3)->check, 3);
  EXPECT_TRUE(FieldAt(3)->flags & kFlagUpper);
  EXPECT_EQ(FieldAt(15)->type, kTypeText);
  EXPECT_EQ(FieldAt(15)->check, 1);
  EXPECT_EQ(FieldAt(19)->check, 2);
  // The compiled table itself is left alone.
  EXPECT_EQ(src->fields[2].check, 0);
}

TEST_F(TaxpayerScreenTest, TitlesOfTheThreeModes) {
  struct Case {
    int mode;
    const char* script;
    const char* title;
  } const cases[] = {
      {1, "<F5>", "TS0010     TAXPAYER INFORMATION -- ADD"},
      {2, "\r\r", "TS0010     TAXPAYER INFORMATION -- DISPLAY/MODIFY"},
      {3, "\r\r", "TS0010     TAXPAYER INFORMATION -- DELETE"},
  };
  for (const Case& c : cases) {
    Entry(c.mode, c.script);
    std::string row0 = c.title;
    row0.resize(74, ' ');
    EXPECT_EQ(Row(0), row0 + "87.1c") << c.mode;
    EXPECT_EQ(Row(1), std::string(80, '='));
    // The prompts were left without a number or a search key.
    EXPECT_EQ(Row(2), "Reference number" + std::string(14, ' ') + "Search key") << c.mode;
  }
}

// The whole screen of a stored taxpayer in display mode, against the
// snapshot kept beside this test.
TEST_F(TaxpayerScreenTest, DisplaySnapshot) {
  AddPreparer(3, "ANNA PREPARER");
  CurrentRef() = 4711;
  LoadTaxpayer();
  PutText(kTpSearchKey, "JONES");
  PutText(kTpName, "ANN B AND JOHN JONES");
  PutText(kTpAddress, "12 ELM STREET");
  PutText(kTpCity, "SPRINGFIELD, IL 62701");
  PutText(kTpSsn, "123-45-6789");
  PutText(kTpSpouseSsn, "987-65-4321");
  PutText(kTpFundSelf, "Y");
  PutText(kTpFundSpouse, "N");
  PutText(kTpCardName, "ANN B JONES");
  PutText(kTpOccupation, "TEACHER");
  PutText(kTpSpouseCardName, "JOHN JONES");
  PutText(kTpSpouseOccupation, "CARPENTER");
  PutText(kTpFilingStatus, "2");
  TaxpayerRec().num[kTpPreparerValue] = 3;
  SaveTaxpayer();
  PutSrch("JONES");
  CurrentRef() = 0;

  EntryUntilInput(2, "4711\r");
  std::ifstream in(RT_SOURCE_DIR "/tests/entry/taxpayer_screen_display.txt");
  ASSERT_TRUE(in) << "snapshot missing; the screen is:\n" << bios.Dump();
  std::stringstream want;
  want << in.rdbuf();
  std::string got;
  for (int row = 0; row < 24; ++row) got += Row(row) + "\n";
  EXPECT_EQ(got, want.str()) << bios.Dump();
  // Entry fields in the entry colour, the rest in the non-entry colour.
  EXPECT_EQ(bios.AttrAt(18, 2), kNentAttr);   // reference number
  EXPECT_EQ(bios.AttrAt(42, 2), kNentAttr);   // search key shown again
  EXPECT_EQ(bios.AttrAt(2, 5), kEntAttr);     // name
  EXPECT_EQ(bios.AttrAt(22, 22), kNentAttr);  // preparer's name
  EXPECT_EQ(bios.AttrAt(2, 4), 0x07);         // captions
}

// What the operator types into one field of a new taxpayer (field numbers
// of the screen), and the message that refuses it, if any.
struct FieldCheck {
  int field;
  const char* typed;
  const char* message;  // nullptr: accepted
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const FieldCheck& c, std::ostream* os) {
  *os << "field " << c.field << " typed \"" << c.typed << "\"";
}

class TaxpayerFieldCheckTest : public TaxpayerSession,
                               public ::testing::WithParamInterface<FieldCheck> {};

TEST_P(TaxpayerFieldCheckTest, TypedValueIsCheckedAtOnce) {
  const FieldCheck& c = GetParam();
  AddPreparer(3, "ANNA PREPARER");
  std::string keys = "42\r" + std::string(c.field - 3, '\r') + c.typed + "\r";
  EntryUntilInput(1, keys);
  if (c.message) {
    EXPECT_EQ(Refusals(), std::vector<std::string>{c.message});
    EXPECT_EQ(Row(23), c.message);
    // Asked again, with the value as before.
    EXPECT_EQ(Scr().curField, c.field);
    EXPECT_EQ(TaxpayerRec().num[kTpPreparerValue], 0);
    EXPECT_EQ(TaxpayerText(kTpSearchKey), "      ");
    EXPECT_EQ(TaxpayerText(kTpFilingStatus), " ");
  } else {
    EXPECT_TRUE(Refusals().empty());
    EXPECT_EQ(Row(23), "     F3=ACCEPT  F5=CANCEL  F7=UP  F8=DOWN  F9=LEFT  F10=RIGHT");
    EXPECT_EQ(Scr().curField, c.field == 19 ? 3 : c.field + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Checks, TaxpayerFieldCheckTest,
    ::testing::Values(FieldCheck{15, "6", "MUST BE 1 THRU 5"},
                      FieldCheck{15, "x", "MUST BE 1 THRU 5"},
                      FieldCheck{15, " ", "MUST BE 1 THRU 5"}, FieldCheck{15, "5", nullptr},
                      FieldCheck{19, "21", "PREPARER NUMBER OUT OF RANGE"},
                      FieldCheck{19, "-1", "PREPARER NUMBER OUT OF RANGE"},
                      FieldCheck{19, "7", "PREPARER NOT FOUND"}, FieldCheck{19, "3", nullptr},
                      FieldCheck{19, "0", nullptr},
                      FieldCheck{3, " AB", "SEARCH KEY SHOULD NOT BE BLANK OR START WITH BLANK"},
                      FieldCheck{3, "ab", nullptr}));

TEST_F(TaxpayerScreenTest, SearchKeyIsUpperCaseAndPreparerNameFollowsTheNumber) {
  AddPreparer(3, "ANNA PREPARER");
  AddPreparer(4, "BERT BOOKKEEPER");
  // Search key, then down to the preparer number: 3, then 4, then 0.
  EntryUntilInput(1, "42\rsmi\r" + std::string(15, '\r') + "3\r" + std::string(16, '\r') + "4\r" +
                         std::string(16, '\r') + "0\r" + std::string(16, '\r'));
  EXPECT_EQ(TaxpayerText(kTpSearchKey), "SMI   ");
  EXPECT_EQ(Cells(17, 22, 3), "___");  // being edited again: 0 shows blank
  EXPECT_EQ(Cells(22, 22, 25), std::string(25, ' '));

  EntryUntilInput(1, "42\r" + std::string(16, '\r') + "3\r" + std::string(16, '\r') + "4\r");
  EXPECT_EQ(Cells(22, 22, 25), "BERT BOOKKEEPER          ");
  EXPECT_EQ(bios.AttrAt(22, 22), kNentAttr);
  EXPECT_EQ(TaxpayerRec().num[kTpPreparerValue], 4);
}

// A refused preparer number is not kept: the taxpayer keeps the preparer
// it had, with that preparer's name beside the number, and is stored so.
TEST_F(TaxpayerScreenTest, RefusedPreparerNumberLeavesTheOneOnFile) {
  AddPreparer(3, "ANNA PREPARER");
  AddTaxpayer(4711, "JONES", "ANN JONES", 3);
  // Down to the preparer number, two refused numbers, Enter keeps the
  // value, then the search key is typed again so that the record is written.
  Entry(2, "4711\r" + std::string(16, '\r') + "21\r7\r\rjones\r<F3>");
  EXPECT_EQ(Refusals(),
            (std::vector<std::string>{"PREPARER NUMBER OUT OF RANGE", "PREPARER NOT FOUND"}));
  EXPECT_EQ(Cells(17, 22, 2), " 3");
  EXPECT_EQ(Cells(22, 22, 13), "ANNA PREPARER");
  ASSERT_TRUE(Stored(4711));
  EXPECT_EQ(TaxpayerRec().num[kTpPreparerValue], 3);
}

// What a new taxpayer holds when F3 is pressed, and the message that
// refuses it, if any.
struct SaveCheck {
  const char* what;
  std::map<int, std::string> change;  // fields typed beyond the required ones
  std::vector<int> leftOut;           // required fields not typed
  const char* message;                // nullptr: stored
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const SaveCheck& c, std::ostream* os) {
  *os << c.what;
}

class TaxpayerSaveCheckTest : public TaxpayerSession,
                              public ::testing::WithParamInterface<SaveCheck> {};

TEST_P(TaxpayerSaveCheckTest, RecordIsCheckedBeforeItIsStored) {
  const SaveCheck& c = GetParam();
  std::map<int, std::string> typed = Required();
  for (int n : c.leftOut) typed.erase(n);
  for (const auto& [n, text] : c.change) typed[n] = text;
  const std::string keys = "42\r" + Fill(typed) + "<F3>";
  if (c.message) {
    EntryUntilInput(1, keys);
    EXPECT_EQ(Refusals(), std::vector<std::string>{c.message});
    EXPECT_EQ(Row(23), c.message);
    // The cursor stays where it was: back at the search key.
    EXPECT_EQ(Scr().curField, 3);
    EXPECT_TRUE(RecordKeys().empty());
    EXPECT_TRUE(SearchEntries().empty());
  } else {
    Entry(1, keys);
    EXPECT_TRUE(Refusals().empty());
    EXPECT_TRUE(Stored(42));
    EXPECT_EQ(SearchEntries().size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Checks, TaxpayerSaveCheckTest,
    ::testing::Values(
        SaveCheck{"no filing status", {}, {15}, "MUST BE 1 THRU 5"},
        SaveCheck{"no search key", {}, {3}, "SEARCH KEY SHOULD NOT BE BLANK OR START WITH BLANK"},
        SaveCheck{"no name", {}, {4}, "FIELD MAY NOT BE BLANK"},
        SaveCheck{"no SSN", {}, {5}, "FIELD MAY NOT BE BLANK"},
        SaveCheck{"no name on the card", {}, {11}, "FIELD MAY NOT BE BLANK"},
        SaveCheck{
            "joint, no spouse SSN", {{15, "2"}, {13, "JOHN JONES"}}, {}, "FIELD MAY NOT BE BLANK"},
        SaveCheck{"joint, no spouse card name",
                  {{15, "2"}, {7, "987-65-4321"}},
                  {},
                  "FIELD MAY NOT BE BLANK"},
        SaveCheck{
            "joint, complete", {{15, "2"}, {7, "987-65-4321"}, {13, "JOHN JONES"}}, {}, nullptr},
        SaveCheck{"separate, no spouse", {{15, "3"}}, {}, nullptr},
        SaveCheck{"single", {}, {}, nullptr}),
    [](const ::testing::TestParamInfo<SaveCheck>& info) {
      std::string name;
      for (char ch : std::string(info.param.what))
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
      return name;
    });

}  // namespace

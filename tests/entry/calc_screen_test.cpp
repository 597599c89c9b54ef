// The CALC screen's messages lead to their screens: each message names the
// screen code it concerns, Up and Down move over the messages, Enter goes
// to the screen (to the field a message names), and a typed code still
// goes where it says.
#include "entry/calc_screen.h"

#include <cstring>
#include <fstream>
#include <regex>
#include <string>

#include "core/calc/calc_messages.h"
#include "core/store/records.h"
#include "tests/entry/shell_fixture.h"

namespace {

class CalcScreenTest : public ShellTest {
 protected:
  // Taxpayer 123, single, with a Schedule D whose line 1 (the 1099-B
  // total) disagrees with its sales (message 4) and a W-2 marked for the
  // spouse (message 12).
  void SetUp() override {
    ShellTest::SetUp();
    AddTaxpayer(123, "SMITH", "JOHN Q. SMITH");
    CurrentRef() = 123;
    LoadTaxpayer();
    TaxpayerRec().text[8] = '1';
    SaveTaxpayer();
    Store("D010", 0, 100, "");
    Store("W010", 0, 1000000, "S");
  }
  static void Store(const char* id, int value, int32_t amount, const char* text) {
    RecBuf r;
    GetRec(r, id, 0);
    r.num[static_cast<size_t>(value)] = amount;
    std::memcpy(r.text.data(), text, std::strlen(text));
    r.changed = 1;
    PutRec(r, 0);
  }
  bool AtMessages() const {
    return Row(23).rfind("UP,DOWN=MESSAGE  ENTER=ITS SCREEN", 0) == 0 &&
           bios.RowText(23).substr(57, 17) == "SCREEN or \"help\" ";
  }
};

TEST_F(CalcScreenTest, EachMessageNamesItsScreenAndTheCursorMovesOverThem) {
  Outcome out = RunFrom("CALC", "");
  ASSERT_TRUE(out.waiting) << out.message;
  ASSERT_EQ(CalcMessageCount(), 2) << bios.Dump();
  EXPECT_EQ(bios.RowText(3).substr(0, 58),
            "Not joint return, but \"S\" (spouse) selected on screen \"W2\"");
  EXPECT_EQ(bios.RowText(3).substr(72), "[W2]    ");
  EXPECT_EQ(bios.RowText(4).substr(0, 58),
            "Schedule D line 1 should equal the sum of lines 2b and 9b.");
  EXPECT_EQ(bios.RowText(4).substr(72), "[DS]    ");
  EXPECT_TRUE(AtMessages()) << Row(23);
  EXPECT_EQ(bios.AttrAt(0, 3), kEnt);
  EXPECT_EQ(bios.AttrAt(0, 4), kDesc);

  out = RunFrom("CALC", "<DOWN>");
  EXPECT_EQ(bios.AttrAt(0, 3), kDesc);
  EXPECT_EQ(bios.AttrAt(0, 4), kEnt);
  out = RunFrom("CALC", "<DOWN><DOWN><UP><UP><UP>");  // it stops at either end
  EXPECT_EQ(bios.AttrAt(0, 3), kEnt);
}

struct JumpCase {
  const char* keys;  // on the CALC screen
  const char* screen;
  int field;  // the field the cursor is on
};

TEST_F(CalcScreenTest, EnterGoesToTheScreenOfTheMessageUnderTheCursor) {
  const JumpCase kCases[] = {
      {"\r", "TSW010", 1},        // the W-2 worksheet, at its first field
      {"<DOWN>\r", "TSD010", 1},  // Schedule D, at line 1
      {"bi\r", "TSB010", 1},      // a typed code goes where it says
  };
  for (const JumpCase& c : kCases) {
    Outcome out = RunFrom("CALC", c.keys);
    ASSERT_TRUE(out.waiting) << c.keys << out.message;
    EXPECT_EQ(ScreenId(), c.screen) << c.keys;
    EXPECT_EQ(Scr().curField, c.field) << c.keys;
  }
}

// Every message leads to a screen of the directory; one that names a line
// opens on that line's field.
TEST_F(CalcScreenTest, EveryMessageHasAScreenToGoTo) {
  for (int code = 1; code <= kCalcMessageCodes; ++code) {
    const MessageTarget t = TargetOfMessage(code);
    ASSERT_NE(t.entry, nullptr) << code;
    EXPECT_EQ(t.entry->type(), 'S') << code;
  }
  const MessageTarget eicc = TargetOfMessage(2);  // "screen EICC, line 2b"
  EXPECT_STREQ(eicc.entry->screenId, "TSW032");
  ASSERT_NE(eicc.field, 0);
  EXPECT_EQ(eicc.entry->screen()->fields[eicc.field - 1].index(), 13);
  EXPECT_EQ(TargetOfMessage(0).entry, nullptr);
}

// The README's table of messages names the same screen for each message.
TEST_F(CalcScreenTest, TheReadmeTableNamesEachMessagesScreen) {
  std::ifstream in(RT_SOURCE_DIR "/README.md");
  ASSERT_TRUE(in);
  const std::regex row(R"(^\| (\d+) \| .* \| `([0-9A-Z]+)` \| .*\|$)");
  int rows = 0;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_match(line, m, row)) continue;
    const int code = std::stoi(m[1]);
    EXPECT_EQ(TargetOfMessage(code).entry, FindCode(m[2].str().c_str())) << line;
    ++rows;
  }
  EXPECT_EQ(rows, kCalcMessageCodes);
}

// The field a message names is for the screen it leads to only.
TEST_F(CalcScreenTest, TheNamedFieldIsForThatVisitOnly) {
  Prog().pendingField = 5;
  Outcome out = RunFrom("EICC", "");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(Scr().curField, 5);  // line 2b
  out = RunFrom("EICC", "");
  EXPECT_NE(Scr().curField, 5);
}

}  // namespace

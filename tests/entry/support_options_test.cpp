// The basic options screen: colours that show at once, the checks of its
// fields and the round trip between the options block and the screen.
#include "entry/options_screen.h"
#include "entry/recalc.h"
#include "entry/support.h"
#include "tests/entry/support_fixture.h"

namespace {

class SupportOptionsTest : public EntryStoreTest {
 protected:
  void Run(const std::string& script) {
    messages.clear();
    bios.SetScript(script);
    OptionsScreen();
    EXPECT_EQ(bios.ScriptLeft(), 0u);
  }
  // The options as stored in TOPTN.DAT.
  const uint8_t* Stored() {
    ReadOptions();
    return OptionsBlock();
  }
  // The value shown in field n of the options screen.
  std::string Shown(int n) {
    const FieldDesc* f = FieldAt(n);
    return Cells(f->col, f->row, f->cells());
  }
  static std::string Sequence(const uint8_t* block, int offset) {
    return std::string(reinterpret_cast<const char*>(block) + offset, kOptSequenceWidth);
  }
};

TEST_F(SupportOptionsTest, AColourShowsAtOnceAndARejectedOneChangesNothing) {
  RunUntilInput("16\r", [] { OptionsScreen(); });
  EXPECT_EQ(messages, std::vector<std::string>{kMsgBadColour});
  EXPECT_EQ(bios.AttrAt(0, 1), kDescAttr);

  RunUntilInput("1\r", [] { OptionsScreen(); });
  EXPECT_EQ(bios.AttrAt(0, 1), 0x17);  // the whole screen in background 1
  EXPECT_EQ(bios.AttrAt(0, 23), kNentAttr);
  EXPECT_EQ(bios.Border(), 1);

  Run("1\r<F3>");
  EXPECT_EQ(Stored()[0], 1);
  EXPECT_EQ(Stored()[1], 7);

  // A rejected colour is not kept: left with Enter, the field holds the
  // colour it had, and that is what is stored (20 would show as 4).
  Run("20\r\r<F3>");
  EXPECT_EQ(messages, std::vector<std::string>{kMsgBadColour});
  EXPECT_EQ(Stored()[0], 1);
  EXPECT_EQ(Shown(1), " 1 ");
}

struct CheckCase {
  const char* keys;  // to reach the field
  const char* typed;
  const char* message;  // nullptr: accepted
};

TEST_F(SupportOptionsTest, FieldChecks) {
  const std::string toPrintStart(7, '\r');
  const std::string toUnderline(9, '\r');
  const std::string toStopBold(13, '\r');
  const CheckCase kCases[] = {
      {"", "15", nullptr},
      {"", "-1", kMsgBadColour},
      {toPrintStart.c_str(), "4", kMsgBadPrintStart},
      {toPrintStart.c_str(), "x", kMsgBadPrintStart},
      {toPrintStart.c_str(), "2", nullptr},
      {toUnderline.c_str(), "^[E", nullptr},
      {toUnderline.c_str(), "^", kMsgBadSequence},
      {toUnderline.c_str(), "^1", kMsgBadSequence},
      {toStopBold.c_str(), "^m^j", nullptr},
      {"<END><F7>", "x", kMsgBadPaper},
      {"<END><F7>", "a", nullptr},  // shifted to upper case
  };
  for (const CheckCase& c : kCases) {
    SCOPED_TRACE(std::string(c.keys) + c.typed);
    std::string script = std::string(c.keys) + c.typed + "\r" + (c.message ? "\r" : "") + "<F3>";
    Run(script);
    if (c.message)
      EXPECT_EQ(messages, std::vector<std::string>{c.message});
    else
      EXPECT_TRUE(messages.empty()) << messages.front();
  }
  // The last accepted values of each field are stored; sequences as typed.
  const uint8_t* block = Stored();
  EXPECT_EQ(block[0], 15);
  EXPECT_EQ(block[kOptFormFeedFirst], 1);
  EXPECT_EQ(block[kOptPause], 0);
  EXPECT_EQ(Sequence(block, kOptStartUnderline), "^[E            ");
  EXPECT_EQ(Sequence(block, kOptStopBold), "^m^j           ");
  EXPECT_EQ(block[kOptPaperA4], 1);
}

TEST_F(SupportOptionsTest, TheOptionsBlockIsShownAndStoredBack) {
  uint8_t* block = OptionsBlock();
  block[kOptUpperCase] = 1;
  block[kOptPause] = 1;
  block[kOptFormFeedFirst] = 0;
  block[kOptUnderline] = 1;
  block[kOptBold] = 0;
  block[kOptPaperA4] = 1;
  block[kOptNoRecalc] = 1;
  std::memcpy(block + kOptStartBold, "^[G", 3);
  const std::vector<uint8_t> before(block, block + kOptionsSize);

  Run("<F3>");
  EXPECT_EQ(Shown(8), "Y");
  EXPECT_EQ(Shown(9), "1");
  EXPECT_EQ(Shown(10), "Y");
  EXPECT_EQ(Shown(13), "N");
  EXPECT_EQ(Shown(14), "^[G            ");
  EXPECT_EQ(Shown(16), "A");
  EXPECT_EQ(Shown(17), "N");
  EXPECT_EQ(Shown(5), "NON-ENTRY DATA      ");
  EXPECT_EQ(bios.AttrAt(FieldAt(5)->col, FieldAt(5)->row), kNentAttr);

  const uint8_t* stored = Stored();
  EXPECT_EQ(std::vector<uint8_t>(stored, stored + kOptionsSize), before);
}

// "Recalculate when a screen is left" is byte 12 of the block, 1 for
// "N"; a block of an older file (0 there) shows "Y".
TEST_F(SupportOptionsTest, RecalculateOptionIsByte12) {
  struct Case {
    uint8_t before;
    const char* typed;
    const char* shown;
    uint8_t stored;
  } cases[] = {{0, "n", "Y", 1}, {1, "y", "N", 0}, {0, "", "Y", 0}, {1, "", "N", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + c.typed);
    OptionsBlock()[kOptNoRecalc] = c.before;
    Run(std::string("<END>") + c.typed + "\r<F3>");
    EXPECT_EQ(Shown(17),
              c.typed[0] ? std::string(1, static_cast<char>(toupper(c.typed[0]))) : c.shown);
    EXPECT_EQ(Stored()[kOptNoRecalc], c.stored);
    EXPECT_EQ(RecalcWhenLeft(), c.stored == 0);
  }
}

}  // namespace

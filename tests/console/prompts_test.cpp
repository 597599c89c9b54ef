// Messages, yes/no questions and the internal-error exit.
#include <cstring>
#include <string>
#include <vector>

#include "core/console/program_exit.h"
#include "tests/console/console_fixture.h"

namespace {

// Feeds scripted keys to the message, question and error-exit calls and checks the beeps, row
// text, colours and cursor they leave on the memory screen. PromptTest runs the base SetUp first,
// then sets the test colours, turns echo on and records each message text the observer reports. A
// script that runs dry throws ScriptExhausted, which lets a test look at the screen while a call
// is still waiting for a key. The ErrExit tests catch ProgramExit, so the end of the program
// becomes something to check.
class PromptTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    UseTestColours();
    EchoOn();
    SetMessageObserver([this](const char* text) { observed.push_back(text); });
  }
  std::vector<std::string> observed;
};

TEST_F(PromptTest, ShowMsgFlags0BeepsAndLeavesTheMessageStanding) {
  // Longer than the new message on purpose: "INVALID DATE" covers columns 0 to 11, and column 20,
  // which held a "G", must have been cleared.
  PutAt(0, 23, "OLD TEXT THAT IS LONGER", 0);
  ShowMsg("INVALID DATE", 0);
  EXPECT_EQ(bios.Beeps(), 1);
  EXPECT_EQ(Row(23), "INVALID DATE");
  EXPECT_EQ(bios.AttrAt(0, 23), kNentAttr);
  EXPECT_EQ(bios.AttrAt(20, 23), kDescAttr);  // cleared in the description colour
  EXPECT_EQ(Con().attr, kDescAttr);
  EXPECT_EQ(observed, std::vector<std::string>{"INVALID DATE"});
}

TEST_F(PromptTest, ShowMsgFlags2DoesNotBeep) {
  ShowMsg("WORKING", 2);
  EXPECT_EQ(bios.Beeps(), 0);
  EXPECT_EQ(Row(23), "WORKING");
}

TEST_F(PromptTest, ShowMsgFlags1WaitsForEnterWithPrintableKeysBeeping) {
  // With no keys the wait throws at once, and the exception's text carries the screen, the only
  // moment at which the added ", PRESS ENTER KEY" can be seen.
  bios.SetScript("");
  try {
    ShowMsg("TAXPAYER NOT ON FILE", 1);
    FAIL() << "ShowMsg returned without a key";
  } catch (const ScriptExhausted& e) {
    EXPECT_NE(std::string(e.what()).find("TAXPAYER NOT ON FILE, PRESS ENTER KEY"),
              std::string::npos)
        << e.what();
  }
  bios.SetScript("xy\r");
  ShowMsg("TAXPAYER NOT ON FILE", 1);
  EXPECT_EQ(bios.Beeps(), 2 + 2);  // the message's beep twice, x and y once each
  EXPECT_EQ(Row(23), "");
  EXPECT_EQ(bios.ScriptLeft(), 0u);
}

TEST_F(PromptTest, ShowMsgFlags1AlsoEndsOnAnExitKey) {
  ExitKeyScope scope(kDataScreenExitKeys);
  // The exit key ends the wait without a beep check here; it stays in lastExitKey for the caller,
  // and the row is cleared as after Enter.
  bios.SetScript("<F2>");
  ShowMsg("CHECK", 1);
  EXPECT_EQ(Con().lastExitKey, kKeyF2);
  EXPECT_EQ(Row(23), "");
}

// The script must not be empty, and its last key must be the accepted answer, because the test
// takes the expected echo from there.
struct AskCase {
  const char* script;
  int answer;
  int beeps;
};
void PrintTo(const AskCase& c, std::ostream* os) {
  *os << "keys \"" << c.script << "\"";
}

// PromptTest already derives from googletest's Test, so only the parameter interface is added, not
// a second Test base.
class AskYNTest : public PromptTest, public ::testing::WithParamInterface<AskCase> {};

TEST_P(AskYNTest, Answers) {
  const AskCase& c = GetParam();
  bios.SetScript(c.script);
  EXPECT_EQ(AskYN(5, 23, "ERASE (Y/N)?"), c.answer);
  EXPECT_EQ(bios.Beeps(), c.beeps);
  // Five blanks for the start column, the question, two blanks, then the key as typed: "y" is
  // echoed in lower case, and rejected keys leave no trace.
  std::string expected = std::string("     ERASE (Y/N)?  ") + c.script[std::strlen(c.script) - 1];
  EXPECT_EQ(Row(23), expected);
  EXPECT_EQ(bios.ScriptLeft(), 0u);
}

// One beep comes from the question itself and one from each rejected key: "1?n" gives 1 + 2 = 3.
INSTANTIATE_TEST_SUITE_P(Answers, AskYNTest,
                         ::testing::Values(AskCase{"Y", 1, 1}, AskCase{"y", 1, 1},
                                           AskCase{"N", 0, 1}, AskCase{"n", 0, 1},
                                           AskCase{"xy", 1, 2}, AskCase{"1?n", 0, 3}));

TEST_F(PromptTest, AskYNLeavesTheCursorOnTheUnderscore) {
  bios.SetScript("");
  EXPECT_THROW(AskYN(0, 23, "OK?"), ScriptExhausted);
  EXPECT_EQ(Row(23), "OK?  _");
  // The question fills columns 0 to 2 and two blanks follow, so the underscore marks column 5,
  // where the answer will be echoed.
  EXPECT_EQ(Con().col, 5);
  EXPECT_EQ(bios.CursorCol(), 5);
}

// ---- ErrExit ----

class ErrExitTest : public ConsoleTest {};

TEST_F(ErrExitTest, ShowsTheTextOnRow22AndEndsThroughTheEndProcedure) {
  std::vector<int> codes;
  // Throws with an empty message, yet the exception caught below carries the error text: that text
  // is filled in on the way out and need not come from the procedure.
  SetEndProcedure([&](int code) {
    codes.push_back(code);
    throw ProgramExit{-code, ""};
  });
  PutAt(0, 22, "SOMETHING ELSE ON THE ROW, RATHER LONG", 0);
  try {
    ErrExit("lioRead() error -3 in GetRec()");
    FAIL() << "ErrExit returned";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.message, "lioRead() error -3 in GetRec()");
  }
  EXPECT_EQ(codes, std::vector<int>{-1});
  EXPECT_EQ(Row(22), "lioRead() error -3 in GetRec()");
  EXPECT_EQ(bios.Beeps(), 1);
  EXPECT_EQ(LastErrExitText(), "lioRead() error -3 in GetRec()");
}

TEST_F(ErrExitTest, DefaultEndProcedureEndsWithStatus1) {
  try {
    ErrExit("BAD");
    FAIL();
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.message, "BAD");
  }
}

TEST_F(ErrExitTest, AnEndProcedureThatReturnsStillEndsTheProgram) {
  int calls = 0;
  // This procedure comes back instead of throwing. ErrExit must then throw by itself, without
  // calling the procedure a second time.
  SetEndProcedure([&](int) { ++calls; });
  try {
    ErrExit("BAD");
    FAIL();
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.message, "BAD");
  }
  EXPECT_EQ(calls, 1);
}

TEST_F(ErrExitTest, DefaultEndProcedureCodes) {
  // A negative code ends with its absolute value as status, zero and positive codes with 0. The
  // loop's element type is deduced from the first entry, so only that one names std::pair.
  for (auto [code, status] : {std::pair{-1, 1}, {-4, 4}, {1, 0}, {0, 0}}) {
    try {
      CallEndProcedure(code, "");
      FAIL() << code;
    } catch (const ProgramExit& e) {
      EXPECT_EQ(e.status, status) << code;
    }
  }
}

struct FmtCase {
  const char* format;
  long n;
  const char* text;
};
void PrintTo(const FmtCase& c, std::ostream* os) {
  *os << "\"" << c.format << "\" with " << c.n;
}

class ErrExitFmtTest : public ConsoleTest, public ::testing::WithParamInterface<FmtCase> {};

TEST_P(ErrExitFmtTest, Formats) {
  const FmtCase& c = GetParam();
  try {
    ErrExitFmt(c.format, c.n);
    FAIL();
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.message, c.text);
    EXPECT_EQ(Row(22), c.text);
  }
}

// The number is passed as a long whatever the format says, so 3000000000, too large for a 32-bit
// int, survives. A doubled percent sign is not a conversion: "100%% of %lld" still has one and
// gives "100% of 7". A format without any conversion ignores the number.
INSTANTIATE_TEST_SUITE_P(Formats, ErrExitFmtTest,
                         ::testing::Values(FmtCase{"lioRead() error %d in GetRec()", -3,
                                                   "lioRead() error -3 in GetRec()"},
                                           FmtCase{"record %ld", 3000000000L, "record 3000000000"},
                                           FmtCase{"rc=%04x", 255, "rc=00ff"},
                                           FmtCase{"key %-5d|", 42, "key 42   |"},
                                           FmtCase{"100%% of %lld", 7, "100% of 7"},
                                           FmtCase{"no number", 9, "no number"},
                                           // Not a one-integer format: shown as written.
                                           FmtCase{"name %s", 9, "name %s"},
                                           FmtCase{"%d and %d", 9, "%d and %d"}));

}  // namespace

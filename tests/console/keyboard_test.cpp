// Keystroke translation, exit-key sets, the line editor and KeyIn, driven
// through scripted keystrokes on the memory screen.
#include <cstring>
#include <string>

#include "tests/console/console_fixture.h"

namespace {

class KeyboardTest : public ConsoleTest {};

// One keystroke (or a short sequence) and the key code GetKey delivers, with
// the number of beeps on the way. Invalid keystrokes are followed by "b" so
// GetKey has a valid key to return after beeping.
struct KeyCase {
  // Script text in which named keys stand in angle brackets and other characters stand for
  // themselves; SetScript turns it into key pairs.
  const char* script;
  // Cursor keys have consecutive codes although their scan codes have gaps: LEFT and RIGHT are
  // scans 75 and 77 but codes 173 and 174, so no single offset from the scan code gives the
  // result.
  int code;
  int beeps;
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << "script \"" << c.script << "\"";
}

class KeyTableTest : public ConsoleTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTableTest, GetKeyTranslates) {
  const KeyCase& c = GetParam();
  bios.SetScript(c.script);
  EXPECT_EQ(GetKey(), c.code) << "script " << ::testing::PrintToString(c.script);
  EXPECT_EQ(bios.Beeps(), c.beeps);
  // An empty script shows that GetKey took both halves of an extended key and read on past the
  // rejected ones.
  EXPECT_EQ(bios.ScriptLeft(), 0u);
}

// In the Ctrl-A cases the next character serves as the scan code: ';' is 59, the scan of F1, so
// the result is 130, and 'Q' is 81, the scan of PgDn, giving 177. 'x' is 120, which the table
// lacks, so GetKey beeps once and goes on to 'b'.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTableTest,
    ::testing::Values(
        KeyCase{"<F1>", 130, 0}, KeyCase{"<F2>", 131, 0}, KeyCase{"<F5>", 134, 0},
        KeyCase{"<F9>", 138, 0}, KeyCase{"<F10>", 139, 0}, KeyCase{"<HOME>", 170, 0},
        KeyCase{"<UP>", 171, 0}, KeyCase{"<PGUP>", 172, 0}, KeyCase{"<LEFT>", 173, 0},
        KeyCase{"<RIGHT>", 174, 0}, KeyCase{"<END>", 175, 0}, KeyCase{"<DOWN>", 176, 0},
        KeyCase{"<PGDN>", 177, 0}, KeyCase{"\r", 10, 0}, KeyCase{"<C-J>", 10, 0},
        KeyCase{"<BS>", 8, 0}, KeyCase{"<C-X>", 24, 0}, KeyCase{"\x7f", 127, 0},
        KeyCase{"<ESC>", 27, 0}, KeyCase{"<TAB>", 9, 0}, KeyCase{"<C-B>", 2, 0},
        KeyCase{"a", 'a', 0}, KeyCase{"~", '~', 0}, KeyCase{"<LT>", '<', 0},
        // Ctrl-A is raw code 1, the lead-in of the extended keys.
        KeyCase{"<C-A>;", 130, 0}, KeyCase{"<C-A>Q", 177, 0}, KeyCase{"<C-A>xb", 'b', 1},
        // Extended keys outside the table are invalid.
        KeyCase{"<INS>b", 'b', 1}, KeyCase{"<DELETE>b", 'b', 1}, KeyCase{"<F11>b", 'b', 1},
        KeyCase{"<F12>b", 'b', 1}, KeyCase{"<S-F1>b", 'b', 1}, KeyCase{"<F11><F12>b", 'b', 2}));

// An extended key takes two RawKey calls: the first returns the lead-in 1 and parks the scan code
// in pendingScan, the second returns that code and resets pendingScan to 0.
TEST_F(KeyboardTest, RawKeySplitsExtendedKeysAndMapKeyJoinsThem) {
  bios.SetScript("<F3>z");
  EXPECT_EQ(RawKey(), 1);
  EXPECT_EQ(Con().pendingScan, 61);
  EXPECT_EQ(RawKey(), 61);
  EXPECT_EQ(Con().pendingScan, 0);
  EXPECT_EQ(MapKey('z'), 'z');  // not a lead-in: reads nothing more
  // The scripted 'z' is still waiting, because the 'z' passed to MapKey was a literal and not a
  // key read from the script.
  EXPECT_EQ(bios.ScriptLeft(), 1u);
  bios.SetScript("<HOME>");
  // RawKey delivers only the lead-in here; MapKey has to fetch the scan code itself to arrive at
  // Home.
  EXPECT_EQ(MapKey(RawKey()), kKeyHome);
}

struct ExitCase {
  const char* name;
  // Key codes ending with a 0 entry, as in kF1Only.
  const uint16_t* exitKeys;
  const char* script;
  int code;
  int lastExit;  // -1: left as it was (0)
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const ExitCase& c, std::ostream* os) {
  *os << c.name;
}

class ExitSetTest : public ConsoleTest, public ::testing::WithParamInterface<ExitCase> {};

// Leaves Enter out on purpose, to separate what GetKey returns from what it remembers: Enter still
// gives 10 but is not recorded in lastExitKey.
const uint16_t kF1Only[] = {kKeyF1, 0};

// A key in the active set comes back as 10 whatever it was, and its own code goes to lastExitKey:
// F5 in the data screen set returns 10 and records 134. With the Enter-only set the same F5
// returns 134 and records nothing.
TEST_P(ExitSetTest, ExitKeysReturnEnterAndAreRemembered) {
  const ExitCase& c = GetParam();
  // Must be in place before GetKey runs, since the set is looked up in the console state and not
  // passed as an argument.
  ExitKeyScope scope(c.exitKeys);
  bios.SetScript(c.script);
  EXPECT_EQ(GetKey(), c.code);
  EXPECT_EQ(Con().lastExitKey, c.lastExit < 0 ? 0 : c.lastExit);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ExitSetTest,
    ::testing::Values(ExitCase{"DataF5", kDataScreenExitKeys, "<F5>", 10, 134},
                      ExitCase{"DataPgDn", kDataScreenExitKeys, "<PGDN>", 10, 177},
                      ExitCase{"DataEnter", kDataScreenExitKeys, "\r", 10, 10},
                      ExitCase{"DataLetter", kDataScreenExitKeys, "q", 'q', -1},
                      ExitCase{"DefaultEnter", kEnterOnlyExitKeys, "\r", 10, 10},
                      ExitCase{"DefaultF5", kEnterOnlyExitKeys, "<F5>", 134, -1},
                      ExitCase{"WithoutEnterF1", kF1Only, "<F1>", 10, 130},
                      ExitCase{"WithoutEnterEnter", kF1Only, "\r", 10, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, ExitKeyScopeRestoresThePreviousSet) {
  {
    ExitKeyScope outer(kDataScreenExitKeys);
    {
      ExitKeyScope inner(kF1Only);
      // Compares addresses, not contents: the scope installs the caller's array itself, so that
      // array has to outlive the scope.
      EXPECT_EQ(Con().exitKeys, kF1Only);
    }
    EXPECT_EQ(Con().exitKeys, kDataScreenExitKeys);
  }
  EXPECT_EQ(Con().exitKeys, kEnterOnlyExitKeys);
}

// 'a' is read before EchoOn and F1 is not printable, so neither is drawn nor moves the cursor. 'b'
// therefore lands in column 0 and is the whole row.
TEST_F(KeyboardTest, GetKeyEchoWritesPrintableKeysOnlyWithEchoOn) {
  SetCur(0, 4);
  bios.SetScript("a<F1>b");
  EXPECT_EQ(GetKeyEcho(), 'a');
  EchoOn();
  EXPECT_EQ(GetKeyEcho(), kKeyF1);
  EXPECT_EQ(GetKeyEcho(), 'b');
  EXPECT_EQ(Row(4), "b");
}

// ---- GetLin ----

struct LineCase {
  const char* name;
  const char* script;
  // Buffer size including the terminator, so size 3 accepts two characters and size 1 accepts
  // none.
  int size;
  // Text that erased cells go back to, matched by position from the start of the input; cells
  // beyond its end become blank, and nullptr gives blanks throughout.
  const char* underlay;
  const char* result;
  const char* row;  // row 5 afterwards, typed from column 0
  int beeps;
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

class GetLinTest : public ConsoleTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(GetLinTest, Edits) {
  const LineCase& c = GetParam();
  EchoOn();
  Con().underlay = c.underlay;
  SetCur(0, 5);
  bios.SetScript(c.script);
  char buf[32];
  // Filling the buffer with 'Z' means the string comparison passes only if GetLin writes the
  // terminator itself.
  std::memset(buf, 'Z', sizeof buf);
  GetLin(buf, c.size);
  EXPECT_STREQ(buf, c.result);
  EXPECT_EQ(Row(5), c.row);
  EXPECT_EQ(bios.Beeps(), c.beeps);
  EXPECT_EQ(bios.ScriptLeft(), 0u);
}

// In BackspaceRestoresUnderlay, "abc" covers "XYZ"; two backspaces bring back Z and then Y,
// leaving "aYZ" on the row and "a" in the buffer. In FullBeeps, 'c' and 'd' find the two places
// taken and beep once each. The literal in DelActsAsBackspace is split because \x7f followed
// directly by d would be read as one longer hex escape.
INSTANTIATE_TEST_SUITE_P(
    Lines, GetLinTest,
    ::testing::Values(
        LineCase{"Plain", "hello\r", 10, nullptr, "hello", "hello", 0},
        LineCase{"SizeOneAcceptsNothing", "ab\r", 1, nullptr, "", "", 2},
        LineCase{"FullBeeps", "abcd\r", 3, nullptr, "ab", "ab", 2},
        LineCase{"BackspaceOnEmptyIsSilent", "<BS>\x7f\r", 5, nullptr, "", "", 0},
        LineCase{"BackspaceWritesBlank", "abc<BS>\r", 5, nullptr, "ab", "ab", 0},
        LineCase{"DelActsAsBackspace",
                 "abc\x7f"
                 "d\r",
                 5, nullptr, "abd", "abd", 0},
        LineCase{"BackspaceRestoresUnderlay", "abc<BS><BS>\r", 5, "XYZW", "a", "aYZ", 0},
        LineCase{"CtrlXRestoresUnderlay", "hello<C-X>\r", 10, "UNDERLAY", "", "UNDER", 0},
        LineCase{"CtrlXWithoutUnderlay", "hello<C-X>ok\r", 10, nullptr, "ok", "ok", 0},
        LineCase{"ShortUnderlayGivesBlanks", "abcd<C-X>\r", 10, "XY", "", "XY", 0},
        LineCase{"OtherKeysBeep", "a<F1><ESC><TAB>b\r", 10, nullptr, "ab", "ab", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The script has no Enter, so GetLin runs out of keys right after Ctrl-X and the exception leaves
// the console as it was in mid-edit. The cursor must be back at column 10, where input began, and
// not at column 0.
TEST_F(KeyboardTest, GetLinAfterCtrlXLeavesTheCursorAtTheStart) {
  EchoOn();
  SetCur(10, 5);
  bios.SetScript("hello<C-X>");
  char buf[10];
  EXPECT_THROW(GetLin(buf, sizeof buf), ScriptExhausted);
  EXPECT_EQ(Con().col, 10);
}

// EchoOn is not called, so the row stays empty while the buffer still receives each character.
TEST_F(KeyboardTest, GetLinWithoutEchoStoresButDoesNotShow) {
  SetCur(0, 5);
  bios.SetScript("secret\r");
  char buf[10];
  GetLin(buf, sizeof buf);
  EXPECT_STREQ(buf, "secret");
  EXPECT_EQ(Row(5), "");
}

// ---- KeyIn ----

class KeyInTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    UseTestColours();
    // Without echo the typed characters would not appear in the area that these tests compare.
    EchoOn();
  }
  // Runs KeyIn at (10, 5) with width 6 and returns the accepted text.
  std::string Run(const char* script, const char* options) {
    bios.SetScript(script);
    // Six characters plus the terminator, because the width passed to KeyIn counts characters
    // only, unlike the size given to GetLin.
    char dest[7];
    KeyIn(10, 5, dest, 6, options);
    return dest;
  }
  // Cuts columns 10 to 15 out of the full row text, so trailing blanks stay in the comparison.
  std::string Area() const { return bios.RowText(5).substr(10, 6); }
};

struct KeyInCase {
  const char* name;
  const char* script;
  // Option letters can be combined: 'u' converts to upper case, 't' trims trailing blanks, 'n'
  // skips the redraw after input, and 'p' leaves the displayed text in place instead of drawing
  // underscores.
  const char* options;
  const char* result;
  const char* area;  // the 6 cells of the input area afterwards
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const KeyInCase& c, std::ostream* os) {
  *os << c.name;
}

class KeyInOptionsTest : public KeyInTest, public ::testing::WithParamInterface<KeyInCase> {};

TEST_P(KeyInOptionsTest, AppliesOptions) {
  const KeyInCase& c = GetParam();
  EXPECT_EQ(Run(c.script, c.options), c.result);
  EXPECT_EQ(Area(), c.area);
  EXPECT_EQ(Con().attr, kDescAttr);  // KeyIn ends in the description colour
}

// The redraw replaces unused underscores with blanks: "ab" ends as "ab" and four blanks, but with
// 'n' the four underscores remain. Trimming touches the right end only, so " x y " with "ut"
// becomes " X Y" and keeps its leading blank.
INSTANTIATE_TEST_SUITE_P(
    Options, KeyInOptionsTest,
    ::testing::Values(KeyInCase{"Redrawn", "ab\r", "", "ab", "ab    "},
                      KeyInCase{"NotRedrawnKeepsUnderscores", "ab\r", "n", "ab", "ab____"},
                      KeyInCase{"Upper", "aBz1\r", "u", "ABZ1", "ABZ1  "},
                      KeyInCase{"TrailingBlanksKept", "ab  \r", "", "ab  ", "ab    "},
                      KeyInCase{"TrailingBlanksTrimmed", "ab  \r", "t", "ab", "ab    "},
                      KeyInCase{"UpperThenTrim", " x y \r", "ut", " X Y", " X Y  "},
                      KeyInCase{"WidthLimit", "abcdefgh\r", "", "abcdef", "abcdef"}),
    [](const auto& info) { return std::string(info.param.name); });

// Running out of keys after 'a' stops KeyIn before its final redraw, which makes the entry display
// visible: one typed character and five underscores.
TEST_F(KeyInTest, DrawsUnderscoresInEntryColourBeforeReading) {
  bios.SetScript("a");
  char dest[7];
  EXPECT_THROW(KeyIn(10, 5, dest, 6, ""), ScriptExhausted);
  EXPECT_EQ(Area(), "a_____");
  for (int c = 10; c < 16; ++c) EXPECT_EQ(bios.AttrAt(c, 5), kEntAttr);
  // Column 16 is the first cell past the field and must keep its attribute, so the entry colour
  // covers exactly the width.
  EXPECT_EQ(bios.AttrAt(16, 5), 7);
}

// The old value is both on the screen and set as the underlay. "xyz" covers "OLD"; the backspaces
// put back D and then L, which gives "xLDVAL", and 'n' keeps that display after Enter.
TEST_F(KeyInTest, TypeOverKeepsTheDisplayAndBackspaceRestoresIt) {
  PutAt(10, 5, "OLDVAL", 0);
  Con().underlay = "OLDVAL";
  EXPECT_EQ(Run("xyz<BS><BS>\r", "pn"), "x");
  EXPECT_EQ(Area(), "xLDVAL");
  // Cleared so that later input does not restore cells from this text.
  Con().underlay = nullptr;
}

// An exit key ends the field just as Enter does, keeping the text typed so far, and lastExitKey
// tells the caller which key it was. ESC is not in this set, so it beeps and the input continues
// to "abc".
TEST_F(KeyInTest, DataScreenExitKeysEndTheInputWithTheTypedText) {
  ExitKeyScope scope(kDataScreenExitKeys);
  EXPECT_EQ(Run("12<F5>", ""), "12");
  EXPECT_EQ(Con().lastExitKey, 134);
  EXPECT_EQ(Run("7<F6>", ""), "7");
  EXPECT_EQ(Con().lastExitKey, 135);
  EXPECT_EQ(Run("ab<ESC>c\r", ""), "abc");
  EXPECT_EQ(Con().lastExitKey, 10);
  EXPECT_EQ(bios.Beeps(), 1);
}

}  // namespace

/*
 * Plays scripted keystrokes into one screen field on a memory console and compares what reaches
 * the number and text areas, the redrawn cells, the message row, the beep count and the returned
 * key. Most tests build a one-field table, put a known old value in its slot, run the entry and
 * look for the new value or the untouched old one. Later tests install a screen procedure and
 * follow the events it receives. Table, current field, script and areas are shared state and must
 * be set before the entry starts. A script that runs dry throws, which freezes the screen in
 * mid-edit for inspection.
 */
#include "core/screens/field_entry.h"

#include <string>
#include <vector>

#include "core/console/console.h"
#include "tests/screens/screen_fixture.h"

namespace {

// Shown() reads from this cell, so a test that builds its own table has to put the field it
// inspects here.
constexpr int kCol = 20;
constexpr int kRow = 9;

class FieldEntryTest : public ScreenTest {
 protected:
  // Makes a one-field table and edits the field with `script`.
  int Edit(int type, int width, int flags, const char* script, const char* options = "u") {
    // Numeric types keep their value in num[4], the others at text position 30, so tests prepare
    // and inspect those two places. The check code stays 0 here.
    UseFields({Fd(kCol, kRow, width, type, IsNumericType(type) ? 4 : 30, 0, flags)});
    return EditField(1, script, options);
  }
  int EditField(int n, const char* script, const char* options = "u") {
    // Field numbers count from 1, and the script has to be loaded before FieldEntry starts to read
    // keys.
    Scr().curField = n;
    mem.SetScript(script);
    return FieldEntry(kDataScreenExitKeys, options);
  }
  // Row 23 is the status line, just below the last picture row, 22.
  std::string Message() const { return mem.RowText(23); }
  std::string Shown(int cells) const { return Cells(kCol, kRow, cells); }
};

struct NumberCase {
  int type;
  const char* script;
  // Counted in units of the field's last decimal place: 5.5 typed into a cents field is stored as
  // 550.
  int32_t stored;
  const char* shown;
};

TEST_F(FieldEntryTest, NumbersAreParsedStoredAndRedrawn) {
  // With no point typed, the number is taken as whole units: 12345 in a cents field becomes
  // 1234500 and shows as 12,345.00. In a whole-dollar field the zeros after the point add nothing,
  // so $1,250.0- is stored as -1250, with its minus moved to the sign cell at the right end.
  const NumberCase kCases[] = {
      {kTypeCents, "12345\r", 1234500, "12,345.00 "},
      {kTypeCents, "5.5\r", 550, "     5.50 "},
      {kTypeCents, ".5\r", 50, "      .50 "},
      {kTypeWhole, "-7\r", -7, "        7-"},
      {kTypeWhole, "1 2 3\r", 123, "      123 "},
      {kTypeWhole, "0\r", 0, "        0 "},
      {kTypeDecimal0 + 1, "2.5-\r", -25, "     2.5-"},
      // Amounts as written on a W-2 or a 1099: commas, a "$" in front, .00
      // in a whole-dollar field.
      {kTypeWhole, "1,250\r", 1250, "    1,250 "},
      {kTypeWhole, "$1,250\r", 1250, "    1,250 "},
      {kTypeWhole, "$1,250.00\r", 1250, "    1,250 "},
      {kTypeWhole, "1250.\r", 1250, "    1,250 "},
      {kTypeWhole, "-$1,250\r", -1250, "    1,250-"},
      {kTypeWhole, "$1,250.0-\r", -1250, "    1,250-"},
      {kTypeCents, "$1,250.5\r", 125050, " 1,250.50 "},
      {kTypeCents, "$ 3,131.70\r", 313170, " 3,131.70 "},
      {kTypeWhole, "1,234,567\r", 1234567, "1,234,567 "},
      {kTypeWhole, "1,250-\r", -1250, "    1,250-"},
  };
  for (const NumberCase& c : kCases) {
    SCOPED_TRACE(c.script);
    // 99 is the result of none of the cases, so a value that was never stored shows up as a
    // mismatch.
    num[4] = 99;
    // The one-decimal case is 8 wide and fills nine cells with its sign cell; the others are 9
    // wide and fill ten.
    EXPECT_EQ(Edit(c.type, c.type == 11 ? 8 : 9, kFlagEntry, c.script), kKeyEnter);
    EXPECT_TRUE(Scr().entered);
    EXPECT_EQ(num[4], c.stored);
    EXPECT_EQ(Scr().enteredValue, c.stored);
    EXPECT_EQ(Shown(10).substr(0, std::string(c.shown).size()), c.shown);
    // The field's cells stay in the entry colour, while the console's current colour is back to
    // the description colour for whatever is printed next.
    EXPECT_EQ(mem.AttrAt(kCol, kRow), kEnt);
    EXPECT_EQ(Con().attr, kDesc);
    EXPECT_EQ(mem.Beeps(), 0);
  }
}

// Shared by the number and the text rejection tests. The typed part has no Enter; the loops append
// it.
struct RejectCase {
  int type;
  int width;
  int flags;
  const char* typed;
  const char* message;
};

TEST_F(FieldEntryTest, RejectedNumbersKeepTheOldValue) {
  // The messages separate the causes. 123456 in a cents field would need 123,456.00, ten cells in
  // a field of nine, so it is too long. 1234567890 has ten digits and already fails as a number.
  // 100 fits a three-cell count but lies above 99.
  const RejectCase kCases[] = {
      {kTypeCents, 9, kFlagEntry, "123456", "NUMBER TOO LONG"},
      {kTypeWhole, 3, kFlagEntry, "1000", "NUMBER TOO LONG"},
      {kTypeWhole, 9, kFlagEntry, "1234567890", "INVALID INTEGER"},
      // Amounts written as on the paper: only whole dollars where the
      // field has no cents, "$" only in front, a comma alone is no number.
      {kTypeWhole, 9, kFlagEntry, "$1,250.50", "WHOLE DOLLARS ONLY"},
      {kTypeWhole, 9, kFlagEntry, "7.5", "WHOLE DOLLARS ONLY"},
      {kTypeWhole, 9, kFlagEntry, "1,234$", "INVALID INTEGER"},
      {kTypeWhole, 9, kFlagEntry, "$$5", "INVALID INTEGER"},
      {kTypeWhole, 9, kFlagEntry, ",", "INVALID INTEGER"},
      // Commas only between thousands: a decimal comma or a slip of the
      // finger is not read as a larger amount.
      {kTypeCents, 9, kFlagEntry, "12,50", "INVALID INTEGER"},
      {kTypeWhole, 9, kFlagEntry, "1,2,5", "INVALID INTEGER"},
      {kTypeWhole, 9, kFlagEntry, "1,2500", "INVALID INTEGER"},
      {kTypeWhole, 9, kFlagEntry, "1250,", "INVALID INTEGER"},
      {kTypeWhole, 9, kFlagEntry, ",125", "INVALID INTEGER"},
      {kTypeWhole, 9, kFlagEntry, "1234,567", "INVALID INTEGER"},
      {kTypeWhole, 9, kFlagEntry, "1,,250", "INVALID INTEGER"},
      {kTypeCents, 9, kFlagEntry, "1,250.5,0", "INVALID INTEGER"},
      {kTypeCents, 9, kFlagEntry, "$1.234", "INVALID INTEGER"},
      {kTypeWhole, 9, kFlagEntry | kFlagNotNegative, "-$1,250", "MUST NOT BE NEGATIVE"},
      {kTypeWhole, 9, kFlagEntry, "-5-", "INVALID INTEGER"},
      {kTypeCents, 9, kFlagEntry, "5.555", "INVALID INTEGER"},
      // Lines the paper form cannot have negative, and counts of people.
      {kTypeCents, 9, kFlagEntry | kFlagNotNegative, "-0.01", "MUST NOT BE NEGATIVE"},
      {kTypeWhole, 9, kFlagEntry | kFlagNotNegative, "5-", "MUST NOT BE NEGATIVE"},
      {kTypeWhole, 3, kFlagEntry | kFlagCount, "-1", "MUST NOT BE NEGATIVE"},
      {kTypeWhole, 3, kFlagEntry | kFlagCount, "100", "MUST BE 0 THRU 99"},
  };
  for (const RejectCase& c : kCases) {
    SCOPED_TRACE(c.typed);
    num[4] = 42;
    // The beep counter runs on through all cases, so each one is measured against its own start.
    int beeps = mem.Beeps();
    // The rejected entry, then Enter without typing.
    EXPECT_EQ(Edit(c.type, c.width, c.flags, (std::string(c.typed) + "\r\r").c_str()), kKeyEnter);
    EXPECT_EQ(num[4], 42);
    // A rejection keeps the entry open; the second Enter, with nothing typed, is what ends it, so
    // the field counts as not entered.
    EXPECT_FALSE(Scr().entered);
    // The blank after the text is compared too, so a longer message with the same beginning does
    // not pass.
    EXPECT_EQ(Message().substr(0, std::string(c.message).size() + 1), std::string(c.message) + " ");
    EXPECT_EQ(mem.Beeps(), beeps + 1);
    // The old 42 means 42 cents in a cents field and shows as .42. Only the right end of the field
    // is compared: at width 9 that is the last four of ten cells.
    std::string old = c.type == kTypeCents ? ".42 " : "42 ";
    EXPECT_EQ(Shown(c.width + 1).substr(c.width + 1 - old.size()), old);
  }
}

struct TextCase {
  int type;
  int width;
  int flags;
  const char* script;
  const char* stored;
};

TEST_F(FieldEntryTest, TextAreaTypesAreCheckedAndConverted) {
  // Short dates are filled with zeros, so 1/5/87 becomes 01/05/87. In a date-or-text field 123 is
  // kept as text, while 123187 is turned into a date.
  const TextCase kCases[] = {
      {kTypeYesNo, 1, kFlagEntry, "2\r", "N"},
      {kTypeYesNo, 1, kFlagEntry, "1\r", "Y"},
      {kTypeYesNo, 1, kFlagEntry, "y\r", "Y"},
      {kTypeYesNo, 1, kFlagEntry, "n\r", "N"},
      {kTypeYesNo, 1, kFlagEntry, " \r", " "},
      {kTypeYesNo, 1, kFlagEntry, "x\r", "Y"},  // a box ticked with X
      {kTypeYesNo, 1, kFlagEntry, "X\r", "Y"},
      {kTypeTaxSpouse, 1, kFlagEntry, "s\r", "S"},
      {kTypeTaxSpouse, 1, kFlagEntry, "T\r", "T"},
      {kTypeDate, 8, kFlagEntry, "123187\r", "12/31/87"},
      {kTypeDate, 8, kFlagEntry, "1/5/87\r", "01/05/87"},
      {kTypeDate, 8, kFlagEntry, "  \r", "        "},  // blanks clear the date
      {kTypeDateText, 8, kFlagEntry, "VARIOUS\r", "VARIOUS "},
      {kTypeDateText, 8, kFlagEntry, "123187\r", "12/31/87"},
      {kTypeDateText, 8, kFlagEntry, "123\r", "123     "},
      {kTypeDateText, 8, kFlagEntry, "022988\r", "02/29/88"},
      {kTypeText, 10, kFlagEntry, "Hello\r", "Hello     "},
      {kTypeText, 10, kFlagEntry | kFlagUpper, "Hello\r", "HELLO     "},
  };
  for (const TextCase& c : kCases) {
    SCOPED_TRACE(c.script);
    // Ten old bytes cover the widest field, so a tail that was not blanked would show: after Hello
    // it would read /87XX.
    PutText(30, "01/01/87XX");
    EXPECT_EQ(Edit(c.type, c.width, c.flags, c.script), kKeyEnter);
    EXPECT_TRUE(Scr().entered);
    EXPECT_EQ(TextAt(30, c.width), c.stored);
    EXPECT_EQ(Shown(c.width), c.stored);
    EXPECT_EQ(mem.Beeps(), 0);
  }
}

TEST_F(FieldEntryTest, RejectedTextKeepsTheStoredText) {
  // Blanks clear an optional date but are refused when the field is required. 022987 has the form
  // of a date, so even a date-or-text field rejects it, as 1987 has no February 29.
  const RejectCase kCases[] = {
      {kTypeYesNo, 1, kFlagEntry, "z", "MUST BE \"Y\", \"N\", \"1\", \"2\" or BLANK"},
      {kTypeTaxSpouse, 1, kFlagEntry, "x", "MUST BE \"T\" or \"S\""},
      {kTypeDate, 8, kFlagEntry, "VARIOUS", "INVALID DATE"},
      {kTypeDate, 8, kFlagEntry | kFlagRequired, "   ", "INVALID DATE"},
      {kTypeDate, 8, kFlagEntry, "13/01/87", "INVALID DATE"},
      {kTypeDateText, 8, kFlagEntry, "022987", "INVALID DATE"},
  };
  for (const RejectCase& c : kCases) {
    SCOPED_TRACE(c.typed);
    PutText(30, "12/25/87");
    int beeps = mem.Beeps();
    Edit(c.type, c.width, c.flags, (std::string(c.typed) + "\r\r").c_str());
    EXPECT_EQ(TextAt(30, c.width), std::string("12/25/87").substr(0, c.width));
    EXPECT_FALSE(Scr().entered);
    // The full 80 cells are compared, so nothing of an earlier, longer message may remain.
    EXPECT_EQ(Message(), std::string(c.message) + std::string(80 - std::strlen(c.message), ' '));
    EXPECT_EQ(mem.Beeps(), beeps + 1);
  }
}

TEST_F(FieldEntryTest, UpperCaseOptionAppliesTheCallersOptions) {
  // Capitals need both the option byte and the caller's "u"; either one alone leaves abc as typed.
  const struct {
    int option;
    const char* callerOptions;
    const char* stored;
  } kCases[] = {{0, "u", "abc"}, {1, "u", "ABC"}, {1, "", "abc"}};
  for (const auto& c : kCases) {
    OptionsBlock()[kOptUpperCase] = static_cast<uint8_t>(c.option);
    Edit(kTypeText, 3, kFlagEntry, "abc\r", c.callerOptions);
    EXPECT_EQ(TextAt(30, 3), c.stored) << c.option << " " << c.callerOptions;
  }
}

TEST_F(FieldEntryTest, AnExitKeyEndsTheEntryAndIsReturned) {
  // The typed 5 is stored before F5 is handed back, so leaving by an exit key does not lose the
  // entry.
  EXPECT_EQ(Edit(kTypeWhole, 5, kFlagEntry, "5<F5>"), kKeyF5);
  EXPECT_EQ(num[4], 5);
  EXPECT_TRUE(Scr().entered);

  EXPECT_EQ(Edit(kTypeWhole, 5, kFlagEntry, "<PGDN>"), kKeyPgDn);
  EXPECT_EQ(num[4], 5);
  EXPECT_FALSE(Scr().entered);
  EXPECT_EQ(Con().exitKeys, kEnterOnlyExitKeys);  // the caller's set is back
  EXPECT_EQ(Con().underlay, nullptr);
}

TEST_F(FieldEntryTest, NothingTypedRedrawsTheValueWithZeroShown) {
  num[4] = 0;
  EXPECT_EQ(Edit(kTypeWhole, 5, kFlagEntry, "\r"), kKeyEnter);
  EXPECT_FALSE(Scr().entered);
  // Five cells, the blank sign cell and one cell beyond the field, which must stay blank.
  EXPECT_EQ(Shown(7), "    0  ");
  EXPECT_EQ(mem.AttrAt(kCol + 4, kRow), kEnt);
}

TEST_F(FieldEntryTest, TheValueIsShownWithUnderscoresWhileEdited) {
  num[4] = 42;
  // The script runs out while the operator is typing: the screen shows the
  // field as it is being edited.
  EXPECT_THROW(Edit(kTypeWhole, 5, kFlagEntry, "7"), ScriptExhausted);
  // The typed 7 covers the first cell only; the old 42 stays right-aligned and the sign cell is an
  // underscore too.
  EXPECT_EQ(Shown(6), "7__42_");
  EXPECT_EQ(mem.AttrAt(kCol + 5, kRow), kEnt);
  // The caller's exit keys and the empty underlay must be back even when the entry is left by an
  // exception.
  EXPECT_EQ(Con().exitKeys, kEnterOnlyExitKeys);
  EXPECT_EQ(Con().underlay, nullptr);
  // Backspace puts back what was shown under the typing.
  EXPECT_THROW(Edit(kTypeWhole, 5, kFlagEntry, "77<BS><BS>"), ScriptExhausted);
  EXPECT_EQ(Shown(6), "___42_");
  // While being edited a zero shows as an empty field, although the final redraw prints it.
  num[4] = 0;
  EXPECT_THROW(Edit(kTypeCents, 5, kFlagEntry, ""), ScriptExhausted);
  EXPECT_EQ(Shown(6), "______");
}

TEST_F(FieldEntryTest, TheScreenProcedureChecksFieldsWithACheckCode) {
  UseFields({Fd(kCol, kRow, 5, kTypeWhole, 4, 1), Fd(kCol, kRow + 1, 3, kTypeText, 30, 2)});
  std::vector<std::string> calls;
  SetScreenProc([&](uint16_t event) -> uint16_t {
    // Each call is noted as event, field number and typed text, so the order of checks and redraws
    // can be compared as a list.
    calls.push_back(std::to_string(event) + ":" + std::to_string(Scr().cur.num) + ":" +
                    Scr().typed);
    // Setting checkMsg is how the procedure rejects a value; its return value plays no part in
    // that.
    if (event == kEventCheckField && Scr().cur.check == 1 &&
        (Scr().enteredValue < 1 || Scr().enteredValue > 9))
      Scr().checkMsg = "MUST BE 1 thru 9";
    if (event == kEventCheckField && Scr().cur.check == 2 && Scr().typed[0] == 'X')
      Scr().checkMsg = "NO X";
    return 1;
  });

  num[4] = 3;
  EditField(1, "12\r5\r");
  EXPECT_EQ(num[4], 5);
  EXPECT_EQ(Shown(6), "    5 ");
  EXPECT_EQ(Message().substr(0, 16), "MUST BE 1 thru 9");
  // The type check runs first: a bad number never reaches event 4.
  EditField(1, "a\r\r");
  // Event 4 comes once per well-formed number and event 7 once, after 5 is accepted. The second
  // entry adds nothing to the list, as it stored no value.
  EXPECT_EQ(calls, (std::vector<std::string>{"4:1:12", "4:1:5", "7:1:5"}));
  EXPECT_EQ(Message().substr(0, 15), "INVALID INTEGER");
  EXPECT_EQ(num[4], 5);

  PutText(30, "abc");
  EditField(2, "XY\r\r");
  EXPECT_EQ(TextAt(30, 3), "abc");
  EXPECT_EQ(Message().substr(0, 5), "NO X ");
}

TEST_F(FieldEntryTest, ANumberTheProcedureRejectsIsTakenBackAtOnce) {
  // The parsed number is in the numeric area while event 4 runs; once the
  // procedure rejects it, the old value is back before the operator types
  // again, and it is what the field shows.
  UseFields({Fd(kCol, kRow, 5, kTypeWhole, 4, 1)});
  std::vector<int32_t> seenAtCheck;
  SetScreenProc([&](uint16_t event) -> uint16_t {
    if (event == kEventCheckField) {
      seenAtCheck.push_back(num[4]);
      Scr().checkMsg = "NOT NOW";
    }
    return 1;
  });
  num[4] = 3;
  // No second Enter follows, so the script runs out right after the rejection and the state
  // between two attempts can be seen.
  EXPECT_THROW(EditField(1, "12\r"), ScriptExhausted);
  EXPECT_EQ(seenAtCheck, std::vector<int32_t>{12});
  EXPECT_EQ(num[4], 3);
  EXPECT_EQ(Shown(6), "____3_");
  EXPECT_EQ(Message().substr(0, 8), "NOT NOW ");
  EXPECT_FALSE(Scr().entered);
}

TEST_F(FieldEntryTest, EventSevenZeroLeavesTheFieldAsTyped) {
  UseFields({Fd(kCol, kRow, 5, kTypeWhole, 4, 1)});
  // Returning 0 for event 7 suppresses the redraw; the other events get 1 and go on as usual.
  SetScreenProc([](uint16_t event) -> uint16_t { return event == kEventShowField ? 0 : 1; });
  EditField(1, "5\r");
  EXPECT_EQ(num[4], 5);
  // The value is stored all the same, but the digit stays at the left where it was typed, with the
  // underscores still around it.
  EXPECT_EQ(Shown(6), "5_____");
  EXPECT_EQ(Con().attr, kDesc);
}

}  // namespace

namespace {

// The limits a count or a not-negative line still accepts.
TEST_F(FieldEntryTest, CountsAndNotNegativeLinesTakeTheirWholeRange) {
  const struct {
    int flags;
    const char* script;
    int32_t stored;
  } kCases[] = {
      {kFlagEntry | kFlagCount, "0\r", 0},
      {kFlagEntry | kFlagCount, "99\r", 99},
      {kFlagEntry | kFlagNotNegative, "0\r", 0},
      {kFlagEntry | kFlagNotNegative, "123456\r", 123456},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.script);
    // 42 differs from each expected result, so an entry that stored nothing would fail.
    num[4] = 42;
    EXPECT_EQ(Edit(kTypeWhole, 9, c.flags, c.script), kKeyEnter);
    EXPECT_TRUE(Scr().entered);
    EXPECT_EQ(num[4], c.stored);
  }
}

}  // namespace

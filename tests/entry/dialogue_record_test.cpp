// The record on a data screen: the "R" and "M" markers, the calculation
// status of the return, erasing, and the order of the events the screen
// procedure receives.
#include <filesystem>
#include <fstream>

#include "tests/entry/dialogue_fixture.h"

namespace dialogue_test {
namespace {

struct TypingCase {
  const char* script;
  char changed;  // the "M" marker
};

TEST_F(DialogueTest, TypingMarksTheRecordAndTheReturnChanged) {
  const TypingCase kCases[] = {
      {"", ' '}, {"\r", ' '}, {"\r\r\r", ' '}, {"7\r", 'M'}, {"\r\rnote\r", 'M'},
  };
  for (const TypingCase& c : kCases) {
    SCOPED_TRACE(c.script);
    TaxpayerRec().text[412] = ' ';
    RunUntilWaiting(kWorksheet, c.script);
    EXPECT_EQ(ChangedMarker(), c.changed);
    EXPECT_EQ(ExistsMarker(), ' ');
    EXPECT_EQ(TaxpayerRec().text[412], c.changed == 'M' ? 'C' : ' ');
  }
}

TEST_F(DialogueTest, TheTotalIsRedrawnAfterAnEntry) {
  RunUntilWaiting(kWorksheet, "1200\r34\r");
  EXPECT_EQ(Cells(kAmountCol, 6, 10), "    1,234 ");
}

// Leaving a screen whose record needs a sub-record the data file has no
// number left for: "DATA FILES FULL", nothing written, and the operator
// stays on the screen with what was typed.
TEST_F(DialogueTest, ASaveThatDoesNotFitKeepsTheOperatorOnTheScreen) {
  CloseFiles();
  {
    const std::string dat = dir + "/T87SC.DAT";
    std::filesystem::resize_file(dat, 128 + 32767L * 256);
    std::fstream f(dat, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(37);
    const char n[4] = {static_cast<char>(0xFF), static_cast<char>(0x7F), 0, 0};
    f.write(n, 4);
  }
  OpenFiles();
  const int32_t keys = lioCount(Files().ScKF);
  RunUntilWaiting(kWorksheet, "1200\r34\r<F2>\r");
  EXPECT_EQ(messages, std::vector<std::string>{"DATA FILES FULL"});
  EXPECT_EQ(Cells(kAmountCol, 6, 10), "    1,234 ");
  EXPECT_EQ(ChangedMarker(), 'M');
  EXPECT_FALSE(Stored("X010").first);
  EXPECT_EQ(lioCount(Files().ScDF), 32767);
  EXPECT_EQ(lioCount(Files().ScKF), keys);
}

struct StoredCase {
  std::vector<int32_t> values;
  char changed;
};

TEST_F(DialogueTest, AStoredRecordWithStaleComputedLinesShowsChangedAtOnce) {
  const StoredCase kCases[] = {
      {{3, 4, 7}, ' '}, {{3, 4, 0}, 'M'},  // the total is recomputed when the screen opens
  };
  for (const StoredCase& c : kCases) {
    SCOPED_TRACE(c.values[2]);
    Store("X010", c.values);
    RunUntilWaiting(kWorksheet, "");
    EXPECT_EQ(ExistsMarker(), 'R');
    EXPECT_EQ(ChangedMarker(), c.changed);
    EXPECT_EQ(Cells(kAmountCol, 6, 10), "        7 ");

    // Leaving without typing writes the corrected record.
    Run(kWorksheet, "<F2>");
    EXPECT_EQ(Stored("X010").second.num[2], 7);
  }
}

struct EraseCase {
  bool stored;
  const char* answer;
  bool erased;
};

TEST_F(DialogueTest, EraseNeedsYesInEitherCase) {
  RunUntilWaiting(kWorksheet, "<F5>");
  EXPECT_EQ(Row(23), "ERASE TEST WORKSHEET?  IF SURE TYPE \"YES\": ___");

  const EraseCase kCases[] = {
      {true, "yes", true}, {true, "YES", true},  {true, "YE", false},
      {true, "", false},   {false, "YES", true},
  };
  for (const EraseCase& c : kCases) {
    SCOPED_TRACE(std::string(c.stored ? "stored, " : "new, ") + c.answer);
    if (c.stored)
      Store("X010", {3, 4, 7}, "x");
    else
      Erase("X010");
    TaxpayerRec().text[412] = ' ';
    Events().clear();
    messages.clear();
    std::string script = std::string("<F5>") + c.answer + "\r" + (c.erased ? "" : "\r");
    RunUntilWaiting(kWorksheet, script.c_str());

    if (!c.erased) {
      EXPECT_EQ(messages,
                std::vector<std::string>{"3-LETTER \"YES\" NOT TYPED, RECORD NOT ERASED"});
      EXPECT_TRUE(Stored("X010").first);
      EXPECT_EQ(TaxpayerRec().text[412], ' ');
      continue;
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(Stored("X010").first);
    // Erasing a record on file changes the return; a new one was never in it.
    EXPECT_EQ(TaxpayerRec().text[412], c.stored ? 'C' : ' ');
    // The module computes the empty record, which is shown from the first
    // entry field on.
    const std::vector<Seen> tail(Events().end() - 4, Events().end());
    EXPECT_EQ(tail, (std::vector<Seen>{{kEventLoaded}, {kEventCalc}, {7, 3}, {7, 4}}));
    EXPECT_EQ(Cells(kAmountCol, 5, 10), "        0 ");
    EXPECT_EQ(Cells(kAmountCol, 6, 10), "        0 ");
    EXPECT_EQ(Cells(kAmountCol, 4, 10), "__________");  // being edited
    EXPECT_EQ(ExistsMarker(), ' ');
    EXPECT_EQ(Scr().curField, 1);
    EXPECT_EQ(bios.CursorRow(), 4);
  }
}

TEST_F(DialogueTest, TheProcedureHearsTheEventsInOrder) {
  // Line 1 typed, line 2 passed with Enter, the note refused once, then
  // accepted; F2 leaves.
  Run(kWorksheet, "5\r\rBAD\rnote\r<F2>");
  const std::vector<Seen> expected = {
      {kEventOpen},
      {kEventLoaded},
      {kEventCalc},
      {7, 3},
      {7, 4},  // opening
      {kEventCalc},
      {7, 3},  // line 1: the total redrawn
      {4, 4},  // "BAD" refused
      {4, 4},
      {7, 4},
      {kEventCalc},  // "note" accepted
      {kEventCheckSave},
      {kEventSaved},
  };
  EXPECT_EQ(Events(), expected);
  auto [found, rec] = Stored("X010");
  EXPECT_EQ(std::string(rec.text.data() + 9, 10), "note      ");
  EXPECT_EQ(messages, std::vector<std::string>{kRefuseNote});
}

}  // namespace
}  // namespace dialogue_test

namespace dialogue_test {
namespace {

// Ctrl-R gives the field under the cursor, F6 the whole screen, the value
// it had when the screen was opened; the total follows, and what is left
// when the screen is left is what gets written.
struct RestoreCase {
  const char* script;  // after the screen is opened on lines 10 and 20, note "HELLO"
  int32_t line1, line2;
  const char* note;
  char changed;  // the "M" marker before leaving
};

TEST_F(DialogueTest, CtrlRAndF6PutBackWhatTheScreenWasOpenedWith) {
  const RestoreCase kCases[] = {
      {"99\x12", 10, 20, "HELLO", ' '},               // typed, then Ctrl-R instead of Enter
      {"99\r5\r<F6>", 10, 20, "HELLO", ' '},          // both lines back
      {"99\r5\r<UP>\x12", 99, 20, "HELLO", 'M'},      // line 2 alone
      {"\r\rWORLD\r<UP>\x12", 10, 20, "HELLO", ' '},  // a text field
      {"\r\rWORLD\r\x12", 10, 20, "WORLD", 'M'},      // Ctrl-R on line 1, which was not changed
  };
  for (const RestoreCase& c : kCases) {
    SCOPED_TRACE(c.script);
    Store("X010", {10, 20, 30}, "         HELLO");
    RunUntilWaiting(kWorksheet, c.script);
    EXPECT_EQ(ChangedMarker(), c.changed);
    EXPECT_EQ(Cells(kAmountCol, 6, 10),
              std::string(c.line1 == 99 ? "      119" : "       30") + " ");
    messages.clear();
    Run(kWorksheet, (std::string(c.script) + "<F2>").c_str());
    const RecBuf stored = Stored("X010").second;
    EXPECT_EQ(stored.num[0], c.line1);
    EXPECT_EQ(stored.num[1], c.line2);
    EXPECT_EQ(std::string(stored.text.data() + 9, 5), c.note);
  }
}

}  // namespace
}  // namespace dialogue_test

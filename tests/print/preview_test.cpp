// The screen preview reads the pages of a run as a pager does: forward and
// back by line, half screen, screen and page, to a page by number, by
// searching, with the page and lines on the prompt line; every forward move
// at the end leaves it.
#include <string>
#include <vector>

#include "print_fixture.h"

namespace {

class PreviewTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    SetColours(OptionsBlock());
    BeginRun(Device::kScreen, nullptr, false);
    // Four pages: 30 lines, 5 lines, an empty page, 50 lines; "interest"
    // on page 1 line 10 and page 4 line 40.
    const int sizes[] = {30, 5, 0, 50};
    for (int p = 0; p < 4; ++p) {
      std::vector<std::string> lines;
      for (int l = 1; l <= sizes[p]; ++l) {
        char text[32];
        std::snprintf(text, sizeof text, "P%d L%02d", p + 1, l);
        lines.push_back(text);
      }
      Prt().preview.push_back(lines);
    }
    Prt().preview[0][9] += " Taxable INTEREST";
    Prt().preview[3][39] += " Schedule B interest";
    Prt().pageCount = 4;
  }
  // Runs the preview on `keys`; true when it was left.
  bool Show(const std::string& keys) {
    bios_.SetScript(keys);
    try {
      ShowPreview();
    } catch (const ScriptExhausted&) {
      return false;
    }
    return true;
  }
  std::string Row(int r) const {
    std::string text = bios_.RowText(r);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
};

TEST_F(PreviewTest, MovesAndThePromptLine) {
  const std::string keys = "  SP=NEXT B=BACK G=PAGE /=FIND Q=QUIT";
  struct Case {
    const char* keys;
    const char* top;     // row 0
    std::string prompt;  // row 23
  } cases[] = {
      {"", "P1 L01", "PAGE 1 OF 4, LINES 1-23 OF 30" + keys},
      // A screen on: the last screen of a page ends with its last line.
      {" ", "P1 L08", "PAGE 1 OF 4, LINES 8-30 OF 30" + keys},
      {"<PGDN>", "P1 L08", "PAGE 1 OF 4, LINES 8-30 OF 30" + keys},
      {"  ", "P2 L01", "PAGE 2 OF 4, LINES 1-5 OF 5" + keys},
      {"   ", "", "PAGE 3 OF 4" + keys},
      {"    ", "P4 L01", "PAGE 4 OF 4, LINES 1-23 OF 50" + keys},
      // A line, half a screen; the keys of the old paging prompt too.
      {"\r", "P1 L02", "PAGE 1 OF 4, LINES 2-24 OF 30" + keys},
      {"<DOWN>jl", "P1 L04", "PAGE 1 OF 4, LINES 4-26 OF 30" + keys},
      {"h", "P1 L08", "PAGE 1 OF 4, LINES 8-30 OF 30" + keys},
      {"P", "P2 L01", "PAGE 2 OF 4, LINES 1-5 OF 5" + keys},
      // Back: before the top of a page to the last screen of the one before.
      {"Pb", "P1 L08", "PAGE 1 OF 4, LINES 8-30 OF 30" + keys},
      {" <PGUP>", "P1 L01", "PAGE 1 OF 4, LINES 1-23 OF 30" + keys},
      {"  k", "P1 L08", "PAGE 1 OF 4, LINES 8-30 OF 30" + keys},
      {"    u", "", "PAGE 3 OF 4" + keys},
      {"<END>", "P4 L28", "PAGE 4 OF 4, LINES 28-50 OF 50 (END)" + keys},
      {"<END><UP>", "P4 L27", "PAGE 4 OF 4, LINES 27-49 OF 50" + keys},
      {"<END><HOME>", "P1 L01", "PAGE 1 OF 4, LINES 1-23 OF 30" + keys},
      // A page by number.
      {"G4\r", "P4 L01", "PAGE 4 OF 4, LINES 1-23 OF 50" + keys},
      {"<END>g2\r", "P2 L01", "PAGE 2 OF 4, LINES 1-5 OF 5" + keys},
      {"g9\r", "P1 L01", "NO PAGE 9"},
      {"g0\r", "P1 L01", "NO PAGE 0"},
      {"g\r", "P1 L01", "PAGE 1 OF 4, LINES 1-23 OF 30" + keys},
      // Searching, letter case ignored; n and N for the next and previous.
      {"/interest\r", "P1 L08", "PAGE 1 OF 4, LINES 8-30 OF 30" + keys},
      {"/interest\rn", "P4 L28", "PAGE 4 OF 4, LINES 28-50 OF 50 (END)" + keys},
      {"/interest\rnn", "P4 L28", "PATTERN NOT FOUND"},
      {"/interest\rnN", "P1 L08", "PAGE 1 OF 4, LINES 8-30 OF 30" + keys},
      {"/interest\rn/\r", "P4 L28", "PATTERN NOT FOUND"},
      // Back from the top line: the match below it on the last page is
      // passed over.
      {"<END>?INTEREST\r", "P1 L08", "PAGE 1 OF 4, LINES 8-30 OF 30" + keys},
      {"<END>?INTEREST\r?\r", "P1 L08", "PATTERN NOT FOUND"},
      {"/nowhere\r", "P1 L01", "PATTERN NOT FOUND"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_FALSE(Show(c.keys));
    EXPECT_EQ(Row(0), c.top);
    EXPECT_EQ(Row(23), c.prompt);
  }
}

TEST_F(PreviewTest, WhatBeepsAndWhatLeaves) {
  struct Case {
    const char* keys;
    bool left;
    int beeps;
  } cases[] = {
      {"<PGUP>", false, 1},
      {"k", false, 1},
      {"x", false, 1},
      {"g7\r", false, 1},
      {"/nowhere\r", false, 1},
      {"  b", false, 0},
      {"q", true, 0},
      {"Q", true, 0},
      {"<ESC>", true, 0},
      {"<F3>", true, 0},
      // At the end every forward move leaves; before it, none does.
      {"<END> ", true, 0},
      {"<END>\r", true, 0},
      {"<END>P", true, 0},
      {"<END>h", true, 0},
      {"PPP", false, 0},
      {"PPPP", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    int beeps = bios_.Beeps();
    EXPECT_EQ(Show(c.keys), c.left);
    EXPECT_EQ(bios_.ScriptLeft(), 0u);
    EXPECT_EQ(bios_.Beeps() - beeps, c.beeps);
  }
}

TEST_F(PreviewTest, MatchesShowInTheEntryColour) {
  EXPECT_FALSE(Show("/interest\r"));
  // Page 1 line 10 is on row 2; "INTEREST" starts at column 15.
  ASSERT_EQ(Row(2), "P1 L10 Taxable INTEREST");
  const uint8_t entry = Con().colours[kEntBg] << 4 | Con().colours[kEntFg];
  const uint8_t desc = Con().colours[kDescBg] << 4 | Con().colours[kDescFg];
  ASSERT_NE(entry, desc);
  for (int col = 0; col < 30; ++col)
    EXPECT_EQ(bios_.AttrAt(col, 2), col >= 15 && col < 23 ? entry : desc) << col;
}

// Lines keep to the page the interpreter started, control bytes become
// blanks, and pages started without a line still count.
TEST_F(PreviewTest, TheRunsLinesGoToTheirPages) {
  BeginRun(Device::kScreen, nullptr, false);
  const unsigned char first[] = {'A', 0x80 | 'B', 7, 'C'};
  Prt().pageCount = 1;
  WriteScreenLine(first, 4);
  Prt().pageCount = 3;
  const unsigned char second[] = {'D'};
  WriteScreenLine(second, 1);
  ASSERT_EQ(Prt().preview.size(), 3u);
  EXPECT_EQ(Prt().preview[0], std::vector<std::string>{"AB C"});
  EXPECT_TRUE(Prt().preview[1].empty());
  EXPECT_EQ(Prt().preview[2], std::vector<std::string>{"D"});
  Prt().pageCount = 4;
  EXPECT_FALSE(Show(""));
  EXPECT_EQ(Row(23).substr(0, 11), "PAGE 1 OF 4");
}

}  // namespace

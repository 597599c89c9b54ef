// Screens found by words at the screen-code prompt: "?" and words list the
// data screens whose title, captions or screen-menu line hold every word,
// to open one with the cursor and Enter.
#include "entry/screen_search.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tests/entry/shell_fixture.h"

namespace {

using ScreenSearchTest = ShellTest;

std::vector<std::string> IdsHolding(const char* words) {
  std::vector<std::string> ids;
  for (const DirEntry* e : ScreensHolding(words)) ids.push_back(e->screenId);
  return ids;
}

TEST_F(ScreenSearchTest, TheScreensFoundByEachWord) {
  struct Case {
    const char* words;
    std::vector<std::string> among;  // screens that must be found
    bool exact;                      // and no other
  } const cases[] = {
      {"mortgage", {"TSA012", "TSB010"}, false},
      {"1099-b", {"TSD010", "TSD020", "TSD034"}, true},
      {"child care", {"TS2441A"}, false},
      {"DIVIDENDS", {"TSB020", "TSB030"}, true},
      {"  moving  ", {"TS3903A", "TS3903B", "TS3903C"}, false},
      {"child zzzz", {}, true},  // every word must be there
      {"zzzz", {}, true},
      {"", {}, true},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> ids = IdsHolding(c.words);
    for (const std::string& id : c.among)
      EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << c.words << ": " << id;
    if (c.exact) {
      EXPECT_EQ(ids, c.among) << c.words;
    }
  }
  // Only data screens: the help screens that mention a word are not listed.
  for (const DirEntry* e : ScreensHolding("screen")) EXPECT_EQ(e->type(), 'S') << e->screenId;
}

TEST_F(ScreenSearchTest, AQuestionMarkWidensThePromptForWords) {
  Outcome out = RunFrom("H1", "?child car");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(bios.RowText(23).substr(57, 22), "?CHILD CAR____________");
  // Backspace to nothing brings the prompt back.
  out = RunFrom("H1", "?c\b\b");
  EXPECT_EQ(bios.RowText(23).substr(57, 22), "SCREEN or \"help\" _____");
  // A code stays five characters wide.
  out = RunFrom("H1", "w2345");
  EXPECT_EQ(bios.RowText(23).substr(57, 22), "SCREEN or \"help\" W2345");
}

TEST_F(ScreenSearchTest, TheListOpensTheScreenChosen) {
  AddTaxpayer(123, "SMITH", "JOHN Q. SMITH");
  CurrentRef() = 123;
  LoadTaxpayer();
  Outcome out = RunFrom("H1", "?dividends\r");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(Row(3), "2 SCREENS HOLDING \"DIVIDENDS\"");
  EXPECT_EQ(Row(4), "  BD     TSB020   SCHEDULE B -- PART II  DIVIDEND INCOME");
  EXPECT_EQ(Row(5), "  BF     TSB030   SCHEDULE B -- PART III  FOREIGN ACCOUNTS AND TRUSTS");
  EXPECT_EQ(bios.AttrAt(0, 4), kEnt);

  out = RunFrom("H1", "?dividends\r<DOWN>\r");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(ScreenId(), "TSB030");
}

// Leaving the list, or words no screen holds, keep the screen as it was.
TEST_F(ScreenSearchTest, NothingChosenKeepsTheScreen) {
  Outcome out = RunFrom("H3", "?dividends\r<F3>");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(ScreenId(), "TSH030");
  EXPECT_EQ(Row(3), "   ONCE, BEFORE THE FIRST RETURN");
  EXPECT_EQ(bios.RowText(23).substr(57, 22), "SCREEN or \"help\" _____");

  out = RunFrom("H3", "?zzzz\r");
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(Row(23), "NO SCREEN HOLDS \"ZZZZ\", PRESS ENTER KEY");
  out = RunFrom("H3", "?zzzz\r\r");
  EXPECT_EQ(ScreenId(), "TSH030");
}

}  // namespace

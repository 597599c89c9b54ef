// The screen directory and GoScreen: the shape of the entries, lookup by
// typed code, paging by directory order, the three lookup messages, and
// the screen menus that list the codes.
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/screens/draw.h"
#include "core/screens/screen_registry.h"
#include "tests/entry/shell_fixture.h"

namespace {

using DirectoryTest = ShellTest;

std::vector<std::string> CodesOf(const DirEntry& e) {
  std::vector<std::string> codes;
  std::string all = e.codes;
  for (size_t at = 2; at + 5 <= all.size(); at += 5) {
    std::string code = all.substr(at, 5);
    codes.push_back(code.substr(0, code.find_last_not_of(' ') + 1));
  }
  return codes;
}

std::string Join(const std::vector<std::string>& codes) {
  std::string out;
  for (const std::string& c : codes) out += (out.empty() ? "" : ",") + c;
  return out;
}

TEST_F(DirectoryTest, EveryEntryIsWellFormed) {
  int count = 0;
  for (const DirEntry* e = Directory(); e->codes[0]; ++e, ++count) {
    SCOPED_TRACE(e->codes);
    size_t len = std::string(e->codes).size();
    // Type, group, then one to three codes of exactly five characters.
    EXPECT_TRUE(len == 7 || len == 12 || len == 17) << len;
    EXPECT_NE(std::string("SHMNC ").find(e->type()), std::string::npos);
    for (const std::string& code : CodesOf(*e)) {
      EXPECT_FALSE(code.empty());
      EXPECT_EQ(code.find(' '), std::string::npos) << code;
      // Each code finds its own entry: no code is shadowed by an earlier one.
      EXPECT_EQ(FindCode(code.c_str()), e) << code;
    }
    // Screens and the lookup notice are drawn from compiled definitions.
    if (std::string("SHN").find(e->type()) != std::string::npos) {
      ASSERT_NE(e->screenId, nullptr);
      EXPECT_NE(e->screen(), nullptr) << e->screenId;
    }
    // Everything but the lookup notice has a procedure to run.
    if (e->type() != 'N') {
      EXPECT_NE(e->proc, nullptr);
    }
  }
  EXPECT_GE(count, 15);
  for (const DirEntry* special :
       {&TaxpayerScreenEntry(), &PreparerScreenEntry(), &OptionsScreenEntry()}) {
    EXPECT_STREQ(special->codes, "");
    EXPECT_NE(special->screen(), nullptr) << special->screenId;
  }
  EXPECT_STREQ(TaxpayerScreenEntry().screenId, "TS0010");
  EXPECT_STREQ(PreparerScreenEntry().screenId, "TS0050");
  EXPECT_STREQ(OptionsScreenEntry().screenId, "TS0100");
}

TEST_F(DirectoryTest, FindCodePadsAndCutsToFiveCharacters) {
  struct Case {
    const char* code;
    const char* screenId;  // of the entry found, "" for a non-screen entry, nullptr: none
  } cases[] = {
      {"M1", "TSH210"},  {"M1   ", "TSH210"}, {"HELP", "TSH210"}, {"?", "TSH210"},
      {"H4", "TSH040"},  {"H4A", "TSH040"},   {"H4B", "TSH042"},  {"NT", "TSN010"},
      {"MM", ""},        {"CALC", ""},        {"QUIT", ""},       {"M1XYZW", nullptr},
      {"help", nullptr}, {"", nullptr},       {"     ", nullptr}, {"XYZ", nullptr},
  };
  for (const Case& c : cases) {
    const DirEntry* e = FindCode(c.code);
    if (!c.screenId) {
      EXPECT_EQ(e, nullptr) << "[" << c.code << "]";
      continue;
    }
    ASSERT_NE(e, nullptr) << "[" << c.code << "]";
    EXPECT_EQ(std::string(e->screenId ? e->screenId : ""), c.screenId) << c.code;
  }
}

TEST_F(DirectoryTest, TypedCodesAreShiftedToUpperCase) {
  struct Case {
    const char* typed;
    const char* code;  // first code of the entry chosen
  } cases[] = {
      {"help", "M1"}, {"?", "M1"},     {"m1", "M1"},   {"h4a", "H4"},    {"mm", "MM"},
      {"Bye", "BYE"}, {"quit", "BYE"}, {"nt", "NT"},   {"calc", "CALC"}, {"w2", "W2"},
      {"1040", "E"},  {"e", "E"},      {"1040a", "E"}, {"ira", "WI"},    {"inv", "INV"},
  };
  for (const Case& c : cases) {
    Prog().current = FindCode("H1");
    int result = -1;
    Outcome out = Run(std::string(c.typed) + "\r", [&] { result = GoScreen(GoHow::kPrompt); });
    ASSERT_FALSE(out.waiting) << c.typed;
    EXPECT_EQ(result, 1) << c.typed;
    EXPECT_EQ(CurrentCode(), c.code) << c.typed;
    EXPECT_EQ(Row(23), "") << c.typed;
  }
}

TEST_F(DirectoryTest, PagingFollowsDirectoryOrder) {
  struct Case {
    const char* from;
    GoHow how;
    const char* to;
  } cases[] = {
      {"H1", GoHow::kNext, "M1"},
      {"M1", GoHow::kPrevious, "H1"},
      {"M3", GoHow::kNext, "H2"},
      {"H2", GoHow::kPrevious, "M3"},
      {"H4A", GoHow::kNext, "H4B"},
      {"H4B", GoHow::kPrevious, "H4"},
      {"N1", GoHow::kPrevious, "H5"},
      {"HELP", GoHow::kNext, "M2"},
      // The worksheets follow the last help screen; Form 1040 follows them.
      {"N1", GoHow::kNext, "W2"},
      {"W2", GoHow::kPrevious, "N1"},
      {"1040", GoHow::kPrevious, "WI2N"},
      {"WI2N", GoHow::kNext, "E"},
      {"INV", GoHow::kPrevious, "SS"},
  };
  for (const Case& c : cases) {
    Prog().current = FindCode(c.from);
    int result = -1;
    Outcome out = Run("", [&] { result = GoScreen(c.how); });
    ASSERT_FALSE(out.waiting) << c.from;
    EXPECT_EQ(result, 1) << c.from;
    EXPECT_EQ(Prog().current, FindCode(c.to)) << c.from << " -> " << CurrentCode();
    EXPECT_EQ(bios.Beeps(), 0);
  }
}

TEST_F(DirectoryTest, AFailedLookupShowsItsMessageBesideANewPrompt) {
  struct Case {
    const char* from;
    GoHow how;
    const char* typed;  // in the input buffer for kTyped
    const char* message;
  } cases[] = {
      {"H1", GoHow::kPrevious, "", "NO LAST SCREEN, PRESS ENTER KEY"},
      {"INV", GoHow::kNext, "", "NO NEXT SCREEN, PRESS ENTER KEY"},  // the last entry
      {"H1", GoHow::kTyped, "XYZ", "NO SUCH SCREEN"},
      {"MM", GoHow::kPrevious, "", "NO LAST SCREEN, PRESS ENTER KEY"},  // the first entry
  };
  for (const Case& c : cases) {
    const DirEntry* from = FindCode(c.from);
    SCOPED_TRACE(from->codes);
    auto go = [&](const char* script) {
      Prog().current = from;
      std::strcpy(Prog().input, c.typed);
      int result = -1;
      Outcome out = Run(script, [&] { result = GoScreen(c.how); });
      return std::make_pair(out, result);
    };

    // Waiting at the new prompt, the message stays to its left.
    int beeps = bios.Beeps();
    auto [waiting, unused] = go("");
    ASSERT_TRUE(waiting.waiting);
    EXPECT_EQ(bios.Beeps() - beeps, 1);
    std::string row = bios.RowText(23);
    EXPECT_EQ(row.substr(0, std::strlen(c.message)), c.message);
    EXPECT_EQ(row.substr(57, 22), "SCREEN or \"help\" _____");
    EXPECT_EQ(bios.AttrAt(0, 23), kNent);
    EXPECT_EQ(bios.AttrAt(57, 23), kNent);
    EXPECT_EQ(bios.AttrAt(74, 23), kEnt);

    // Enter alone gives up: row 23 is cleared and the entry stays.
    auto [gaveUp, result] = go("\r");
    EXPECT_FALSE(gaveUp.waiting);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Prog().current, from);
    EXPECT_EQ(Row(23), "");

    // A code typed there is looked up as typed.
    auto [chose, chosen] = go("h3\r");
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(Prog().current, FindCode("H3"));
  }
}

TEST_F(DirectoryTest, ConsecutiveEntriesOfOneProcedureArePagesOfIt) {
  // The help screens share the help loop; the calculation before them has
  // a procedure of its own.
  EXPECT_EQ(PageIndexOf(FindCode("CALC")), 0);
  EXPECT_EQ(PageIndexOf(FindCode("H1")), 0);
  EXPECT_EQ(PageIndexOf(FindCode("M1")), 1);
  EXPECT_EQ(PageIndexOf(FindCode("N1")), 9);
  EXPECT_EQ(PageIndexOf(FindCode("NT")), 0);  // no procedure
  // The seven pages of Form 1040: three of the front, four of the back.
  EXPECT_EQ(PageIndexOf(FindCode("E")), 0);
  EXPECT_EQ(PageIndexOf(FindCode("A")), 2);
  EXPECT_EQ(PageIndexOf(FindCode("T")), 0);
  EXPECT_EQ(PageIndexOf(FindCode("P")), 3);
  EXPECT_EQ(PageIndexOf(FindCode("WI2N")), 3);
  EXPECT_EQ(PageIndexOf(&TaxpayerScreenEntry()), 0);
  EXPECT_EQ(PageIndexOf(nullptr), 0);
}

// The code groups of a screen menu: below the headings of row 3, the cells
// at columns 0 and 40 that hold codes separated by commas.
std::vector<std::vector<std::string>> CodeGroups(const MemoryBios& bios) {
  std::vector<std::vector<std::string>> groups;
  for (int row = 4; row <= 22; ++row) {
    std::string text = bios.RowText(row);
    for (int col : {0, 40}) {
      std::string cell = text.substr(col, 13);
      cell = cell.substr(0, cell.find_last_not_of(' ') + 1);
      if (cell.empty() || cell.find(' ') != std::string::npos || text[col + 13] != ' ') continue;
      std::vector<std::string> group;
      std::stringstream in(cell);
      for (std::string code; std::getline(in, code, ',');) group.push_back(code);
      groups.push_back(group);
    }
  }
  return groups;
}

TEST_F(DirectoryTest, TheScreenMenusListEveryCodeWithItsAlternatives) {
  std::map<std::string, std::string> listed;  // code -> the codes listed with it
  for (const char* id : {"TSH210", "TSH220", "TSH230"}) {
    const ScreenSource* src = FindScreenDef(id);
    ASSERT_NE(src, nullptr) << id;
    DrawScreen(DefText(src->def), 0);
    for (const auto& group : CodeGroups(bios))
      for (const std::string& code : group) {
        EXPECT_FALSE(listed.count(code)) << code << " listed twice";
        listed[code] = Join(group);
      }
  }
  for (const DirEntry* e = Directory(); e->codes[0]; ++e)
    for (const std::string& code : CodesOf(*e)) {
      ASSERT_TRUE(listed.count(code)) << code << " is missing from the screen menus";
      EXPECT_EQ(listed[code], Join(CodesOf(*e))) << code;
    }
  // The menus describe the whole product, forms not yet in the directory
  // included: its 97 entries have 122 codes.
  EXPECT_EQ(listed.size(), 122u);
  EXPECT_EQ(listed["INV"], "INV");
  EXPECT_EQ(listed["1040"], "E,1040A,1040");
}

}  // namespace

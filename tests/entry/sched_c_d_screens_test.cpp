// The Schedule C and D screens: each draws with its identifier and title
// and leaves the rule, banner and status rows to the dialogue; every field
// is one line of its record's layout, typed by the user or written by the
// module as the layout says, and every line of the layout is on a screen.
#include <string>
#include <vector>

#include "tests/entry/screen_layout_fixture.h"

namespace {

struct ScreenCase {
  const char* id;
  const char* group;  // as stored in the definition: 6 characters
  const char* title;
  ScreenModule module = nullptr;  // the delivered tables are checked
  int page = 0;
};

const ScreenCase kScreens[] = {
    {"TSC010", "C010  ", "SCHEDULE C - PROFIT OR (LOSS) FROM BUSINESS"},
    {"TSC012", "C010  ", "SCHEDULE C - PART I  INCOME"},
    {"TSC014", "C010  ", "SCHEDULE C - PART II  DEDUCTIONS"},
    {"TSC016", "C010  ", "SCHEDULE C - NET PROFIT and PART III COST OF GOODS SOLD"},
    {"TSD010", "D010  ", "SHEDULE D - SHORT-TERM CAPITAL GAINS and LOSSES"},
    {"TSD012", "D010  ", "SCHEDULE D - SHORT-TERM CAPITAL GAINS and LOSSES CONTINUED"},
    {"TSD020", "D020  ", "SCHEDULE D - LONG-TERM CAPITAL GAINS and LOSSES"},
    {"TSD022", "D020  ", "SCHEDULE D - LONG-TERM CAPITAL GAINS and LOSSES CONTINUED"},
    {"TSD030", "D030  ", "SCHEDULE D - PART III SUMMARY and PART IV ALTERNATIVE TAX"},
    {"TSD032", "D030  ", "SCHEDULE D - PART V CARRYOVERS and PART VI"},
    {"TSD034", "D030  ", "SCHEDULE D - RECONCILIATION OF FORMS 1099-B"},
};

using Item = LayoutItem;
constexpr bool E = kEntered;
constexpr bool C = kComputed;

void Vals(std::vector<Item>& items, std::initializer_list<int> values, bool entered,
          int type = kTypeWhole) {
  for (int v : values) items.push_back({true, v, 0, type, entered});
}
void Range(std::vector<Item>& items, int from, int to, bool entered) {
  for (int v = from; v <= to; ++v) items.push_back({true, v, 0, kTypeWhole, entered});
}
void Txt(std::vector<Item>& items, int at, int width, int type, bool entered, int screens = 1) {
  items.push_back({false, at, width, type, entered, 0, screens});
}

std::vector<Item> SchedCLayout() {
  std::vector<Item> items;
  Vals(items, {1, 5, 6, 10, 38, 45, 46, 48, 49, 53, 66}, E);
  Range(items, 15, 36, E);
  Range(items, 40, 44, E);
  Range(items, 60, 64, E);
  Vals(items, {7, 8, 9, 11, 37, 39, 47, 51, 52, 54, 65, 68}, C);
  Txt(items, 0, 1, kTypeText, C, 4);  // the letter, on every page
  Txt(items, 1, 1, kTypeText, E);     // the owner (the module makes it T/S)
  for (int k = 2; k <= 11; ++k) Txt(items, k, 1, kTypeYesNo, E);
  Txt(items, 18, 1, kTypeYesNo, E);
  for (auto [at, width] : std::vector<std::pair<int, int>>{
           {20, 50}, {70, 4}, {74, 35}, {109, 35}, {144, 11}, {211, 20}, {233, 20}})
    Txt(items, at, width, kTypeText, E);
  for (int r = 0; r < 5; ++r) Txt(items, 260 + 18 * r, 18, kTypeText, E);
  return items;
}

std::vector<Item> TransactionLayout(bool shortTerm) {
  std::vector<Item> items;
  Range(items, 1, 9, E);
  Range(items, 11, 19, E);
  Range(items, 40, 42, E);
  Range(items, 45, 47, E);
  Vals(items, {56, 57, 60, 65}, E);
  Range(items, 21, 29, C);
  Range(items, 31, 39, C);
  Range(items, 50, 52, C);
  Range(items, 70, 72, C);
  Vals(items, {55, 62, 63, 64, 68}, C);
  if (shortTerm) {
    Vals(items, {0}, E);
  } else {
    Vals(items, {58}, C);
    Vals(items, {59}, E);
  }
  for (int i = 0; i < 12; ++i) {
    Txt(items, 10 + 28 * i, 12, kTypeText, E);
    Txt(items, 22 + 28 * i, 8, kTypeDateText, E);
    Txt(items, 30 + 28 * i, 8, kTypeDateText, E);
  }
  return items;
}

std::vector<Item> BackLayout() {
  std::vector<Item> items;
  Vals(items, {1, 2, 46}, C);
  Range(items, 10, 18, C);
  Range(items, 20, 29, C);
  Vals(items, {31}, E);
  Vals(items, {32}, E, kTypeCents);
  Range(items, 40, 45, E);
  Txt(items, 0, 1, kTypeYesNo, E);
  Txt(items, 18, 1, kTypeYesNo, E);  // the placeholder (the module makes it text)
  Txt(items, 20, 50, kTypeText, E);
  return items;
}

class SchedCdScreensTest : public ScreenLayoutTest {};

TEST_F(SchedCdScreensTest, EachScreenDrawsWithItsTitle) {
  for (const ScreenCase& c : kScreens) ExpectDrawsWithTitle(c.id, c.group, c.title);
}

TEST_F(SchedCdScreensTest, FieldsFollowTheRecordLayouts) {
  ExpectScreensFollowLayouts(kScreens, {{"C010  ", SchedCLayout()},
                                        {"D010  ", TransactionLayout(true)},
                                        {"D020  ", TransactionLayout(false)},
                                        {"D030  ", BackLayout()}});
}

// The modules find some fields by number: the letter the common selector
// handler reads is field 1 of every Schedule C page, the owner field 2 of
// the first page, the placeholder the last field of the summary page.
TEST_F(SchedCdScreensTest, FieldsTheModulesFindByNumber) {
  for (const ScreenCase& c : kScreens) {
    if (c.group != std::string("C010  ")) continue;
    const ScreenSource* src = FindScreenDef(c.id);
    ASSERT_NE(src, nullptr) << c.id;
    EXPECT_EQ(src->fields[0].index(), 1) << c.id;
    EXPECT_EQ(src->fields[0].width, 1) << c.id;
  }
  const ScreenSource* first = FindScreenDef("TSC010");
  EXPECT_EQ(first->fields[1].index(), 2);
  const ScreenSource* summary = FindScreenDef("TSD030");
  EXPECT_EQ(summary->fields[DefFieldCount(summary->def) - 1].index(), 19);
}

}  // namespace

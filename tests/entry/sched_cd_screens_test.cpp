// The Schedule C and D screens: each draws with its identifier and title
// and leaves the rule, banner and status rows to the dialogue; every field
// is one line of its record's layout, typed by the user or written by the
// module as the layout says, and every line of the layout is on a screen.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/console/bios.h"
#include "core/console/console.h"
#include "core/console/memory_bios.h"
#include "core/screens/draw.h"
#include "core/screens/screen_registry.h"
#include "core/screens/screen_state.h"
#include "core/store/records.h"

namespace {

struct ScreenCase {
  const char* id;
  const char* group;  // as stored in the definition: 6 characters
  const char* title;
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

// A line of a record layout: a numeric value or a span of text bytes
// (0-based) with its field type, whether the user types it, and on how
// many screens it is shown.
struct Item {
  bool numeric;
  int index;
  int width;
  int type;
  bool entered;
  int screens = 1;
};
constexpr bool E = true;
constexpr bool C = false;

void Vals(std::vector<Item>& items, std::initializer_list<int> values, bool entered,
          int type = kTypeWhole) {
  for (int v : values) items.push_back({true, v, 0, type, entered});
}
void Range(std::vector<Item>& items, int from, int to, bool entered) {
  for (int v = from; v <= to; ++v) items.push_back({true, v, 0, kTypeWhole, entered});
}
void Txt(std::vector<Item>& items, int at, int width, int type, bool entered, int screens = 1) {
  items.push_back({false, at, width, type, entered, screens});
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

class SchedCdScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConsoleReset();
    ScreenReset();
    SetBios(&bios);
    CurrentRef() = 0;
  }
  void TearDown() override {
    SetBios(nullptr);
    ScreenReset();
    ConsoleReset();
  }
  MemoryBios bios;
};

TEST_F(SchedCdScreensTest, EachScreenDrawsWithItsTitle) {
  for (const ScreenCase& c : kScreens) {
    const ScreenSource* src = FindScreenDef(c.id);
    ASSERT_NE(src, nullptr) << c.id;
    EXPECT_EQ(std::string(DefGroup(src->def)), c.group) << c.id;
    DrawScreen(DefText(src->def), 0);
    const std::string head =
        std::string(c.id) + std::string(11 - std::string(c.id).size(), ' ') + c.title;
    EXPECT_EQ(bios.RowText(0).substr(0, head.size() + 1), head + " ") << c.id;
    EXPECT_EQ(bios.RowText(1), std::string(80, '=')) << c.id;
    EXPECT_EQ(bios.RowText(2), std::string(80, ' ')) << c.id;
    EXPECT_EQ(bios.RowText(23), std::string(80, ' ')) << c.id;
  }
}

TEST_F(SchedCdScreensTest, FieldsFollowTheRecordLayouts) {
  const std::map<std::string, std::vector<Item>> layouts = {{"C010  ", SchedCLayout()},
                                                            {"D010  ", TransactionLayout(true)},
                                                            {"D020  ", TransactionLayout(false)},
                                                            {"D030  ", BackLayout()}};
  std::map<std::string, std::vector<int>> shown;
  for (const auto& [group, items] : layouts) shown[group].assign(items.size(), 0);

  for (const ScreenCase& c : kScreens) {
    const ScreenSource* src = FindScreenDef(c.id);
    ASSERT_NE(src, nullptr) << c.id;
    const std::vector<Item>& items = layouts.at(c.group);
    for (int n = 0; n < DefFieldCount(src->def); ++n) {
      const FieldDesc& f = src->fields[n];
      const int at = f.isNumeric() ? f.index() : f.index() - 1;  // text positions are 1-based
      size_t k = 0;
      while (k < items.size() && !(items[k].numeric == f.isNumeric() && items[k].index == at)) ++k;
      ASSERT_LT(k, items.size()) << c.id << " field " << n + 1 << ": index " << f.index()
                                 << " is not in the layout of " << c.group;
      const Item& item = items[k];
      EXPECT_EQ(f.type, item.type) << c.id << " field " << n + 1;
      if (!item.numeric) {
        EXPECT_EQ(f.width, item.width) << c.id << " field " << n + 1;
      }
      EXPECT_EQ(f.isEntry(), item.entered) << c.id << " field " << n + 1 << " (index " << f.index() << ")";
      ++shown[c.group][k];
    }
    if (c.group == std::string("C010  ")) {
      // Field 1 is the letter the common selector handler reads.
      EXPECT_EQ(src->fields[0].index(), 1) << c.id;
      EXPECT_EQ(src->fields[0].width, 1) << c.id;
    }
  }
  for (const auto& [group, items] : layouts)
    for (size_t k = 0; k < items.size(); ++k)
      EXPECT_EQ(shown[group][k], items[k].screens)
          << group << (items[k].numeric ? " value " : " text ") << items[k].index;

  // The owner is field 2 of the first page, the placeholder the last field
  // of the summary page: the modules change their types by number.
  const ScreenSource* first = FindScreenDef("TSC010");
  EXPECT_EQ(first->fields[1].index(), 2);
  const ScreenSource* summary = FindScreenDef("TSD030");
  EXPECT_EQ(summary->fields[DefFieldCount(summary->def) - 1].index(), 19);
}

}  // namespace

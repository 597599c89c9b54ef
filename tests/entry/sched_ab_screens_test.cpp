// The Schedule A and B screens: each draws with its identifier and title on
// the rows a data screen owns; every field ties to a line of its record's
// layout with the right type and kind (typed or written by the module) and
// every line of the layout is on one screen (the four Schedule A totals
// that the last page repeats, on two); the directory reaches them by their
// codes, in the paging order after Form 1040, all in group A.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/calc/module_protocol.h"
#include "core/calc/sched_ab.h"
#include "core/console/bios.h"
#include "core/console/console.h"
#include "core/console/memory_bios.h"
#include "core/screens/draw.h"
#include "core/screens/field_entry.h"
#include "core/screens/screen_registry.h"
#include "core/screens/screen_state.h"
#include "core/store/taxpayer.h"
#include "entry/directory.h"

namespace {

using Module = uint16_t (*)(uint16_t);

struct ScreenCase {
  const char* id;
  const char* group;  // as stored in the definition: 6 characters
  const char* title;
  Module module;
  const char* codes;  // the directory entry's codes text
};

const ScreenCase kScreens[] = {
    {"TSA010", "A010  ", "SCHEDULE A -- MEDICAL AND DENTAL EXPENSES, TAXES YOU PAID", ScheduleA,
     "SAAM   AT   "},
    {"TSA012", "A010  ", "SCHEDULE A -- INTEREST YOU PAID", ScheduleA, "SAAI   "},
    {"TSA014", "A010  ", "SCHEDULE A -- GIFTS TO CHARITY", ScheduleA, "SAAC   "},
    {"TSA016", "A010  ", "SCHEDULE A -- CASUALTY, MOVING, MISCELLANEOUS, TOTAL", ScheduleA,
     "SAAO   "},
    {"TSB010", "B010  ", "SCHEDULE B -- PART I  INTEREST INCOME", ScheduleBInterest, "SABI   "},
    {"TSB020", "B020  ", "SCHEDULE B -- PART II  DIVIDEND INCOME", ScheduleBDividends,
     "SABD   "},
    {"TSB030", "B030  ", "SCHEDULE B -- PART III  FOREIGN ACCOUNTS AND TRUSTS", ScheduleBForeign,
     "SABF   "},
};

// A line of a record layout: a numeric value or a span of text bytes
// (0-based), its field type, whether the user types it, and on how many
// screens it is shown.
struct Item {
  bool numeric;
  int index;
  int width;
  int type;
  bool entered;
  int shown = 1;
};
constexpr bool E = true;   // entered
constexpr bool C = false;  // computed

void Vals(std::vector<Item>& items, std::initializer_list<int> indexes, bool entered,
          int shown = 1) {
  for (int v : indexes) items.push_back({true, v, 0, kTypeWhole, entered, shown});
}
Item Txt(int at, int width, int type = kTypeText) {
  return {false, at, width, type, E};
}

std::vector<Item> A010Layout() {
  std::vector<Item> items;
  Vals(items, {1, 2, 3, 4, 61, 9, 10, 14, 15, 16, 17, 18, 24, 29, 30, 31, 35, 38, 43}, E);
  Vals(items, {5, 6, 60, 8, 19, 36, 37, 39, 40, 41, 42, 50}, C);
  Vals(items, {7, 11, 20, 32}, C, 2);  // repeated above line 26
  items.push_back(Txt(0, 1, kTypeYesNo));
  for (auto [at, width] : {std::pair{10, 30}, {40, 30}, {70, 30}, {100, 11}, {111, 33},
                           {150, 30}, {180, 12}, {192, 33}, {230, 36}})
    items.push_back(Txt(at, width));
  return items;
}

std::vector<Item> B010Layout() {
  std::vector<Item> items;
  for (int r = 0; r < 14; ++r) {
    items.push_back(Txt(35 * r, 35));
    Vals(items, {r + 1}, E);
    if (r > 0) Vals(items, {21 + r}, E);
  }
  Vals(items, {19, 39, 20}, C);
  return items;
}

std::vector<Item> B020Layout() {
  std::vector<Item> items;
  for (int r = 0; r < 13; ++r) {
    items.push_back(Txt(35 * r, 35));
    Vals(items, {r + 1}, E);
  }
  Vals(items, {22}, E);
  Vals(items, {20, 21, 23, 24}, C);
  return items;
}

std::vector<Item> B030Layout() {
  return {Txt(0, 1, kTypeYesNo), Txt(1, 1, kTypeYesNo), Txt(20, 26)};
}

std::map<std::string, std::vector<Item>> Layouts() {
  return {{"A010", A010Layout()},
          {"B010", B010Layout()},
          {"B020", B020Layout()},
          {"B030", B030Layout()}};
}

class ScheduleABScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConsoleReset();
    ScreenReset();
    ModuleReset();
    TaxpayerReset();
    SetBios(&bios);
  }
  void TearDown() override {
    SetBios(nullptr);
    TaxpayerReset();
    ModuleReset();
    ScreenReset();
    ConsoleReset();
  }
  MemoryBios bios;
};

TEST_F(ScheduleABScreensTest, EachScreenDrawsWithItsTitle) {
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

TEST_F(ScheduleABScreensTest, FieldsFollowTheRecordLayouts) {
  const auto layouts = Layouts();
  std::map<std::string, std::vector<int>> shown;
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(c.id);
    const ScreenSource* src = FindScreenDef(c.id);
    ASSERT_NE(src, nullptr);
    SetScreen(*src);
    MakeCurrent(Mod().work);
    EXPECT_EQ(c.module(kEventOpen), 1) << "single-instance screen";
    const std::string group = std::string(c.group).substr(0, 4);
    const std::vector<Item>& items = layouts.at(group);
    shown[group].resize(items.size());
    for (int n = 1; n <= Scr().N; ++n) {
      const FieldDesc& f = *FieldAt(n);
      int found = -1;
      for (size_t k = 0; k < items.size(); ++k) {
        const Item& it = items[k];
        if (it.numeric != f.isNumeric()) continue;
        if (it.numeric ? it.index == f.index() : it.index == f.index() - 1 && it.width == f.width)
          found = static_cast<int>(k);
      }
      ASSERT_GE(found, 0) << "field " << n << " (index " << f.index() << ", width " << int(f.width)
                          << ") is no line of the record";
      ++shown[group][found];
      EXPECT_EQ(f.type, items[found].type) << "field " << n;
      EXPECT_EQ(f.isEntry(), items[found].entered) << "field " << n;
      EXPECT_EQ(f.check, 0) << "field " << n;
      EXPECT_GE(f.row, 3) << "field " << n;
      EXPECT_LE(f.col + f.cells(), 80) << "field " << n;
    }
  }
  for (const auto& [group, items] : layouts)
    for (size_t k = 0; k < items.size(); ++k)
      EXPECT_EQ(shown[group][k], items[k].shown)
          << group << (items[k].numeric ? " value " : " text ") << items[k].index;
}

TEST_F(ScheduleABScreensTest, OpeningSetsTheEraseTitleOfScheduleAOnly) {
  for (const ScreenCase& c : kScreens) {
    SetScreen(*FindScreenDef(c.id));
    Mod().eraseTitle = "ERASE THIS SCREEN";
    c.module(kEventOpen);
    EXPECT_EQ(Mod().eraseTitle, c.module == ScheduleA ? "ERASE ALL OF SCHEDULE A"
                                                      : "ERASE THIS SCREEN")
        << c.id;
  }
}

// The seven entries follow Form 1040's last page in directory order, each
// with its codes, screen and module; the Schedule A pages share one module
// and count as its pages 0 to 3.
TEST_F(ScheduleABScreensTest, DirectoryEntriesInPagingOrder) {
  const DirEntry* e = FindCode("1040G");
  ASSERT_NE(e, nullptr);
  for (const ScreenCase& c : kScreens) {
    ++e;
    SCOPED_TRACE(c.id);
    EXPECT_STREQ(e->codes, c.codes);
    EXPECT_STREQ(e->screenId, c.id);
    EXPECT_EQ(e->proc, c.module);
    EXPECT_EQ(e->type(), 'S');
    EXPECT_EQ(e->codes[1], 'A');
  }
  for (auto [code, id] : {std::pair{"AM", "TSA010"}, {"AT", "TSA010"}, {"AI", "TSA012"},
                          {"AC", "TSA014"}, {"AO", "TSA016"}, {"BI", "TSB010"},
                          {"BD", "TSB020"}, {"BF", "TSB030"}}) {
    const DirEntry* found = FindCode(code);
    ASSERT_NE(found, nullptr) << code;
    EXPECT_STREQ(found->screenId, id) << code;
  }
  EXPECT_EQ(PageIndexOf(FindCode("AM")), 0);
  EXPECT_EQ(PageIndexOf(FindCode("AO")), 3);
  EXPECT_EQ(PageIndexOf(FindCode("BI")), 0);
  EXPECT_EQ(PageIndexOf(FindCode("BD")), 0);
}

// Refused entries store nothing: a wrong answer on a yes/no line and a
// letter in an amount give their message and are typed again; the answer
// is stored in upper case, as the print page reads it.
TEST_F(ScheduleABScreensTest, RefusedEntriesStoreNothing) {
  std::vector<std::string> messages;
  Con().messageObserver = [&](const char* text) { messages.push_back(text); };
  SetScreen(*FindScreenDef("TSB030"));
  MakeCurrent(Mod().work);
  Scr().curField = 1;  // line 10
  ASSERT_EQ(FieldAt(1)->index(), 1);
  bios.SetScript("x\r");
  EXPECT_THROW(FieldEntry(kDataScreenExitKeys, "u"), ScriptExhausted);
  EXPECT_EQ(Mod().work.text[0], ' ');
  bios.SetScript("y\r");
  FieldEntry(kDataScreenExitKeys, "u");
  EXPECT_EQ(Mod().work.text[0], 'Y');

  SetScreen(*FindScreenDef("TSB020"));
  Scr().curField = 2;  // the first dividend
  ASSERT_EQ(FieldAt(2)->index(), 1);
  bios.SetScript("12x\r");
  EXPECT_THROW(FieldEntry(kDataScreenExitKeys, "u"), ScriptExhausted);
  EXPECT_EQ(Mod().work.num[1], 0);
  bios.SetScript("1250\r");
  FieldEntry(kDataScreenExitKeys, "u");
  EXPECT_EQ(Mod().work.num[1], 1250);
  Con().messageObserver = nullptr;
  EXPECT_EQ(messages, (std::vector<std::string>{"MUST BE \"Y\", \"N\", \"1\", \"2\" or BLANK",
                                                "INVALID INTEGER"}));
}

}  // namespace

// The worksheet screens: each draws with its identifier and title and
// writes nothing on the rule, banner or status rows; once its module has
// opened it, every field ties to a line of its record's layout with the
// right type and kind (typed by the user or written by the module), and
// every line of the layout is on one of the record's screens. The W-2
// screen's church/government field is checked and stored in upper case.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/calc/module_protocol.h"
#include "core/calc/worksheets.h"
#include "core/console/bios.h"
#include "core/console/console.h"
#include "core/console/memory_bios.h"
#include "core/screens/draw.h"
#include "core/screens/field_entry.h"
#include "core/screens/screen_registry.h"
#include "core/screens/screen_state.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"

namespace {

using Module = uint16_t (*)(uint16_t);

struct ScreenCase {
  const char* id;
  const char* group;  // as stored in the definition: 6 characters
  const char* title;
  Module module;
  int page;
};

const ScreenCase kScreens[] = {
    {"TSW010", "W010  ", "SCHEDULE -- WAGE INFORMATION REPORTABLE BY W-2", W2Worksheet, 0},
    {"TSW020", "W020  ", "SCHEDULE OF OTHER INCOME", OtherIncomeWorksheet, 0},
    {"TSW030", "W030  ", "EARNED INCOME CREDIT -- QUESTIONS", EicWorksheet, 0},
    {"TSW032", "W030  ", "EARNED INCOME CREDIT -- WORKSHEET", EicWorksheet, 1},
    {"TSW040", "W040  ", "PENSION AND ANNUITY WORKSHEET", PensionWorksheet, 0},
    {"TSW050", "W050  ", "SOCIAL SECURITY BENEFITS WORKSHEET", SocialSecurityWorksheet, 0},
    {"TSW060", "W060  ", "IRA DEDUCTION WORKSHEET", IraWorksheet, 0},
    {"TSW062", "W060  ", "IRA DEDUCTION -- WORKSHEET 1", IraWorksheet, 1},
    {"TSW064", "W060  ", "IRA DEDUCTION -- WORKSHEET 2", IraWorksheet, 2},
    {"TSW066", "W060  ", "IRA DEDUCTION -- WORKSHEET 2, NON-WORKING SPOUSE", IraWorksheet, 3},
    {"TSW080", "W080  ", "CLIENT INVOICE", ClientInvoice, 0},
    {"TSW090", "W090  ", "SUPPLEMENTAL SCHEDULE", SupplementalSchedule, 0},
};

// A line of a record layout: a numeric value, or a span of text bytes
// (0-based); its field type and check code once the module has opened the
// screen; `entered` when the user types it.
struct Item {
  bool numeric;
  int index;
  int width;
  int type;
  bool entered;
  int check = 0;
};
constexpr bool E = true;   // entered
constexpr bool C = false;  // computed

Item Val(int index, bool entered, int type = kTypeWhole) {
  return {true, index, 0, type, entered};
}
Item Txt(int at, int width, int type, bool entered, int check = 0) {
  return {false, at, width, type, entered, check};
}
void Vals(std::vector<Item>& items, std::initializer_list<int> indexes, bool entered,
          int type = kTypeWhole) {
  for (int v : indexes) items.push_back(Val(v, entered, type));
}

std::vector<Item> W010Layout() {
  std::vector<Item> items;
  for (int r = 0; r < 8; ++r) {
    items.push_back(Txt(2 * r, 1, kTypeTaxSpouse, E));
    items.push_back(Txt(2 * r + 1, 1, kTypeText, E, kCheckChurchOrGov));
    items.push_back(Txt(20 + 20 * r, 20, kTypeText, E));
    for (int c : {0, 15, 30, 45}) items.push_back(Val(c + r, E, kTypeCents));
  }
  for (int c : {12, 27, 42, 57, 80, 83, 86, 89, 92}) Vals(items, {c, c + 1, c + 2}, C);
  return items;
}

std::vector<Item> W020Layout() {
  std::vector<Item> items;
  for (int r = 0; r < 8; ++r) {
    items.push_back(Txt(30 + 30 * r, 30, kTypeText, E));
    items.push_back(Val(r, E, kTypeCents));
  }
  items.push_back(Val(15, C));
  return items;
}

std::vector<Item> W030Layout() {
  std::vector<Item> items;
  for (int q = 0; q < 5; ++q) items.push_back(Txt(q, 1, kTypeYesNo, q == 2 || q == 3));
  Vals(items, {11, 13}, E);
  Vals(items, {10, 1, 12, 2, 4, 5, 6, 8, 9, 7}, C);
  return items;
}

std::vector<Item> W040Layout() {
  std::vector<Item> items;
  for (int o : {0, 10, 20}) {
    items.push_back(Txt(o, 9, kTypeText, E));
    Vals(items, {o, o + 1, o + 3}, E);
    Vals(items, {o + 2, o + 5, o + 4}, C);
  }
  Vals(items, {30, 31, 32, 41, 35, 36, 37, 42}, C);
  return items;
}

std::vector<Item> W050Layout() {
  std::vector<Item> items;
  items.push_back(Txt(0, 1, kTypeYesNo, E));
  for (int b = 1; b <= 4; ++b) items.push_back(Txt(b, 1, kTypeYesNo, C));
  for (int r = 0; r < 4; ++r) {
    items.push_back(Txt(10 + 25 * r, 25, kTypeText, E));
    items.push_back(Val(r, E));
  }
  for (int v = 10; v <= 19; ++v) items.push_back(Val(v, C));
  return items;
}

std::vector<Item> W060Layout() {
  std::vector<Item> items;
  items.push_back(Txt(0, 1, kTypeYesNo, E));
  items.push_back(Txt(1, 1, kTypeYesNo, E));
  items.push_back(Txt(10, 1, kTypeText, E));  // the placeholder of the worksheet screens
  items.push_back(Val(0, C));
  for (int o : {0, 30}) {
    Vals(items, {o + 11, o + 1, o + 4, o + 7}, E);
    Vals(items, {o + 2, o + 3, o + 5, o + 10, o + 6, o + 8, o + 9}, C);
    for (int k = 12; k <= 15; ++k) items.push_back(Val(o + k, C));
    for (int k = 17; k <= 27; ++k) items.push_back(Val(o + k, C));
  }
  items.push_back(Val(60, C));
  for (int v = 62; v <= 67; ++v) items.push_back(Val(v, C));
  for (int v = 70; v <= 80; ++v) items.push_back(Val(v, C));
  return items;
}

std::vector<Item> W080Layout() {
  std::vector<Item> items;
  Vals(items, {0, 1, 2, 3, 10, 11, 12, 13, 29}, C);
  Vals(items, {20, 21, 22}, E);
  items.push_back(Txt(0, 30, kTypeText, E));
  items.push_back(Txt(30, 30, kTypeText, E));
  for (int k = 0; k < 3; ++k) items.push_back(Txt(60 + 70 * k, 70, kTypeText, E));
  return items;
}

std::vector<Item> W090Layout() {
  std::vector<Item> items;
  items.push_back(Txt(0, 1, kTypeText, C));  // the letter, read by the instance selection
  items.push_back(Txt(1, 20, kTypeText, E));
  items.push_back(Txt(21, 35, kTypeText, E));
  for (int r = 0; r < 18; ++r) {
    items.push_back(Txt(62 + 25 * r, 25, kTypeText, E));
    items.push_back(Val(r, E, kTypeCents));
  }
  items.push_back(Val(20, C));
  return items;
}

std::map<std::string, std::vector<Item>> Layouts() {
  return {{"W010", W010Layout()}, {"W020", W020Layout()}, {"W030", W030Layout()},
          {"W040", W040Layout()}, {"W050", W050Layout()}, {"W060", W060Layout()},
          {"W080", W080Layout()}, {"W090", W090Layout()}};
}

std::string Describe(const Item& it) {
  return (it.numeric ? "value " : "text ") + std::to_string(it.index);
}

class WorksheetScreensTest : public ::testing::Test {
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

  // Makes screen `c` current and lets its module open it, as the dialogue does.
  const ScreenSource* Open(const ScreenCase& c) {
    const ScreenSource* src = FindScreenDef(c.id);
    if (!src) return nullptr;
    SetScreen(*src);
    Mod().pageIndex = c.page;
    Mod().eraseTitle = "ERASE THIS SCREEN";
    MakeCurrent(Mod().work);
    SetScreenProc(c.module);
    c.module(kEventOpen);
    return src;
  }

  MemoryBios bios;
};

TEST_F(WorksheetScreensTest, EachScreenDrawsWithItsTitle) {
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

TEST_F(WorksheetScreensTest, FieldsFollowTheRecordLayouts) {
  const auto layouts = Layouts();
  std::map<std::string, std::vector<int>> shown;  // group -> times each item is on a screen
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(c.id);
    const ScreenSource* src = Open(c);
    ASSERT_NE(src, nullptr);
    const std::string group = std::string(c.group).substr(0, 4);
    const std::vector<Item>& items = layouts.at(group);
    shown[group].resize(items.size());
    bool anyEntry = false;
    for (int n = 1; n <= Scr().N; ++n) {
      const FieldDesc& f = *FieldAt(n);
      anyEntry = anyEntry || f.isEntry();
      int found = -1;
      for (size_t k = 0; k < items.size(); ++k) {
        const Item& it = items[k];
        if (it.numeric != f.isNumeric()) continue;
        if (it.numeric ? it.index == f.index() : it.index == f.index() - 1 && it.width == f.width)
          found = static_cast<int>(k);
      }
      ASSERT_GE(found, 0) << "field " << n << " (index " << f.index() << ", width " << int(f.width)
                          << ") is no line of the record";
      const Item& it = items[found];
      ++shown[group][found];
      EXPECT_EQ(f.type, it.type) << "field " << n << ", " << Describe(it);
      EXPECT_EQ(f.isEntry(), it.entered) << "field " << n << ", " << Describe(it);
      EXPECT_EQ(f.check, it.check) << "field " << n << ", " << Describe(it);
    }
    EXPECT_TRUE(anyEntry) << "the cursor has no field to stop on";
  }
  for (const auto& [group, items] : layouts)
    for (size_t k = 0; k < items.size(); ++k) {
      // The worksheet-chosen field is on each IRA screen, the placeholder on three.
      const bool repeated = group == "W060" && !items[k].numeric
                                ? items[k].index == 10
                                : group == "W060" && items[k].index == 0;
      if (repeated)
        EXPECT_GE(shown[group][k], 1) << group << " " << Describe(items[k]);
      else
        EXPECT_EQ(shown[group][k], 1)
            << group << " " << Describe(items[k]) << " shown " << shown[group][k] << " times";
    }
}

// As delivered (before any module opens them) the tables hold only plain
// types, no check codes and no flag but the entry flag; the modules set the
// rest.
TEST_F(WorksheetScreensTest, DeliveredTablesCarryOnlyPlainDescriptors) {
  for (const ScreenCase& c : kScreens) {
    const ScreenSource* src = FindScreenDef(c.id);
    ASSERT_NE(src, nullptr) << c.id;
    for (int n = 0; n < src->def[0]; ++n) {
      const FieldDesc& f = src->fields[n];
      EXPECT_TRUE(f.type == kTypeText || f.type == kTypeWhole || f.type == kTypeDateText ||
                  f.type == kTypeYesNo || f.type == kTypeCents || f.type == kTypeDecimal0 + 4)
          << c.id << " field " << n + 1 << " type " << int(f.type);
      EXPECT_EQ(f.check, 0) << c.id << " field " << n + 1;
      EXPECT_EQ(f.flags & ~(kFlagEntry | kFlagNotNegative), 0) << c.id << " field " << n + 1;
      EXPECT_GE(f.row, 3) << c.id << " field " << n + 1;
      EXPECT_LE(f.row, 22) << c.id << " field " << n + 1;
      EXPECT_LE(f.col + f.cells(), 80) << c.id << " field " << n + 1;
    }
  }
}

// The other-income screen, descriptor by descriptor.
TEST_F(WorksheetScreensTest, OtherIncomeFieldTable) {
  const ScreenSource* src = FindScreenDef("TSW020");
  ASSERT_NE(src, nullptr);
  ASSERT_EQ(src->def[0], 17);
  struct Want {
    int col, row, width, type, index, flags;
  };
  std::vector<Want> want;
  for (int r = 0; r < 8; ++r) {
    want.push_back({9, 9 + r, 30, kTypeText, 31 + 30 * r, kFlagEntry});
    want.push_back({57, 9 + r, 9, kTypeCents, r, kFlagEntry});
  }
  want.push_back({57, 18, 9, kTypeWhole, 15, 0});
  for (size_t n = 0; n < want.size(); ++n) {
    const FieldDesc& f = src->fields[n];
    const Want& w = want[n];
    EXPECT_EQ(std::vector<int>({f.col, f.row, f.width, f.type, f.index(), f.check, f.flags}),
              std::vector<int>({w.col, w.row, w.width, w.type, w.index, 0, w.flags}))
        << "field " << n + 1;
  }
}

TEST_F(WorksheetScreensTest, OpeningSetsTheEraseTitle) {
  const std::map<std::string, std::string> titles = {
      {"TSW030", "ERASE ALL OF EIC WORKSHEET"}, {"TSW032", "ERASE ALL OF EIC WORKSHEET"},
      {"TSW060", "ERASE ALL OF IRA WORKSHEET"}, {"TSW066", "ERASE ALL OF IRA WORKSHEET"},
      {"TSW010", "ERASE THIS SCREEN"},          {"TSW080", "ERASE THIS SCREEN"}};
  for (const ScreenCase& c : kScreens) {
    if (!titles.count(c.id)) continue;
    ASSERT_NE(Open(c), nullptr) << c.id;
    EXPECT_EQ(Mod().eraseTitle, titles.at(c.id)) << c.id;
  }
}

TEST_F(WorksheetScreensTest, OnlyTheSupplementalScheduleIsMultiInstance) {
  for (const ScreenCase& c : kScreens) {
    ASSERT_NE(FindScreenDef(c.id), nullptr) << c.id;
    SetScreen(*FindScreenDef(c.id));
    Mod().pageIndex = c.page;
    EXPECT_EQ(c.module(kEventOpen), std::string(c.id) == "TSW090" ? 2 : 1) << c.id;
  }
}

// The church/government mark on the W-2 screen: a wrong letter is refused
// with the module's message and typed again; a lower-case one is stored in
// upper case, as the calculation reads it.
TEST_F(WorksheetScreensTest, W2MarkIsCheckedAndStoredInUpperCase) {
  const ScreenCase& w2 = kScreens[0];
  ASSERT_NE(Open(w2), nullptr);
  std::vector<std::string> messages;
  Con().messageObserver = [&](const char* text) { messages.push_back(text); };
  Scr().curField = 3;  // row 1's mark
  ASSERT_EQ(FieldAt(3)->index(), 2);
  bios.SetScript("x\rg\r");
  FieldEntry(kDataScreenExitKeys, "u");
  Con().messageObserver = nullptr;
  EXPECT_EQ(messages, std::vector<std::string>{"MUST BE \"C\", \"G\" or BLANK"});
  EXPECT_EQ(Mod().work.text[1], 'G');

  // The owner field takes T or S only.
  Scr().curField = 2;
  bios.SetScript("q\rs\r");
  FieldEntry(kDataScreenExitKeys, "u");
  EXPECT_EQ(Mod().work.text[0], 'S');
}

}  // namespace

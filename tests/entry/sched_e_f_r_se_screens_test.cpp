// The screens of Schedules E, F, R and SE: each draws with its identifier
// and title and writes nothing on the rule, banner or status rows; once its
// module has opened it, every field ties to a line of its record's layout
// with the right type, kind (typed by the user or written by the module)
// and check code, and every line of the layout is on one of the record's
// screens. The directory reaches each screen by its code, in its group.
#include <algorithm>
#include <string>
#include <vector>

#include "core/calc/sched_e_f_r_se.h"
#include "entry/directory.h"
#include "tests/entry/screen_layout_fixture.h"

namespace {

struct ScreenCase {
  const char* id;
  const char* group;  // as stored in the definition: 6 characters
  const char* code;   // typed at the screen-code prompt
  const char* codes;  // the directory entry's type, group and codes
  const char* title;
  ScreenModule module;
  int page;
};

const ScreenCase kScreens[] = {
    {"TSE010", "E010  ", "ER", "SEER   ", "SCHEDULE E - PART I  RENT AND ROYALTY INCOME OR (LOSS)",
     SchedERental, 0},
    {"TSE020", "E020  ", "ET", "SAET   ", "SCHEDULE E - PART I  TOTALS OF ALL PROPERTIES",
     SchedETotals, 0},
    {"TSE030", "E030  ", "EP", "SAEP   ", "SCHEDULE E - PART II  PARTNERSHIPS AND S CORPORATIONS",
     SchedEPartII, 0},
    {"TSE040", "E040  ", "EE", "SAEE   ", "SCHEDULE E - PART III  ESTATES AND TRUSTS",
     SchedEPartIII, 0},
    {"TSE050", "E050  ", "ES", "SAES   ", "SCHEDULE E - PARTS IV, V AND VI", SchedEPartIVtoVI, 0},
    {"TSF010", "F010  ", "FN", "SFFN   ", "SCHEDULE F - FARM INCOME AND EXPENSES", SchedF, 0},
    {"TSF012", "F010  ", "FI", "SFFI   ", "SCHEDULE F - PART I  FARM INCOME - CASH METHOD", SchedF,
     1},
    {"TSF014", "F010  ", "FD", "SFFD   ",
     "SCHEDULE F - PART II  FARM DEDUCTIONS - CASH AND ACCRUAL", SchedF, 2},
    {"TSF016", "F010  ", "FA", "SFFA   ", "SCHEDULE F - PART III  FARM INCOME - ACCRUAL METHOD",
     SchedF, 3},
    {"TSR010", "R010  ", "RQ", "SARQ   ", "SCHEDULE R - PART I  FILING STATUS AND AGE", SchedR, 0},
    {"TSR012", "R010  ", "RC", "SARC   ", "SCHEDULE R - PART III  FIGURE YOUR CREDIT", SchedR, 1},
    {"TSR014", "R010  ", "RW", "SARW   ", "SCHEDULE R - WORKSHEET FOR FURTHER CREDIT LIMIT", SchedR,
     2},
    {"TSS010", "S010  ", "SE", "STSE   ", "SCHEDULE SE - PART I  NET EARNINGS FROM SELF-EMPLOYMENT",
     SchedSE, 0},
    {"TSS012", "S010  ", "SO", "STSO   ",
     "SCHEDULE SE - PART II  OPTIONAL COMPUTATION OF NET EARNINGS", SchedSE, 1},
    {"TSS014", "S010  ", "ST", "STST   ",
     "SCHEDULE SE - PART III  COMPUTATION OF SELF-EMPLOYMENT TAX", SchedSE, 2},
    {"TSS016", "S010  ", "SG", "STSG   ",
     "SCHEDULE SE - MEDICARE QUALIFIED GOVERNMENT WAGES WORKSHEET", SchedSE, 3},
};

using Item = LayoutItem;
constexpr bool E = kEntered;
constexpr bool C = kComputed;

void Vals(std::vector<Item>& items, std::initializer_list<int> indexes, bool entered) {
  for (int v : indexes) items.push_back({true, v, 0, kTypeWhole, entered});
}
void Range(std::vector<Item>& items, int from, int to, bool entered) {
  for (int v = from; v <= to; ++v) items.push_back({true, v, 0, kTypeWhole, entered});
}
void Txt(std::vector<Item>& items, int at, int width, int type, bool entered, int check = 0) {
  items.push_back({false, at, width, type, entered, check});
}
// The selector field: the letter, never typed on the screen itself.
void Letter(std::vector<Item>& items) {
  Txt(items, 0, 1, kTypeText, C);
}

std::vector<Item> E010Layout() {
  std::vector<Item> items;
  Letter(items);
  Txt(items, 10, 32, kTypeText, E);
  Txt(items, 1, 1, kTypeYesNo, E);
  Txt(items, 2, 1, kTypeYesNo, E);
  Range(items, 1, 20, E);
  Vals(items, {22, 25}, E);
  Vals(items, {21, 23, 24, 26, 30}, C);
  Txt(items, 44, 15, kTypeText, E);
  for (int at : {66, 88, 110, 132}) Txt(items, at, 22, kTypeText, E);
  return items;
}

std::vector<Item> E020Layout() {
  std::vector<Item> items;
  Vals(items, {1, 2, 3, 5}, C);
  Vals(items, {4}, E);
  return items;
}

std::vector<Item> E030Layout() {
  std::vector<Item> items;
  for (int r = 0; r < 5; ++r) {
    Txt(items, 20 + 32 * r, 32, kTypeText, E);
    Txt(items, 3 * r, 1, kTypeText, E, kCheckPartnerKind);
    Txt(items, 3 * r + 1, 1, kTypeYesNo, E);
    Txt(items, 180 + 11 * r, 11, kTypeText, E);
    Txt(items, 3 * r + 2, 1, kTypeYesNo, E);
  }
  for (int c : {1, 7, 13, 19, 25}) {
    Range(items, c, c + 4, E);
    Vals(items, {c + 5}, C);
  }
  Vals(items, {31, 32, 33}, C);
  return items;
}

std::vector<Item> E040Layout() {
  std::vector<Item> items;
  for (int r = 0; r < 3; ++r) {
    Txt(items, 50 * r, 50, kTypeText, E);
    Txt(items, 150 + 11 * r, 11, kTypeText, E);
  }
  for (int c : {1, 7, 13, 19}) {
    Range(items, c, c + 2, E);
    Vals(items, {c + 5}, C);
  }
  Vals(items, {25, 26, 27}, C);
  return items;
}

std::vector<Item> E050Layout() {
  std::vector<Item> items;
  Txt(items, 0, 15, kTypeText, E);
  Txt(items, 15, 11, kTypeText, E);
  Vals(items, {1, 2, 3, 10, 11, 16}, E);
  Vals(items, {4, 12, 15}, C);
  return items;
}

std::vector<Item> F010Layout() {
  std::vector<Item> items;
  Letter(items);
  Txt(items, 1, 1, kTypeTaxSpouse, E);
  for (int at : {2, 3, 4, 5, 6, 10, 12}) Txt(items, at, 1, kTypeYesNo, E);
  Txt(items, 20, 45, kTypeText, E);
  Txt(items, 70, 50, kTypeText, E);
  Txt(items, 120, 4, kTypeText, E);
  Txt(items, 130, 11, kTypeText, E);
  for (int r = 0; r < 3; ++r) Txt(items, 140 + 18 * r, 18, kTypeText, E);
  Vals(items, {13, 14, 2, 15, 16, 4, 5, 6, 7, 8, 9}, E);
  Vals(items, {1, 3, 11, 12}, C);
  Range(items, 21, 32, E);
  Vals(items, {55, 56}, E);
  Range(items, 34, 46, E);
  Vals(items, {52}, E);
  Vals(items, {33, 50, 51, 53}, C);
  Vals(items, {61, 73, 74, 63, 64, 65, 66, 67, 75, 76, 78}, E);
  Vals(items, {62, 70, 77, 71, 72}, C);
  return items;
}

std::vector<Item> R010Layout() {
  std::vector<Item> items;
  Vals(items, {1}, E);
  items.back().check = kCheckBox;
  Txt(items, 0, 1, kTypeYesNo, E);
  Txt(items, 10, 55, kTypeText, E);
  Txt(items, 70, 20, kTypeText, E);
  Vals(items, {21, 22, 6}, E);
  Vals(items, {2, 23, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 16}, C);
  Txt(items, 4, 1, kTypeText, E);  // the worksheet screen's placeholder
  Txt(items, 5, 3, kTypeText, C);
  Vals(items, {30, 40, 41, 42, 31, 32, 33, 34}, C);
  return items;
}

std::vector<Item> S010Layout() {
  std::vector<Item> items;
  Letter(items);
  Txt(items, 4, 1, kTypeYesNo, E);
  Txt(items, 1, 1, kTypeYesNo, E);
  Txt(items, 2, 1, kTypeYesNo, E);
  Txt(items, 5, 3, kTypeText, C);
  Txt(items, 8, 3, kTypeText, C);
  Txt(items, 3, 1, kTypeText, E);  // the worksheet's placeholder
  Vals(items, {2, 4, 43, 45, 25}, E);
  Vals(items, {1, 40, 3, 41, 42, 6, 44, 7, 10, 11, 12, 13}, C);
  Range(items, 20, 24, C);
  Range(items, 26, 33, C);
  Range(items, 49, 56, C);
  Vals(items, {58, 59}, C);
  return items;
}

RecordLayouts Layouts() {
  RecordLayouts m = {{"E010  ", E010Layout()}, {"E020  ", E020Layout()}, {"E030  ", E030Layout()},
                     {"E040  ", E040Layout()}, {"E050  ", E050Layout()}, {"F010  ", F010Layout()},
                     {"R010  ", R010Layout()}, {"S010  ", S010Layout()}};
  // The letter is on every screen of a multi-instance form; Schedule R's
  // final credit ends both the credit figure and the worksheet.
  for (const char* group : {"E010  ", "F010  ", "S010  "})
    for (Item& it : m[group])
      if (!it.numeric && it.index == 0 && it.width == 1) it.shown = 0;
  for (Item& it : m["R010  "])
    if (it.numeric && it.index == 16) it.shown = 0;
  return m;
}

class SchedScreensTest : public ScreenLayoutTest {};

TEST_F(SchedScreensTest, EachScreenDrawsWithItsTitle) {
  for (const ScreenCase& c : kScreens) ExpectDrawsWithTitle(c.id, c.group, c.title);
}

TEST_F(SchedScreensTest, FieldsFollowTheRecordLayouts) {
  ExpectScreensFollowLayouts(kScreens, Layouts());
}

// As delivered (before any module opens them) the tables hold only plain
// types, no check codes and no flag but the entry flag and, on amounts the
// paper form never has negative, the not-negative flag; the modules set the
// rest. Every field is on the body rows and inside the screen.
TEST_F(SchedScreensTest, DeliveredTablesCarryOnlyPlainDescriptors) {
  for (const ScreenCase& c : kScreens) {
    const ScreenSource* src = FindScreenDef(c.id);
    ASSERT_NE(src, nullptr) << c.id;
    for (int n = 0; n < src->def[0]; ++n) {
      const FieldDesc& f = src->fields[n];
      EXPECT_TRUE(f.type == kTypeText || f.type == kTypeWhole || f.type == kTypeYesNo)
          << c.id << " field " << n + 1 << " type " << int(f.type);
      EXPECT_EQ(f.check, 0) << c.id << " field " << n + 1;
      EXPECT_EQ(f.flags & ~(kFlagEntry | kFlagNotNegative), 0) << c.id << " field " << n + 1;
      EXPECT_GE(f.row, 3) << c.id << " field " << n + 1;
      EXPECT_LE(f.row, 22) << c.id << " field " << n + 1;
      EXPECT_LE(f.col + f.cells(), 80) << c.id << " field " << n + 1;
    }
  }
}

TEST_F(SchedScreensTest, MultiInstanceFormsAndEraseTitles) {
  const std::map<std::string, std::string> titles = {{"TSE010", "ERASE THIS SCREEN"},
                                                     {"TSE030", "ERASE THIS SCREEN"},
                                                     {"TSF010", "ERASE ALL OF THIS SCHEDULE F"},
                                                     {"TSF016", "ERASE ALL OF THIS SCHEDULE F"},
                                                     {"TSR012", "ERASE ALL OF SCHEDULE R"},
                                                     {"TSS014", "ERASE ALL OF THIS SCHEDULE SE"}};
  for (const ScreenCase& c : kScreens) {
    ASSERT_NE(FindScreenDef(c.id), nullptr) << c.id;
    SetScreen(*FindScreenDef(c.id));
    Mod().pageIndex = c.page;
    Mod().eraseTitle = "ERASE THIS SCREEN";
    const char g = c.codes[1];
    EXPECT_EQ(c.module(kEventOpen), g == 'E' || g == 'F' || g == 'T' ? 2 : 1) << c.id;
    if (titles.count(c.id)) EXPECT_EQ(Mod().eraseTitle, titles.at(c.id)) << c.id;
  }
}

// Each code finds its screen's entry with the form's procedure, group and
// page; the screens follow each other in this order when paging.
TEST_F(SchedScreensTest, DirectoryEntries) {
  const DirEntry* previous = nullptr;
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(c.id);
    const DirEntry* e = FindCode(c.code);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->screenId, c.id);
    EXPECT_STREQ(e->codes, c.codes);
    EXPECT_EQ(e->proc, c.module);
    EXPECT_EQ(PageIndexOf(e), c.page);
    if (previous) EXPECT_EQ(e, previous + 1);
    previous = e;
  }
}

}  // namespace

namespace {

// The typed income and expense amounts of Schedules C, D (sales price and
// cost), E (rents, royalties, expenses) and F refuse a negative entry; the
// lines that may be typed with either sign (a disallowed loss, a loss not
// allowed, a partnership's gain or loss, a carryover) do not.
TEST(NotNegativeLinesTest, IncomeAndExpenseAmountsRefuseNegativeEntries) {
  struct Case {
    const char* id;
    std::vector<int> signedValues;  // entry amounts that keep their sign
  } const cases[] = {
      {"TSC012", {}},
      {"TSC014", {}},
      {"TSC016", {53}},
      {"TSD010", {}},
      {"TSD020", {}},
      {"TSD012", {65, 57, 60}},
      {"TSD022", {65, 57, 59, 60}},
      {"TSE010", {25}},
      {"TSF012", {}},
      {"TSF014", {52}},
      {"TSF016", {}},
  };
  for (const Case& c : cases) {
    const ScreenSource* src = FindScreenDef(c.id);
    ASSERT_NE(src, nullptr) << c.id;
    for (int n = 0; n < src->def[0]; ++n) {
      const FieldDesc& f = src->fields[n];
      if (!(f.flags & kFlagEntry) || !IsNumericType(f.type)) continue;
      const bool keepsSign = std::find(c.signedValues.begin(), c.signedValues.end(), f.index()) !=
                             c.signedValues.end();
      EXPECT_EQ((f.flags & kFlagNotNegative) != 0, !keepsSign) << c.id << " value " << f.index();
    }
  }
}

}  // namespace

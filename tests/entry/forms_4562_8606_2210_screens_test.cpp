// The screens of Forms 2210, 4562, 5695, 6251 and 8606: each draws with its
// identifier and title and leaves the rule, banner and status rows alone;
// once its module has opened it every field ties to a line of its record
// with the right type and kind (typed or computed), every line of the
// record is on one of its screens, and the codes of the directory reach
// the screens in paging order with their groups.
#include <string>
#include <vector>

#include "core/calc/form2210.h"
#include "core/calc/forms_4562_8606.h"
#include "entry/directory.h"
#include "tests/entry/screen_layout_fixture.h"

namespace {

// One row describes one screen, and the three tests below walk the same table, so a new screen is
// added here together with the items of its record's layout.
struct ScreenCase {
  const char* id;
  const char* group;  // as stored in the definition: 6 characters
  const char* title;
  ScreenModule module;
  // Counts from 0 again when the module changes: TS4562C is page 2 of the front module, but
  // TS4562D, the next screen of the same form, is page 0 of the listed-property module.
  int page;
  // After two leading characters come codes of five characters, padded with blanks: "SA2210A2210 "
  // holds "2210A" and "2210 ", while "SA2210B" holds just "2210B".
  const char* codes;  // the directory's codes text
};

// The order of the rows matters: the directory test compares each row with the one before it, so
// the screens of one form must stay together in paging order.
const ScreenCase kScreens[] = {
    {"TS2210A", "2210A ", "UNDERPAYMENT OF ESTIMATED TAX - 1986 TAX", Form2210, 0, "SA2210A2210 "},
    {"TS2210B", "2210A ", "UNDERPAYMENT OF ESTIMATED TAX - REQUIRED PAYMENT", Form2210, 1,
     "SA2210B"},
    {"TS2210C", "2210A ", "UNDERPAYMENT OF ESTIMATED TAX - INSTALLMENTS", Form2210, 2, "SA2210C"},
    {"TS2210D", "2210A ", "UNDERPAYMENT OF ESTIMATED TAX - FIGURING PENALTY", Form2210, 3,
     "SA2210D"},
    {"TS4562A", "4562A ", "DEPRECIATION -- PART I - SECTION 179", Form4562Front, 0, "S44562A4562 "},
    {"TS4562B", "4562A ", "DEPRECIATION -- PART II - ACRS", Form4562Front, 1, "S44562B"},
    {"TS4562C", "4562A ", "DEPRECIATION -- PART II - SEC B and PART IV", Form4562Front, 2,
     "S44562C"},
    {"TS4562D", "4562B ", "DEPRECIATION -- PART III - SEC A", Form4562Listed, 0, "S44562D"},
    {"TS4562E", "4562C ", "DEPRECIATION -- PART III - SEC B", Form4562Vehicles, 0, "S44562E"},
    {"TS5695A", "5695A ", "RESIDENTIAL ENERGY CREDIT CARRYFORWARD", Form5695, 0, "SA5695A5695 "},
    {"TS6251A", "6251A ", "ALTERNATIVE MINIMUM TAX -- LINES 1 TO 4l", Form6251, 0, "SA6251A6251 "},
    {"TS6251B", "6251A ", "ALTERNATIVE MINIMUM TAX -- LINES 4m TO 5j", Form6251, 1, "SA6251B"},
    {"TS6251C", "6251A ", "ALTERNATIVE MINIMUM TAX -- LINES 6 TO 19", Form6251, 2, "SA6251C"},
    {"TS8606A", "8606A ", "NONDEDUCTIBLE IRA CONTRIBUTIONS, IRA BASIS", Form8606, 0,
     "ST8606A8606 "},
};

using Item = LayoutItem;
constexpr bool E = kEntered;
constexpr bool C = kComputed;

// Adds numeric items by their index in the record. The width stays 0, and the type is whole
// dollars unless the caller passes another.
void Vals(std::vector<Item>& items, std::initializer_list<int> indexes, bool entered,
          int type = kTypeWhole) {
  for (int v : indexes) items.push_back({true, v, 0, type, entered});
}
// Both ends are included, so 10 to 29 adds twenty values.
void Range(std::vector<Item>& items, int from, int to, bool entered) {
  for (int v = from; v <= to; ++v) items.push_back({true, v, 0, kTypeWhole, entered});
}
// Adds a text item by its first character and its width, so neighbouring fields must not overlap.
void Txt(std::vector<Item>& items, int at, int width, int type, bool entered) {
  items.push_back({false, at, width, type, entered});
}
// The selector: a plain field the cursor does not visit.
void Letter(std::vector<Item>& items) {
  // The letter takes character 0, which is why the other text in the layouts that call this starts
  // at character 1.
  Txt(items, 0, 1, kTypeText, C);
}

std::vector<Item> F2210() {
  std::vector<Item> items;
  Vals(items, {21, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34}, E);
  Vals(items, {22, 23, 24, 0}, C);
  Vals(items, {13, 14}, E);
  Range(items, 1, 12, C);
  Range(items, 15, 20, C);
  // Eight payments, a date and an amount in step: the first is text 20 with value 100, the last
  // text 76 with value 107.
  for (int k = 0; k < 8; ++k) {
    Txt(items, 20 + 8 * k, 8, kTypeDate, E);
    Vals(items, {100 + k}, E);
  }
  Range(items, 35, 55, C);  // column 1 of line 20, value 56, has no field: it stays 0
  Range(items, 57, 67, C);
  Range(items, 96, 99, C);
  Range(items, 69, 75, C);
  Range(items, 76, 92, C);
  // Listed apart from its neighbours because it is a decimal type; in a Range it would be expected
  // as a whole amount.
  Vals(items, {93}, C, kTypeDecimal0 + 4);
  Vals(items, {94, 95}, C);
  Vals(items, {109}, E);
  return items;
}

// The dates of Form 4562 take a date or a text such as "VARIOUS" for a
// group of assets.
std::vector<Item> F4562A() {
  std::vector<Item> items;
  Letter(items);
  Txt(items, 1, 40, kTypeText, E);
  // The two rows are 28 characters apart, 20 of description and 8 of date: they start at 41 and 69
  // and end at 96.
  for (int r = 0; r < 2; ++r) {
    Txt(items, 41 + 28 * r, 20, kTypeText, E);
    Txt(items, 61 + 28 * r, 8, kTypeDateText, E);
  }
  Vals(items, {0, 1, 3, 4, 8, 33, 41, 42}, E);
  // Value 5 is computed here because it comes from the listed-property record: saving 3,000 of
  // section 179 expense there puts 3,000 in it.
  Vals(items, {5, 6, 7, 9, 32, 34, 43, 50}, C);
  Range(items, 10, 29, E);
  // The widths 8, 4, 3 and 5 fill a row of 20 characters, so ten rows take 100 to 299 and the next
  // block can start at 300.
  for (int i = 0; i < 10; ++i) {
    Txt(items, 100 + 20 * i, 8, kTypeDateText, E);
    Txt(items, 108 + 20 * i, 4, kTypeText, E);
    Txt(items, 112 + 20 * i, 3, kTypeText, E);
    Txt(items, 115 + 20 * i, 5, kTypeText, E);
  }
  // Three rows of 40 characters, 16 and three times 8, ending at 419.
  for (int j = 0; j < 3; ++j) {
    Txt(items, 300 + 40 * j, 16, kTypeText, E);
    Txt(items, 316 + 40 * j, 8, kTypeDateText, E);
    Txt(items, 324 + 40 * j, 8, kTypeText, E);
    Txt(items, 332 + 40 * j, 8, kTypeText, E);
  }
  Range(items, 44, 49, E);
  return items;
}

std::vector<Item> F4562B() {
  std::vector<Item> items;
  Letter(items);
  Txt(items, 1, 1, kTypeYesNo, E);
  Txt(items, 2, 1, kTypeYesNo, E);
  // Nine rows. Three of the texts share a 26-character row that starts at 3, so the last ends at
  // 236; the fourth has its own block from 240. The four amounts are columns ten values apart, so
  // row 8 uses 8, 18, 28 and 38, and 9, 19, 29 and 39 have no field.
  for (int r = 0; r < 9; ++r) {
    Txt(items, 3 + 26 * r, 14, kTypeText, E);
    Txt(items, 17 + 26 * r, 8, kTypeDateText, E);
    Txt(items, 25 + 26 * r, 4, kTypeText, E);
    Txt(items, 240 + 6 * r, 6, kTypeText, E);
    Vals(items, {r, 10 + r, 20 + r, 30 + r}, E);
  }
  Vals(items, {40, 41}, C);
  return items;
}

std::vector<Item> F4562C() {
  std::vector<Item> items;
  Letter(items);
  // Six groups of four values, three typed and the fourth computed: 1 to 3 with 4, up to 21 to 23
  // with 24. Value 0 has no field.
  for (int i = 0; i < 6; ++i) {
    Vals(items, {4 * i + 1, 4 * i + 2, 4 * i + 3}, E);
    Vals(items, {4 * i + 4}, C);
  }
  for (int k = 1; k <= 23; ++k) Txt(items, k, 1, kTypeYesNo, E);
  return items;
}

std::vector<Item> F5695() {
  std::vector<Item> items;
  Vals(items, {0}, E);
  Vals(items, {1, 2, 3, 4, 5, 9}, C);
  return items;
}

std::vector<Item> F6251() {
  std::vector<Item> items;
  Vals(items, {2}, E);
  Vals(items, {1, 3, 5, 6, 7, 8, 9, 24, 36, 38, 40, 41, 42, 43, 44, 45, 46, 47, 48, 50, 51, 53}, C);
  Range(items, 10, 22, E);
  Range(items, 26, 34, E);
  // Value 49 is the foreign tax credit: in the dialogue test 500 typed there takes the tax from
  // 27,169 to 26,669.
  Vals(items, {39, 49}, E);
  return items;
}

std::vector<Item> F8606() {
  std::vector<Item> items;
  Letter(items);
  Txt(items, 1, 35, kTypeText, E);
  Txt(items, 36, 35, kTypeText, E);
  Vals(items, {20, 21, 22, 12, 14, 25, 29}, E);
  Vals(items, {10, 11, 13, 15, 17, 18, 19, 24, 26, 28}, C);
  // The one amount of this record kept in cents, so it needs its type spelled out.
  Vals(items, {27}, C, kTypeCents);
  return items;
}

// The keys must match the group text in kScreens to the character, trailing blank included.
RecordLayouts Layouts() {
  RecordLayouts m = {{"2210A ", F2210()},  {"4562A ", F4562A()}, {"4562B ", F4562B()},
                     {"4562C ", F4562C()}, {"5695A ", F5695()},  {"6251A ", F6251()},
                     {"8606A ", F8606()}};
  // Form 4562's front record shows the letter on its three screens, and
  // line 5 and the balance on two.
  for (Item& it : m["4562A "]) {
    // The test for text is needed because value 0 of this record also has index 0, and it appears
    // on one screen.
    if (!it.numeric && it.index == 0) it.shown = 3;
    if (it.numeric && (it.index == 34 || it.index == 9)) it.shown = 2;
  }
  return m;
}

class Forms4562To2210ScreensTest : public ScreenLayoutTest {};

TEST_F(Forms4562To2210ScreensTest, EachScreenDrawsWithItsTitle) {
  for (const ScreenCase& c : kScreens) ExpectDrawsWithTitle(c.id, c.group, c.title);
}

TEST_F(Forms4562To2210ScreensTest, FieldsFollowTheRecordLayouts) {
  ExpectScreensFollowLayouts(kScreens, Layouts());
}

TEST_F(Forms4562To2210ScreensTest, OpeningGivesEraseTitleAndInstanceKind) {
  const std::map<std::string, std::string> titles = {{"TS2210A", "ERASE ALL OF FORM 2210"},
                                                     {"TS2210D", "ERASE ALL OF FORM 2210"},
                                                     {"TS4562A", "ERASE FRONT OF THIS FORM 4562"},
                                                     {"TS4562C", "ERASE FRONT OF THIS FORM 4562"},
                                                     {"TS6251B", "ERASE ALL OF FORM 6251"},
                                                     {"TS8606A", "ERASE ALL OF FORM 8606"},
                                                     {"TS5695A", "ERASE THIS SCREEN"},
                                                     {"TS4562D", "ERASE THIS SCREEN"}};
  for (const ScreenCase& c : kScreens) {
    // Put back before each opening, so that a title left by the previous screen cannot pass for
    // this one's: TS4562D expects this default and comes right after TS4562C, which sets another.
    Mod().eraseTitle = "ERASE THIS SCREEN";
    ASSERT_NE(FindScreenDef(c.id), nullptr) << c.id;
    SetScreen(*FindScreenDef(c.id));
    Mod().pageIndex = c.page;
    // True when the group begins with 4562 or 8606, the same records whose layouts start with a
    // letter; the other modules must answer 1.
    const bool multi =
        std::string(c.group).rfind("4562", 0) == 0 || std::string(c.group).rfind("8606", 0) == 0;
    EXPECT_EQ(c.module(kEventOpen), multi ? kMultiInstance : 1) << c.id;
    // Screens without an entry in the map are checked for their instance kind alone.
    if (titles.count(c.id)) EXPECT_EQ(Mod().eraseTitle, titles.at(c.id)) << c.id;
  }
}

TEST_F(Forms4562To2210ScreensTest, DirectoryCodesInPagingOrder) {
  const DirEntry* prev = nullptr;
  for (const ScreenCase& c : kScreens) {
    const std::string codes = c.codes;
    const std::string first = codes.substr(2, 5);
    const DirEntry* e = FindCode(first.c_str());
    ASSERT_NE(e, nullptr) << first;
    EXPECT_STREQ(e->codes, c.codes);
    EXPECT_STREQ(e->screenId, c.id);
    EXPECT_EQ(e->proc, c.module) << c.id;
    EXPECT_EQ(PageIndexOf(e), c.page) << c.id;
    // Longer than 7 characters means a second code, which must lead to the same entry: "2210 "
    // finds what "2210A" finds.
    if (codes.size() > 7) EXPECT_EQ(FindCode(codes.substr(7, 5).c_str()), e) << c.id;
    // Six characters leave out the page letter, so TS4562A to TS4562E count as one form across
    // three modules. Between forms, as from TS2210D to TS4562A, the entries need not touch.
    if (prev && std::string(prev->screenId).substr(0, 6) == std::string(c.id).substr(0, 6))
      EXPECT_EQ(prev + 1, e) << c.id;  // the pages of one form follow each other
    prev = e;
  }
}

}  // namespace

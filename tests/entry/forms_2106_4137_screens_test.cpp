// The screens of Forms 2106, 2119, 2441, 3903 and 4137: each draws with its
// identifier and title on row 0 and nothing on the rule, banner or status
// rows; once its module has opened it, every field ties to a line of its
// record's layout with the right type and kind (typed by the user or
// written by the module), and every line of the layout is on one of the
// record's screens. The directory reaches each screen by its codes, in its
// group, in paging order.
#include <string>
#include <vector>

#include "core/calc/forms_2106_4137.h"
#include "entry/directory.h"
#include "tests/entry/screen_layout_fixture.h"

namespace {

struct ScreenCase {
  const char* id;
  const char* group;  // as stored in the definition: 6 characters
  const char* title;
  ScreenModule module;
  int page;
  const char* codes;  // the directory entry's codes text
};

const ScreenCase kScreens[] = {
    {"TS2106A", "2106A ", "FORM 2106 EMPLOYEE BUSINESS EXPENSES -- PART I", Form2106, 0,
     "ST2106A2106 "},
    {"TS2106B", "2106A ", "FORM 2106 PART I -- LINES 10 TO 17", Form2106, 1, "ST2106B"},
    {"TS2106C", "2106A ", "FORM 2106 PART II -- VEHICLE EXPENSES", Form2106, 2, "ST2106C"},
    {"TS2106D", "2106A ", "FORM 2106 -- STANDARD MILEAGE RATE and ACTUAL EXPENSES", Form2106, 3,
     "ST2106D"},
    {"TS2106E", "2106A ", "FORM 2106 -- DEPRECIATION OF VEHICLES", Form2106, 4, "ST2106E"},
    {"TS2119A", "2119A ", "FORM 2119 SALE OR EXCHANGE OF PRINCIPAL RESIDENCE", Form2119, 0,
     "SA2119A2119 "},
    {"TS2119B", "2119A ", "FORM 2119 -- GAIN ON SALE and ONE-TIME EXCLUSION", Form2119, 1,
     "SA2119B"},
    {"TS2119C", "2119A ", "FORM 2119 -- GAIN TO BE POSTPONED", Form2119, 2, "SA2119C"},
    {"TS2441A", "2441A ", "FORM 2441 CREDIT FOR CHILD AND DEPENDENT CARE", Form2441, 0,
     "SA2441A2441 "},
    {"TS2441B", "2441A ", "FORM 2441 -- CREDIT LIMITATION WORKSHEET", Form2441, 1, "SA2441B"},
    {"TS3903A", "3903A ", "FORM 3903 MOVING EXPENSES -- LINES 1 TO 10", Form3903, 0,
     "SA3903A3903 "},
    {"TS3903B", "3903A ", "FORM 3903 MOVING EXPENSES -- LINES 11 TO 22", Form3903, 1, "SA3903B"},
    {"TS3903C", "3903A ", "FORM 3903 MOVING EXPENSES -- LINES 23 TO 29", Form3903, 2, "SA3903C"},
    {"TS4137A", "4137A ", "FORM 4137 SOCIAL SECURITY TAX ON UNREPORTED TIP INCOME", Form4137, 0,
     "ST4137A4137 "},
};

using Item = LayoutItem;
constexpr bool E = kEntered;
constexpr bool C = kComputed;

void Vals(std::vector<Item>& items, std::initializer_list<int> indexes, bool entered,
          int type = kTypeWhole) {
  for (int v : indexes) items.push_back({true, v, 0, type, entered});
}
void YesNo(std::vector<Item>& items, std::initializer_list<int> at) {
  for (int t : at) items.push_back({false, t, 1, kTypeYesNo, E});
}

RecordLayouts Layouts() {
  RecordLayouts m;
  std::vector<Item>& f2106 = m["2106A "];
  f2106.push_back({false, 0, 1, kTypeText, C, 0, 5});  // the selector, on every page
  f2106.push_back({false, 60, 30, kTypeText, E});
  f2106.push_back({false, 20, 8, kTypeDate, E});
  f2106.push_back({false, 30, 8, kTypeDate, E});
  f2106.push_back({false, 40, 10, kTypeText, E});
  f2106.push_back({false, 50, 10, kTypeText, E});
  YesNo(f2106, {3, 4, 10, 11, 12, 13, 14, 17, 18});
  Vals(f2106, {2,  3,  4,  5,  11, 13, 22, 26, 41, 42, 44, 45, 51, 52, 54,
               55, 71, 72, 73, 81, 82, 83, 90, 91, 92, 93, 95, 96, 97, 98},
       E);
  Vals(f2106, {1,  7,  6,  12, 14, 15, 21, 25, 23, 27, 30, 31, 34, 35, 36, 39, 43, 53,
               46, 56, 61, 62, 65, 66, 67, 74, 84, 75, 85, 76, 86, 77, 87, 94, 99},
       C);

  std::vector<Item>& f2119 = m["2119A "];
  YesNo(f2119, {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13});
  f2119.push_back({false, 20, 8, kTypeDate, E});
  f2119.push_back({false, 30, 8, kTypeDate, E});
  f2119.push_back({false, 40, 11, kTypeText, E});
  Vals(f2119, {8, 9, 11, 15, 17}, E);
  Vals(f2119, {10, 12, 13, 14, 16, 18, 19, 20}, C);

  std::vector<Item>& f2441 = m["2441A "];
  f2441.push_back({false, 0, 1, kTypeText, E});  // the worksheet screen's cursor place
  f2441.push_back({false, 5, 3, kTypeText, C});
  Vals(f2441, {1, 16, 4, 6, 18}, E);
  Vals(f2441, {19}, E, kTypeCents);
  Vals(f2441, {9}, C, kTypeCents);
  Vals(f2441, {17, 2, 3, 5, 7, 8, 10, 11, 12, 14}, C);
  for (int v = 20; v <= 32; ++v) Vals(f2441, {v}, C);
  f2441.push_back({true, 13, 0, kTypeWhole, C, 0, 2});  // amount disallowed, on both screens

  std::vector<Item>& f3903 = m["3903A "];
  YesNo(f3903, {10, 11, 12});
  Vals(f3903, {1, 2, 5, 10, 11, 16, 20, 21, 26, 30, 31, 36, 40, 41}, E);
  Vals(f3903, {3, 12, 13, 14, 15, 22, 23, 24, 25, 32, 33, 34, 35, 42, 43, 44, 45, 48}, C);

  std::vector<Item>& f4137 = m["4137A "];
  f4137.push_back({false, 0, 1, kTypeText, C});
  f4137.push_back({false, 1, 40, kTypeText, E});
  Vals(f4137, {1, 2, 4, 8}, E);
  Vals(f4137, {3, 5, 6, 7, 11, 12, 15}, C);
  return m;
}

class FormsScreensTest : public ScreenLayoutTest {};

TEST_F(FormsScreensTest, EachScreenDrawsWithItsTitle) {
  for (const ScreenCase& c : kScreens) ExpectDrawsWithTitle(c.id, c.group, c.title);
}

TEST_F(FormsScreensTest, FieldsFollowTheRecordLayouts) {
  ExpectScreensFollowLayouts(kScreens, Layouts());
}

// The expenses, miles and tips typed on Forms 2106, 2441 (its first
// screen), 3903 and 4137 cannot be negative; Form 2119 and the 2441
// worksheet are left to their modules.
TEST_F(FormsScreensTest, DeliveredTablesStayOnTheBody) {
  for (const ScreenCase& c : kScreens) {
    const ScreenSource* src = FindScreenDef(c.id);
    ASSERT_NE(src, nullptr) << c.id;
    const std::string id = c.id;
    const bool notNegative = id.rfind("TS2119", 0) != 0 && id != "TS2441B";
    for (int n = 0; n < src->def[0]; ++n) {
      const FieldDesc& f = src->fields[n];
      EXPECT_EQ(f.flags & ~(kFlagEntry | kFlagNotNegative), 0) << c.id << " field " << n + 1;
      if ((f.flags & kFlagEntry) && IsNumericType(f.type)) {
        EXPECT_EQ((f.flags & kFlagNotNegative) != 0, notNegative) << c.id << " field " << n + 1;
      }
      EXPECT_GE(f.row, 3) << c.id << " field " << n + 1;
      EXPECT_LE(f.row, 22) << c.id << " field " << n + 1;
      EXPECT_LE(f.col + f.cells(), 80) << c.id << " field " << n + 1;
    }
  }
}

// The instance forms answer 2 and turn their selector into text.
TEST_F(FormsScreensTest, TaxpayerSpouseFormsAreMultiInstance) {
  for (const ScreenCase& c : kScreens) {
    ASSERT_NE(FindScreenDef(c.id), nullptr) << c.id;
    SetScreen(*FindScreenDef(c.id));
    Mod().pageIndex = c.page;
    const bool person = std::string(c.codes)[1] == 'T';
    EXPECT_EQ(c.module(kEventOpen), person ? 2 : 1) << c.id;
  }
}

TEST_F(FormsScreensTest, DirectoryReachesEveryScreenInPagingOrder) {
  const DirEntry* previous = nullptr;
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(c.id);
    const std::string codes = c.codes;
    const DirEntry* e = FindCode(codes.substr(2, 5).c_str());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(std::string(e->screenId), c.id);
    EXPECT_EQ(std::string(e->codes), codes);
    EXPECT_EQ(e->proc, c.module);
    EXPECT_EQ(PageIndexOf(e), c.page);
    if (codes.size() > 7) EXPECT_EQ(FindCode(codes.substr(7, 5).c_str()), e);
    // Pages of one form follow each other; 2210 sits between 2119 and 2441.
    if (previous && c.page > 0) EXPECT_EQ(e, previous + 1);
    if (previous) EXPECT_GT(e, previous);
    previous = e;
  }
  // Schedule SE's and Form 4562's screens, when they are there, bracket these.
  if (const DirEntry* se = FindCode("SG")) EXPECT_LT(se, FindCode("2106A"));
  if (const DirEntry* f4562 = FindCode("4562A")) EXPECT_GT(f4562, FindCode("4137A"));
}

}  // namespace

// The seven Form 1040 screens: each draws with its identifier and title and
// writes nothing on the rule, banner or status rows; every field ties to a
// line of its record's layout with the right kind (typed by the user or
// written by the module), and every line of the layout is on a screen.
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
    {"TS1040A", "1040A ", "FORM 1040 EXEMPTIONS"},
    {"TS1040B", "1040A ", "FORM 1040 INCOME"},
    {"TS1040C", "1040A ", "FORM 1040 ADJUSTMENTS TO INCOME"},
    {"TS1040D", "1040B ", "FORM 1040 TAX COMPUTATION"},
    {"TS1040E", "1040B ", "FORM 1040 CREDITS"},
    {"TS1040F", "1040B ", "FORM 1040 OTHER TAXES"},
    {"TS1040G", "1040B ", "FORM 1040 PAYMENTS and REFUND/AMOUNT OWED"},
};

using Item = LayoutItem;
constexpr bool E = kEntered;
constexpr bool C = kComputed;

Item Val(int index, bool entered) {
  return {true, index, 0, kTypeWhole, entered};
}
Item Txt(int at, int width, int type, bool entered) {
  return {false, at, width, type, entered};
}

std::vector<Item> FrontLayout() {
  std::vector<Item> items;
  for (auto [v, e] : std::vector<std::pair<int, bool>>{
           {51, C}, {52, E}, {53, E}, {54, E}, {55, E}, {59, C}, {1, C},  {2, C},  {17, C}, {3, C},
           {4, E},  {5, E},  {6, C},  {16, E}, {7, C},  {8, E},  {18, C}, {9, C},  {10, C}, {11, C},
           {12, E}, {19, C}, {13, C}, {14, C}, {20, C}, {22, C}, {23, C}, {24, C}, {25, E}, {40, E},
           {41, E}, {26, C}, {27, E}, {28, E}, {29, E}, {30, C}, {31, C}})
    items.push_back(Val(v, e));
  // 6a, 6b, the under-5 column of the seven dependent rows, 6d.
  for (int k = 0; k <= 9; ++k) items.push_back(Txt(k, 1, kTypeYesNo, E));
  items.push_back(Txt(30, 4, kTypeText, C));   // mark beside line 14
  items.push_back(Txt(35, 21, kTypeText, C));  // line 21 description
  for (int r = 0; r < 7; ++r) {                // dependent rows of 6c
    items.push_back(Txt(60 + 40 * r, 17, kTypeText, E));
    items.push_back(Txt(77 + 40 * r, 11, kTypeText, E));
    items.push_back(Txt(88 + 40 * r, 8, kTypeText, E));
    items.push_back(Txt(96 + 40 * r, 4, kTypeText, E));
  }
  items.push_back(Txt(340, 13, kTypeText, E));  // alimony recipient's last name
  items.push_back(Txt(353, 11, kTypeText, E));  // and number
  items.push_back(Txt(364, 15, kTypeText, E));  // line 29 write-in
  return items;
}

std::vector<Item> BackLayout() {
  std::vector<Item> items;
  for (auto [v, e] : std::vector<std::pair<int, bool>>{
           {0, C},  {1, C},  {17, C}, {18, E}, {19, C}, {2, C},  {13, C}, {3, C},  {14, C},
           {4, C},  {5, C},  {6, C},  {7, C},  {8, C},  {9, E},  {10, E}, {11, E}, {15, C},
           {20, C}, {21, C}, {22, C}, {60, E}, {30, C}, {31, C}, {23, E}, {24, E}, {25, E},
           {26, E}, {27, E}, {28, E}, {29, E}, {62, E}, {32, C}, {33, C}, {34, C}, {35, C},
           {36, E}, {70, C}, {71, E}, {37, C}, {38, E}, {72, E}, {74, E}, {73, C}, {39, C},
           {41, C}, {42, E}, {43, C}, {44, E}, {45, C}, {46, E}, {47, E}, {80, E}, {81, E},
           {51, C}, {52, C}, {53, C}, {82, E}, {54, C}, {55, C}, {56, C}})
    items.push_back(Val(v, e));
  for (int k = 0; k <= 5; ++k) items.push_back(Txt(k, 1, kTypeYesNo, E));  // 32a to 32c
  items.push_back(Txt(8, 3, kTypeText, C));                                // mark beside line 40
  return items;
}

class Form1040ScreensTest : public ScreenLayoutTest {};

TEST_F(Form1040ScreensTest, EachScreenDrawsWithItsTitle) {
  for (const ScreenCase& c : kScreens) ExpectDrawsWithTitle(c.id, c.group, c.title);
}

// Each field is exactly one line of its record's layout, typed by the user
// when the layout says so and written by the module otherwise; each line of
// the layout is shown on exactly one screen of its record.
TEST_F(Form1040ScreensTest, FieldsFollowTheRecordLayouts) {
  ExpectScreensFollowLayouts(kScreens, {{"1040A ", FrontLayout()}, {"1040B ", BackLayout()}});
}

}  // namespace

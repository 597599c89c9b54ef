// The Schedule A and B screens: each draws with its identifier and title on
// the rows a data screen owns; every field ties to a line of its record's
// layout with the right type and kind (typed or written by the module) and
// every line of the layout is on one screen (the four Schedule A totals
// that the last page repeats, on two); the directory reaches them by their
// codes, in the paging order after Form 1040, all in group A.
#include <string>
#include <vector>

#include "core/calc/sched_a_b.h"
#include "entry/directory.h"
#include "tests/entry/screen_layout_fixture.h"

namespace {

struct ScreenCase {
  const char* id;
  const char* group;  // as stored in the definition: 6 characters
  const char* title;
  ScreenModule module;
  const char* codes;  // the directory entry's codes text
  int page = 0;
};

const ScreenCase kScreens[] = {
    {"TSA010", "A010  ", "SCHEDULE A -- MEDICAL AND DENTAL EXPENSES, TAXES YOU PAID", ScheduleA,
     "SAAM   AT   "},
    {"TSA012", "A010  ", "SCHEDULE A -- INTEREST YOU PAID", ScheduleA, "SAAI   "},
    {"TSA014", "A010  ", "SCHEDULE A -- GIFTS TO CHARITY", ScheduleA, "SAAC   "},
    {"TSA016", "A010  ", "SCHEDULE A -- CASUALTY, MOVING, MISCELLANEOUS, TOTAL", ScheduleA,
     "SAAO   "},
    {"TSB010", "B010  ", "SCHEDULE B -- PART I  INTEREST INCOME", ScheduleBInterest, "SABI   "},
    {"TSB020", "B020  ", "SCHEDULE B -- PART II  DIVIDEND INCOME", ScheduleBDividends, "SABD   "},
    {"TSB030", "B030  ", "SCHEDULE B -- PART III  FOREIGN ACCOUNTS AND TRUSTS", ScheduleBForeign,
     "SABF   "},
};

using Item = LayoutItem;
constexpr bool E = kEntered;
constexpr bool C = kComputed;

void Vals(std::vector<Item>& items, std::initializer_list<int> indexes, bool entered,
          int shown = 1) {
  for (int v : indexes) items.push_back({true, v, 0, kTypeWhole, entered, 0, shown});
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
  for (auto [at, width] : {std::pair{10, 30},
                           {40, 30},
                           {70, 30},
                           {100, 11},
                           {111, 33},
                           {150, 30},
                           {180, 12},
                           {192, 33},
                           {230, 36}})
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

RecordLayouts Layouts() {
  return {{"A010  ", A010Layout()},
          {"B010  ", B010Layout()},
          {"B020  ", B020Layout()},
          {"B030  ", B030Layout()}};
}

class ScheduleABScreensTest : public ScreenLayoutTest {};

TEST_F(ScheduleABScreensTest, EachScreenDrawsWithItsTitle) {
  for (const ScreenCase& c : kScreens) ExpectDrawsWithTitle(c.id, c.group, c.title);
}

TEST_F(ScheduleABScreensTest, FieldsFollowTheRecordLayouts) {
  ExpectScreensFollowLayouts(kScreens, Layouts());
}

TEST_F(ScheduleABScreensTest, OpeningSetsTheEraseTitleOfScheduleAOnly) {
  for (const ScreenCase& c : kScreens) {
    ASSERT_NE(Open(c.id, c.module, c.page), nullptr) << c.id;
    EXPECT_EQ(openResult_, 1) << c.id << ": a single-instance screen";
    EXPECT_EQ(Mod().eraseTitle,
              c.module == ScheduleA ? "ERASE ALL OF SCHEDULE A" : "ERASE THIS SCREEN")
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
  for (auto [code, id] : {std::pair{"AM", "TSA010"},
                          {"AT", "TSA010"},
                          {"AI", "TSA012"},
                          {"AC", "TSA014"},
                          {"AO", "TSA016"},
                          {"BI", "TSB010"},
                          {"BD", "TSB020"},
                          {"BF", "TSB030"}}) {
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
  bios.SetScript("q\r");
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
  bios.SetScript("-12\r");
  EXPECT_THROW(FieldEntry(kDataScreenExitKeys, "u"), ScriptExhausted);
  EXPECT_EQ(Mod().work.num[1], 0);
  bios.SetScript("1250\r");
  FieldEntry(kDataScreenExitKeys, "u");
  EXPECT_EQ(Mod().work.num[1], 1250);
  Con().messageObserver = nullptr;
  EXPECT_EQ(messages, (std::vector<std::string>{"MUST BE \"Y\", \"N\", \"1\", \"2\" or BLANK",
                                                "INVALID INTEGER", "MUST NOT BE NEGATIVE"}));
}

}  // namespace

// No line of Schedule A or B the operator types can be negative on the
// paper form: every amount typed there refuses a minus sign.
TEST_F(ScheduleABScreensTest, TypedAmountsRefuseNegativeEntries) {
  for (const ScreenCase& c : kScreens) {
    const ScreenSource* src = FindScreenDef(c.id);
    ASSERT_NE(src, nullptr) << c.id;
    for (int n = 0; n < src->def[0]; ++n) {
      const FieldDesc& f = src->fields[n];
      if (!(f.flags & kFlagEntry) || !IsNumericType(f.type)) continue;
      EXPECT_TRUE(f.flags & kFlagNotNegative) << c.id << " field " << n + 1;
    }
  }
}

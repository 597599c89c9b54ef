// Returns that once came out plainly wrong by the 1987 law, computed with
// every real module: each record is stored as typed and left as its
// screen leaves it (the modules alone, as a program without a screen
// directory runs them), then the complete calculation runs twice. Each
// case names the figures the law gives, and each must come out the same
// on the first calculation as on the second.
#include <algorithm>
#include <string>
#include <vector>

#include "core/calc/calc_messages.h"
#include "core/calc/forms_present.h"
#include "core/calc/leave_events.h"
#include "core/calc/sched_e_f_r_se.h"
#include "tests/calc/pass_fixture.h"

namespace {

struct Rec {
  const char* id;
  std::vector<std::pair<int, int32_t>> values;
  std::string text;
};

// A value of a record ("1040B" value 7) or, with id "S", of the summary
// area, as the calculation must leave it.
struct Figure {
  const char* id;
  int index;
  int32_t want;
};

struct Fault {
  const char* name;
  int filing;
  std::vector<Rec> records;
  std::vector<Figure> figures;
  bool leave = true;  // records left as typing leaves them (else stored bare)
};

std::string Padded(std::initializer_list<std::pair<int, std::string>> parts) {
  std::string text;
  for (const auto& [at, s] : parts) {
    if (text.size() < at + s.size()) text.resize(at + s.size(), ' ');
    text.replace(at, s.size(), s);
  }
  return text;
}

// Form 1040 back page: 7 line 37 tax, 8 line 37 from Schedule D, 20 line
// 40. Front page: 9 line 16b, 13 line 20b. Form 8606: 27 line 11, 18 line 12, 17 the
// taxable part, 19 line 13. W-2 amounts in cents. The yourself box is
// text 0 of 1040A.
const Fault kFaults[] = {
    {"Form 8606 of the taxpayer alone: no message 6",
     1,
     {{"W010", {{0, 6000000}}, "T"},
      {"W060", {{11, 2000}, {7, 2000}}, "Y"},
      {"8606AT", {{14, 2100}, {25, 400}}, "T"},
      {"1040A", {}, "Y"}},
     {{"S", kFormsPresentSummary, static_cast<int32_t>(kPresentForm8606)}, {"CALC", 0, 0}}},
    {"Form 8606 line 11 is at most 1.00",
     1,
     {{"W010", {{0, 2000000}}, "T"}, {"8606AT", {{14, 2100}, {25, 400}}, "T"}, {"1040A", {}, "Y"}},
     {{"8606AT", 27, 100},
      {"8606AT", 18, 400},
      {"8606AT", 17, 0},
      {"8606AT", 19, 1700},
      {"S", 114, 0},
      {"1040A", 9, 0}}},
    {"Form 2441: a business loss leaves no negative credit",
     1,
     {{"B010", {{1, 30000}}, "BANK"}, {"C010 A", {{15, 1000}}, "AT"}, {"1040A", {}, "Y"}},
     {{"1040B", 20, 0}, {"S", 86, 0}, {"1040B", 7, 4625}}},
    {"Form 2441 on file: earned income 0, credit 0",
     1,
     {{"B010", {{1, 30000}}, "BANK"},
      {"C010 A", {{15, 1000}}, "AT"},
      {"2441A", {{1, 1}, {16, 2000}}, ""},
      {"1040A", {}, "Y"}},
     {{"2441A", 3, 0}, {"2441A", 8, 0}, {"2441A", 14, 0}, {"1040B", 20, 0}}},
    {"capital gain distributions without Schedule D: the 28% maximum rate",
     1,
     {{"W010", {{0, 4000000}}, "T"}, {"B020", {{1, 6000}}, "FUND"}, {"1040A", {{16, 5000}}, "Y"}},
     {{"1040B", 7, 0}, {"1040B", 8, 10055}, {"S", 30, 10055}}},
    // Line 13 of the long-term page carries them (a sale at cost keeps
    // the page on file).
    {"the same distributions on a long-term Schedule D page",
     1,
     {{"W010", {{0, 4000000}}, "T"},
      {"B020", {{1, 6000}}, "FUND"},
      {"1040A", {{16, 5000}}, "Y"},
      {"D020", {{1, 1000}, {11, 1000}}, ""}},
     {{"D020", 58, 5000}, {"1040B", 8, 10055}, {"S", 30, 10055}}},
    {"a capital gain distribution below the threshold keeps the table tax",
     1,
     {{"W010", {{0, 1500000}}, "T"}, {"1040A", {{16, 5000}}, "Y"}},
     {{"1040B", 8, 0}, {"1040B", 7, 2264}}},
    {"social security worksheet counts the distributions",
     1,
     {{"W010", {{0, 1500000}}, "T"},
      {"B020", {{1, 6000}}, "FUND"},
      {"1040A", {{16, 5000}}, "Y"},
      {"W050", {{0, 10000}}, ""}},
     {{"W050", 19, 500}, {"S", 103, 500}, {"1040A", 13, 500}}},
    {"unemployment counts on the first calculation of a stored return",
     1,
     {{"W010", {{0, 2000000}}, "T"}, {"W050", {{0, 9000}}, ""}, {"1040A", {{12, 800}}, "Y"}},
     {{"W050", 19, 150}, {"S", 103, 150}},
     false},
};

class FormFaultsTest : public PassTest, public ::testing::WithParamInterface<Fault> {
 protected:
  void SetUp() override {
    PassTest::SetUp();
    ClearModuleOverrides();  // every real module
  }
  int32_t Value(const Figure& f) {
    if (std::string(f.id) == "S") {
      if (f.index == kFormsPresentSummary) return Summary(f.index) & f.want;
      return Summary(f.index);
    }
    return Load(f.id).num[static_cast<size_t>(f.index)];
  }
};

void PrintTo(const Fault& f, std::ostream* os) {
  *os << f.name;
}

TEST_P(FormFaultsTest, FiguresOfTheLaw) {
  const Fault& c = GetParam();
  NewReturn(1, c.filing);
  for (const Rec& r : c.records) {
    RecBuf rb;
    GetRec(rb, r.id, 0);
    for (auto [k, v] : r.values) rb.num[static_cast<size_t>(k)] = v;
    std::copy(r.text.begin(), r.text.end(), rb.text.begin());
    rb.changed = 1;
    PutRec(rb, 0);
    MakeCurrent(Mod().work);
    LeaveRefusal refusal;
    if (c.leave) {
      ASSERT_TRUE(RunLeaveEvents(r.id, &refusal)) << refusal.message;
    }
  }
  if (c.leave) SaveTaxpayer();
  std::vector<int32_t> first;
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "first calculation" : "second calculation");
    CalcPass(0);
    ASSERT_EQ(LoadTaxpayer(), 1);
    for (const Figure& f : c.figures) EXPECT_EQ(Value(f), f.want) << f.id << " " << f.index;
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, FormFaultsTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) {
                           std::string n;
                           for (const char* p = info.param.name; *p; ++p)
                             n += isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return n;
                         });

// Schedule E: a property's own description of line 19 stays as typed when
// another property of its group has one in the same row; only a blank row
// shows the group's text, and that copy is never stored with it.
using ScheduleEDescriptionTest = PassTest;

TEST_F(ScheduleEDescriptionTest, APropertysOwnDescriptionStays) {
  ClearModuleOverrides();
  NewReturn(1, 1);
  const int row1 = kSchedEOtherText[0];
  const int row2 = kSchedEOtherText[1];
  Store("E010 B", {{3, 100}}, Padded({{0, "B"}, {row1, "PEST CONTROL"}, {row2, "SNOW REMOVAL"}}));
  Store("E010 A", {{3, 100}}, Padded({{0, "A"}, {row1, "POOL SERVICE"}}));
  LeaveRefusal refusal;
  ASSERT_TRUE(RunLeaveEvents("E010 A", &refusal)) << refusal.message;
  const RecBuf a = Load("E010 A");
  EXPECT_EQ(std::string(a.text.data() + row1, 12), "POOL SERVICE");
  EXPECT_EQ(std::string(a.text.data() + row2, 12), std::string(12, ' '));
}

}  // namespace

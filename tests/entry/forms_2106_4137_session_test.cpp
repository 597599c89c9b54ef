// One session through the main loop: a taxpayer added through the main
// menu, a Form W-2, Form 4137 for the taxpayer's tips and Form 2441 keyed
// on their screens, "CALC", and the results read on the Form 1040 screens:
// the unreported tips in the wages, the child care credit on line 40 and
// the tax on the tips on line 51.
#include <string>

#include "core/calc/calc_messages.h"
#include "core/calc/module_protocol.h"
#include "core/calc/worksheets.h"
#include "tests/entry/calc_road.h"
#include "tests/entry/session_fixture.h"

namespace {

class FormsSessionTest : public SessionTest {
 protected:
  static std::string Keys(const std::vector<std::string>& fields) {
    std::string keys;
    for (const std::string& f : fields) keys += f + "\r";
    return keys;
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int r = 0; r < kScreenRows; ++r) rows.push_back(bios.RowText(r));
    return rows;
  }
  std::string Amount(const char* line) const { return calc_road::AmountOnLine(Rows(), line); }
  std::string Dump() const { return bios.Dump(); }
};

TEST_F(FormsSessionTest, TipsAndChildCareThroughTheCalculation) {
  std::string keys = "mm\r1\r123\r";
  keys += Keys({"tipper", "ANN TIPPER", "987-65-4321", "1 MAIN ST", "", "SPRINGFIELD IL 62701", "",
                "", "ANN TIPPER", "WAITRESS", "", "", "1"});
  // $40,000 of wages; $5,000 of tips of which $1,000 were reported.
  keys += "<F3>\rw2\r123\r";
  keys += Keys({"CAFE", "t", "", "40000.00", "2860.00", "4000.00", ""});
  keys += "<F3>4137\rt\r";
  keys += Keys({"CAFE", "5000", "1000"});
  // One child, $3,000 of care.
  keys += "<F3>2441\r";
  keys += Keys({"1", "3000"});
  keys += "<F3>e\ry\r<F3>calc\r";
  Outcome out = RunFrom("H1", keys);
  ASSERT_TRUE(out.waiting) << out.message << Dump();
  EXPECT_EQ(bios.RowText(0).substr(0, 42), "TSCALC     COMPLETE TAX RETURN CALCULATION") << Dump();
  EXPECT_EQ(Row(3), "NO MESSAGES") << Dump();

  out = RunFrom("1040B", "");
  ASSERT_TRUE(out.waiting) << Dump();
  EXPECT_EQ(Amount(" 7 "), "44,000") << Dump();  // the unreported tips are wages

  out = RunFrom("1040E", "");
  ASSERT_TRUE(out.waiting) << Dump();
  const std::string line40 = Row(3);
  EXPECT_EQ(line40.substr(0, 4), "40  ") << Dump();
  EXPECT_NE(line40.find(" 480 "), std::string::npos) << Dump();  // 20% of $2,400

  out = RunFrom("1040F", "");
  ASSERT_TRUE(out.waiting) << Dump();
  EXPECT_EQ(Amount("51 "), "272") << Dump();  // 7.15% of the $3,800 left of the wage base

  out = RunFrom("4137", "t\r");
  ASSERT_TRUE(out.waiting) << Dump();
  EXPECT_EQ(Amount("8  "), "3,800") << Dump();
}

}  // namespace

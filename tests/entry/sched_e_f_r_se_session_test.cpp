// Scripted sessions through the main loop on Schedules E, F and SE: a
// property keyed on screen ER with a line 19 description that the next
// property of its group shows read-only and does not store; a farm keyed on
// the Schedule F screens whose profit Schedule SE taxes on screen, and the
// results on Form 1040 after "CALC".
#include <cstring>
#include <string>

#include "core/calc/calc_messages.h"
#include "core/calc/module_protocol.h"
#include "core/calc/worksheets.h"
#include "tests/entry/calc_road.h"
#include "tests/entry/session_fixture.h"

namespace {

using calc_road::AmountOnLine;

class SchedSessionTest : public SessionTest {
 protected:
  // A single filer on file under `ref`, not selected.
  static void AddSingle(int32_t ref) {
    CurrentRef() = ref;
    LoadTaxpayer();
    std::vector<char>& text = TaxpayerRec().text;
    std::memcpy(text.data(), "GREEN", 5);
    std::memcpy(text.data() + 30, "PAT GREEN", 9);
    text[8] = '1';
    Summary(0) = 1;
    SaveTaxpayer();
    PutSrch("GREEN");
    CurrentRef() = 0;
    ClearTaxpayer();
  }

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int r = 0; r < 25; ++r) rows.push_back(bios.RowText(r));
    return rows;
  }
  std::string Amount(const char* line) const { return AmountOnLine(Rows(), line); }
  RecBuf Stored(const char* id) {
    RecBuf rb;
    GetRec(rb, id, 0);
    return rb;
  }
};

TEST_F(SchedSessionTest, PropertyDescriptionsAreSharedWithinTheGroup) {
  AddSingle(7);
  // Property B: description, rents 6,000, advertising 8,000, then past
  // lines 7 to 18 to the first line 19 description.
  std::string keys = "7\rb\rDUPLEX 12 MAIN ST\r\r\r6000\r\r8000\r";
  for (int k = 0; k < 12; ++k) keys += "\r";
  keys += "PEST CONTROL\r";
  Outcome out = RunFrom("ER", keys);
  ASSERT_TRUE(out.waiting) << out.message;
  EXPECT_EQ(ScreenId(), "TSE010");
  // Line 20 ends the right-hand column.
  EXPECT_EQ(bios.RowText(16).substr(40, 38), "20 Total expenses, 6-19 ...     8,000 ");
  EXPECT_EQ(Amount("23 Income"), "2,000-");
  EXPECT_EQ(Amount("   Amount carried"), "2,000-");

  // F2 stores B and pages on to the totals, which show its loss.
  out = RunFrom("ER", keys + "<F2>");
  ASSERT_TRUE(out.waiting) << out.message;
  EXPECT_EQ(ScreenId(), "TSE020");
  EXPECT_EQ(Amount("26 Losses"), "2,000-");
  RecBuf b = Stored("E010 B");
  EXPECT_EQ(std::string(b.text.data() + 44, 12), "PEST CONTROL");
  EXPECT_EQ(b.num[30], -2000);

  // Property A of the same group shows B's description where it cannot be
  // typed; A stores its rents but not the description.
  out = RunFrom("ER", "a\r\r\r\r1000\r");
  ASSERT_TRUE(out.waiting) << out.message;
  EXPECT_EQ(bios.RowText(11).substr(50, 12), "PEST CONTROL");
  EXPECT_EQ(bios.AttrAt(50, 11), kNent);
  EXPECT_EQ(bios.AttrAt(28, 6), kEnt);  // rents: an entry field
  out = RunFrom("ER", "a\r\r\r\r1000\r<F2>");
  ASSERT_TRUE(out.waiting) << out.message;
  RecBuf a = Stored("E010 A");
  EXPECT_EQ(a.num[1], 1000);
  EXPECT_EQ(std::string(a.text.data() + 44, 15), std::string(15, ' '));
  EXPECT_EQ(Summary(65), -1000);

  // Property D belongs to the next group: nothing is shared with it.
  out = RunFrom("ER", "d\r");
  ASSERT_TRUE(out.waiting) << out.message;
  EXPECT_EQ(bios.RowText(11).substr(50, 12), std::string(12, ' '));
}

TEST_F(SchedSessionTest, FarmProfitTaxedOnScheduleSEAndForm1040) {
  AddSingle(8);
  // Farm A of the taxpayer: sales of produce 10,000 (line 4), breeding fees
  // 2,000 (line 13).
  std::string keys = "8\ra\rt\r<F2>\r\r10000\r<F2>2000\r<F2>";
  Outcome out = RunFrom("FN", keys);
  ASSERT_TRUE(out.waiting) << out.message;
  EXPECT_EQ(ScreenId(), "TSF016");
  EXPECT_EQ(Summary(180), 8000);

  out = RunFrom("SE", "t\r");
  ASSERT_TRUE(out.waiting) << out.message;
  EXPECT_EQ(ScreenId(), "TSS010");
  EXPECT_EQ(Amount("   Schedule F"), "8,000");
  EXPECT_EQ(Amount("   Total farm"), "8,000");

  out = RunFrom("SE", "t\r<F2><F2>");
  ASSERT_TRUE(out.waiting) << out.message;
  EXPECT_EQ(ScreenId(), "TSS014");
  EXPECT_EQ(Amount("12a"), "43,800");
  EXPECT_EQ(Amount("13 "), "8,000");
  EXPECT_EQ(Amount("   $5,387.40)"), "984");

  out = RunFrom("CALC", "1040f\r");
  ASSERT_TRUE(out.waiting) << out.message;
  EXPECT_EQ(ScreenId(), "TS1040F");
  EXPECT_EQ(Amount("48 "), "984");
  out = RunFrom("1040B", "");
  ASSERT_TRUE(out.waiting) << out.message;
  EXPECT_EQ(Amount("18 "), "8,000");
  EXPECT_EQ(Stored("S010 T").num[33], 984);
}

// The Part I box of Schedule R takes 1 to 9 only: another number is refused
// on row 23 and nothing is stored.
TEST_F(SchedSessionTest, ScheduleRBoxOutsideOneToNineIsRefused) {
  AddSingle(9);
  Outcome out = RunFrom("RQ", "9\r10\r");
  ASSERT_TRUE(out.waiting) << out.message;
  EXPECT_NE(Row(23).find("MUST BE 1 thru 9"), std::string::npos) << Row(23);
  EXPECT_EQ(Mod().work.num[1], 0);
  out = RunFrom("RQ", "0\r<F2>");
  ASSERT_TRUE(out.waiting) << out.message;
  EXPECT_EQ(ScreenId(), "TSR012");  // paged on without the refused box
  RecBuf none;
  EXPECT_EQ(GetRec(none, "R010", 0), 0);
  out = RunFrom("RQ", "6\r<F2>");
  ASSERT_TRUE(out.waiting) << out.message;
  EXPECT_EQ(ScreenId(), "TSR012");
  EXPECT_EQ(Stored("R010").num[1], 6);
  EXPECT_EQ(Amount("10 "), "7,500");
}

}  // namespace

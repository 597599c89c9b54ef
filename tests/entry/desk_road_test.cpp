// A preparer's road through one return, keyed as a new user would: a joint
// return with two W-2s, a business (Schedule C), interest and dividends
// (Schedule B), itemized deductions (Schedule A) and a stock sale
// (Schedule D); a figure corrected, a slip put back with Ctrl-R, the
// calculation's message followed to its screen, and the return calculated
// clean. The road starts at the sign-on screen of a fresh data directory.
#include <string>
#include <vector>

#include "core/calc/calc_messages.h"
#include "core/calc/module_protocol.h"
#include "core/calc/worksheets.h"
#include "tests/entry/calc_road.h"
#include "tests/entry/session_fixture.h"

namespace {

// The road, step by step; each step's keys go on from where the one before
// left the screen.
const std::vector<std::pair<const char*, std::string>> kRoad = {
    {"add the taxpayer",
     "mm\r1\r\rjones\rJOHN AND MARY JONES\r123-45-6789\r12 ELM ST\r"
     "987-65-4321\rSPRINGFIELD IL 62701\r\r\rJOHN JONES\rENGINEER\r"
     "MARY JONES\rTEACHER\r2\r<F3>"},
    {"choose it from the list of returns", "10\r\r"},
    {"two W-2s",
     "w2\rACME CORP\rt\r\r42,500\r3,038.75\r11,100\r1,700\r"
     "CITY SCHOOLS\rs\r\r28,000\r2,002\r7,100\r1,100\r<F3>"},
    {"exemptions", "e\rx\rx\r<F3>"},
    {"the business",
     "cn\ra\rt\rCONSULTING\r<F2>18,000\r<F2>500\r<DOWN>1,200\r"
     "<DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN>800\r<F3>"},
    {"interest and dividends", "bi\r\r\rFIRST BANK\r1,250\r<F2>ACME CORP\r640\r<F3>"},
    {"itemized deductions", "am\r\r\r\r\r\r\r\r2,400\r<F2>7,800\r<F2>1,000\r<F3>"},
    {"the stock sale", "ds\r5,000\r100 SH XYZ\r030187\r091587\r5,100\r4,200\r<F3>"},
    {"a figure corrected", "bi\r\r\r\r1,275\r<F3>"},
    {"a slip put back", "bd\r\r460\r<LEFT>\x12<F3>"},
    {"calculate", "calc\r"},
    {"follow the message", "\r5,100\r<F3>"},
    {"calculate again", "calc\r"},
};

int Keystrokes(const std::string& keys) {
  int n = 0;
  for (size_t i = 0; i < keys.size(); ++i, ++n)
    if (keys[i] == '<') i = keys.find('>', i);
  return n;
}

class DeskRoadTest : public SessionTest {
 protected:
  std::string Amount(const char* line) const {
    std::vector<std::string> rows;
    for (int r = 0; r < kScreenRows; ++r) rows.push_back(bios.RowText(r));
    return calc_road::AmountOnLine(rows, line);
  }
};

TEST_F(DeskRoadTest, AJointReturnKeyedCorrectedAndCalculated) {
  std::string keys;
  for (const auto& [step, k] : kRoad) keys += k;
  Outcome out = RunFrom("H1", keys);
  ASSERT_TRUE(out.waiting) << out.message << bios.Dump();
  EXPECT_EQ(bios.RowText(0).substr(0, 42), "TSCALC     COMPLETE TAX RETURN CALCULATION")
      << bios.Dump();
  EXPECT_EQ(Row(3), "NO MESSAGES") << bios.Dump();
  EXPECT_EQ(CurrentRef(), 1);
  RecordProperty("keystrokes", Keystrokes(keys));

  struct Line {
    const char* code;
    const char* line;
    const char* amount;
  } const lines[] = {
      {"1040B", " 7 ", "70,500"},  // the two W-2s
      {"1040B", " 8 ", "1,275"},   // interest as corrected
      {"1040B", "10 ", "640"},     // the dividends kept
      {"1040B", "13 ", "15,500"},  // the business: 18,000 less 2,500
      {"1040B", "14 ", "900"},     // the stock sale
  };
  for (const Line& l : lines) {
    out = RunFrom(l.code, "");
    ASSERT_TRUE(out.waiting);
    EXPECT_EQ(Amount(l.line), l.amount) << l.line << bios.Dump();
  }
}

}  // namespace

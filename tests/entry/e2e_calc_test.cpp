// The typical road in the real rtedit: "W2" at the screen prompt runs the
// taxpayer lookup, two Forms W-2 are keyed and stored, the exemption box
// is checked, "CALC" runs the complete pass, and the Form 1040 screens
// show the wages, the tax computation and the refund. The pass of
// `txtool calc` over a copy taken just before "CALC" must leave the same
// records as the interactive one.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/entry/calc_road.h"
#include "tests/entry/e2e_fixture.h"

namespace {

using calc_road::AmountOnLine;
using calc_road::Commas;
using nlohmann::json;

constexpr const char* kPrompt = "SCREEN or \"help\" _____";

// Taxpayer 123, single, as the taxpayer entry stores one.
constexpr const char* kTaxpayer = R"({
  "records": [{"key": "001230010  0000", "values": {"10": 1},
               "text": "SMITH   1                     JOHN Q SMITH"}],
  "search": [{"key": "SMITH 00123", "ref": 123}]})";

class CalcRoadTest : public TxtoolInitTest {
 protected:
  void SetUp() override {
    TxtoolInitTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    std::ofstream(dir_ / "taxpayer.json") << kTaxpayer;
    e2e::ToolRun imported = Txtool("import " + e2e::Quote((dir_ / "taxpayer.json").string()));
    ASSERT_EQ(imported.status, 0) << imported.err;
  }

  std::vector<std::string> Rows() const { return e2e::Lines(Screen()); }

  // Types `code` at the screen prompt of a data screen (F3 first) and
  // waits for the screen `id`.
  void GoTo(const std::string& code, const std::string& id) {
    Send("F3");
    ASSERT_TRUE(WaitFor(kPrompt)) << Screen();
    TypeLine(code);
    ASSERT_TRUE(WaitFor(id + " ")) << code << "\n" << Screen();
    ExpectRowStarts(0, id);
  }
};

TEST_F(CalcRoadTest, WagesToRefundAndTheSamePassAsTxtool) {
  const calc_road::Figures x = calc_road::Expected(calc_road::kTwoEmployers, 1, 1);
  ASSERT_GT(x.refund, 0);  // the road ends in a refund

  ASSERT_NO_FATAL_FAILURE(Start(""));
  ASSERT_TRUE(WaitFor(kPrompt)) << Screen();
  TypeLine("w2");
  ASSERT_TRUE(WaitFor("TAXPAYER SEARCH -- REF:")) << Screen();
  TypeLine("123");
  ASSERT_TRUE(WaitFor("TSW010 ")) << Screen();
  ExpectRowStarts(2, "00123  JOHN Q SMITH");
  for (const std::string& k : calc_road::W2Keys(calc_road::kTwoEmployers)) TypeLine(k);
  ASSERT_TRUE(WaitFor("BETA BAKERY            T        12,345.50      882.70     1,900.30"))
      << Screen();
  EXPECT_EQ(AmountOnLine(Rows(), "2  Add lines 1a-1c"), Commas(x.wages)) << Screen();
  EXPECT_EQ(AmountOnLine(Rows(), "6  Federal tax withheld"), Commas(x.withheld)) << Screen();

  // F2 stores W010 (and the taxpayer record) and goes on to the next
  // worksheet; Form 1040 gets its one exemption, stored by paging on.
  Send("F2");
  ASSERT_TRUE(WaitFor("TSW020 ")) << Screen();
  ASSERT_NO_FATAL_FAILURE(GoTo("e", "TS1040A"));
  TypeLine("y");
  ASSERT_TRUE(
      WaitFor(" 6e Total number of exemptions claimed (add the boxes above) ...........   1"))
      << Screen();
  Send("F2");
  ASSERT_TRUE(WaitFor("TS1040B ")) << Screen();
  Send("F3");
  ASSERT_TRUE(WaitFor(kPrompt)) << Screen();

  // Everything typed so far is on file: the copy is a sound data set.
  const std::filesystem::path copy = dir_ / "copy";
  std::filesystem::copy(data_, copy, std::filesystem::copy_options::recursive);
  ExpectSound(copy);
  const json stored = Export(copy);
  // Leaving each screen calculated the return (the option is on unless the
  // options say otherwise): the taxpayer record carries the wages in its
  // summary area (summary 2 is value 12), the status says calculated (text
  // byte 412 blank), and the pass wrote both pages of Form 1040.
  std::map<std::string, json> byKey;
  for (const json& r : stored["records"]) byKey[r["key"]] = r;
  ASSERT_EQ(byKey.count("001230010  0000"), 1u) << stored.dump(1);
  const json& taxpayer = byKey["001230010  0000"];
  EXPECT_EQ(taxpayer["values"]["12"], x.wages);
  std::string status = taxpayer["text"];
  status.resize(416, ' ');
  EXPECT_EQ(status.substr(412, 4), " 111");
  EXPECT_EQ(byKey["001231040A 0000"]["text"], "Y");
  EXPECT_EQ(byKey.count("001231040B 0000"), 1u);
  EXPECT_EQ(byKey["00123W010  0000"]["values"]["0"],
            calc_road::Cents(calc_road::kTwoEmployers[0].wages));
  EXPECT_EQ(byKey["00123W010  0000"]["values"]["88"], x.wages);  // line 2, total

  TypeLine("calc");
  ASSERT_TRUE(WaitFor("TSCALC     COMPLETE TAX RETURN CALCULATION")) << Screen();
  ExpectRowStarts(0, "TSCALC     COMPLETE TAX RETURN CALCULATION");
  EXPECT_EQ(Line(1), std::string(80, '='));
  ASSERT_TRUE(WaitFor(kPrompt)) << Screen();

  TypeLine("i");
  ASSERT_TRUE(WaitFor("TS1040B ")) << Screen();
  EXPECT_EQ(AmountOnLine(Rows(), " 7   Wages"), Commas(x.wages)) << Screen();
  ASSERT_NO_FATAL_FAILURE(GoTo("1040d", "TS1040D"));
  std::vector<std::string> rows = Rows();
  EXPECT_EQ(AmountOnLine(rows, "31 "), Commas(x.wages)) << Screen();
  EXPECT_EQ(AmountOnLine(rows, "33b "), Commas(x.standard)) << Screen();
  EXPECT_EQ(AmountOnLine(rows, "35 "), Commas(x.exemption)) << Screen();
  EXPECT_EQ(AmountOnLine(rows, "36 "), Commas(x.taxable)) << Screen();
  EXPECT_EQ(AmountOnLine(rows, "37 "), Commas(x.tax)) << Screen();
  ASSERT_NO_FATAL_FAILURE(GoTo("1040g", "TS1040G"));
  rows = Rows();
  EXPECT_EQ(AmountOnLine(rows, "54 "), Commas(x.withheld)) << Screen();
  EXPECT_EQ(AmountOnLine(rows, "61 "), Commas(x.payments)) << Screen();
  EXPECT_EQ(AmountOnLine(rows, "62 "), Commas(x.refund)) << Screen();
  EXPECT_EQ(AmountOnLine(rows, "63 "), Commas(x.refund)) << Screen();
  EXPECT_EQ(AmountOnLine(rows, "65 "), "0") << Screen();

  Send("F3");
  ASSERT_TRUE(WaitFor(kPrompt)) << Screen();
  TypeLine("bye");
  EXPECT_EQ(WaitForStatus(), 0) << Screen();
  EXPECT_EQ(Stderr(), "");
  ExpectSound(data_);

  // The same pass without a terminal, on the copy.
  e2e::ToolRun calc = Txtool("calc 123", copy);
  EXPECT_EQ(calc.status, 0) << calc.out << calc.err;
  ExpectSound(copy);
  const json interactive = Export(data_);
  const json batch = Export(copy);
  EXPECT_EQ(interactive, batch) << "rtedit:\n"
                                << interactive.dump(1) << "\ntxtool:\n"
                                << batch.dump(1);

  // The return counts as calculated: byte 412 blank, 413 and 414 the
  // filing status of this pass and the last, 415 "1".
  ASSERT_FALSE(interactive["records"].empty());
  const json& tp = interactive["records"][0];
  EXPECT_EQ(tp["key"], "001230010  0000");
  std::string text = tp["text"];
  text.resize(512, ' ');
  EXPECT_EQ(text.substr(412, 4), " 111") << "calculation status bytes 412 to 415";
}

}  // namespace

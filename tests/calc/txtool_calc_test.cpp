// txtool calc REF: the pass over a stored return without a terminal, its
// messages on standard output, and the refusals.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "core/store/options.h"
#include "tests/calc/pass_fixture.h"
#include "tests/run_command.h"

namespace {

class TxtoolCalcTest : public PassTest {
 protected:
  struct Result {
    int status;
    std::string out;
    std::string err;
  };
  // Runs txtool with the data files of the test closed, and opens them again.
  Result Run(const std::string& args) {
    CloseFiles();
    std::string cmd = "TXDATA='" + dir_ + "' TXPATH='" + dir_ + "' " RT_BINARY_DIR "/txtool " +
                      args + " 2>'" + dir_ + "/err' </dev/null";
    auto [status, out] = RunCommand(cmd);
    std::ifstream e(dir_ + "/err");
    std::string err((std::istreambuf_iterator<char>(e)), {});
    lioInit();
    OpenFiles();
    return {status, out, err};
  }
};

TEST_F(TxtoolCalcTest, RunsThePassAndPrintsTheMessages) {
  NewReturn(123, 1);
  Summary(122) = 5;  // spouse's Schedule C and Form 2106 on a single return
  Summary(79) = 3;
  SaveTaxpayer();
  Result r = Run("calc 123");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "13 Not joint return, but \"S\" (spouse) selected on Schedule C\n"
            "16 Not joint return, but \"S\" (spouse) selected on Form 2106\n"
            "NO REFUND AND NOTHING OWED\n");
  RecBuf calc = Load("CALC");
  EXPECT_EQ(calc.num[0], 13);
  EXPECT_EQ(calc.num[1], 16);
  EXPECT_EQ(calc.num[2], 0);
  ASSERT_EQ(LoadTaxpayer(), 1);
  EXPECT_EQ(std::string(TaxpayerRec().text.data() + kTpStatusChanged, 4), " 111");
}

// After the messages, the bottom line as the CALC screen says it. Single,
// wages 20,000, no exemption claimed: taxable income 17,460 (standard
// deduction 2,540), tax 2,637 from the table (17,450 to 17,500).
TEST_F(TxtoolCalcTest, PrintsTheRefundOrTheAmountOwed) {
  struct Case {
    int32_t withheldCents;
    const char* line;
  } cases[] = {
      {300000, "REFUND, FORM 1040 LINE 63 ..........        363"},
      {200000, "AMOUNT YOU OWE, FORM 1040 LINE 65 ..        637"},
      {263700, "NO REFUND AND NOTHING OWED"},
  };
  NewReturn(123, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Store("W010", {{0, 2000000}, {30, c.withheldCents}}, "T");
    SaveTaxpayer();
    Result r = Run("calc 123");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string(c.line) + "\n");
    ASSERT_EQ(LoadTaxpayer(), 1);
  }
}

TEST_F(TxtoolCalcTest, Refusals) {
  NewReturn(124, 2);
  Result missing = Run("calc 125");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("TAXPAYER NOT ON FILE"), std::string::npos) << missing.err;
  EXPECT_EQ(missing.out, "");

  EXPECT_EQ(Run("calc 12x").status, 2);

  std::filesystem::remove(dir_ + "/" + kOptionsFileName);
  Result noOptions = Run("calc 124");
  EXPECT_EQ(noOptions.status, 1);
  EXPECT_NE(noOptions.err, "");
  ASSERT_EQ(LoadTaxpayer(), 1);
  EXPECT_EQ(TaxpayerRec().text[kTpStatusCalculated], ' ');  // nothing calculated
}

}  // namespace

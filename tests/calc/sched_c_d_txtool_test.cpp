// txtool calc and the pass of rtedit compute a return with Schedules C and
// D alike: two copies of one return, one calculated by txtool, the other in
// this process with the module table as the programs have it, end with the
// same records and the same summary area.
#include <cstdio>
#include <string>

#include "tests/calc/pass_fixture.h"

namespace {

class SchedCdTxtoolTest : public PassTest {
 protected:
  // Runs txtool with the data files of the test closed, and opens them again.
  int Txtool(const std::string& args) {
    CloseFiles();
    std::string cmd = "TXDATA='" + dir_ + "' TXPATH='" + dir_ + "' " RT_BINARY_DIR "/txtool " +
                      args + " >/dev/null 2>&1 </dev/null";
    const int status = system(cmd.c_str());
    lioInit();
    OpenFiles();
    return status;
  }
  void StoreReturn(int32_t ref) {
    NewReturn(ref, 1);
    Summary(2) = 52000;  // wages
    SaveTaxpayer();
    // A short-term gain on the sale of a home (Form 2119), no short-term
    // page keyed.
    Store("2119A", {{8, 200000}, {9, 12000}, {11, 100000}}, "          Y");
    Store("C010 A", {{5, 30000}, {6, 500}, {15, 2000}, {46, 900}, {60, 100}, {66, 50}}, "AT");
    Store("C010 B", {{5, 4000}, {15, 9000}, {53, -2000}}, "BS");
    Store("D020", {{1, 26000}, {11, 9000}, {40, 100}, {45, 700}, {65, 300}});
    Store("D030", {{40, 75}, {32, 8550}}, "Y");
  }
};

TEST_F(SchedCdTxtoolTest, SameRecordsAsThePassOfTheDataEntryProgram) {
  StoreReturn(1);
  StoreReturn(2);
  ASSERT_EQ(Txtool("calc 1"), 0);

  ClearModuleOverrides();  // the modules of the programs
  CurrentRef() = 2;
  ASSERT_EQ(LoadTaxpayer(), 1);
  CalcPass(0);

  const char* ids[] = {"C010 A", "C010 B", "2119A", "D010", "D020",
                       "D030",   "1040A",  "1040B", "CALC"};
  for (const char* id : ids) {
    CurrentRef() = 1;
    int found1 = 0, found2 = 0;
    RecBuf one = Load(id, &found1);
    CurrentRef() = 2;
    RecBuf two = Load(id, &found2);
    EXPECT_EQ(found1, found2) << id;
    EXPECT_EQ(one.num, two.num) << id;
    EXPECT_EQ(one.text, two.text) << id;
  }
  CurrentRef() = 2;
  EXPECT_EQ(Load("D010").num[55], 88000);  // the page the gain created
  EXPECT_NE(Load("D030").num[18], 0);      // the alternative tax applies
  ASSERT_EQ(LoadTaxpayer(), 1);
  const std::vector<int32_t> summary2(TaxpayerRec().num.begin() + 10, TaxpayerRec().num.end());
  CurrentRef() = 1;
  ASSERT_EQ(LoadTaxpayer(), 1);
  const std::vector<int32_t> summary1(TaxpayerRec().num.begin() + 10, TaxpayerRec().num.end());
  EXPECT_EQ(summary1, summary2);
}

}  // namespace

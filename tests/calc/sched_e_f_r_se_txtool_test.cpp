// txtool calc over a return with Schedules E, F, R and SE writes the same
// records and summary values as the pass run inside the program.
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/calc/pass_fixture.h"

namespace {

class SchedTxtoolTest : public PassTest {
 protected:
  // Runs "txtool calc REF" with the data files of the test closed.
  int TxtoolCalc(int32_t ref) {
    CloseFiles();
    std::string cmd = "TXDATA='" + dir_ + "' TXPATH='" + dir_ + "' " RT_BINARY_DIR "/txtool calc " +
                      std::to_string(ref) + " >/dev/null 2>&1 </dev/null";
    const int status = system(cmd.c_str());
    lioInit();
    OpenFiles();
    return status;
  }
  // The same return under `ref`: two properties, a farm, Schedule R.
  void StoreReturn(int32_t ref) {
    NewReturn(ref, 2);
    Store("E010 A", {{1, 3000}}, "A");
    Store("E010 B", {{1, 1000}, {3, 2000}}, "B");
    Store("F010 C", {{2, 9000}, {21, 1000}}, "CS");
    Store("R010", {{1, 3}});
    Store("1040A", {});
  }
  // Record `id` of return `ref`.
  RecBuf LoadOf(int32_t ref, const char* id) {
    CurrentRef() = ref;
    return Load(id);
  }
};

TEST_F(SchedTxtoolTest, SameRecordsAsThePassInTheProgram) {
  ClearModuleOverrides();  // every real module
  StoreReturn(1);
  StoreReturn(2);
  ASSERT_EQ(TxtoolCalc(1), 0);

  CurrentRef() = 2;
  ASSERT_EQ(LoadTaxpayer(), 1);
  CalcPass(0);
  // The summary area (value 0 is the reference number).
  const std::vector<int32_t> inProgram(TaxpayerRec().num.begin() + 10, TaxpayerRec().num.end());
  CurrentRef() = 1;
  ASSERT_EQ(LoadTaxpayer(), 1);
  EXPECT_EQ(std::vector<int32_t>(TaxpayerRec().num.begin() + 10, TaxpayerRec().num.end()),
            inProgram);
  EXPECT_EQ(Summary(65), 2000);
  EXPECT_EQ(Summary(181), 8000);
  EXPECT_EQ(Summary(75), 984);

  for (const char* id : {"E010 A", "E010 B", "F010 C", "S010 S", "R010", "1040A", "1040B"}) {
    SCOPED_TRACE(id);
    const RecBuf viaTxtool = LoadOf(1, id);
    const RecBuf viaProgram = LoadOf(2, id);
    EXPECT_TRUE(viaTxtool.exists);
    EXPECT_EQ(viaTxtool.num, viaProgram.num);
    EXPECT_EQ(viaTxtool.text, viaProgram.text);
  }
  EXPECT_EQ(LoadOf(1, "S010 S").num[33], 984);
}

}  // namespace

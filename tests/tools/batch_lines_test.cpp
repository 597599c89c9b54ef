// The named lines of the forms batch reads from each form's own table: the
// name gives the record and the values of the line's enum, lettered and
// per-person records included; a line of several values gives the run.
#include <gtest/gtest.h>

#include <string>

#include "core/calc/form1040.h"
#include "core/calc/form2210.h"
#include "core/calc/forms_2106_4137.h"
#include "core/calc/forms_4562_8606.h"
#include "core/calc/sched_a_b.h"
#include "core/calc/sched_c.h"
#include "core/calc/sched_e_f_r_se.h"
#include "tests/tools/tool_run.h"
#include "tools/txtool/batch.h"

namespace {

TEST(BatchFormLinesTest, NamesReadTheFormsEnums) {
  struct Case {
    const char* name;
    const char* record;  // "" when the name is refused
    int value;
    int last;
  } cases[] = {
      {"1040B.L45", "1040B", form1040_back::kL45First, form1040_back::kL45Last},
      // Schedule SE lines 1 and 2 are the schedule's amount plus partnerships';
      // Schedule A line 25 adds its two kinds of deduction.
      {"S010T.L1", "S010 T", sched_se::kL1, sched_se::kL1},
      {"S010S.L2", "S010 S", sched_se::kL2, sched_se::kL2},
      {"A010.L25", "A010", sched_a::kL25Handicapped, sched_a::kL25Other},
      {"A010.L1C", "A010", sched_a::kL1c, sched_a::kL1cLast},
      {"B010.L2", "B010", sched_b::kL2Received, sched_b::kL2Received},
      {"C010A.L17B", "C010 A", sched_c::kL17b, sched_c::kL17b},
      {"C010A.L29", "C010 A", sched_c::kL29First, sched_c::kLastDeduction},
      {"E010B.L18", "E010 B", sched_e::kL6 + 12, sched_e::kL6 + 12},
      {"E010B.L19", "E010 B", sched_e::kL19First, sched_e::kL19Last},
      {"E030.L30H", "E030", sched_e::kL30h, sched_e::kL30h},
      {"E040.L37", "E040", sched_e::kL37, sched_e::kL37},
      {"E050.L38", "E050", sched_e::kL38, sched_e::kL38},
      {"F010C.L35", "F010 C", sched_f::kL35First, sched_f::kL35Last},
      {"F010C.L42B", "F010 C", sched_f::kL42b, sched_f::kL42b},
      {"2106AT.L14B", "2106AT", form2106::kL14b, form2106::kL14b},
      {"2106as.l6a", "2106AS", form2106::kL6a, form2106::kL6a},
      {"2119A.L16", "2119A", form2119::kL16, form2119::kL16},
      {"2210A.LH", "2210A", form2210::kLH, form2210::kLH},
      {"2210A.L32", "2210A", form2210::kL32, form2210::kL32},
      {"2441A.L3A", "2441A", form2441::kL3a, form2441::kL3aOther},
      {"2441A.L3B", "2441A", form2441::kL3b, form2441::kL3bOther},
      {"3903A.L22", "3903A", form3903::kL22, form3903::kL22},
      {"4137AS.L7", "4137AS", form4137::kL7, form4137::kL7Railroad},
      {"4562AC.L12", "4562AC", form4562::kL12, form4562::kL12},
      {"5695A.L7", "5695A", form5695::kL7, form5695::kL7},
      {"6251A.L4K", "6251A", form6251::kL4a + 10, form6251::kL4a + 10},
      {"8606AT.L1B", "8606AT", form8606::kL1a + 1, form8606::kL1a + 1},
      // The installment columns of Form 2210 are four amounts, not a line.
      {"2210A.L14", "", 0, 0},
      // Form 4562's listed property and vehicles have no named lines.
      {"4562BA.L1", "", 0, 0},
      {"E030.L29", "", 0, 0},
      {"2106AT.L99", "", 0, 0},
  };
  for (const Case& c : cases) {
    batch::LineRef l;
    std::string error;
    const bool ok = batch::ParseLine(c.name, &l, &error);
    EXPECT_EQ(ok, *c.record != '\0') << c.name << error;
    if (!ok) {
      EXPECT_EQ(error, std::string("no such line: ") + c.name);
      continue;
    }
    EXPECT_EQ(l.record, c.record) << c.name;
    EXPECT_EQ(l.value, c.value) << c.name;
    EXPECT_EQ(l.last, c.last) << c.name;
  }
}

class BatchFormLinesRunTest : public tooltest::ToolTest {};

// Joint, wages 30,000 and 8,000, child care 3,000 for two children: Form
// 2441 lines 3a and 3b are the two persons' earned incomes, line 1 the
// persons and the credit 20% of 3,000.
TEST_F(BatchFormLinesRunTest, NewlyNamedLinesInAResult) {
  const std::string in =
      "taxsimid,mstat,page,sage,depx,dep13,pwages,swages,childcare\n"
      "B,2,35,33,2,2,30000,8000,3000\n";
  tooltest::Result r =
      Run("batch -i '" + Write("in.csv", in) + "' --lines 2441A.L1,2441A.L3A,2441A.L3B,2441A.L8",
          "TXDATA=/nonexistent");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string header = r.out.substr(0, r.out.find('\n'));
  EXPECT_NE(header.find(",2441A.L1,2441A.L3A,2441A.L3B,2441A.L8"), std::string::npos) << header;
  const std::string row = r.out.substr(r.out.find('\n') + 1);
  EXPECT_NE(row.find(",2,30000,8000,600\n"), std::string::npos) << row;
}

}  // namespace

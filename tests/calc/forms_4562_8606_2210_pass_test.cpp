// Forms 6251, 5695, 8606 and 2210 in the calculation pass: their steps see
// the amounts the earlier forms posted, the messages they raise reach
// "CALC" in the order of the pass, Form 8606 is forced for a person with a
// nondeductible contribution, and what they post lands in the summary area.
#include <algorithm>
#include <string>
#include <vector>

#include "core/calc/calc_messages.h"
#include "core/calc/form1040.h"
#include "core/calc/form2210.h"
#include "core/calc/forms_4562_8606.h"
#include "core/calc/forms_present.h"
#include "tests/calc/pass_fixture.h"

namespace {

class Forms4562To2210PassTest : public PassTest {
 protected:
  void SetUp() override {
    PassTest::SetUp();
    OverrideModule("6251A", Form6251);
    OverrideModule("5695A", Form5695);
    OverrideModule("8606A", Form8606);
    OverrideModule("2210A", Form2210);
  }
  // The amounts Form 1040 and the schedules would have posted.
  void Posted(int filing, int32_t ref = 7) {
    NewReturn(ref, filing);
    Summary(29) = 150000;  // taxable income
    Summary(30) = 20000;   // tax
    Summary(31) = 20000;   // line 39
    Summary(27) = 5000;    // line 47
    Summary(26) = 160000;
    SaveTaxpayer();
  }
  std::vector<int32_t> Calc() {
    RecBuf calc = Load("CALC");
    std::vector<int32_t> codes;
    for (int32_t c : calc.num)
      if (c) codes.push_back(c);
    return codes;
  }
};

TEST_F(Forms4562To2210PassTest, MessagesOfFormsNotOnFile) {
  Posted(1);
  Store("5695A", {{1, 5000}});  // on file, nothing carried forward
  CalcPass(0);
  // Form 6251 absent with a tax of 7,169; Form 5695 without Form 6251;
  // a penalty without Form 2210.
  EXPECT_EQ(Calc(), (std::vector<int32_t>{7, 9, 11}));
  EXPECT_EQ(Summary(96), 0);
  EXPECT_EQ(Summary(95), 27169);
  EXPECT_EQ(Summary(92), 0);
  EXPECT_EQ(Summary(84), 0);
  EXPECT_FALSE(OnFile("6251A"));
  EXPECT_FALSE(OnFile("2210A"));
}

TEST_F(Forms4562To2210PassTest, FormsOnFilePostTheirResults) {
  Posted(1);
  TaxpayerRec().text[kTpItemizing] = 'N';
  Summary(28) = 3000;  // standard deduction
  Summary(44) = 6000;  // Schedule A still holds deductions
  SaveTaxpayer();
  Store("6251A", {{49, 1}});
  Store("5695A", {{0, 9000}});
  Store("2210A", {{109, 1}});
  CalcPass(0);
  EXPECT_EQ(Calc(), (std::vector<int32_t>{19}));
  const int32_t amt = Load("6251A").num[53];
  EXPECT_GT(amt, 0);
  EXPECT_EQ(Summary(96), amt);
  EXPECT_TRUE(FormPresent(kPresentForm6251));
  // 5695: 20,000 less the tentative minimum tax.
  EXPECT_EQ(Load("5695A").num[9], 0);
  EXPECT_EQ(Summary(92), 0);
  RecBuf f2210 = Load("2210A");
  EXPECT_EQ(f2210.num[1], 5000);
  EXPECT_EQ(f2210.num[11], amt);  // the minimum tax is one of the other taxes
  EXPECT_GT(f2210.num[69], 0);
  EXPECT_EQ(Summary(84), f2210.num[69]);
  EXPECT_GT(PenaltyPartCount(), 0);
}

TEST_F(Forms4562To2210PassTest, Form8606ForcedForAPersonWithANondeductibleContribution) {
  Posted(1);
  Summary(106) = 2000;
  SaveTaxpayer();
  Store("8606AS", {{25, 100}}, "S");  // a spouse's form on a single return
  CalcPass(0);
  ASSERT_TRUE(OnFile("8606AT"));
  RecBuf t = Load("8606AT");
  EXPECT_EQ(t.text[0], 'T');
  EXPECT_EQ(t.num[11], 2000);
  EXPECT_EQ(t.num[15], 2000);
  EXPECT_EQ(Summary(113), 100);
  EXPECT_EQ(Summary(115), 100);
  EXPECT_TRUE(FormPresent(kPresentForm8606));
  const std::vector<int32_t> codes = Calc();
  EXPECT_NE(std::find(codes.begin(), codes.end(), 18), codes.end());

  // Joint: no message for the spouse; nothing forced without a contribution.
  Posted(2, 8);
  Store("8606AS", {{25, 100}}, "S");
  CalcPass(0);
  EXPECT_FALSE(OnFile("8606AT"));
  EXPECT_EQ(Calc(), (std::vector<int32_t>{7, 11}));
}

}  // namespace

// Form 4562: the section 179 limit and its reduction above $200,000 of
// cost, the balance and total of depreciation, amortization, listed
// property and the vehicles' personal miles; saving the listed-property
// page posts its totals to the front record of the same letter.
#include <string>

#include "core/calc/forms_4562_8606.h"
#include "tests/calc/pass_fixture.h"
#include "tests/calc/worksheet_fixture.h"

namespace {

class F4562Test : public WorksheetTest {};

TEST_F(F4562Test, Section179LimitAndReduction) {
  struct Case {
    int32_t row1, row2, line2, cost;
    int32_t line3, line4, line5;
  } cases[] = {
      {4000, 3000, 0, 7000, 7000, 0, 7000},
      {8000, 3000, 500, 11000, 10000, 0, 10000},  // limited to 10,000
      {10000, 0, 0, 200000, 10000, 0, 10000},     // the threshold itself
      {10000, 0, 0, 204000, 10000, 4000, 6000},
      {10000, 0, 0, 210000, 10000, 10000, 0},
      {10000, 0, 0, 250000, 10000, 50000, 0},  // floors at zero
  };
  for (const Case& c : cases) {
    Fresh();
    V(3) = c.row1;
    V(4) = c.row2;
    V(5) = c.line2;
    V(8) = c.cost;
    Form4562Front(kEventCalc);
    const std::string what = std::to_string(c.cost);
    EXPECT_EQ(V(6), c.line3) << what;
    EXPECT_EQ(V(7), c.line4) << what;
    EXPECT_EQ(V(9), c.line5) << what;
  }
}

TEST_F(F4562Test, DepreciationTotalsAndAmortization) {
  for (int k = 20; k <= 29; ++k) V(k) = 100 * (k - 19);  // 100 .. 1,000: 5,500
  V(3) = 2000;
  V(32) = 700;  // listed property
  V(33) = 300;  // assets placed in service before 1987
  V(41) = 40;
  V(42) = 60;
  V(47) = 11;
  V(48) = 22;
  V(49) = 33;
  V(30) = 9999;  // not a line of the balance
  Form4562Front(kEventCalc);
  EXPECT_EQ(V(34), 5500 + 2000 + 700 + 300);
  EXPECT_EQ(V(43), 8500 + 100);
  EXPECT_EQ(V(50), 66);
}

TEST_F(F4562Test, ListedPropertyAndVehicles) {
  for (int r = 0; r < 9; ++r) {
    V(20 + r) = 10 + r;
    V(30 + r) = 1000;
  }
  Form4562Listed(kEventCalc);
  EXPECT_EQ(V(40), 9 * 10 + 36);
  EXPECT_EQ(V(41), 9000);

  Fresh();
  V(1) = 20000;  // vehicle 1: total, business, commuting
  V(2) = 15000;
  V(3) = 2000;
  V(21) = 100;  // vehicle 6 with more business than total miles
  V(22) = 150;
  Form4562Vehicles(kEventCalc);
  EXPECT_EQ(V(4), 3000);
  EXPECT_EQ(V(24), -50);
  EXPECT_EQ(V(8), 0);
}

TEST_F(F4562Test, EraseTitleAndSelector) {
  EXPECT_EQ(Form4562Front(kEventOpen), kMultiInstance);
  EXPECT_EQ(Mod().eraseTitle, "ERASE FRONT OF THIS FORM 4562");
  EXPECT_EQ(Form4562Listed(kEventOpen), kMultiInstance);
  EXPECT_EQ(Form4562Vehicles(kEventOpen), kMultiInstance);
  SetRecordSelector('C');
  Form4562Vehicles(kEventLoaded);
  EXPECT_EQ(rec.text[0], 'C');
}

// Saving the listed-property page of an instance, on a data directory.
class F4562SaveTest : public PassTest {
 protected:
  void SetUp() override {
    PassTest::SetUp();
    NewReturn(12, 1);
  }
  // "4562B" of letter `letter` with totals from one row, saved as the
  // dialogue saves it, then event 9.
  void SaveListed(char letter, int32_t g, int32_t h) {
    RecBuf& work = Mod().work;
    MakeCurrent(work);
    char id[] = "4562B ";
    id[5] = letter;
    memcpy(Mod().recordKey, id, 6);
    GetRec(work, id, 0);
    work.text[0] = letter;
    work.num[20] = g;
    work.num[30] = h;
    work.num[0] = 100;
    work.changed = 1;
    Form4562Listed(kEventCalc);
    PutRec(work, 0);
    Form4562Listed(kEventSaved);
  }
};

TEST_F(F4562SaveTest, PostsTotalsToTheFrontRecordOfTheSameLetter) {
  Store("4562AA", {{20, 5}}, "A");
  Store("4562AB", {{3, 2000}, {20, 1000}}, "B");
  SaveListed('B', 700, 3000);
  EXPECT_TRUE(OnFile("4562BB"));
  RecBuf b = Load("4562AB");
  EXPECT_EQ(b.num[5], 3000);                // line 2
  EXPECT_EQ(b.num[6], 5000);                // line 3
  EXPECT_EQ(b.num[32], 700);                // line 7
  EXPECT_EQ(b.num[34], 1000 + 5000 + 700);  // balance
  EXPECT_EQ(b.text[0], 'B');
  RecBuf a = Load("4562AA");
  EXPECT_EQ(a.num[5], 0);
  EXPECT_EQ(a.num[34], 0);  // untouched: never recomputed
}

TEST_F(F4562SaveTest, ZeroTotalsForceNothing) {
  // No front record: none is made for two zero totals.
  SaveListed('C', 0, 0);
  EXPECT_FALSE(OnFile("4562AC"));
  // A front record already agreeing is not written again.
  Store("4562AD", {{3, 100}, {6, 100}, {9, 100}, {34, 100}, {43, 100}}, "D");
  SaveListed('D', 0, 0);
  EXPECT_EQ(Mod().work.exists, 1);
  EXPECT_EQ(Mod().work.changed, 0);  // so PutRec, not forced, left it alone
  EXPECT_EQ(Load("4562AD").num[34], 100);
  // A front record holding old totals is brought back to zero.
  Store("4562AE", {{5, 800}, {32, 90}}, "E");
  SaveListed('E', 0, 0);
  EXPECT_EQ(Mod().work.changed, 1);
  RecBuf e = Load("4562AE");
  EXPECT_EQ(e.num[5], 0);
  EXPECT_EQ(e.num[32], 0);
  EXPECT_EQ(e.num[34], 0);
}

}  // namespace

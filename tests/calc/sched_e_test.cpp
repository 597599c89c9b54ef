// Schedule E: a property's carried amount and the loss rule, the Part I
// totals over all properties, Parts II to V, the Schedule E total for
// Form 1040 line 17 and the present bits.
#include "core/calc/sched_e_f_r_se.h"
#include "tests/calc/worksheet_fixture.h"

namespace {

using SchedETest = WorksheetTest;

int32_t Sum(int k) {
  return Summary(k);
}
bool Bit(int k) {
  return (static_cast<uint32_t>(Summary(59)) >> k) & 1u;
}

struct RentalCase {
  const char* name;
  int32_t rents, royalties, expenses, depreciation, notAllowed;
  int32_t line23, line24, carried;
};

// Expenses go on line 6 (value 3); line 20 adds lines 6 to 19.
const RentalCase kRentals[] = {
    {"profit", 9000, 0, 4000, 2000, 0, 3000, 0, 3000},
    {"loss, part not allowed", 6000, 0, 8000, 2000, 1500, -4000, -2500, -2500},
    {"not allowed typed negative", 6000, 0, 8000, 2000, -1500, -4000, -2500, -2500},
    {"not allowed above the loss", 6000, 0, 8000, 2000, 5000, -4000, 0, 0},
    {"loss with royalties carried whole", 5000, 1000, 8000, 2000, 1500, -4000, 0, -4000},
    {"no figures", 0, 0, 0, 0, 0, 0, 0, 0},
};

TEST_F(SchedETest, PropertyLossRule) {
  for (const RentalCase& c : kRentals) {
    SCOPED_TRACE(c.name);
    Fresh();
    rec.text[0] = 'C';
    V(1) = c.rents;
    V(2) = c.royalties;
    V(3) = c.expenses;
    V(22) = c.depreciation;
    V(25) = c.notAllowed;
    rec.changed = 1;
    EXPECT_EQ(SchedERental(kEventCalc), 1);
    EXPECT_EQ(V(21), c.expenses);
    EXPECT_EQ(V(23), c.expenses + c.depreciation);
    EXPECT_EQ(V(24), c.line23);
    EXPECT_EQ(V(26), c.line24);
    EXPECT_EQ(V(30), c.carried);
    EXPECT_EQ(Sum(234 + 2), c.carried);
    EXPECT_EQ(Sum(60), c.carried > 0 ? c.carried : 0);
    EXPECT_EQ(Sum(61), c.carried < 0 ? c.carried : 0);
    EXPECT_EQ(Sum(65), c.carried);
    EXPECT_TRUE(Bit(2));
  }
}

TEST_F(SchedETest, OtherExpenseRowsAndAllLinesAddUp) {
  rec.text[0] = 'A';
  for (int k = 3; k <= 20; ++k) V(k) = k;  // lines 6 to 19
  V(1) = 1000;
  SchedERental(kEventCalc);
  EXPECT_EQ(V(21), 207);  // 3 + 4 + ... + 20
  EXPECT_EQ(V(24), 1000 - 207);
}

// Two properties, A with a profit and B with a loss: the profits and losses
// lines and the total with Parts II to V.
TEST_F(SchedETest, TwoPropertiesProfitAndLoss) {
  Summary(54) = 100;  // Form 4835
  Summary(62) = 500;  // Part II
  Summary(63) = -50;  // Part III
  Summary(64) = 7;    // Parts IV and V
  rec.text[0] = 'A';
  V(1) = 3000;
  rec.changed = 1;
  SchedERental(kEventCalc);
  EXPECT_EQ(Sum(65), 3000 + 100 + 500 - 50 + 7);

  rec = RecBuf();
  rec.text[0] = 'B';
  V(1) = 1000;
  V(3) = 2000;
  rec.changed = 1;
  SchedERental(kEventCalc);
  EXPECT_EQ(Sum(234), 3000);
  EXPECT_EQ(Sum(235), -1000);
  EXPECT_EQ(Sum(60), 3000);
  EXPECT_EQ(Sum(61), -1000);
  EXPECT_EQ(Sum(65), 2000 + 100 + 500 - 50 + 7);
}

// The letter maps to its slot; a record neither on file nor changed clears
// its bit and carries 0, as after an erase.
TEST_F(SchedETest, PresentBitFollowsTheRecord) {
  Summary(59) = static_cast<int32_t>((1u << 25) | (1u << 27));
  rec.text[0] = 'Z';
  V(1) = 10;
  rec.exists = 1;
  SchedERental(kEventCalc);
  EXPECT_EQ(Sum(259), 10);
  EXPECT_TRUE(Bit(25));
  rec.exists = 0;
  V(1) = 0;
  SchedERental(kEventCalc);
  EXPECT_EQ(Sum(259), 0);
  EXPECT_FALSE(Bit(25));
  EXPECT_TRUE(Bit(27));  // another module's bit stays
}

TEST_F(SchedETest, TotalsRecord) {
  Summary(60) = 3000;
  Summary(61) = -1000;
  Summary(62) = 400;
  V(4) = -250;  // Form 4835
  rec.changed = 1;
  SchedETotals(kEventCalc);
  EXPECT_EQ(V(1), 3000);
  EXPECT_EQ(V(2), -1000);
  EXPECT_EQ(V(3), 2000);
  EXPECT_EQ(V(5), 1750);
  EXPECT_EQ(Sum(54), -250);
  EXPECT_EQ(Sum(65), 3000 - 1000 - 250 + 400);
  EXPECT_TRUE(Bit(27));
}

// Part II: losses and the section 179 deduction are typed as positive
// numbers and subtracted.
TEST_F(SchedETest, PartIILossesTypedPositive) {
  V(1) = 100;   // (f) passive loss, row A
  V(5) = 200;   // row E
  V(7) = 5000;  // (g) passive income
  V(14) = 300;  // (h) nonpassive loss, row B
  V(19) = 50;   // (i) section 179
  V(29) = 700;  // (j) nonpassive income, row E
  rec.changed = 1;
  SchedEPartII(kEventCalc);
  EXPECT_EQ(std::vector<int32_t>({V(6), V(12), V(18), V(24), V(30)}),
            std::vector<int32_t>({300, 5000, 300, 50, 700}));
  EXPECT_EQ(V(31), 5700);
  EXPECT_EQ(V(32), -650);
  EXPECT_EQ(V(33), 5050);
  EXPECT_EQ(Sum(62), 5050);
  EXPECT_EQ(Sum(65), 5050);
  EXPECT_TRUE(Bit(28));
}

TEST_F(SchedETest, PartIIIAndPartsIVtoVI) {
  V(1) = 10;   // (c) passive loss
  V(9) = 400;  // (d) passive income, row C
  V(15) = 30;  // (e) portfolio loss
  V(19) = 5;   // (f) portfolio income
  rec.changed = 1;
  SchedEPartIII(kEventCalc);
  EXPECT_EQ(std::vector<int32_t>({V(6), V(12), V(18), V(24), V(25), V(26), V(27)}),
            std::vector<int32_t>({10, 400, 30, 5, 405, -40, 365}));
  EXPECT_EQ(Sum(63), 365);
  EXPECT_TRUE(Bit(29));

  Fresh();
  Summary(63) = 365;
  V(1) = 99;  // excess inclusion: shown only
  V(2) = -20;
  V(3) = 120;
  V(10) = 15;
  V(11) = 5;
  SchedEPartIVtoVI(kEventCalc);
  EXPECT_EQ(V(4), 100);
  EXPECT_EQ(V(12), 20);
  EXPECT_EQ(Sum(64), 120);
  EXPECT_EQ(Sum(65), 485);
  EXPECT_EQ(V(15), 485);  // line 42 shows the total
  EXPECT_FALSE(Bit(30));  // the record is not present
}

// The P/S fields: event 0 makes them checked text fields; the check takes
// P, S (either case), a blank or nothing.
TEST_F(SchedETest, PartIIKindOfEntityIsChecked) {
  std::vector<FieldDesc> fields(25);
  for (FieldDesc& f : fields) f.type = kTypeYesNo;
  SetFieldTable(fields.data(), 25);
  EXPECT_EQ(SchedEPartII(kEventOpen), 1);
  for (int n : {2, 7, 12, 17, 22}) {
    EXPECT_EQ(FieldAt(n)->type, kTypeText) << n;
    EXPECT_EQ(FieldAt(n)->check, kCheckPartnerKind) << n;
  }
  EXPECT_EQ(FieldAt(3)->type, kTypeYesNo);
  EXPECT_EQ(FieldAt(3)->check, 0);

  Scr().cur.check = kCheckPartnerKind;
  for (const char* typed : {"P", "s", " ", "", "X", "PS"}) {
    Scr().checkMsg = nullptr;
    std::strcpy(Scr().typed, typed);
    SchedEPartII(kEventCheckField);
    const bool refused = Scr().checkMsg != nullptr;
    EXPECT_EQ(refused, std::string(typed) == "X" || std::string(typed) == "PS") << typed;
    if (refused) EXPECT_STREQ(Scr().checkMsg, "MUST BE \"P\", \"S\" or BLANK");
  }
}

// Sums wrap as the shared arithmetic does.
TEST_F(SchedETest, OverflowWraps) {
  rec.text[0] = 'A';
  V(1) = INT32_MAX;
  V(2) = 1;
  SchedERental(kEventCalc);
  EXPECT_EQ(V(24), INT32_MIN);
  EXPECT_EQ(V(30), INT32_MIN);  // royalties: no loss rule
}

}  // namespace

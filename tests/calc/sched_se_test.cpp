// Schedule SE: net earnings per person from Schedules C and F, the 400
// test, church employee wages, W-2 wages against the 1987 wage base, both
// optional methods and the Medicare qualified government wages worksheet.
#include "core/calc/sched_e_f_r_se.h"
#include "tests/calc/worksheet_fixture.h"

namespace {

using SchedSETest = WorksheetTest;

struct SeCase {
  const char* name;
  char person;
  int32_t nonfarm, farm, wages, church, tips, govWages;
  bool onFile;
  int32_t line9, line12a, line12c, line13, tax;
  bool present;  // the record is (to be) written
};

// Amounts are the person's: nonfarm from summary 123/124, farm 180/181,
// wages 2/3, church wages 4/5, tips 108/109, government wages 12/13.
const SeCase kCases[] = {
    {"nonfarm 30,000, no wages", 'T', 30000, 0, 0, 0, 0, 0, false, 30000, 43800, 0, 30000, 3690,
     true},
    {"W-2 wages 40,000", 'T', 30000, 0, 40000, 0, 0, 0, false, 30000, 3800, 0, 3800, 467, true},
    {"wages above the base", 'T', 30000, 0, 50000, 0, 0, 0, false, 30000, 0, 0, 0, 0, true},
    {"tips count as wages", 'S', 10000, 0, 40000, 0, 1000, 0, false, 10000, 2800, 0, 2800, 344,
     true},
    {"farm and nonfarm combine", 'S', 5000, -1000, 0, 0, 0, 0, false, 4000, 43800, 0, 4000, 492,
     true},
    {"earnings of 399", 'T', 399, 0, 0, 0, 0, 0, false, 399, 0, 0, 0, 0, false},
    {"earnings of 400", 'T', 400, 0, 0, 0, 0, 0, false, 400, 43800, 0, 400, 49, true},
    {"399 on file keeps its record, no tax", 'T', 399, 0, 0, 0, 0, 0, true, 399, 0, 0, 0, 0, true},
    {"church wages alone", 'T', 0, 0, 150, 150, 0, 0, false, 0, 43800, 150, 150, 18, true},
    {"church wages with a loss", 'T', -5000, 0, 150, 150, 0, 0, false, -5000, 43800, 150, 150, 18,
     true},
    {"church wages with earnings under 400", 'S', 300, 0, 150, 150, 0, 0, false, 300, 43800, 150,
     150, 18, true},
    {"church wages under 100 with a loss", 'T', -5000, 0, 99, 99, 0, 0, false, -5000, 0, 0, 0, 0,
     false},
    {"church wages under 100 with earnings", 'T', 1000, 0, 99, 99, 0, 0, false, 1000, 43800, 0,
     1000, 123, true},
};

TEST_F(SchedSETest, TaxByCase) {
  for (const SeCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Summary(0) = 2;
    // Taxpayer and spouse amounts sit in neighbouring summary cells, so adding p picks the person
    // and 1 - p the other one.
    const int p = c.person == 'S';
    Summary(123 + p) = c.nonfarm;
    Summary(180 + p) = c.farm;
    Summary(2 + p) = c.wages;
    Summary(4 + p) = c.church;
    Summary(108 + p) = c.tips;
    Summary(12 + p) = c.govWages;
    // A leftover tax from an earlier run. The calculation has to overwrite it, even with 0 when no
    // schedule is due.
    Summary(74 + p) = 12345;
    rec.text[0] = c.person;
    rec.exists = c.onFile;
    EXPECT_EQ(SchedSE(kEventCalc), 1);
    EXPECT_EQ(V(3), c.nonfarm);
    EXPECT_EQ(V(1), c.farm);
    EXPECT_EQ(Summary(72 + p), c.nonfarm + c.farm);
    EXPECT_EQ(V(22), c.line9);
    EXPECT_EQ(V(28), c.line12a);
    EXPECT_EQ(V(30), c.line12c);
    EXPECT_EQ(V(32), c.line13);
    EXPECT_EQ(V(33), c.tax);
    // A record counts as present if it was already stored or if the calculation marked it as
    // changed. Earnings of 399 therefore leave a new record unwritten but keep one on file.
    EXPECT_EQ(rec.exists || rec.changed, c.present);
    EXPECT_EQ(Summary(74 + p), c.present ? c.tax : 0);
    EXPECT_EQ(Summary(74 + 1 - p), 0);
    EXPECT_GE(V(33), 0);
  }
}

TEST_F(SchedSETest, WagesLessChurchAndGovernmentWagesOnLine11a) {
  Summary(2) = 20000;
  Summary(4) = 3000;
  Summary(12) = 1000;
  Summary(123) = 5000;
  rec.text[0] = 'T';
  V(25) = 500;  // adjustment to line 11a
  SchedSE(kEventCalc);
  EXPECT_EQ(V(24), 16000);
  EXPECT_EQ(V(27), 16500);
  EXPECT_EQ(V(28), 27300);
  EXPECT_EQ(V(30), 3000);
  EXPECT_EQ(V(31), 8000);
  EXPECT_EQ(V(29), 0);  // no worksheet: 5,000 + 16,500 + 1,000 + 3,000 is under the base
  EXPECT_EQ(V(33), 984);
}

// The W-2 worksheet's wages include the unreported tips of Form 4137
// (its line 3); line 11a leaves them out, as line 11b adds the taxable part.
TEST_F(SchedSETest, UnreportedTipsCountOnceOnLine11) {
  Summary(3) = 40930;  // spouse: W-2 wages 40,000 and unreported tips 930
  Summary(91) = 930;   // Form 4137 line 3
  Summary(109) = 930;  // Form 4137 line 9
  Summary(124) = 5000;
  rec.text[0] = 'S';
  SchedSE(kEventCalc);
  EXPECT_EQ(V(24), 40000);
  EXPECT_EQ(V(26), 930);
  EXPECT_EQ(V(27), 40930);
  EXPECT_EQ(V(28), 2870);
  EXPECT_EQ(V(32), 2870);
  EXPECT_EQ(V(33), 353);  // 12.3% of 2,870 = 353.01
}

// Government wages that push the total above the base: the worksheet.
TEST_F(SchedSETest, MedicareGovernmentWagesWorksheet) {
  Summary(2) = 40000;  // all of them Medicare qualified government wages
  Summary(12) = 40000;
  Summary(123) = 10000;
  rec.text[0] = 'T';
  SchedSE(kEventCalc);
  EXPECT_EQ(V(24), 0);
  EXPECT_EQ(V(28), 43800);
  EXPECT_EQ(V(29), 40000);
  EXPECT_EQ(V(49), 50000);
  EXPECT_EQ(V(50), 10000);
  EXPECT_EQ(V(51), 43800);
  // What the 40,000 of government wages leaves of the 43,800 base. It caps the part taxed at
  // 2.49%, while the other part is figured on all 10,000 of earnings.
  EXPECT_EQ(V(53), 3800);
  EXPECT_EQ(V(58), 10000);
  // 9.81% of 10,000. The two worksheet rates add up to the regular 12.3%.
  EXPECT_EQ(V(54), 981);
  EXPECT_EQ(V(59), 3800);
  EXPECT_EQ(V(55), 95);  // 2.49% of 3,800 = 94.62
  EXPECT_EQ(V(56), 1076);
  EXPECT_EQ(V(32), 0);
  EXPECT_EQ(V(33), 1076);
  EXPECT_EQ(Summary(74), 1076);
}

// The answers are three characters wide, so NO carries a trailing blank.
struct OptionalCase {
  const char* name;
  int32_t farmGross, farmNet, nonfarmGross, nonfarmNet;
  char useFarm, useNonfarm;
  const char* canFarm;
  const char* canNonfarm;
  int32_t line4, line6, line9;
  char used;
};

// The farm method is open when gross is at most 2,400 or net is below 1,600, and gives two thirds
// of gross up to 1,600. The nonfarm method needs a net below two thirds of gross. In the last row
// the farm takes 600, which leaves 1,600 - 600 = 1,000 for nonfarm although two thirds of 3,000 is
// 2,000.
const OptionalCase kOptional[] = {
    {"farm gross 3,000, net 1,000", 3000, 1000, 0, 0, 'Y', ' ', "YES", "NO ", 1600, 0, 1600, 'Y'},
    {"farm method allowed, not chosen", 3000, 1000, 0, 0, 'N', ' ', "YES", "NO ", 0, 0, 1000, 'N'},
    {"farm gross 2,400: two thirds", 2400, 2000, 0, 0, 'Y', ' ', "YES", "NO ", 1600, 0, 1600, 'Y'},
    {"farm gross 1,500: two thirds", 1500, 900, 0, 0, 'Y', ' ', "YES", "NO ", 1000, 0, 1000, 'Y'},
    {"farm net 1,600 and gross above 2,400", 5000, 1600, 0, 0, 'Y', ' ', "NO ", "NO ", 0, 0, 1600,
     'N'},
    {"nonfarm gross 2,000, net 1,200", 0, 0, 2000, 1200, ' ', 'Y', "YES", "YES", 0, 1333, 1333,
     'Y'},
    {"nonfarm net not below 2/3 of gross", 0, 0, 1500, 1000, ' ', 'Y', "YES", "NO ", 0, 0, 1000,
     'N'},
    {"both methods, nonfarm limited by line 5", 900, 500, 3000, 1000, 'Y', 'Y', "YES", "YES", 600,
     1000, 1600, 'Y'},
};

TEST_F(SchedSETest, OptionalMethods) {
  for (const OptionalCase& c : kOptional) {
    SCOPED_TRACE(c.name);
    Fresh();
    Summary(178) = c.farmGross;
    Summary(180) = c.farmNet;
    Summary(121) = c.nonfarmGross;
    Summary(123) = c.nonfarmNet;
    rec.text[0] = 'T';
    rec.text[1] = c.useFarm;
    rec.text[2] = c.useNonfarm;
    SchedSE(kEventCalc);
    EXPECT_EQ(Text(5, 3), c.canFarm);
    EXPECT_EQ(Text(8, 3), c.canNonfarm);
    EXPECT_EQ(V(10), 1600);
    EXPECT_EQ(V(11), c.line4);
    EXPECT_EQ(V(13), c.line6);
    // An optional amount replaces the actual net of its own kind: 1,333 stands in for 1,200.
    EXPECT_EQ(V(22), c.line9);
    // Y needs a method both chosen and allowed, so choosing one that is not open still gives N.
    EXPECT_EQ(TpText(423), c.used);
  }
}

TEST_F(SchedSETest, PartnershipAmountsAndGrossTotals) {
  Summary(179) = 100;  // the spouse's figures
  Summary(181) = 50;
  Summary(122) = 700;
  Summary(124) = 600;
  rec.text[0] = 'S';
  V(2) = 10;
  V(4) = 20;
  V(43) = 1;
  V(45) = 2;
  SchedSE(kEventCalc);
  // The typed partnership amounts are added to the summary figures: farm net 50 + 10, nonfarm net
  // 600 + 20, farm gross 100 + 1, nonfarm gross 700 + 2.
  EXPECT_EQ(std::vector<int32_t>({V(40), V(41), V(42), V(6), V(44), V(7)}),
            std::vector<int32_t>({60, 620, 100, 101, 700, 702}));
  EXPECT_EQ(Summary(73), 680);
  // The spouse's optional method mark is kept one position after the taxpayer's.
  EXPECT_EQ(TpText(424), 'N');
}

TEST_F(SchedSETest, OpeningAndSelection) {
  std::vector<FieldDesc> fields(4);
  fields[3].type = kTypeYesNo;
  SetFieldTable(fields.data(), 4);
  Mod().pageIndex = 3;
  EXPECT_EQ(SchedSE(kEventOpen), 2);
  EXPECT_EQ(Mod().eraseTitle, "ERASE ALL OF THIS SCHEDULE SE");
  // FieldAt counts from 1, so this is fields[3]. On a later page the yes/no field becomes plain
  // text, while the first page keeps it.
  EXPECT_EQ(FieldAt(4)->type, kTypeText);

  // Opening a page changes the field table in place, so the second check needs a new one.
  std::vector<FieldDesc> first(4);
  first[3].type = kTypeYesNo;
  SetFieldTable(first.data(), 4);
  Mod().pageIndex = 0;
  SchedSE(kEventOpen);
  EXPECT_EQ(FieldAt(4)->type, kTypeYesNo);

  std::vector<std::string> shown;
  Con().messageObserver = [&](const char* text) { shown.push_back(text); };
  // The first answer is refused with a message and asked again. The lower-case s is accepted and
  // stored as a capital.
  bios.SetScript("a\rs\r");
  EXPECT_EQ(SchedSE(kEventSelect), 1);
  // The observer holds a reference to the local vector, so it must be removed before the test
  // ends.
  Con().messageObserver = nullptr;
  EXPECT_EQ(shown, std::vector<std::string>{"MUST BE T OR S"});
  EXPECT_EQ(RecordSelector(), 'S');
}

}  // namespace

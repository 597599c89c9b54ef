// The columns of a batch input and the records they fill. A row becomes
// the return a preparer would key from the same figures: the taxpayer
// screen (filing status), the exemptions and age boxes of Form 1040, one
// W-2 per spouse, a payer line of Schedule B, an "other transactions" line
// of each part of Schedule D, a Schedule C per spouse with self-employment
// income, a rental property of Schedule E, the other-income, pension,
// social security and IRA worksheets, Schedule A, Form 2441, the box of
// Schedule R that the ages give, and Form 6251, filed with every return so
// that line 49 carries the alternative minimum tax.
#include <algorithm>
#include <cstring>

#include "core/calc/form1040.h"
#include "core/calc/forms_2106_4137.h"
#include "core/calc/forms_4562_8606.h"
#include "core/calc/sched_a_b.h"
#include "core/calc/sched_e_f_r_se.h"
#include "core/store/records.h"
#include "tools/txtool/batch.h"

namespace batch {

namespace {

// The column table; the index constants below follow its order.
const std::vector<Column> kColumns = {
    {"taxsimid", Kind::kId, "-", "the return's identifier, echoed in the result"},
    {"year", Kind::kCode, "-", "tax year: 1987 only"},
    {"state", Kind::kCode, "-", "state: 0 only (no state return)"},
    {"mstat", Kind::kCode, "0010 value 10 (filing status); 1040B text 4",
     "1 single (4 head of household when depx > 0), 2 joint, 6 separate, 8 single and "
     "claimed as a dependent (line 32b, no exemption on line 6a)"},
    {"page", Kind::kAge, "1040B text 0; R010 value 1", "line 32a you 65 or over; Schedule R box"},
    {"sage", Kind::kAge, "1040B text 2; R010 value 1",
     "line 32a spouse 65 or over (joint); Schedule R box"},
    {"depx", Kind::kCount, "1040A value 52; W030 text 2, 3",
     "line 6c dependents; earned income credit questions 3 and 4"},
    {"dep13", Kind::kCount, "2441A value 1", "Form 2441 line 1 qualifying persons"},
    {"dep17", Kind::kCount, "-", "accepted (no 1987 line)"},
    {"dep18", Kind::kCount, "-", "accepted (no 1987 line)"},
    {"pwages", Kind::kAmount, "W010 row 1 (owner T) value 0, cents", "line 7 wages, taxpayer"},
    {"swages", Kind::kAmount, "W010 row 2 (owner S) value 1, cents", "line 7 wages, spouse"},
    {"dividends", Kind::kAmount, "B020 value 1", "Schedule B line 4, Form 1040 line 10"},
    {"intrec", Kind::kAmount, "B010 value 2", "Schedule B line 1, Form 1040 line 8"},
    {"stcg", Kind::kSigned, "D010 value 40 (gain) or 45 (loss)",
     "Schedule D line 2c short-term gain or loss"},
    {"ltcg", Kind::kSigned, "D020 value 40 (gain) or 45 (loss)",
     "Schedule D line 9c long-term gain or loss"},
    {"otherprop", Kind::kSigned, "E010 A value 1 (income) or 16 (loss)",
     "Schedule E line 4 rents, or line 19 expenses for a loss"},
    {"nonprop", Kind::kSigned, "W020 value 0, cents", "Form 1040 line 21 other income"},
    {"pensions", Kind::kAmount, "W040 value 3", "line 16a/16b pensions, fully taxable"},
    {"gssi", Kind::kAmount, "W050 value 0", "line 20a social security benefits"},
    {"ui", Kind::kAmount, "1040A value 12", "line 19 unemployment compensation"},
    {"transfers", Kind::kIgnored, "-", "accepted and ignored (state calculations)"},
    {"rentpaid", Kind::kIgnored, "-", "accepted and ignored (state calculations)"},
    {"proptax", Kind::kAmount, "A010 value 9", "Schedule A line 6 real estate taxes"},
    {"otheritem", Kind::kAmount, "A010 value 43",
     "Schedule A line 25 other deductions (as deductible amounts)"},
    {"childcare", Kind::kAmount, "2441A value 16", "Form 2441 line 2 child care expenses"},
    {"mortgage", Kind::kAmount, "A010 value 14", "Schedule A line 9a mortgage interest"},
    {"psemp", Kind::kSigned, "C010 A (owner T) value 5, or 40 for a loss",
     "Schedule C line 1a (line 29 for a loss), taxpayer; Schedule SE"},
    {"ssemp", Kind::kSigned, "C010 B (owner S) value 5, or 40 for a loss",
     "Schedule C line 1a (line 29 for a loss), spouse; Schedule SE"},
    {"taxexint", Kind::kAmount, "B010 values 2 and 22", "line 9 tax-exempt interest"},
    {"statetax", Kind::kAmount, "A010 value 61", "Schedule A line 5 state and local income taxes"},
    {"medical", Kind::kAmount, "A010 value 1", "Schedule A line 1a medical and dental expenses"},
    {"charity", Kind::kAmount, "A010 value 24", "Schedule A line 14a cash contributions"},
    {"persint", Kind::kAmount, "A010 value 18", "Schedule A line 12a personal interest"},
    {"invint", Kind::kAmount, "A010 value 17", "Schedule A line 11 investment interest"},
    {"miscded", Kind::kAmount, "A010 value 38",
     "Schedule A line 21 miscellaneous deductions (2% floor)"},
    {"alimpaid", Kind::kAmount, "1040A value 28", "line 28 alimony paid"},
    {"pira", Kind::kAmount, "W060 value 11", "IRA worksheet line 1a, taxpayer"},
    {"sira", Kind::kAmount, "W060 value 41", "IRA worksheet line 1a, spouse"},
    {"iracovered", Kind::kFlag, "W060 text 0", "covered by a retirement plan at work"},
    {"pblind", Kind::kFlag, "1040B text 1", "line 32a you blind"},
    {"sblind", Kind::kFlag, "1040B text 3", "line 32a spouse blind (joint)"},
    {"fedwh", Kind::kAmount, "W010 row 1 value 30, cents", "line 54 federal income tax withheld"},
    {"estpay", Kind::kAmount, "1040B value 42", "line 55 estimated tax payments"},
};

enum : int {
  kId,
  kYear,
  kState,
  kMstat,
  kPage,
  kSage,
  kDepx,
  kDep13,
  kDep17,
  kDep18,
  kPwages,
  kSwages,
  kDividends,
  kIntrec,
  kStcg,
  kLtcg,
  kOtherprop,
  kNonprop,
  kPensions,
  kGssi,
  kUi,
  kTransfers,
  kRentpaid,
  kProptax,
  kOtheritem,
  kChildcare,
  kMortgage,
  kPsemp,
  kSsemp,
  kTaxexint,
  kStatetax,
  kMedical,
  kCharity,
  kPersint,
  kInvint,
  kMiscded,
  kAlimpaid,
  kPira,
  kSira,
  kIraCovered,
  kPblind,
  kSblind,
  kFedwh,
  kEstpay
};

// Whole dollars of an amount in cents, halves away from zero.
int32_t Dollars(int64_t cents) {
  return static_cast<int32_t>(cents >= 0 ? (cents + 50) / 100 : -((50 - cents) / 100));
}

// The records of one return are made in these buffers, one at a time.
struct Maker {
  MemoryRecords& records;
  RecBuf& rb;
  RecBuf& tp;

  RecBuf& Start(const char* id, RecBuf& buf) {
    ClearRec(buf);
    std::string key = RecordKey(1, id, 0);
    memcpy(buf.key, key.c_str(), 16);
    buf.read = 1;
    return buf;
  }
  RecBuf& Start(const char* id) { return Start(id, rb); }
  // Keeps the record made; an empty one is left out, as on file.
  void Keep(RecBuf& buf) { records.Put(buf); }
};

void SetText(RecBuf& rb, int at, const char* s) {
  memcpy(rb.text.data() + at, s, strlen(s));
}

char YesNo(bool yes) {
  return yes ? 'Y' : 'N';
}

// A gain in `gainValue`, a loss (as a positive amount) in `lossValue`.
void SignedInto(RecBuf& rb, int64_t cents, int gainValue, int lossValue) {
  const int32_t d = Dollars(cents);
  if (d >= 0)
    rb.num[gainValue] = d;
  else
    rb.num[lossValue] = -d;
}

// The Schedule C of one spouse: the income as gross receipts, a loss as
// other expenses.
void Business(Maker& m, const char* id, char owner, int64_t cents) {
  if (cents == 0) return;
  RecBuf& c = m.Start(id);
  c.text[0] = id[5];
  c.text[1] = owner;
  SignedInto(c, cents, 5, 40);
  m.Keep(c);
}

// A line of "other transactions" of a Schedule D page: the gain as the
// sales price, a loss as the cost.
void CapitalGain(Maker& m, const char* id, int64_t cents) {
  RecBuf& d = m.Start(id);
  SignedInto(d, cents, 40, 45);
  m.Keep(d);
}

// The Schedule R box for the ages: single or head of household 65 or
// over 1, joint both 65 or over 3, joint one of them 7; 0 for none. A
// separate return's box 8 needs the spouses to have lived apart all year,
// which the input does not say.
int ElderlyBox(int status, bool you65, bool spouse65) {
  if (status == 2) return you65 && spouse65 ? 3 : (you65 || spouse65) ? 7 : 0;
  if (status == 1 || status == 4) return you65 ? 1 : 0;
  return 0;
}

}  // namespace

const std::vector<Column>& Columns() {
  return kColumns;
}

int ColumnIndex(std::string_view name) {
  for (size_t i = 0; i < kColumns.size(); ++i) {
    if (name == kColumns[i].name) return static_cast<int>(i);
  }
  return -1;
}

void MapRow(const Row& row, MemoryRecords& records) {
  records.Clear();
  static RecBuf screen(kScreenValues), taxpayer(kTaxpayerValues);
  Maker m{records, screen, taxpayer};
  const int64_t mstat = row.Get(kMstat);
  const bool joint = mstat == 2;
  const bool dependent = mstat == 8;
  const int64_t depx = row.Get(kDepx);
  const int status = joint ? 2 : mstat == 6 ? 3 : depx > 0 ? 4 : 1;
  const bool you65 = row.Get(kPage) >= 65;
  const bool spouse65 = joint && row.Get(kSage) >= 65;

  // The taxpayer screen: search key and filing status.
  RecBuf& tp = m.Start("0010", m.tp);
  SetText(tp, 0, "BATCH");
  tp.num[0] = 1;
  tp.num[10] = status;
  m.Keep(tp);

  RecBuf& front = m.Start("1040A");
  front.text[0] = YesNo(!dependent);
  front.text[1] = YesNo(joint);
  front.num[form1040_front::kL6cLivedWithYou] = static_cast<int32_t>(depx);
  front.num[form1040_front::kL19Unemployment] = Dollars(row.Get(kUi));
  front.num[form1040_front::kL28AlimonyPaid] = Dollars(row.Get(kAlimpaid));
  m.Keep(front);

  RecBuf& w2 = m.Start("W010");
  if (row.Get(kPwages) != 0 || row.Get(kFedwh) != 0) {
    w2.text[0] = 'T';
    w2.num[0] = static_cast<int32_t>(row.Get(kPwages));
    w2.num[30] = static_cast<int32_t>(row.Get(kFedwh));
  }
  if (row.Get(kSwages) != 0) {
    w2.text[2] = 'S';
    w2.num[1] = static_cast<int32_t>(row.Get(kSwages));
  }
  m.Keep(w2);

  RecBuf& interest = m.Start("B010");
  interest.num[sched_b::kInterestFirst + 1] = Dollars(row.Get(kIntrec) + row.Get(kTaxexint));
  interest.num[sched_b::kExemptFirst] = Dollars(row.Get(kTaxexint));
  m.Keep(interest);

  RecBuf& dividends = m.Start("B020");
  dividends.num[sched_b::kDividendFirst] = Dollars(row.Get(kDividends));
  m.Keep(dividends);

  Business(m, "C010 A", 'T', row.Get(kPsemp));
  Business(m, "C010 B", 'S', row.Get(kSsemp));
  CapitalGain(m, "D010", row.Get(kStcg));
  CapitalGain(m, "D020", row.Get(kLtcg));

  if (row.Get(kOtherprop) != 0) {
    RecBuf& rent = m.Start("E010 A");
    rent.text[0] = 'A';
    SignedInto(rent, row.Get(kOtherprop), 1, 16);
    m.Keep(rent);
  }

  if (row.Get(kNonprop) != 0) {
    RecBuf& other = m.Start("W020");
    other.num[0] = static_cast<int32_t>(row.Get(kNonprop));
    SetText(other, 30, "OTHER INCOME");
    m.Keep(other);
  }

  RecBuf& pensions = m.Start("W040");
  pensions.num[3] = Dollars(row.Get(kPensions));
  m.Keep(pensions);

  RecBuf& benefits = m.Start("W050");
  benefits.num[0] = Dollars(row.Get(kGssi));
  m.Keep(benefits);

  RecBuf& ira = m.Start("W060");
  ira.num[11] = Dollars(row.Get(kPira));
  ira.num[41] = Dollars(row.Get(kSira));
  if (row.given[kIraCovered]) ira.text[0] = YesNo(row.Get(kIraCovered) != 0);
  m.Keep(ira);

  RecBuf& eic = m.Start("W030");
  eic.text[2] = YesNo(depx > 0);
  eic.text[3] = YesNo(depx > 0);
  m.Keep(eic);

  RecBuf& a = m.Start("A010");
  a.num[sched_a::kL1a] = Dollars(row.Get(kMedical));
  a.num[sched_a::kL6] = Dollars(row.Get(kProptax));
  a.num[sched_a::kL9a] = Dollars(row.Get(kMortgage));
  a.num[sched_a::kL11] = Dollars(row.Get(kInvint));
  a.num[sched_a::kL12a] = Dollars(row.Get(kPersint));
  a.num[sched_a::kL14a] = Dollars(row.Get(kCharity));
  a.num[sched_a::kL21] = Dollars(row.Get(kMiscded));
  a.num[sched_a::kL25Other] = Dollars(row.Get(kOtheritem));
  a.num[sched_a::kL5Other] = Dollars(row.Get(kStatetax));
  m.Keep(a);

  if (row.Get(kChildcare) != 0) {
    RecBuf& care = m.Start("2441A");
    care.num[form2441::kL1] = static_cast<int32_t>(row.Get(kDep13));
    care.num[form2441::kL2Paid] = Dollars(row.Get(kChildcare));
    m.Keep(care);
  }

  if (int box = ElderlyBox(status, you65, spouse65)) {
    RecBuf& r = m.Start("R010");
    r.num[sched_r::kBox] = box;
    m.Keep(r);
  }

  // Form 6251 is filed: its exemption line is what the module computes
  // for the filing status, so that the record is on file from the start.
  static const int32_t kAmtExemption[] = {30000, 40000, 20000, 30000, 40000};
  RecBuf& amt = m.Start("6251A");
  amt.num[form6251::kL9] = kAmtExemption[status - 1];
  m.Keep(amt);

  RecBuf& back = m.Start("1040B");
  back.text[0] = YesNo(you65);
  back.text[1] = YesNo(row.Get(kPblind) != 0);
  back.text[2] = YesNo(spouse65);
  back.text[3] = YesNo(joint && row.Get(kSblind) != 0);
  back.text[4] = YesNo(dependent);
  back.num[form1040_back::kL55Estimated] = Dollars(row.Get(kEstpay));
  m.Keep(back);
}

}  // namespace batch

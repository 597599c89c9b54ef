// Form 1040, pages 1 and 2 (also the proof-only copies of the complete
// return). Both pages print on the pre-printed IRS form in IRS mode: only
// the data, at the columns of the proof copy.
#include <cstring>

#include "core/calc/arith.h"
#include "core/calc/form1040.h"
#include "core/calc/summary.h"
#include "core/store/preparers.h"
#include "core/store/taxpayer.h"
#include "print/page_api.h"

// Page 2 reads the back page record by its lines.
using namespace form1040_back;

namespace {

// A period with the high bit set: the text copy of the interpreter turns
// it into a plain period of the form text, so an empty mark or note space
// reads as leader dots on the proof copy.
constexpr char kLeaderDot = static_cast<char>(0xAE);

char LeaderFill() {
  return IrsMode() ? ' ' : kLeaderDot;
}

bool Blank(const char* text, int n) {
  for (int k = 0; k < n; ++k)
    if (text[k] != ' ' && text[k] != '\0') return false;
  return true;
}

// Taxpayer record text byte k (blank past its end).
char TaxpayerByte(int k) {
  const std::vector<char>& text = TaxpayerRec().text;
  return static_cast<size_t>(k) < text.size() ? text[k] : ' ';
}

}  // namespace

// Both pages print whether or not their record is on file: the return is
// Form 1040, and without "1040A"/"1040B" it still carries the name, the
// address and the boxes.
void PageF1040P1() {
  PrintAreas& a = Areas();
  LoadPageRecord(a.form, "1040A");
  char* w = a.work;
  const char* f = a.form.text.data();

  YesNoPair(0, TaxpayerByte(6));  // campaign fund, yourself
  YesNoPair(2, TaxpayerByte(7));  // and spouse
  int status = Summary(kSumFilingStatus);
  if (status >= 1 && status <= 5) w[4 + status - 1] = 'X';
  w[9] = TaxpayerByte(9);  // year the spouse died
  w[10] = TaxpayerByte(10);
  for (int k = 0; k < 10; ++k) XMark(11 + k, f[k]);  // 6a, 6b, under 5, 6d

  // The line 14 mark ("CGD") stands in the leader of line 14.
  if (Blank(f + 30, 3)) std::memset(a.form.text.data() + 30, LeaderFill(), 3);
  PrintSection(0);
}

namespace {

// The notes written into the leaders of page 2 (each only when its value is
// not zero), in the work text from w[30].
void Page2Notes() {
  const int32_t* F = Areas().form.num.data();
  char* w = Areas().work;

  // Line 42: the residential energy credit carryforward ends at w[54], the
  // mortgage interest credit 12 positions left of it.
  int at = 42;
  if (F[kL42EnergyCarryforward] != 0) {
    AmountNote(42, " REC###,###.-", F[kL42EnergyCarryforward]);
    at = 30;
  }
  if (F[kL42MortgageCredit] != 0) AmountNote(at, " MIC###,###.-", F[kL42MortgageCredit]);
  // Line 46: the nonconventional source fuel credit.
  if (F[kL46NonconventionalFuel] != 0) AmountNote(55, " FNS###,###.-", F[kL46NonconventionalFuel]);
  // Line 51: the RRTA tax on tips is part of the line.
  if (F[kL51Rrta] != 0) std::memcpy(w + 68, "RRTA", 4);
  // Line 53: advance earned income credit payments, then the excise tax on
  // excess parachute payments 13 positions left of them.
  at = 82;
  if (F[kL53AdvanceEic] != 0) {
    AmountNote(85, " AEIC####.-", F[kL53AdvanceEic]);
    at = 85 - 13;
  }
  if (F[kL53ParachuteTax] != 0) AmountNote(at, " EPP####,###.-", F[kL53ParachuteTax]);
  // Line 61: the excess Medicare tax credit and the overpaid windfall
  // profit tax.
  if (F[kL61MedicareCredit] != 0) AmountNote(96, "Fm4469 ###,###. ", F[kL61MedicareCredit]);
  if (F[kL61WindfallProfit] != 0) AmountNote(112, " OWPT#,###,###. ", F[kL61WindfallProfit]);
}

}  // namespace

void PageF1040P2() {
  PrintAreas& a = Areas();
  LoadPageRecord(a.form, "1040B");
  char* w = a.work;
  const char* f = a.form.text.data();
  int32_t* F = a.form.num.data();

  std::memset(w + 30, LeaderFill(), 99);       // w[30..128]: the note leaders
  for (int k = 0; k < 6; ++k) XMark(k, f[k]);  // 32a boxes, 32b, 32c

  // Line 37: the tax from Form 8615 (which also checks the caution box of
  // line 36), else from Schedule D, else from the table or the schedules.
  if (F[kL37Form8615Tax] != 0) {
    w[10] = w[6] = 'X';
    F[kL37Tax] = F[kL37Form8615Tax];
  } else if (F[kL37SchedDTax] != 0) {
    F[kL37Tax] = F[kL37SchedDTax];
    w[9] = 'X';
  } else if (F[kL36TaxableIncome] >= 50000) {
    w[8] = 'X';
  } else {
    w[7] = 'X';
  }
  // Line 38: Forms 4970 and 4972 in one amount.
  if (F[kL38Form4970] != 0) w[11] = 'X';
  if (F[kL38Form4972] != 0) w[12] = 'X';
  F[kL38Form4970] = Add32(F[kL38Form4970], F[kL38Form4972]);
  Page2Notes();
  // Line 45: the six general business credit forms in one amount.
  for (int i = 0; i < 6; ++i)
    if (F[kL45First + i] != 0) w[13 + i] = 'X';
  for (int i = kL45First; i < kL45Last; ++i) F[kL45Last] = Add32(F[kL45Last], F[i]);

  // The paid preparer: read again, dated today. On the IRS form the
  // preparer signs by hand, so the name is left off this page there.
  PrpRec& prp = Preparer();
  char savedName[25];
  bool hideName = false;
  // A preparer number whose slot is empty leaves the block blank.
  RequestedPreparer() = TaxpayerRec().num[kTpPreparerValue];
  if (RequestedPreparer() != 0 && GetPrp() == 1) {
    std::memcpy(w + 150, PrintDate(), 8);
    if (prp.text[0] == 'Y') w[19] = 'X';
    if (IrsMode()) {
      std::memcpy(savedName, prp.text + 114, sizeof savedName);
      std::memset(prp.text + 114, ' ', sizeof savedName);
      hideName = true;
    }
  }
  PrintSection(0);
  if (hideName) std::memcpy(prp.text + 114, savedName, sizeof savedName);
}

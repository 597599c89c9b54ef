// The taxpayer directory: the taxpayer record held while a return is
// selected, its saved state and the search-file scan. The lookup and the
// browse on the screen are in core/lookup/taxpayer_lookup.h.
#pragma once
#include <string>

#include "core/store/records.h"

// The taxpayer record ("0010", 280 values): value 1 the preparer number,
// values 10..279 the summary area, text bytes 412..415 the calculation status.
RecBuf& TaxpayerRec();
// Summary value k (taxpayer record value 10 + k).
int32_t& Summary(int k);
// The filing-status index (filing status - 1) used by the calculation.
int& FilingStatusIndex();
// The last text the operator typed at a search-key prompt (ScanTp works on it).
char* KeyedText();

int LoadTaxpayer();
void ClearTaxpayer();
void SaveTaxpayer();
void SaveTaxpayerIfChanged();
// mode 0 first entry not below KeyedText(), 1 previous, 2 next; the key
// found (search key and five digits) or nullptr at either end.
const char* ScanTp(int mode);
// Reference numbers no record uses yet (0 when all 99,999 are taken): the
// first from 1 on, and the one after the highest in use (the first free
// one once 99,999 is taken), which the preparer adding a return is offered.
int32_t FirstFreeReference();
int32_t NextFreeReference();
// Erases every screen record of the current taxpayer.
void EraTp();
// Back to the start-of-program state (tests).
void TaxpayerReset();

// Layout of the taxpayer record.
constexpr const char* kTaxpayerRecordId = "0010";
constexpr int kTpRefValue = 0;       // the reference number, kept for the screen
constexpr int kTpPreparerValue = 1;  // preparer number, 0 = none
constexpr int kSummaryBase = 10;     // summary value k is value 10 + k
constexpr int kSummaryValues = 270;
// Text bytes (0-based) of the calculation status: 412 'C' changed since the
// last complete pass, 413 filing status at the start of a pass, 414 that of
// the last completed pass, 415 '1' once a complete pass has run.
constexpr int kTpStatusChanged = 412;
constexpr int kTpStatusStartFiling = 413;
constexpr int kTpStatusLastFiling = 414;
constexpr int kTpStatusCalculated = 415;
// The saved state covers text bytes 412..511.
constexpr int kTpSavedTextFrom = 412;
constexpr int kTpSavedTextBytes = 100;
// Room of KeyedText(): a search key of 6 and the terminator, with margin.
constexpr int kKeyedTextSize = 16;

// A text field of the taxpayer record: 1-based position and width.
struct TpText {
  int pos;
  int width;
};
constexpr TpText kTpSearchKey{1, 6};
constexpr TpText kTpFundSelf{7, 1};
constexpr TpText kTpFundSpouse{8, 1};
constexpr TpText kTpFilingStatus{9, 1};
constexpr TpText kTpYearSpouseDied{10, 2};
constexpr TpText kTpName{31, 45};
constexpr TpText kTpAddress{76, 45};
constexpr TpText kTpCity{156, 35};
constexpr TpText kTpSsn{191, 11};
constexpr TpText kTpSpouseSsn{202, 11};
constexpr TpText kTpSpouseName{213, 17};
constexpr TpText kTpChildName{233, 30};
constexpr TpText kTpOccupation{281, 25};
constexpr TpText kTpSpouseOccupation{306, 25};
constexpr TpText kTpCardName{331, 40};
constexpr TpText kTpSpouseCardName{371, 40};
// The date the return's figures were last changed, "MMDDYY" (blank before
// the first change), for the list of returns; inside the saved state, so a
// new date gets the record written.
constexpr TpText kTpChangedDate{417, 6};

// The field's bytes of the taxpayer record in memory (control bytes as blanks).
std::string TaxpayerText(TpText field);
// Sets the date of the last change to today (the date stamp).
void StampTaxpayerChange();
// The name (positions 31-75), for the banner and the lists.
inline std::string TaxpayerName() {
  return TaxpayerText(kTpName);
}

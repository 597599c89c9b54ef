// The taxpayer directory: the taxpayer record held while a return is
// selected, its saved state, the search-file scan and the lookup used by
// both programs.
#pragma once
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
// Erases every screen record of the current taxpayer.
void EraTp();
// The lookup on rows 22 and 23; 1 when a taxpayer was selected.
int TaxpayerLookup();
// Browse from KeyedText() with the key shown at (col,row) and `show`
// drawing the taxpayer; 1 when accepted with F3.
int Browse(int col, int row, void (*show)());
// The taxpayer banner: "%s %-45.45s" of the number through "00000-" and the name.
void TaxpayerLine(int row);
// Back to the start-of-program state (tests).
void TaxpayerReset();

// The one state of the taxpayer directory (internal to core/store).
#pragma once
#include <algorithm>
#include <cstdint>

#include "core/store/lio.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"

struct TaxpayerState {
  // A cleared record and the saved state taken of it.
  TaxpayerState() { std::fill(savedText, savedText + kTpSavedTextBytes, ' '); }

  RecBuf rec{kTaxpayerValues, kRecordText};
  int32_t savedSummary[kSummaryValues] = {};
  char savedText[kTpSavedTextBytes] = {};
  int filingIndex = -1;
  char keyed[kKeyedTextSize] = {};  // the last search text typed
  char scan[kLioMaxKey + 1] = {};   // the search-file key ScanTp found
};

TaxpayerState& Tp();

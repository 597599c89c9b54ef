// The screen procedure of the taxpayer screen "TS0010".
#pragma once
#include <cstdint>

// Events 0 (open), 3 (calculate), 4 (check field), 5 (check save) and
// 7 (show field); 1 for every other event.
uint16_t TaxpayerScreenProc(uint16_t event);

// The taxpayer screen's fields, numbered as in its field table.
constexpr int kTsRefField = 1;
constexpr int kTsSearchKeyShown = 2;
constexpr int kTsSearchKeyField = 3;
constexpr int kTsFilingStatusField = 15;

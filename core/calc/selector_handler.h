// The common selector handler of the multi-instance form modules: every such
// module passes each event here first and answers what it returns.
#pragma once
#include <cstdint>

// Which instance letters a module accepts.
constexpr int kSelectAnyLetter = 0;       // "A" to "Z": one record per business, farm, ...
constexpr int kSelectTaxpayerSpouse = 1;  // "T" or "S"

extern const char kMsgMustBeLetter[];  // "MUST BE A LETTER"
extern const char kMsgMustBeTorS[];    // "MUST BE T OR S"

// Event 0: field 1 (the selector field) becomes a text field the cursor does
// not visit; the answer is 2 (multi-instance). Event 1: the letter is typed
// on field 1, upper-cased, until an acceptable one ends with Enter (it
// becomes the record key's selector, answer 1) or another exit key ends the
// input (selector blank, answer 0). Event 2: text byte 0 := the selector.
// Every other event: 1.
uint16_t SelectorHandler(uint16_t event, int mode);

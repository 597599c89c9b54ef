/*
 * Turns a typed letter into the selector of the record key, then copies that selector into the
 * record's own text once the record is loaded. The mode decides only which letters pass and which
 * message a refusal shows.
 */
#include "core/calc/selector_handler.h"

#include <algorithm>

#include "core/calc/module_protocol.h"
#include "core/console/console.h"
#include "core/screens/screen_def.h"
#include "core/screens/screen_state.h"

const char kMsgMustBeLetter[] = "MUST BE A LETTER";
const char kMsgMustBeTorS[] = "MUST BE T OR S";

namespace {

constexpr int kSelectorField = 1;

bool Acceptable(char letter, int mode) {
  if (mode == kSelectTaxpayerSpouse) return letter == 'T' || letter == 'S';
  return letter >= 'A' && letter <= 'Z';
}

uint16_t ReadSelector(int mode) {
  const FieldDesc* f = FieldAt(kSelectorField);
  if (!f) {
    SetRecordSelector(' ');
    return 0;
  }
  // A field width of 0 still asks for one character, and the widest entry leaves one byte of the
  // buffer over.
  const int width = std::clamp<int>(f->width, 1, kDisplaySize - 1);
  char typed[kDisplaySize];
  for (;;) {
    // Enter ends the input whether or not the exit-key set names it.
    Con().lastExitKey = kKeyEnter;
    KeyIn(f->col, f->row, typed, width, "u");
    if (Con().lastExitKey != kKeyEnter) {
      SetRecordSelector(' ');
      return 0;
    }
    // Another exit key has already returned above, so a half-typed letter is never judged; a blank
    // fails in both modes and the loop asks again.
    if (Acceptable(typed[0], mode)) {
      SetRecordSelector(typed[0]);
      return 1;
    }
    ShowMsg(mode == kSelectTaxpayerSpouse ? kMsgMustBeTorS : kMsgMustBeLetter, 0);
  }
}

}  // namespace

uint16_t SelectorHandler(uint16_t event, int mode) {
  switch (event) {
    case kEventOpen:
      ClearEntryFlag(kSelectorField);
      SetFieldType(kSelectorField, kTypeText);
      return kMultiInstance;
    case kEventSelect:
      return ReadSelector(mode);
    case kEventLoaded: {
      RecBuf& rec = CurrentRecord();
      // Without text bytes, index 0 would be out of range.
      if (!rec.text.empty()) rec.text[0] = RecordSelector();
      return 1;
    }
    default:
      return 1;
  }
}

// The form-module protocol: the state the data screen dialogue, the
// calculation pass and the form modules share, the event codes a screen
// procedure receives and the services a module calls. One instance of the
// state, reset by tests.
//
// A form module always works on the current record, the buffer most
// recently made current; it never names a buffer itself. The dialogue keeps
// the record being shown in the work buffer.
#pragma once
#include <cstdint>
#include <string>

#include "core/screens/screen_state.h"
#include "core/store/records.h"

// Events of a screen procedure. Field entry and drawing send 4 and 7
// (kEventCheckField, kEventShowField in screen_state.h).
constexpr uint16_t kEventOpen = 0;       // about to be shown; answer 2 = multi-instance
constexpr uint16_t kEventSelect = 1;     // read the instance letter; 1 = accepted with Enter
constexpr uint16_t kEventLoaded = 2;     // record read (or erased)
constexpr uint16_t kEventCalc = 3;       // compute the record's computed lines
constexpr uint16_t kEventCheckSave = 5;  // may refuse the save through the check message
constexpr uint16_t kEventSaved = 9;      // record written

// The answer to kEventOpen of a screen with one record per instance letter.
constexpr uint16_t kMultiInstance = 2;

constexpr int kRecordKeySize = 7;     // 6 characters and a zero byte
constexpr int kSelectorPosition = 5;  // the selector letter in the record key

struct ModuleState {
  RecBuf work{kScreenValues, kRecordText};  // the record the dialogue shows
  RecBuf* current = nullptr;                // the buffer modules work on
  int pageIndex = 0;                        // 0 for the first page of a form
  std::string eraseTitle;                   // shown before the erase question
  int selectorField = 0;                    // field whose entry is no data change; 0 none
  char recordKey[kRecordKeySize] = {' ', ' ', ' ', ' ', ' ', ' ', '\0'};
  int instanceFlag = 0;         // the answer to kEventOpen
  bool spouseInstance = false;  // set by SelectorTest
};

ModuleState& Mod();
// Back to the start-of-program state (tests).
void ModuleReset();

// Makes `rb` the current record; its areas become the areas the field
// routines show and edit.
void MakeCurrent(RecBuf& rb);
// The current record (the work buffer until another is made current).
RecBuf& CurrentRecord();

// The selector letter of the record key (blank for none).
inline char RecordSelector() {
  return Mod().recordKey[kSelectorPosition];
}
inline void SetRecordSelector(char letter) {
  Mod().recordKey[kSelectorPosition] = letter;
}

// The field being checked or drawn: its number (1-based, 0 for none) and
// its check code.
inline int CurrentFieldNumber() {
  return Scr().cur.num;
}
inline int CurrentCheckCode() {
  return Scr().cur.check;
}

// The field-check message: a module refuses an entry (event 4) or a save
// (event 5) by setting it; `text` must outlive the check (a literal).
inline void SetCheckMessage(const char* text) {
  Scr().checkMsg = text;
}

// Edits of the current screen's field table; a field number outside the
// table is ignored.
void SetFieldType(int field, int type);
void SetFieldCheck(int field, int check);
void SetFieldFlags(int field, uint8_t bits);
void ClearFieldFlags(int field, uint8_t bits);
void ClearEntryFlag(int field);

// The selector test: 1 when `letter` (either case) is "S". Sets the
// spouse-instance flag when it is "S" and the return is not a joint one
// (filing status other than 2).
int SelectorTest(char letter);

// Whether the work buffer's record is present: it exists on file or was
// changed.
bool WorkPresent();

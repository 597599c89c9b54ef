// The program-wide screen state: the current screen definition and field
// table, the areas of the record being shown, field navigation, the current
// screen procedure, the field-check message and the shared buffers the
// drawing and entry routines work in. One instance, reset by tests.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/screens/screen_def.h"

// A screen procedure: takes an event code, returns the answer (1 for every
// event it does not handle).
using ScreenProc = std::function<uint16_t(uint16_t event)>;

// Events field entry and drawing send to the screen procedure.
constexpr uint16_t kEventCheckField = 4;
constexpr uint16_t kEventShowField = 7;

// Writes the taxpayer banner on the given row (the taxpayer line of the
// taxpayer directory); the program registers it.
using BannerHook = std::function<void(int row)>;

// The descriptor of the field being drawn or edited, copied by LoadField.
struct CurField {
  int16_t num = 0;  // field number, 1-based; 0 = none loaded
  int16_t col = 0;
  int16_t row = 0;
  int16_t width = 0;
  int16_t type = 0;
  int16_t index = 0;
  int16_t check = 0;
  int16_t flags = 0;
  bool isNumeric() const { return IsNumericType(type); }
  int cells() const { return width + (isNumeric() ? 1 : 0); }
};

// The record whose values the fields show: its numeric and text areas and
// the copies DrawChangedFields compares against (copies may be null).
struct Areas {
  int32_t* num = nullptr;
  int32_t* numCopy = nullptr;
  int numCount = 0;
  char* text = nullptr;
  char* textCopy = nullptr;
  int textSize = 0;
};

// Large enough for any descriptor width (at most 127) plus the sign cell.
constexpr int kDisplaySize = 132;
constexpr int kPictureSize = 128;  // longest picture is 127 characters

// A member added here is added to CopyScreenState too.
struct ScreenState {
  const uint8_t* def = nullptr;   // current screen definition
  std::vector<FieldDesc> fields;  // current field table, a writable copy
  int N = 0;                      // field count
  int fieldBase = 0;              // leading fields the cursor never visits
  int curField = 0;               // the field the cursor is on, 1-based
  int goalCol = 0;                // the column Up and Down aim for
  Areas areas;
  ScreenProc proc;                 // current screen procedure
  const char* checkMsg = nullptr;  // field-check message, null when none
  CurField cur;
  char display[kDisplaySize] = {};  // formatted text of the current field
  // The last FieldEntry: what was typed, whether anything was, and for a
  // numeric field the value parsed from it.
  char typed[kDisplaySize] = {};
  bool entered = false;
  int32_t enteredValue = 0;
  char picture[kPictureSize] = {};  // result of the last Picture call
  bool pictureOverflow = false;
  BannerHook banner;
};

// Copies the state but for the screen procedure and the banner hook, the
// two callables: what opening and leaving a screen without a terminal
// changes, kept aside and put back for every record of an import or a
// batch, where copying the callables too would cost more than the rest.
void CopyScreenState(ScreenState& to, const ScreenState& from);

ScreenState& Scr();
// Back to the start-of-program state (tests).
void ScreenReset();

// Makes `src` the current screen: its definition, a copy of its field table,
// N := its field count, field base 0, no current field. Procedure and areas
// are left as they are.
void SetScreen(const ScreenSource& src);
// Replaces the current field table by a copy of `count` descriptors; N := count.
void SetFieldTable(const FieldDesc* fields, int count);
// The descriptor of field n (1-based) of the current table, or null.
FieldDesc* FieldAt(int n);

void SetAreas(const Areas& areas);
void SetScreenProc(ScreenProc proc);
// Calls the current screen procedure; with none set the answer is 1.
uint16_t CallScreenProc(uint16_t event);
void SetBannerHook(BannerHook hook);

// Copies descriptor n of the current field table into the current-field
// state; an n outside the table leaves a blank state with num = 0.
void LoadField(int n);

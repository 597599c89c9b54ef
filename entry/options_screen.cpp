// The basic options screen: the options block is copied into the work
// buffer's fields, edited there (a colour typed shows at once) and copied
// back and written to the options file when the screen is left with F3.
#include "entry/options_screen.h"

#include <cstring>

#include "core/calc/module_protocol.h"
#include "core/console/console.h"
#include "core/console/program_exit.h"
#include "core/screens/cursor.h"
#include "core/screens/draw.h"
#include "core/screens/field_entry.h"
#include "core/screens/field_text.h"
#include "core/screens/screen_registry.h"
#include "core/screens/screen_state.h"
#include "core/store/caret.h"
#include "core/store/options.h"
#include "entry/support.h"

const char kMsgBadColour[] = "MUST BE 0 THRU 15, SEE IBM MANUAL FOR COLORS";
const char kMsgBadSequence[] = "INVALID COMMAND SEQUENCE";
const char kMsgBadPrintStart[] = "MUST BE 1, 2 OR 3";
const char kMsgBadPaper[] = "MUST BE L OR A";

namespace {

constexpr int kFieldCount = 17;
constexpr int kPrintStartField = 9;
constexpr int kPaperField = 16;
constexpr int kSequenceFields[] = {11, 12, 14, 15};
constexpr int kLastColourField = 7;  // fields 1 to 7: the colours and the sample

// Text positions (1-based) of the options in the work buffer.
constexpr int kPosUpperCase = 1;
constexpr int kPosPrintStart = 2;
constexpr int kPosUnderline = 3;
constexpr int kPosBold = 4;
constexpr int kPosPaper = 5;
constexpr int kPosRecalc = 6;
constexpr int kPosSample = 81;
constexpr int kSampleWidth = 20;
constexpr int kPosSequences = 101;  // the four sequences, 15 bytes each
// The sequences move as one block in both directions, so their order in the work buffer must be
// their order in the options block from kOptStartUnderline on.
constexpr int kSequenceBytes = 4 * kOptSequenceWidth;

const char kStatus[] = "F3=MENU  F7=UP  F8=DOWN  F9=LEFT  F10=RIGHT";

// Set when an accepted colour must be shown: the screen is drawn again in
// the colours of the fields.
bool redraw = false;

char& TextAt(RecBuf& rb, int pos) {
  // Positions count from 1: position 81 is text[80]. Position 0 is not allowed, as the index would
  // wrap to a huge value.
  return rb.text[static_cast<size_t>(pos - 1)];
}

// An entry is refused by setting a check message and accepted by setting none.
void CheckEntry() {
  const char* typed = Scr().typed;
  switch (CurrentCheckCode()) {
    case kCheckColour:
      if (Scr().enteredValue < 0 || Scr().enteredValue > 15) {
        SetCheckMessage(kMsgBadColour);
      } else {
        // Only noted here; the loop in OptionsScreen does the drawing on its next pass, once
        // FieldEntry has returned.
        redraw = true;
      }
      return;
    case kCheckSequence: {
      char decoded[kDisplaySize];
      // The decoded bytes are dropped: what counts is whether decoding succeeds. The fields keep
      // the sequences in the form the options block has them.
      if (!CaretDecode(decoded, typed, Scr().cur.width)) SetCheckMessage(kMsgBadSequence);
      return;
    }
    case kCheckPrintStart:
      if (typed[0] != '1' && typed[0] != '2' && typed[0] != '3') SetCheckMessage(kMsgBadPrintStart);
      return;
    case kCheckPaper:
      if (typed[0] != 'L' && typed[0] != 'A') SetCheckMessage(kMsgBadPaper);
      return;
    default:
      return;
  }
}

void OptionsToFields(const uint8_t* opt, RecBuf& rb) {
  for (int i = 0; i < 6; ++i) rb.num[static_cast<size_t>(i)] = opt[i];
  // The sample only shows a colour; FieldsToOptions does not read it back.
  StoreText(kPosSample, kSampleWidth, "NON-ENTRY DATA");
  TextAt(rb, kPosUpperCase) = opt[kOptUpperCase] ? 'Y' : 'N';
  // Two flags become one choice, with pause tested first: pause gives '1', form feed alone '2',
  // neither '3'.
  TextAt(rb, kPosPrintStart) = opt[kOptPause] ? '1' : opt[kOptFormFeedFirst] ? '2' : '3';
  std::memcpy(&TextAt(rb, kPosSequences), opt + kOptStartUnderline, kSequenceBytes);
  TextAt(rb, kPosUnderline) = opt[kOptUnderline] ? 'Y' : 'N';
  TextAt(rb, kPosBold) = opt[kOptBold] ? 'Y' : 'N';
  TextAt(rb, kPosPaper) = opt[kOptPaperA4] == 1 ? 'A' : 'L';
  // The stored flag has the opposite sense of the question on the screen: 1 means no recalculation
  // and shows as 'N'.
  TextAt(rb, kPosRecalc) = opt[kOptNoRecalc] == 1 ? 'N' : 'Y';
}

void FieldsToOptions(RecBuf& rb, uint8_t* opt) {
  // The mask keeps the low four bits, so what is stored stays within 0 to 15.
  for (int i = 0; i < 6; ++i) opt[i] = static_cast<uint8_t>(rb.num[static_cast<size_t>(i)] & 15);
  opt[kOptUpperCase] = TextAt(rb, kPosUpperCase) == 'Y';
  const char start = TextAt(rb, kPosPrintStart);
  // The choice is split into its two flags again: '1' sets pause, '2' sets form feed first, and
  // '3' clears both.
  opt[kOptPause] = start == '1';
  opt[kOptFormFeedFirst] = start == '2';
  std::memcpy(opt + kOptStartUnderline, &TextAt(rb, kPosSequences), kSequenceBytes);
  opt[kOptUnderline] = TextAt(rb, kPosUnderline) == 'Y';
  opt[kOptBold] = TextAt(rb, kPosBold) == 'Y';
  opt[kOptPaperA4] = TextAt(rb, kPosPaper) == 'A';
  opt[kOptNoRecalc] = TextAt(rb, kPosRecalc) == 'N' ? 1 : 0;
}

// The colours of the fields become the console's colours.
void ApplyColours(RecBuf& rb) {
  // The colours go straight into the options block, ahead of F3, because SetColours takes them
  // from there. The other options wait in the work buffer until the screen is left.
  uint8_t* opt = OptionsBlock();
  for (int i = 0; i < 6; ++i) opt[i] = static_cast<uint8_t>(rb.num[static_cast<size_t>(i)] & 15);
  SetColours(opt);
  SetBorder();
}

}  // namespace

uint16_t OptionsScreenProc(uint16_t event) {
  switch (event) {
    case kEventOpen:
      for (int f = 1; f <= kLastColourField; ++f) SetFieldCheck(f, kCheckColour);
      SetFieldCheck(kPrintStartField, kCheckPrintStart);
      // The answer is held as a character '1' to '3' in the text area, not as a number, so the
      // field has to be of text type.
      SetFieldType(kPrintStartField, kTypeText);
      for (int f : kSequenceFields) SetFieldCheck(f, kCheckSequence);
      SetFieldCheck(kPaperField, kCheckPaper);
      return 1;
    case kEventCheckField:
      CheckEntry();
      return 1;
    default:
      return 1;
  }
}

void OptionsScreen() {
  RecBuf& work = Mod().work;
  ClearRec(work);
  MakeCurrent(work);
  const ScreenSource* src = FindScreenDef("TS0100");
  if (!src) ErrExit("No screen definition in OptionsScreen()");
  SetScreen(*src);
  SetScreenProc(OptionsScreenProc);
  // Raised after the screen and its procedure are set, because the checks it assigns belong to the
  // fields of this screen.
  CallScreenProc(kEventOpen);
  Scr().fieldBase = 0;
  Scr().N = kFieldCount;

  OptionsToFields(OptionsBlock(), work);
  FirstField();
  // Makes the first pass of the loop draw the whole screen.
  redraw = true;

  for (;;) {
    if (redraw) {
      // The colours are set before anything is drawn, so that the screen text and the fields
      // already appear in them.
      ApplyColours(work);
      DrawScreen(DefText(src->def), 0);
      DrawAllFields();
      redraw = false;
    }
    ClrLin(0, 23);
    ColMsg();
    PutStr(kStatus);
    ColDesc();
    const int key = FieldEntry(kDataScreenExitKeys, "");
    // After an entry, the column of the current field becomes the goal column before MoveCursor
    // acts on the key.
    if (Scr().entered)
      if (const FieldDesc* f = FieldAt(Scr().curField)) Scr().goalCol = f->col;
    if (MoveCursor(key)) continue;
    // F3 is the one key that ends the loop; a key that neither moves the cursor nor leaves just
    // beeps, and the fields keep their contents.
    if (key == kKeyF3) break;
    Beep();
  }

  // WriteOptions is given no data, so the options block must be brought up to date first.
  FieldsToOptions(work, OptionsBlock());
  WriteOptions();
}

#include "core/screens/field_entry.h"

#include <cstring>
#include <string>

#include "core/console/console.h"
#include "core/screens/amount_text.h"
#include "core/screens/field_text.h"
#include "core/screens/parse_num.h"
#include "core/screens/screen_state.h"
#include "core/store/options.h"

const char kMsgNumberTooLong[] = "NUMBER TOO LONG";
const char kMsgYesNo[] = "MUST BE \"Y\", \"N\", \"1\", \"2\" or BLANK";
const char kMsgTaxSpouse[] = "MUST BE \"T\" or \"S\"";
const char kMsgInvalidDate[] = "INVALID DATE";
const char kMsgNotNegative[] = "MUST NOT BE NEGATIVE";
const char kMsgCountRange[] = "MUST BE 0 THRU 99";
constexpr int32_t kMaxCount = 99;  // the boxes of the paper form hold two digits

namespace {

bool AllBlank(const char* s) {
  for (; *s; ++s)
    if (*s != ' ') return false;
  return true;
}

// Checks and converts the typed text by the field's type. The display buffer
// holds the typed text on entry and the text to show and store on return;
// a numeric value is stored at once (FieldEntry puts the old value back when
// the entry is rejected). Sets the field-check message on error.
void CheckByType() {
  ScreenState& s = Scr();
  const CurField& f = s.cur;
  char* display = s.display;
  const char* typed = s.typed;

  if (f.isNumeric()) {
    char amount[kDisplaySize];
    if ((s.checkMsg = AmountText(typed, DecimalsOf(f.type), amount))) return;
    int32_t v = ParseNum(amount, DecimalsOf(f.type));
    if (s.checkMsg) return;
    // Lines of the paper form that cannot be negative refuse a negative
    // entry; nothing is stored.
    if (v < 0 && (f.flags & (kFlagNotNegative | kFlagCount))) {
      s.checkMsg = kMsgNotNegative;
      return;
    }
    if ((f.flags & kFlagCount) && v > kMaxCount) {
      s.checkMsg = kMsgCountRange;
      return;
    }
    s.enteredValue = v;
    SetFieldValue(v);
    if (FormatField(1)) s.checkMsg = kMsgNumberTooLong;
    return;
  }

  switch (f.type) {
    case kTypeYesNo: {
      // A box ticked with "X" counts as yes.
      static const char kFrom[] = "YN12ynXx ";
      static const char kTo[] = "YNYNYNYY ";
      const char* p = typed[0] ? std::strchr(kFrom, typed[0]) : nullptr;
      if (!p) {
        s.checkMsg = kMsgYesNo;
        return;
      }
      display[0] = kTo[p - kFrom];
      display[1] = '\0';
      return;
    }
    case kTypeTaxSpouse:
      for (char* p = display; *p; ++p)
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
      if (display[0] != 'T' && display[0] != 'S' && display[0] != ' ') s.checkMsg = kMsgTaxSpouse;
      return;
    case kTypeDate:
    case kTypeDateText:
      if ((f.flags & kFlagRequired) || !AllBlank(typed)) {
        if (!CheckDate(display, typed, f.type == kTypeDateText)) s.checkMsg = kMsgInvalidDate;
      } else {
        display[0] = '\0';  // an all-blank entry clears the date
      }
      return;
    default:
      return;  // text: no check
  }
}

}  // namespace

int FieldEntry(const uint16_t* exitSet, const char* options) {
  ConsoleState& con = Con();
  ScreenState& s = Scr();
  // The caller's exit-key set and underlay text come back on every way out.
  ExitKeyScope exitKeys(exitSet);
  struct UnderlayScope {
    const char* saved = Con().underlay;
    ~UnderlayScope() { Con().underlay = saved; }
  } underlay;
  s.entered = false;

  for (;;) {
    LoadField(s.curField);
    const CurField f = s.cur;
    const int cells = f.cells();

    // The stored value, blanks shown as "_", under the operator's typing.
    FormatField(0);
    for (char* p = s.display; *p; ++p)
      if (*p == ' ') *p = '_';
    ColEnt();
    PutAt(f.col, f.row, s.display, 0);
    con.underlay = s.display;

    std::string keyOptions = "np";
    if (f.flags & kFlagUpper)
      keyOptions += 'u';
    else if (OptionsBlock()[kOptUpperCase])
      keyOptions += options ? options : "";
    KeyIn(f.col, f.row, s.typed, cells, keyOptions.c_str());

    if (s.typed[0] == '\0') {
      // Nothing typed: the value stays and is shown as usual.
      FormatField(1);
      ColEnt();
      PutAt(f.col, f.row, s.display, cells);
      ColDesc();
      break;
    }

    s.checkMsg = nullptr;
    std::strcpy(s.display, s.typed);
    const int32_t oldValue = FieldValue();
    CheckByType();
    if (f.check != 0 && !s.checkMsg) {
      char shown[kDisplaySize];
      std::strcpy(shown, s.display);
      CallScreenProc(kEventCheckField);
      LoadField(s.curField);
      std::strcpy(s.display, shown);
    }
    if (s.checkMsg) {
      if (f.isNumeric()) SetFieldValue(oldValue);
      ShowMsg(s.checkMsg, 0);
      continue;
    }

    // Accepted. Text is stored before event 7 so that a procedure drawing
    // the field itself sees the new value.
    char shown[kDisplaySize];
    std::strcpy(shown, s.display);
    if (!f.isNumeric()) StoreText(f.index, f.width, shown);
    SetCur(f.col, f.row);
    bool draw = f.check == 0 || CallScreenProc(kEventShowField) != 0;
    LoadField(s.curField);
    if (draw) {
      ColEnt();
      PutAt(f.col, f.row, shown, cells);
    }
    ColDesc();
    s.entered = true;
    break;
  }

  return con.lastExitKey;
}

/*
 * Draws text and reads keys on an 80 x 25 text screen through the Bios that TheBios() returns. One
 * shared state, reached through Con(), holds the cursor, attribute, colours, echo flag, exit keys
 * and a half-read extended key. Text is written at that cursor in that attribute and then moves
 * the cursor on, so position and colour must be set first. Input climbs from RawKey through MapKey
 * and GetKey to GetLin and KeyIn; exit keys are turned into Enter on the way, and lastExitKey
 * tells which one was pressed.
 */
#include "core/console/console.h"

#include <cstring>
#include <string>
#include <utility>

#include "core/console/bios.h"
#include "core/console/console_reset.h"

// The closing 0 ends the list for InExitSet, so a new key must go before it.
const uint16_t kDataScreenExitKeys[] = {
    kKeyF1, kKeyPgUp, kKeyF2, kKeyPgDn, kKeyF3, kKeyLeft, kKeyF4,    kKeyRight, kKeyF5,   kKeyF6,
    kKeyF7, kKeyHome, kKeyF8, kKeyEnd,  kKeyF9, kKeyUp,   kKeyEnter, kKeyF10,   kKeyDown, 0};
const uint16_t kEnterOnlyExitKeys[] = {kKeyEnter, 0};

namespace {

// Rows 0..23 scroll on a newline written at the bottom; row 24 stays put.
constexpr int kScrollRows = 24;
constexpr int kMessageRow = 23;

// The key table: a raw sequence (1 and the BIOS scan code of an extended
// key) and the key code it yields, searched in this order; an empty entry
// ends it. Every other extended key is invalid.
struct KeyEntry {
  uint16_t seq[2];
  uint16_t len;
  uint16_t code;
};
constexpr KeyEntry kKeyTable[] = {
    {{1, 59}, 2, kKeyF1},   {{1, 60}, 2, kKeyF2},   {{1, 61}, 2, kKeyF3},    {{1, 62}, 2, kKeyF4},
    {{1, 63}, 2, kKeyF5},   {{1, 64}, 2, kKeyF6},   {{1, 65}, 2, kKeyF7},    {{1, 66}, 2, kKeyF8},
    {{1, 67}, 2, kKeyF9},   {{1, 68}, 2, kKeyF10},  {{1, 71}, 2, kKeyHome},  {{1, 72}, 2, kKeyUp},
    {{1, 73}, 2, kKeyPgUp}, {{1, 75}, 2, kKeyLeft}, {{1, 77}, 2, kKeyRight}, {{1, 79}, 2, kKeyEnd},
    {{1, 80}, 2, kKeyDown}, {{1, 81}, 2, kKeyPgDn}, {{0, 0}, 0, 0},
};

// The foreground is the entry after the background, so bgIndex may be at most 4 in the six-colour
// table. Background 1 with foreground 14 gives 1 * 16 + 14 = 30.
uint8_t PairAttr(int bgIndex) {
  const uint8_t* c = Con().colours;
  return static_cast<uint8_t>((c[bgIndex] & 15) * 16 + (c[bgIndex + 1] & 15));
}

uint8_t DescAttr() {
  return PairAttr(kDescBg);
}

// Fill `count` cells from the cursor with code 0 in the description colour;
// the cursor stays where the fill began.
void FillFromCursor(int count) {
  ConsoleState& s = Con();
  TheBios().WriteCells(s.col, s.row, 0, DescAttr(), count);
}

// A null list means no exit keys, and since 0 ends a list, code 0 cannot match.
bool InExitSet(int code) {
  for (const uint16_t* k = Con().exitKeys; k && *k; ++k)
    if (*k == code) return true;
  return false;
}

// Erase the last held character of a line being edited: back up, show what
// lies under the input area at that position, back up again.
void EraseOne(int position) {
  const char* under = Con().underlay;
  char shown = ' ';
  // The length check keeps the read inside the underlay; past its end, or without one, a blank is
  // shown.
  if (under && static_cast<int>(std::strlen(under)) > position) shown = under[position];
  PutChr(8);
  PutChr(static_cast<unsigned char>(shown));
  PutChr(8);
}

}  // namespace

ConsoleState& Con() {
  static ConsoleState state;
  return state;
}

// Replacing the whole state also drops the message observer, the exit key list and a pending scan
// code.
void ConsoleReset() {
  Con() = ConsoleState{};
  ResetProgramExitState();
  ResetOutputState();
  ResetDebugLogState();
  ResetStampsState();
}

void SetMessageObserver(std::function<void(const char*)> observer) {
  Con().messageObserver = std::move(observer);
}

// ---- video ----

void VidInit() {
  Con().attr = 7;
  TheBios().SetMode();
  SetBorder();
  // The clear fills with the description colour, not with attribute 7, so the colour table decides
  // how the empty screen looks.
  ClrScr();
}

void SetBorder() {
  TheBios().SetBorder(Con().colours[kDescBg]);
}

void SetCur(int col, int row) {
  ConsoleState& s = Con();
  s.col = static_cast<int16_t>(col);
  s.row = static_cast<int16_t>(row);
  TheBios().SetCursor(col, row);
}

void PutChr(int ch) {
  ConsoleState& s = Con();
  Bios& bios = TheBios();
  switch (ch & 0xFF) {
    case 10:
      if (s.row < kScrollRows - 1) {
        SetCur(0, s.row + 1);
      } else {
        // A newline on row 22 just moves to row 23; on row 23 or 24 it scrolls rows 0 to 23 and
        // leaves the cursor at the start of row 23.
        bios.ScrollUp(0, kScrollRows - 1, DescAttr());
        SetCur(0, kScrollRows - 1);
      }
      break;
    case 8:
      if (s.col > 0) SetCur(s.col - 1, s.row);
      break;
    case 7:
      bios.Bell();
      break;
    default:
      bios.SetCursor(s.col, s.row);
      bios.WriteCells(s.col, s.row, static_cast<uint8_t>(ch), static_cast<uint8_t>(s.attr), 1);
      SetCur(s.col + 1, s.row);
      break;
  }
}

namespace {

// The bytes PutChr gives a meaning of their own.
bool Ordinary(unsigned char ch) {
  return ch != 10 && ch != 8 && ch != 7;
}

// `n` ordinary bytes at the cursor, as PutChr writes them one by one, in
// one write of the backend.
void PutRun(const char* s, int n) {
  if (n <= 0) return;
  ConsoleState& st = Con();
  TheBios().WriteText(st.col, st.row, reinterpret_cast<const uint8_t*>(s),
                      static_cast<uint8_t>(st.attr), n);
  SetCur(st.col + n, st.row);
}

}  // namespace

void PutStr(const char* s) {
  if (!s) return;
  while (*s) {
    // "AB\nC" goes out as a run of 2, a newline through PutChr and a run of 1.
    int n = 0;
    while (s[n] && Ordinary(static_cast<unsigned char>(s[n]))) ++n;
    PutRun(s, n);
    s += n;
    if (*s) PutChr(static_cast<unsigned char>(*s++));
  }
}

void PutAt(int col, int row, const char* s, int width) {
  // A negative col writes at the present cursor and ignores row.
  if (col >= 0) SetCur(col, row);
  if (!s) s = "";
  int len = static_cast<int>(std::strlen(s));
  if (width == 0) width = len;
  const int text = len < width ? len : width;
  for (int n = 0; n < text;) {
    int run = 0;
    while (n + run < text && Ordinary(static_cast<unsigned char>(s[n + run]))) ++run;
    PutRun(s + n, run);
    n += run;
    if (n < text) PutChr(static_cast<unsigned char>(s[n++]));
  }
  // "AB" in a width of 5 gets 3 blanks in the current attribute, which wipe older text; a longer
  // string was already cut to the width.
  if (width > text) {
    ConsoleState& st = Con();
    TheBios().WriteCells(st.col, st.row, ' ', static_cast<uint8_t>(st.attr), width - text);
    SetCur(st.col + width - text, st.row);
  }
}

void Beep() {
  PutChr(7);
}

void ClrScr() {
  SetCur(0, 0);
  FillFromCursor(kScreenCols * kScreenRows);
}

void ClrEos() {
  const ConsoleState& s = Con();
  // At column 10 of row 24 this is 2000 - 1920 - 10 = 70 cells.
  FillFromCursor(kScreenCols * kScreenRows - kScreenCols * s.row - s.col);
}

void ClrEol() {
  FillFromCursor(kScreenCols - Con().col);
}

void ClrLin(int col, int row) {
  SetCur(col, row);
  ClrEol();
}

void ColDesc() {
  Con().attr = PairAttr(kDescBg);
}
void ColNent() {
  Con().attr = PairAttr(kNentBg);
}
void ColMsg() {
  Con().attr = PairAttr(kNentBg);
}
void ColEnt() {
  Con().attr = PairAttr(kEntBg);
}
void EchoOn() {
  Con().echo = true;
}
void EchoOff() {
  Con().echo = false;
}

void SetColours(const uint8_t colours[6]) {
  std::memcpy(Con().colours, colours, 6);
}

// ---- keyboard ----

int RawKey() {
  ConsoleState& s = Con();
  if (s.pendingScan) {
    int scan = s.pendingScan;
    s.pendingScan = 0;
    return scan;
  }
  uint16_t key = TheBios().ReadKey();
  if (key & 0xFF) return key & 0xFF;
  // An extended key takes two calls: this one returns 1, and the scan code is kept for the next.
  // F1 thus reads as 1, then 59.
  s.pendingScan = static_cast<uint16_t>(key >> 8);
  return 1;
}

int MapKey(int first) {
  const KeyEntry* e = kKeyTable;
  while (e->len && e->seq[0] != first) ++e;
  if (!e->len) return first;
  if (e->len == 1) return e->code;
  int second = RawKey();
  for (e = kKeyTable; e->len; ++e)
    if (e->len == 2 && e->seq[0] == first && e->seq[1] == second) return e->code;
  // 0 reports an extended key outside the table; GetKey beeps and reads again.
  return 0;
}

int GetKey() {
  int code;
  while ((code = MapKey(RawKey())) == 0) Beep();
  if (code == 13) code = kKeyEnter;
  // The caller sees only kKeyEnter, so it must look at lastExitKey to tell the keys apart. That
  // field keeps its old value when the key is not in the set.
  if (InExitSet(code)) {
    Con().lastExitKey = static_cast<uint16_t>(code);
    return kKeyEnter;
  }
  return code;
}

int GetKeyEcho() {
  int code = GetKey();
  if (Con().echo && code >= 32 && code <= 126) PutChr(code);
  return code;
}

void GetLin(char* buf, int size) {
  int held = 0;
  // One byte is kept for the terminator, so size 1 accepts no characters and just waits for Enter
  // or an exit key.
  int room = size > 0 ? size - 1 : 0;
  for (;;) {
    int code = GetKey();
    if (code == kKeyEnter) break;
    if (code == kKeyBackspace || code == kKeyDel) {
      // The count drops first, so it is also the index of the erased character in the underlay.
      if (held > 0) EraseOne(--held);
    } else if (code == kKeyCtrlX) {
      while (held > 0) EraseOne(--held);
    } else if (code >= 32 && code <= 126) {
      if (held < room) {
        buf[held++] = static_cast<char>(code);
        if (Con().echo) PutChr(code);
      } else {
        Beep();
      }
    } else {
      Beep();
    }
  }
  if (size > 0) buf[held] = '\0';
}

void KeyIn(int col, int row, char* dest, int width, const char* options) {
  if (!options) options = "";
  if (width < 0) width = 0;
  bool keep = std::strchr(options, 'p') != nullptr;
  bool noRedraw = std::strchr(options, 'n') != nullptr;
  bool upper = std::strchr(options, 'u') != nullptr;
  bool trim = std::strchr(options, 't') != nullptr;

  ColEnt();
  SetCur(col, row);
  if (!keep)
    for (int i = 0; i < width; ++i) PutChr('_');
  SetCur(col, row);
  std::string line(static_cast<size_t>(width) + 1, '\0');
  GetLin(line.data(), width + 1);
  // dest must hold width + 1 bytes; it stays unchanged until the line is finished.
  std::strcpy(dest, line.c_str());
  if (upper)
    for (char* p = dest; *p; ++p)
      if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  if (trim) {
    size_t n = std::strlen(dest);
    while (n > 0 && (dest[n - 1] == ' ' || dest[n - 1] == '\t')) dest[--n] = '\0';
  }
  // Redrawing at full width shows the upper-cased or trimmed text and blanks out leftover
  // underscores.
  if (!noRedraw) PutAt(col, row, dest, width);
  ColDesc();
}

void ShowMsg(const char* text, int flags) {
  if (!text) text = "";
  // The observer gets the bare text, before the wait prompt is added and before the screen
  // changes.
  if (Con().messageObserver) Con().messageObserver(text);
  if (!(flags & 2)) Beep();
  ClrLin(0, kMessageRow);
  ColMsg();
  PutStr(text);
  if (flags & 1) {
    PutStr(", PRESS ENTER KEY");
    char none[1];
    GetLin(none, 1);
    ClrLin(0, kMessageRow);
  }
  ColDesc();
}

int AskYN(int col, int row, const char* question) {
  for (;;) {
    ClrLin(col, row);
    Beep();
    PutAt(col, row, question, 0);
    // The backspace puts the cursor back on the underscore, so the echoed answer replaces it.
    PutStr("  _\b");
    int c = GetKeyEcho();
    if (c >= 'a' && c <= 'z') c = c - 'a' + 'A';
    if (c == 'Y') return 1;
    if (c == 'N') return 0;
  }
}

// Only the pointer is kept, so the key array must outlive the scope. Scopes must end in reverse
// order, since each restores the list it found.
ExitKeyScope::ExitKeyScope(const uint16_t* keys) : saved_(Con().exitKeys) {
  Con().exitKeys = keys;
}

ExitKeyScope::~ExitKeyScope() {
  Con().exitKeys = saved_;
}

// Console primitives: cursor, colours, character output, keystroke
// translation, the line editor and the prompt primitives every screen of the
// system is built on. All output goes through PutChr at the console's own
// cursor; the backend (bios.h) only stores and shows cells.
#pragma once
#include <cstdint>
#include <functional>

// Key codes delivered by GetKey.
enum KeyCode : uint16_t {
  kKeyBackspace = 8,
  kKeyCtrlR = 18,
  kKeyEnter = 10,
  kKeyCtrlX = 24,
  kKeyEscape = 27,
  kKeyDel = 127,
  kKeyF1 = 130,
  kKeyF2,
  kKeyF3,
  kKeyF4,
  kKeyF5,
  kKeyF6,
  kKeyF7,
  kKeyF8,
  kKeyF9,
  kKeyF10,
  kKeyHome = 170,
  kKeyUp = 171,
  kKeyPgUp = 172,
  kKeyLeft = 173,
  kKeyRight = 174,
  kKeyEnd = 175,
  kKeyDown = 176,
  kKeyPgDn = 177,
};

// The exit-key set of data screens and field entry, zero-terminated.
extern const uint16_t kDataScreenExitKeys[];
// The default set: Enter alone.
extern const uint16_t kEnterOnlyExitKeys[];

// Colour pairs: description, non-entry, entry; each background, foreground.
enum ColourIndex { kDescBg = 0, kDescFg, kNentBg, kNentFg, kEntBg, kEntFg };

struct ConsoleState {
  int16_t col = 0;
  int16_t row = 0;
  uint16_t attr = 7;
  uint8_t colours[6] = {0, 7, 0, 7, 0, 7};
  bool echo = false;
  uint16_t pendingScan = 0;
  const uint16_t* exitKeys = kEnterOnlyExitKeys;
  uint16_t lastExitKey = 0;
  const char* underlay = nullptr;                    // text under the input area, or null
  std::function<void(const char*)> messageObserver;  // see SetMessageObserver
};

ConsoleState& Con();
// Back to the start-of-program state (tests): the console state above and
// the state of the other console services (end procedure, output selection,
// debug log, date stamps).
void ConsoleReset();

// Observer told of every ShowMsg text (txtool reports them on stderr).
void SetMessageObserver(std::function<void(const char*)> observer);

// Video.
void VidInit();
void SetBorder();
void SetCur(int col, int row);
void PutChr(int ch);
void PutStr(const char* s);
void PutAt(int col, int row, const char* s, int width);
void Beep();
void ClrScr();
void ClrEos();
void ClrEol();
void ClrLin(int col, int row);
void ColDesc();
void ColNent();
void ColMsg();
void ColEnt();
void EchoOn();
void EchoOff();
// Set the three colour pairs from the first six bytes of the options block.
void SetColours(const uint8_t colours[6]);

// Keyboard.
int RawKey();
int MapKey(int first);
int GetKey();
int GetKeyEcho();
void GetLin(char* buf, int size);
void KeyIn(int col, int row, char* dest, int width, const char* options);
void ShowMsg(const char* text, int flags);
int AskYN(int col, int row, const char* question);

// Point the exit-key set at `keys` for the life of the guard.
class ExitKeyScope {
 public:
  explicit ExitKeyScope(const uint16_t* keys);
  ~ExitKeyScope();
  ExitKeyScope(const ExitKeyScope&) = delete;
  ExitKeyScope& operator=(const ExitKeyScope&) = delete;

 private:
  const uint16_t* saved_;
};

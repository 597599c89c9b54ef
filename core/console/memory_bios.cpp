/*
 * Stands in for a screen and keyboard in memory: writes land in a grid of character and attribute
 * cells, and keystrokes come from a script instead of a terminal. Script text is parsed whole into
 * a queue of BIOS key pairs, which ReadKey takes from the front. SetMode blanks the grid and homes
 * the cursor but leaves queued keys alone. RowText, Dump, CharAt and AttrAt read the grid back
 * without changing it.
 */
#include "core/console/memory_bios.h"

#include <cstring>

#include "core/console/scan_codes.h"

namespace {

constexpr uint16_t Pair(int ascii, int scan) {
  return BiosPair(ascii, scan);
}

struct Token {
  const char* name;
  uint16_t pair;
};
// Names match exactly, capitals included. TAB yields the plain (9, 15) pair here, whereas
// CursesBios turns Tab into the F8 pair.
constexpr Token kTokens[] = {
    {"F1", Pair(0, 59)},   {"F2", Pair(0, 60)},    {"F3", Pair(0, 61)},     {"F4", Pair(0, 62)},
    {"F5", Pair(0, 63)},   {"F6", Pair(0, 64)},    {"F7", Pair(0, 65)},     {"F8", Pair(0, 66)},
    {"F9", Pair(0, 67)},   {"F10", Pair(0, 68)},   {"F11", Pair(0, 133)},   {"F12", Pair(0, 134)},
    {"S-F1", Pair(0, 84)}, {"HOME", Pair(0, 71)},  {"UP", Pair(0, 72)},     {"PGUP", Pair(0, 73)},
    {"LEFT", Pair(0, 75)}, {"RIGHT", Pair(0, 77)}, {"END", Pair(0, 79)},    {"DOWN", Pair(0, 80)},
    {"PGDN", Pair(0, 81)}, {"INS", Pair(0, 82)},   {"DELETE", Pair(0, 83)}, {"ESC", Pair(27, 1)},
    {"BS", Pair(8, 14)},   {"TAB", Pair(9, 15)},   {"ENTER", Pair(13, 28)}, {"LT", Pair('<', 51)},
};

uint16_t TokenPair(std::string_view name) {
  for (const Token& t : kTokens)
    if (name == t.name) return t.pair;
  // C-A to C-Z become control codes 1 to 26: C-R gives 'R' - 'A' + 1 = 18, the value of kKeyCtrlR.
  if (name.size() == 3 && name[0] == 'C' && name[1] == '-' && name[2] >= 'A' && name[2] <= 'Z') {
    int ascii = name[2] - 'A' + 1;
    return Pair(ascii, ScanCodeOfAscii(static_cast<uint8_t>(ascii)));
  }
  throw std::invalid_argument("unknown key token <" + std::string(name) + "> in keystroke script");
}

}  // namespace

MemoryBios::MemoryBios(std::string_view script) {
  SetMode();
  SetScript(script);
}

std::deque<uint16_t> MemoryBios::ParseScript(std::string_view script) {
  std::deque<uint16_t> keys;
  for (size_t i = 0; i < script.size(); ++i) {
    // Unsigned, so that bytes above 127 do not turn negative where char is signed.
    uint8_t c = static_cast<uint8_t>(script[i]);
    if (c != '<') {
      keys.push_back(Pair(c, ScanCodeOfAscii(c)));
      continue;
    }
    size_t close = script.find('>', i + 1);
    if (close == std::string_view::npos)
      throw std::invalid_argument("unterminated \"<\" in keystroke script (write <LT> for \"<\")");
    keys.push_back(TokenPair(script.substr(i + 1, close - i - 1)));
    // Leaves i on the ">", and the loop's increment steps past it. In "A<ENTER>", i is 1 and close
    // is 7, so the name is the 5 characters from index 2.
    i = close;
  }
  return keys;
}

void MemoryBios::SetMode() {
  for (auto& row : cells_)
    for (Cell& cell : row) cell = {' ', 7};
  cursorCol_ = cursorRow_ = 0;
}

void MemoryBios::WriteCells(int col, int row, uint8_t ch, uint8_t attr, int count) {
  // Linear offset, as the adapter's memory is: a run past column 79 goes on
  // at the start of the next row, and nothing is written past the last cell.
  int at = row * kScreenCols + col;
  for (int n = 0; n < count; ++n, ++at) {
    if (at < 0) continue;
    if (at >= kScreenRows * kScreenCols) break;
    cells_[at / kScreenCols][at % kScreenCols] = {ch, attr};
  }
}

void MemoryBios::WriteText(int col, int row, const uint8_t* chars, uint8_t attr, int count) {
  int at = row * kScreenCols + col;
  for (int n = 0; n < count; ++n, ++at) {
    // Skipped cells still use up their characters: a text at column -2 of row 0 shows chars[2] in
    // column 0.
    if (at < 0) continue;
    if (at >= kScreenRows * kScreenCols) break;
    cells_[at / kScreenCols][at % kScreenCols] = {chars[n], attr};
  }
}

void MemoryBios::SetCursor(int col, int row) {
  cursorCol_ = col;
  cursorRow_ = row;
}

void MemoryBios::Bell() {
  ++beeps_;
}

void MemoryBios::ScrollUp(int top, int bottom, uint8_t fill) {
  if (top < 0) top = 0;
  if (bottom >= kScreenRows) bottom = kScreenRows - 1;
  if (top > bottom) return;
  // Runs from the top down so that each row is copied up before it is overwritten; the old top row
  // is lost.
  for (int r = top; r < bottom; ++r) std::memcpy(cells_[r], cells_[r + 1], sizeof cells_[r]);
  for (Cell& cell : cells_[bottom]) cell = {' ', fill};
}

void MemoryBios::SetBorder(uint8_t colour) {
  border_ = colour;
}

uint16_t MemoryBios::ReadKey() {
  if (keys_.empty()) {
    // Applies only once the queue is empty, so scripted keys come first.
    if (enterForever_) return Pair(13, 28);
    throw ScriptExhausted("keystroke script exhausted while waiting for a key; screen:\n" + Dump());
  }
  uint16_t key = keys_.front();
  keys_.pop_front();
  return key;
}

void MemoryBios::SetScript(std::string_view script) {
  // A malformed script throws while parsing, before the assignment, so the old queue survives.
  keys_ = ParseScript(script);
}

void MemoryBios::AppendScript(std::string_view script) {
  std::deque<uint16_t> more = ParseScript(script);
  keys_.insert(keys_.end(), more.begin(), more.end());
}

std::string MemoryBios::RowText(int row) const {
  if (row < 0 || row >= kScreenRows) return std::string();
  std::string text(kScreenCols, ' ');
  // Zero cells stay blanks, keeping string index equal to column.
  for (int c = 0; c < kScreenCols; ++c)
    if (cells_[row][c].ch != 0) text[c] = static_cast<char>(cells_[row][c].ch);
  return text;
}

std::string MemoryBios::Dump() const {
  std::string out;
  for (int r = 0; r < kScreenRows; ++r) {
    out += RowText(r);
    out += '\n';
  }
  return out;
}

uint8_t MemoryBios::CharAt(int col, int row) const {
  // Outside the grid the answer is 0, which a stored zero character also gives.
  if (col < 0 || col >= kScreenCols || row < 0 || row >= kScreenRows) return 0;
  return cells_[row][col].ch;
}

uint8_t MemoryBios::AttrAt(int col, int row) const {
  if (col < 0 || col >= kScreenCols || row < 0 || row >= kScreenRows) return 0;
  return cells_[row][col].attr;
}

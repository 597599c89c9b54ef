/*
 * Lets the operator move through a list of lines page by page and returns the index chosen.
 * RunPickList limits the current line to the list, has Draw show its page, then acts on one key
 * and starts over. All state is in the caller's PickList, so the position remains there after the
 * return.
 */
#include "entry/pick_list.h"

#include <algorithm>

#include "core/console/console.h"

namespace {

constexpr int kStatusRow = 23;

// Draws the page that holds the current line.
void Draw(const PickList& list) {
  const int count = static_cast<int>(list.lines.size());
  const int first = list.rows > 0 ? list.current / list.rows * list.rows : 0;
  for (int r = 0; r < list.rows; ++r) {
    const int i = first + r;
    ClrLin(0, list.top + r);
    if (i >= count) continue;
    if (i == list.current) ColEnt();
    PutAt(0, list.top + r, list.lines[static_cast<size_t>(i)].c_str(), 80);
    ColDesc();
  }
  ClrLin(0, kStatusRow);
  ColMsg();
  PutStr(list.status.c_str());
  ColDesc();
  const int row = list.top + (list.current - first);
  SetCur(0, std::min(row, list.top + list.rows - 1));
}

}  // namespace

int RunPickList(PickList& list) {
  ExitKeyScope keys(kEnterOnlyExitKeys);
  for (;;) {
    const int count = static_cast<int>(list.lines.size());
    // The key cases below move without checking bounds and onKey may shorten the list, so the
    // index is corrected here before use; an empty list gives 0.
    list.current = std::clamp(list.current, 0, std::max(count - 1, 0));
    Draw(list);
    const int key = GetKey();
    switch (key) {
      case kKeyEnter:
        if (count > 0) return list.current;
        Beep();
        break;
      case kKeyF3:
      case kKeyEscape:
        return -1;
      case kKeyUp:
      case kKeyF7:
        --list.current;
        break;
      case kKeyDown:
      case kKeyF8:
        ++list.current;
        break;
      case kKeyPgUp:
      case kKeyF1:
        list.current -= list.rows;
        break;
      case kKeyPgDn:
      case kKeyF2:
        list.current += list.rows;
        break;
      case kKeyHome:
        list.current = 0;
        break;
      case kKeyEnd:
        list.current = count - 1;
        break;
      default:
        if (!list.onKey || !list.onKey(list, key)) Beep();
        break;
    }
  }
}

/*
 * Finds data screens by the words typed and lets the operator pick one. ChooseScreenByWords passes
 * the text to ScreensHolding, which walks the directory once and keeps a screen when its own text,
 * or its line on a screen menu, holds every word. Comparing is done in capitals, and the list
 * keeps the order found, so the row picked is also the index of the entry.
 */
#include "entry/screen_search.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

#include "core/console/console.h"
#include "core/screens/screen_def.h"
#include "core/screens/screen_registry.h"
#include "entry/pick_list.h"
#include "entry/screen_text.h"

namespace {

// The screen menus, whose lines describe the screens in words of their own
// ("A: Interest paid").
const char* const kScreenMenus[] = {"TSH210", "TSH220", "TSH230"};
constexpr int kMenuColumns[] = {0, 40};
constexpr int kMenuCellWidth = 40;

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::vector<std::string> WordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(Upper(text));
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Words match anywhere, even inside longer ones: INT is found in INTEREST. An empty word list
// would match every text, so ScreensHolding returns before it gets here.
bool HoldsAll(const std::string& upperText, const std::vector<std::string>& words) {
  return std::all_of(words.begin(), words.end(),
                     [&](const std::string& w) { return upperText.find(w) != std::string::npos; });
}

// The whole text of a screen, rows joined by a blank.
std::string ScreenWords(const ScreenSource& src) {
  std::string all;
  // The blank keeps the last word of one row from running into the first of the next and matching
  // across the edge.
  for (const std::string& row : TextRows(DefText(src.def))) all += row + ' ';
  return Upper(all);
}

// The entries named on the screen-menu lines that hold every word.
std::vector<const DirEntry*> MenuLinesHolding(const std::vector<std::string>& words) {
  std::vector<const DirEntry*> found;
  for (const char* id : kScreenMenus) {
    const ScreenSource* src = FindScreenDef(id);
    if (!src) continue;
    for (const std::string& row : TextRows(DefText(src->def))) {
      for (int col : kMenuColumns) {
        const std::string codes = CodesAt(row, col);
        if (codes.empty()) continue;
        // Only the description is searched, not the codes: for column 40 that is the 26 characters
        // from 54 to 79.
        const std::string line =
            Upper(row.substr(static_cast<size_t>(col) + kCodeColumn, kMenuCellWidth - kCodeColumn));
        if (!HoldsAll(line, words)) continue;
        // A line with several codes is looked up by the first: WI,IRA gives WI.
        if (const DirEntry* e = FindCode(codes.substr(0, codes.find(',')).c_str()))
          found.push_back(e);
      }
    }
  }
  return found;
}

std::string FirstCode(const DirEntry& e) {
  std::string code(e.codes + 2, 5);
  return code.substr(0, code.find(' '));
}

}  // namespace

std::string ScreenTitle(const DirEntry& entry) {
  const ScreenSource* src = entry.screen();
  if (!src) return "";
  std::string row0 = TextRows(DefText(src->def))[0];
  row0 = row0.size() > 11 ? row0.substr(11) : "";
  return row0.substr(0, row0.find_last_not_of(' ') + 1);
}

std::vector<const DirEntry*> ScreensHolding(const std::string& text) {
  const std::vector<std::string> words = WordsOf(text);
  std::vector<const DirEntry*> found;
  if (words.empty()) return found;
  const std::vector<const DirEntry*> byMenu = MenuLinesHolding(words);
  for (const DirEntry* e = Directory(); e->codes[0]; ++e) {
    if (e->type() != 'S') continue;
    const ScreenSource* src = e->screen();
    // An entry whose screen() gives null can still be found through its menu line.
    const bool onMenu = std::find(byMenu.begin(), byMenu.end(), e) != byMenu.end();
    if (onMenu || (src && HoldsAll(ScreenWords(*src), words))) found.push_back(e);
  }
  return found;
}

const DirEntry* ChooseScreenByWords(const std::string& words) {
  const std::vector<const DirEntry*> found = ScreensHolding(words);
  // Cut for the messages only; the search above used all the words.
  std::string shown = words.substr(0, 30);
  if (found.empty()) {
    char message[80];
    std::snprintf(message, sizeof message, "NO SCREEN HOLDS \"%s\"", Upper(shown).c_str());
    ShowMsg(message, 1);
    return nullptr;
  }
  PickList list;
  for (const DirEntry* e : found) {
    // Two blanks, 6 for the code, a blank, 8 for the identifier, a blank and at most 62 of title
    // make 80 columns, plus the ending null.
    char line[81];
    std::snprintf(line, sizeof line, "  %-6s %-8s %.62s", FirstCode(*e).c_str(), e->screenId,
                  ScreenTitle(*e).c_str());
    list.lines.push_back(line);
  }
  char heading[81];
  std::snprintf(heading, sizeof heading, "%d SCREEN%s HOLDING \"%s\"",
                static_cast<int>(found.size()), found.size() == 1 ? "" : "S", Upper(shown).c_str());
  for (int r = 3; r <= 22; ++r) ClrLin(0, r);
  ColDesc();
  PutAt(0, 3, heading, 0);
  list.status = "UP,DOWN,PGUP,PGDN=MOVE  ENTER=OPEN THE SCREEN  F3,ESC=BACK";
  const int chosen = RunPickList(list);
  return chosen < 0 ? nullptr : found[static_cast<size_t>(chosen)];
}

// The screen preview's view of a run: the pages the run printed, held
// whole, and where the operator is in them. Moves go forward and back by
// line, half screen, screen and page, to a page by number, and to the next
// or previous line holding a search text, as a pager does.
#pragma once
#include <string>
#include <vector>

// The printed pages of a screen run, each a list of lines (plain text).
using PreviewPages = std::vector<std::vector<std::string>>;

constexpr int kPreviewRows = 23;  // rows 0..22 show the page, row 23 the prompt

struct PagerView {
  const PreviewPages* pages = nullptr;
  int page = 0;  // the page shown (0-based)
  int top = 0;   // its line on row 0
  // The line of the last search match, which the next search starts after;
  // matchPage -1 when there is none.
  int matchPage = -1;
  int matchLine = 0;
};

// The page's lines, 0 for an empty page.
int PageLines(const PagerView& v, int page);
// The last line of the last page is on the screen: nothing lies ahead.
bool AtEnd(const PagerView& v);
// `lines` lines on; past the end of a page to the top of the next. False,
// and the view unchanged, when nothing lies ahead.
bool Forward(PagerView& v, int lines);
// `lines` lines back; before the top of a page to the last screen of the
// page before. False at the top of the first page.
bool Back(PagerView& v, int lines);
// The top of page `page` (0-based); false when there is no such page.
bool GoToPage(PagerView& v, int page);
// The last screen of the last page.
void GoToEnd(PagerView& v);
// The next (or, with `forward` false, the previous) line holding `text`,
// letter case ignored, searched from the last match when it is on the
// screen and otherwise from the top line; the view shows it. False, and
// the view unchanged, when no line holds it.
bool Find(PagerView& v, const std::string& text, bool forward);
// Where `text` occurs in `line`, letter case ignored: the starting columns.
std::vector<int> Occurrences(const std::string& line, const std::string& text);

/*
 * Tracks a reading position, page plus top line, over pages that the view only points to, and
 * searches their text. Moves and searches clamp the top line with LastTop, so a long page's last
 * line stays on the bottom row and a short page starts at its first line. Forward and Back change
 * page only once the current one has been shown to its edge. Find keeps the matched line apart
 * from the top line, because clamping can put the match lower on the screen.
 */
#include "print/preview_pager.h"

#include <algorithm>

namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int PageCount(const PagerView& v) {
  return static_cast<int>(v.pages->size());
}

// The top line of the last screen of a page: its last line on row 22.
int LastTop(const PagerView& v, int page) {
  return std::max(0, PageLines(v, page) - kPreviewRows);
}

bool Holds(const std::string& line, const std::string& text) {
  return !Occurrences(line, text).empty();
}

}  // namespace

int PageLines(const PagerView& v, int page) {
  if (page < 0 || page >= PageCount(v)) return 0;
  return static_cast<int>((*v.pages)[page].size());
}

bool AtEnd(const PagerView& v) {
  return v.page >= PageCount(v) - 1 && v.top >= LastTop(v, v.page);
}

bool Forward(PagerView& v, int lines) {
  if (v.top < LastTop(v, v.page)) {
    v.top = std::min(v.top + lines, LastTop(v, v.page));
    return true;
  }
  if (v.page + 1 >= PageCount(v)) return false;
  ++v.page;
  v.top = 0;
  return true;
}

bool Back(PagerView& v, int lines) {
  if (v.top > 0) {
    v.top = std::max(0, v.top - lines);
    return true;
  }
  if (v.page == 0) return false;
  --v.page;
  v.top = LastTop(v, v.page);
  return true;
}

bool GoToPage(PagerView& v, int page) {
  if (page < 0 || page >= PageCount(v)) return false;
  v.page = page;
  v.top = 0;
  return true;
}

void GoToEnd(PagerView& v) {
  v.page = std::max(0, PageCount(v) - 1);
  v.top = LastTop(v, v.page);
}

std::vector<int> Occurrences(const std::string& line, const std::string& text) {
  std::vector<int> at;
  if (text.empty() || text.size() > line.size()) return at;
  // The start advances by one even after a match, so overlapping ones count: "aa" in "aaa" gives 0
  // and 1.
  for (size_t k = 0; k + text.size() <= line.size(); ++k) {
    size_t n = 0;
    while (n < text.size() && Lower(line[k + n]) == Lower(text[n])) ++n;
    if (n == text.size()) at.push_back(static_cast<int>(k));
  }
  return at;
}

bool Find(PagerView& v, const std::string& text, bool forward) {
  if (text.empty() || PageCount(v) == 0) return false;
  // Where the search starts: after (or before) the last match while it is
  // on the screen, else the top line.
  int page = v.page, line = v.top;
  if (v.matchPage == v.page && v.matchLine >= v.top && v.matchLine < v.top + kPreviewRows)
    line = v.matchLine;
  // Both directions step before they test, so repeating a search moves on from the last match.
  // Only the local page and line change until a match is found.
  for (;;) {
    if (forward) {
      if (++line >= PageLines(v, page)) {
        do {
          if (++page >= PageCount(v)) return false;
        } while (PageLines(v, page) == 0);
        line = 0;
      }
    } else {
      if (--line < 0) {
        do {
          if (--page < 0) return false;
        } while (PageLines(v, page) == 0);
        line = PageLines(v, page) - 1;
      }
    }
    // Pages without lines were skipped above, so this index always names an existing line.
    if (Holds((*v.pages)[page][line], text)) break;
  }
  v.page = page;
  v.top = std::min(line, LastTop(v, page));
  v.matchPage = page;
  v.matchLine = line;
  return true;
}

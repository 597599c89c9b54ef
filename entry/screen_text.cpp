/*
 * Turns a packed screen text into plain rows of characters and reads menu codes back out of them.
 * CodesAt expects rows as TextRows builds them, padded with blanks to full width.
 */
#include "entry/screen_text.h"

#include "core/console/bios.h"
#include "core/screens/screen_def.h"

std::vector<std::string> TextRows(const uint8_t* text) {
  std::vector<std::string> rows(kScreenRows, std::string(kScreenCols, ' '));
  int col = 0, row = 0, setCol = 0;
  for (; *text; ++text) {
    const uint8_t b = *text;
    if (b >= kTextSetCol && b < kTextSetRow) {
      col = setCol = b - kTextSetCol;
    } else if (b >= kTextSetRow && b <= kTextDots) {
      row = b - kTextSetRow;
      // A row code returns to the last column set, so stacked lines need the column only once.
      col = setCol;
    } else {
      // A byte 5 above kTextDots draws five dots.
      const int n = b > kTextDots ? b - kTextDots : 1;
      for (int k = 0; k < n && col < kScreenCols; ++k)
        rows[row][col++] = b > kTextDots ? '.' : static_cast<char>(b);
    }
  }
  return rows;
}

std::string CodesAt(const std::string& row, int col) {
  std::string cell = row.substr(col, kCodeColumn);
  const size_t end = cell.find(' ');
  std::string codes = cell.substr(0, end);
  // WI,IRA followed by blanks passes; words with a blank between them do not.
  if (codes.empty() || cell.find_first_not_of(' ', codes.size()) != std::string::npos) return "";
  if (col + kCodeColumn >= static_cast<int>(row.size()) || row[col + kCodeColumn] == ' ') return "";
  if (row.compare(col + kCodeColumn, 6, "SCREEN") == 0) return "";
  for (char c : codes)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ',' || c == '?')) return "";
  return codes;
}

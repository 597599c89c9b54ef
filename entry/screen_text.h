// Reading a screen's text back as the operator sees it: the help loop marks
// the codes of the screen menus by it, and the search by words reads the
// titles, captions and menu lines through it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int kCodeColumn = 14;  // width of a code column on the screen menus

// The 25 rows of a screen text (a definition's text), 80 characters each.
std::vector<std::string> TextRows(const uint8_t* text);

// A code column of a screen menu: the codes ("WI,IRA") that start at `col`,
// or "" when the column holds a heading or a note.
std::string CodesAt(const std::string& row, int col);

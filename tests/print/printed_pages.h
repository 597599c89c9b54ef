// The pages of a print-menu item as text, for the tests of the page
// routines: the item's print list runs to an in-memory print file exactly
// as `txtool print` runs it, and the printer bytes are cut back into pages
// and lines (margin and line ends removed).
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "print/module_call.h"
#include "print/page_api.h"
#include "print/page_table.h"
#include "print/print_list.h"
#include "print/print_run.h"
#include "print/template_def.h"

using PageText = std::vector<std::string>;

// Printer bytes back into pages: a form feed ends a page, CR LF a line, and
// the five blanks of the left margin go.
inline std::vector<PageText> SplitPages(const std::string& bytes) {
  std::vector<PageText> pages;
  PageText page;
  size_t at = 0;
  while (at < bytes.size()) {
    if (bytes[at] == '\f') {
      pages.push_back(page);
      page.clear();
      ++at;
      continue;
    }
    size_t end = bytes.find_first_of("\r\f", at);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(at, end - at);
    if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() &&
        bytes[end + 1] == '\n') {
      page.push_back(line.size() > 5 ? line.substr(5) : std::string());
      at = end + 2;
    } else {
      at = end < bytes.size() && bytes[end] == '\r' ? end + 1 : end;  // the CR before a form feed
    }
  }
  if (!page.empty()) pages.push_back(page);
  return pages;
}

// The printer bytes of `entries` run for the selected taxpayer into an
// in-memory print file, with IRS forms chosen when `irs` is set.
inline std::string PrintEntryBytes(const std::vector<PrintEntry>& entries, bool irs = false) {
  char* buf = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&buf, &size);
  BeginRun(Device::kFile, out, irs);
  PrintList list;
  list.entries = entries;
  RunPrintList(list);
  EndRun();
  std::fclose(out);
  std::string bytes(buf, size);
  std::free(buf);
  return bytes;
}

// The printer bytes of menu item `item` for the selected taxpayer, as
// txtool print writes them.
inline std::string PrintItemBytes(int item, bool irs = false) {
  MakeCurrentRecord(Areas().form);
  TakePrintTaxpayer();
  return PrintEntryBytes(BuildPrintList(PrintMenuItem(item).pages).entries, irs);
}

inline std::vector<PageText> PrintEntries(const std::vector<PrintEntry>& entries) {
  return SplitPages(PrintEntryBytes(entries));
}

inline std::vector<PageText> PrintItem(int item, bool irs = false) {
  return SplitPages(PrintItemBytes(item, irs));
}

// The first line of `page` that starts with `prefix`, or "" when none does.
inline std::string LineStarting(const PageText& page, const std::string& prefix) {
  for (const std::string& line : page)
    if (line.compare(0, prefix.size(), prefix) == 0) return line;
  return "";
}

// Columns [col, col + width) of `line`, blank-padded to the width.
inline std::string Cols(const std::string& line, size_t col, size_t width) {
  std::string s = col < line.size() ? line.substr(col, width) : std::string();
  return s + std::string(width - s.size(), ' ');
}

// `text` right-aligned in `width` columns, as an amount stands in its
// column (its last character is the units period or the closing '>').
inline std::string Right(const std::string& text, size_t width) {
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// The number of printed lines in each section of compiled template `name`.
inline std::vector<int> SectionLines(const char* name) {
  std::vector<int> counts;
  const PrintTemplate* t = FindTemplate(name);
  if (!t) return counts;
  std::vector<size_t> starts{0};
  for (int k = 0; t->sections[k] != 0; ++k) starts.push_back(t->sections[k]);
  counts.assign(starts.size(), 0);
  size_t at = 0;
  while (at < t->size && t->bytes[at] != 0x7F) {
    size_t section = 0;
    while (section + 1 < starts.size() && at >= starts[section + 1]) ++section;
    ++counts[section];
    // Skip one line's codes up to its terminating 0.
    for (unsigned char code = t->bytes[at++]; code != 0; code = t->bytes[at++]) {
      if (code == '$' || code == '#') {
        at += 1 + (t->bytes[at] - 32);
      } else if (code >= 'a' && code <= 'z') {
        at += 2;
      } else if (code != '@' && code != '|') {
        at += 1;  // fills, '+' and numeric variables: one operand
      }
    }
  }
  return counts;
}

// The index of the first line of `page` holding `caption`, -1 when none.
inline int FindLine(const PageText& page, const std::string& caption) {
  for (size_t i = 0; i < page.size(); ++i)
    if (page[i].find(caption) != std::string::npos) return static_cast<int>(i);
  return -1;
}

// Columns col..col+width-1 of a line (blank beyond its end).
inline std::string Columns(const std::string& line, int col, int width) {
  return Cols(line, static_cast<size_t>(col), static_cast<size_t>(width));
}

// A whole-dollar amount as the templates print it: digits with commas and a
// period, right-aligned in `width` columns.
inline std::string Dollars(int32_t value, int width) {
  std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  out += '.';
  if (value < 0) out = "<" + out;
  return Right(out, static_cast<size_t>(width));
}

// Page tests: a print-menu item printed the way txtool print does it (the
// print list of the item, every entry through its page routine, printer
// bytes into memory) and the bytes split back into pages of lines.
#pragma once
#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "print/module_call.h"
#include "print/page_table.h"
#include "print/print_list.h"
#include "print/print_run.h"
#include "print_fixture.h"
#include "printed_pages.h"

// Printer bytes are cut into pages by SplitPages of printed_pages.h.
using PrintedPage = PageText;

// The printer bytes of menu item `item` for the selected taxpayer.
inline std::string PrintItemBytes(int item, bool irs) {
  char* buf = nullptr;
  size_t size = 0;
  FILE* stream = open_memstream(&buf, &size);
  MakeCurrentRecord(Areas().form);
  TakePrintTaxpayer();
  PrintList list = BuildPrintList(PrintMenuItem(item).pages);
  EXPECT_TRUE(BeginRun(Device::kFile, stream, irs));
  RunPrintList(list);
  EndRun();
  std::fclose(stream);
  std::string bytes(buf, size);
  free(buf);
  return bytes;
}

// The index of the first line of `page` holding `caption`, -1 when none.
inline int FindLine(const PrintedPage& page, const std::string& caption) {
  for (size_t i = 0; i < page.size(); ++i)
    if (page[i].find(caption) != std::string::npos) return static_cast<int>(i);
  return -1;
}

// Columns col..col+width-1 of a line (blank beyond its end).
inline std::string Columns(const std::string& line, int col, int width) {
  std::string padded = line + std::string(80, ' ');
  return padded.substr(static_cast<size_t>(col), static_cast<size_t>(width));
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
  return std::string(static_cast<size_t>(width) - out.size(), ' ') + out;
}

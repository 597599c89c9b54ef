// The fixture of the page tests of Forms 2210, 4562, 5695, 6251 and 8606: a
// menu item printed into the test's print file as txtool print does and cut
// into pages of lines, and the amount columns of their templates. The line
// and template helpers they share with the other page tests come from
// printed_pages.h.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "print/module_call.h"
#include "print/page_table.h"
#include "print/print_list.h"
#include "print/template_def.h"
#include "print_fixture.h"
#include "printed_pages.h"

class FormPagesTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    NewReturn(1);
  }
  // Prints menu item `item` as txtool print does and splits the output
  // into pages of lines.
  std::vector<PageText> PrintItem(int item) {
    if (out_) {  // a run before this one in the same test
      EndRun();
      std::fclose(out_);
      free(buf_);
      out_ = nullptr;
      buf_ = nullptr;
    }
    MakeCurrentRecord(Areas().form);
    TakePrintTaxpayer();
    PrintList list = BuildPrintList(PrintMenuItem(item).pages);
    BeginFileRun();
    RunPrintList(list);
    std::vector<PageText> pages;
    PageText page;
    std::string line;
    for (char c : Printed()) {
      if (c == '\r') continue;
      if (c == '\n' || c == '\f') {
        if (c == '\n' || !line.empty()) page.push_back(line.size() > 5 ? line.substr(5) : "");
        line.clear();
        if (c == '\f') {
          pages.push_back(page);
          page.clear();
        }
        continue;
      }
      line += c;
    }
    if (!page.empty()) pages.push_back(page);
    return pages;
  }
  // Removes record `id` of the current taxpayer.
  static void Erase(const char* id) {
    RecBuf rb;
    if (GetRec(rb, id, 0) == 1) EraRec(rb);
  }
};

// The lines that follow the one starting with `caption`.
inline std::string LineAfter(const PageText& page, const std::string& caption, int n = 1) {
  for (size_t i = 0; i + n < page.size(); ++i)
    if (page[i].compare(0, caption.size(), caption) == 0) return page[i + n];
  return "";
}

inline constexpr int kMain = 61;   // the main amount column, 12 wide
inline constexpr int kInner = 46;  // the inner column, 11 wide
inline constexpr int kCell = 32;   // Form 2210: four 10-column cells from here

inline std::string Main(const std::string& line) {
  return Cols(line, kMain, 12);
}
inline std::string Inner(const std::string& line) {
  return Cols(line, kInner, 11);
}
inline std::string Cell(const std::string& line, int column) {
  return Cols(line, kCell + 10 * column, 10);
}

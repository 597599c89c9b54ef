// The printed pages of Forms 4562, 5695, 6251, 8606 and 2210: the line
// counts of their template sections, amounts at their columns on the
// caption lines, the answers and notes, instances in order, pages whose
// records are missing, and the penalty table of Form 2210 page 2 with its
// days and amounts rows.
#include <string>
#include <vector>

#include "core/calc/summary.h"
#include "print/module_call.h"
#include "print/page_table.h"
#include "print/print_list.h"
#include "print/template_def.h"
#include "print_fixture.h"

namespace {

// A printed page as its lines, without the left margin.
using PageLines = std::vector<std::string>;

class Pages489Test : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    NewReturn(1);
  }
  // Prints menu item `item` as txtool print does and splits the output
  // into pages of lines.
  std::vector<PageLines> PrintItem(int item) {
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
    std::vector<PageLines> pages;
    PageLines page;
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

// The line of `page` that starts with `caption` ("" when there is none).
std::string LineOf(const PageLines& page, const std::string& caption) {
  for (const std::string& l : page)
    if (l.compare(0, caption.size(), caption) == 0) return l;
  return "";
}

// The lines that follow the one starting with `caption`.
std::string LineAfter(const PageLines& page, const std::string& caption, int n = 1) {
  for (size_t i = 0; i + n < page.size(); ++i)
    if (page[i].compare(0, caption.size(), caption) == 0) return page[i + n];
  return "";
}

// Columns [col, col + width) of `line`, blank-padded.
std::string Cols(const std::string& line, int col, int width) {
  std::string padded = line + std::string(80, ' ');
  return padded.substr(col, width);
}

constexpr int kMain = 61;   // the main amount column, 12 wide
constexpr int kInner = 46;  // the inner column, 11 wide
constexpr int kCell = 32;   // Form 2210: four 10-column cells from here

std::string Main(const std::string& line) { return Cols(line, kMain, 12); }
std::string Inner(const std::string& line) { return Cols(line, kInner, 11); }
std::string Cell(const std::string& line, int column) { return Cols(line, kCell + 10 * column, 10); }

TEST_F(Pages489Test, TemplateSectionsHaveTheLinesOfTheInventory) {
  struct Case {
    const char* name;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"F2210P1", {48, 2}},
      {"F2210P2", {11, 2, 6, 2, 6, 2, 9, 1, 1, 0}},
      {"F4562P1", {57}},
      {"F4562P2", {27, 21}},
      {"F5695", {28}},
      {"F6251", {59}},
      {"F8606", {37}},
  };
  for (const Case& c : cases) {
    const PrintTemplate* t = FindTemplate(c.name);
    ASSERT_NE(t, nullptr) << c.name;
    std::vector<size_t> starts = {0};
    for (const uint16_t* s = t->sections; *s; ++s) starts.push_back(*s);
    starts.push_back(t->size - 1);  // the 0x7F that ends the template
    std::vector<int> counts;
    for (size_t k = 0; k + 1 < starts.size(); ++k) {
      int n = 0;
      for (size_t i = starts[k]; i < starts[k + 1]; ++i) n += t->bytes[i] == 0;
      counts.push_back(n);
    }
    EXPECT_EQ(counts, c.lines) << c.name;
  }
}

TEST_F(Pages489Test, SingleRecordPagesPrintTheirAmountsOnTheirLines) {
  struct Case {
    int item;
    const char* record;
    int value;
    const char* caption;
    bool inner;
  };
  const Case cases[] = {
      {17, "5695A", 0, "   Form 5695 or your records)", false},
      {17, "5695A", 4, "   (see instructions)", false},
      {17, "5695A", 9, "   Enter here and on Form 1040, line 41", false},
      {18, "6251A", 1, "1  Taxable income", false},
      {18, "6251A", 5, "   a Standard deduction", true},
      {18, "6251A", 22, "   r Beneficiaries", true},
      {18, "6251A", 24, "   s Combine lines 4a", false},
      {18, "6251A", 31, "   f Private activity bond", true},
      {18, "6251A", 41, "8  Alternative minimum taxable income", false},
      {18, "6251A", 46, "13 Subtract line 12", false},
      {18, "6251A", 53, "   zero, enter 0). Enter here and on Form 1040, line 49", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.record) + " value " + std::to_string(c.value));
    Store(c.record, {{c.value, 1234567}});
    std::vector<PageLines> pages = PrintItem(c.item);
    ASSERT_EQ(pages.size(), 1u);
    const std::string line = LineOf(pages[0], c.caption);
    ASSERT_NE(line, "");
    EXPECT_EQ(c.inner ? Inner(line) : Main(line), c.inner ? "1,234,567. " : " 1,234,567. ");
    EXPECT_EQ(line.size(), c.inner ? 56u : 72u);  // nothing prints after the amount
    Erase(c.record);
  }
}

}  // namespace

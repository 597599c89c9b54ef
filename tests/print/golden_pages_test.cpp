// The pages of the sample return as they read on paper: the store is made
// by txtool sample, the complete proof return (item 29) and the IRS copy
// of Form 1040 (item 1 on the IRS forms) are printed as txtool print
// prints them, and every page is compared line by line with its expected
// text in tests/print/expected/: NN-TEMPLATE[-LETTER].txt for page NN of
// the proof return (LETTER: the instance, when the page has one) and
// irs-NN-TEMPLATE.txt for the IRS copy. The files are the printed lines
// with the left margin, the line ends and trailing blanks removed; bold
// and underline are off, so no printer sequence stands in them.
//
// After a deliberate change to a page or to the sample return, write the
// files again with
//   RT_UPDATE_EXPECTED=1 build/print_tests --gtest_filter='GoldenPages*'
// (files of pages that no longer print are removed) and read every
// changed file against the paper form before committing it.
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/store/options.h"
#include "print_fixture.h"
#include "printed_pages.h"

namespace {

constexpr int kForm1040 = 1;
constexpr int kCompleteProofReturn = 29;

const std::string kExpectedDir = RT_SOURCE_DIR "/tests/print/expected";

bool UpdateMode() {
  const char* v = std::getenv("RT_UPDATE_EXPECTED");
  return v != nullptr && *v != '\0' && std::string(v) != "0";
}

std::string TrimRight(const std::string& s) {
  size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

// A page as its expected file holds it: one line each, trailing blanks off.
std::string PageFile(const PageText& page) {
  std::string out;
  for (const std::string& line : page) out += TrimRight(line) + "\n";
  return out;
}

std::vector<std::string> FileLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class GoldenPagesTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    CloseFiles();
    std::string cmd = "TXDATA='" + dir_ + "' TXPATH='" + dir_ +
                      "' " RT_BINARY_DIR "/txtool sample >/dev/null 2>'" + dir_ +
                      "/err' </dev/null";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(dir_ + "/err");
    OpenFiles();
    CurrentRef() = 1;
    ASSERT_EQ(LoadTaxpayer(), 1);
    // The run's date goes only beside a paid preparer, and the sample has
    // none; it is fixed all the same so that no page changes with the day.
    std::snprintf(Prt().date, sizeof Prt().date, "%s", "04/10/88");
    OptionsBlock()[kOptBold] = 0;
    OptionsBlock()[kOptUnderline] = 0;
    ConvertPrinterSequences();
  }

  // The pages of menu item `item`, each with the name of its expected file.
  std::vector<std::pair<std::string, PageText>> NamedPages(int item, bool irs,
                                                           const std::string& prefix) {
    MakeCurrentRecord(Areas().form);
    TakePrintTaxpayer();
    const std::vector<PrintEntry> entries = BuildPrintList(PrintMenuItem(item).pages).entries;
    std::vector<std::pair<std::string, PageText>> named;
    std::vector<PageText> all;
    for (const PrintEntry& e : entries) {
      for (PageText& page : Print({e}, irs)) {
        char name[64];
        std::snprintf(name, sizeof name, "%s%02zu-%s", prefix.c_str(), named.size() + 1,
                      Page(e.page).templateName);
        std::string file = name;
        if (e.selector != ' ' && e.selector != '\0') file += std::string("-") + e.selector;
        all.push_back(page);
        named.emplace_back(file + ".txt", std::move(page));
      }
    }
    // Entry by entry the pages are those of the run as a whole.
    EXPECT_EQ(Print(entries, irs), all) << "item " << item;
    return named;
  }

  // The pages of `entries` in one run, on the IRS forms when `irs`.
  std::vector<PageText> Print(const std::vector<PrintEntry>& entries, bool irs) {
    char* buf = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buf, &size);
    EXPECT_TRUE(BeginRun(Device::kFile, out, irs));
    PrintList list;
    list.entries = entries;
    RunPrintList(list);
    EndRun();
    std::fclose(out);
    std::string bytes(buf, size);
    std::free(buf);
    for (char c : bytes)
      EXPECT_FALSE(static_cast<unsigned char>(c) < ' ' && c != '\r' && c != '\n' && c != '\f')
          << "printer sequence in the page text: code " << static_cast<int>(c);
    return SplitPages(bytes);
  }

  // Compares (or, in update mode, writes) the expected file of every page;
  // files of `prefix` that no page printed are reported (or removed).
  void Check(const std::vector<std::pair<std::string, PageText>>& pages,
             const std::string& prefix) {
    std::set<std::string> names;
    for (const auto& [name, page] : pages) {
      names.insert(name);
      const std::string path = kExpectedDir + "/" + name;
      if (UpdateMode()) {
        std::filesystem::create_directories(kExpectedDir);
        std::ofstream(path, std::ios::binary) << PageFile(page);
        continue;
      }
      if (!std::filesystem::exists(path)) {
        ADD_FAILURE() << path
                      << ": no expected file for this page (RT_UPDATE_EXPECTED=1 writes it)";
        continue;
      }
      const std::vector<std::string> want = FileLines(ReadFile(path));
      const std::vector<std::string> got = FileLines(PageFile(page));
      int reported = 0;
      for (size_t i = 0; i < want.size() || i < got.size(); ++i) {
        const std::string w = i < want.size() ? want[i] : "(no line)";
        const std::string g = i < got.size() ? got[i] : "(no line)";
        if (w == g) continue;
        if (++reported > 10) {
          ADD_FAILURE() << path << ": more lines differ";
          break;
        }
        ADD_FAILURE() << path << ":" << i + 1 << "\n  expected: " << w << "\n  actual:   " << g;
      }
    }
    if (!std::filesystem::is_directory(kExpectedDir)) return;
    for (const auto& f : std::filesystem::directory_iterator(kExpectedDir)) {
      const std::string name = f.path().filename().string();
      const bool ours = prefix.empty() ? std::isdigit(static_cast<unsigned char>(name[0]))
                                       : name.compare(0, prefix.size(), prefix) == 0;
      if (!ours || names.count(name)) continue;
      if (UpdateMode()) {
        std::filesystem::remove(f.path());
      } else {
        ADD_FAILURE() << f.path().string() << ": no page printed for this file";
      }
    }
  }
};

TEST_F(GoldenPagesTest, CompleteProofReturn) {
  std::vector<std::pair<std::string, PageText>> pages = NamedPages(kCompleteProofReturn, false, "");
  Check(pages, "");
}

TEST_F(GoldenPagesTest, IrsCopyOfForm1040) {
  std::vector<std::pair<std::string, PageText>> pages = NamedPages(kForm1040, true, "irs-");
  EXPECT_EQ(pages.size(), 2u);
  Check(pages, "irs-");
}

}  // namespace

// The template compiler: the exception report compiled from its source is
// the encoding written out byte by byte below, an amount line lands on its
// columns, and sources the encoding cannot hold are refused with file:line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "print/template_def.h"
#include "tools/tplc/tplc.h"

namespace {

// Appends an operand: its value plus 32.
std::string Op(int value) {
  // The shift keeps operand 0 a blank, so an operand can't be taken for the zero byte that ends a
  // line. Operands up to 94 also stay below the 0x7F that ends the template: 25 becomes '9', 73
  // becomes 'i'.
  return std::string(1, static_cast<char>(value + 32));
}

// A text is '$', its length as an operand, then its characters: Text("X") is "$!X", since 1 + 32
// is '!'.
std::string Text(const std::string& s) {
  return "$" + Op(static_cast<int>(s.size())) + s;
}

TEST(TemplateEncoding, ExceptionReportIsTheWorkedExample) {
  // The count is needed: a string built from the literal "\0" alone would be empty.
  std::string z(1, '\0');
  std::string expected;
  // A blank followed by an operand is a run of blanks. The title line comes to 25 + 16 + 27 + 4 =
  // 72 columns.
  expected += " " + Op(25) + Text("EXCEPTION REPORT") + " " + Op(27) + Text("1987") + z;
  expected += " " + Op(22) + Text("(Keep for Your Records)") + z;
  expected += z;
  // A text variable is its letter, its width, then its offset. This line is 55 columns of
  // variable, 5 of " SSN " and 11 of variable, 71 in all.
  expected += "n" + Op(55) + Op(21) + Text(" SSN ") + "n" + Op(11) + Op(10) + z;
  expected += "*" + Op(73) + z;
  expected += "|" + z;
  // The running size is where the next section begins. The same 77 and 82 must come back in the
  // sections list, which leaves out the first section's offset of 0 and uses 0 as its end.
  ASSERT_EQ(expected.size(), 77u);
  expected += "w" + Op(72) + Op(10) + "|" + z;
  ASSERT_EQ(expected.size(), 82u);
  expected += z + "*" + Op(73) + z + "\x7f";

  const PrintTemplate* t = FindTemplate("EXCEPT");
  ASSERT_NE(t, nullptr);
  // The size is passed because the bytes hold zeros, at which a plain C string would stop.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(t->bytes), t->size), expected);
  EXPECT_EQ(t->sections[0], 77);
  EXPECT_EQ(t->sections[1], 82);
  EXPECT_EQ(t->sections[2], 0);
}

TEST(TemplateEncoding, ScheduleAAmountLine) {
  const std::string caption = "    dentists, medical insurance, etc";
  // The caption is 36 columns, the periods 21 and "(1a)" 4, so the '~' run starts at column 61.
  // Its 12 columns match the 12 characters of the picture "##,###,##0.-", as the compiler demands.
  const std::string line = caption + std::string(21, '.') + "(1a)" + std::string(12, '~');
  ASSERT_EQ(line.find('~'), 61u);  // the main amount column
  const std::string source = "template SCHA\nsection\n|" + line + "\n  F1=##,###,##0.-\n";
  tplc::Template t;
  tplc::Diagnostics diag;
  ASSERT_TRUE(tplc::CompileSource("a.tpl", source, t, diag)) << diag.messages[0];
  std::string want = "$" + Op(36) + caption + "." + Op(21) + "$" + Op(4) + "(1a)" + "#" + Op(12) +
                     "##,###,##0.-" + "F" + Op(1) + std::string(1, '\0') + "\x7f";
  EXPECT_EQ(std::string(t.bytes.begin(), t.bytes.end()), want);
}

TEST(TemplateEncoding, FillsModifiersForcedAmountsAndSectionEnds) {
  // The '~' runs take the variables in order: the picture "##0-" fills the first 4 columns and
  // w130.8 the other 8. A '+' operand counts 64s to add to the value after it: 70 is 1 * 64 + 6
  // and 130 is 2 * 64 + 2. The '@' comes before the modifier, and the picture is written ahead of
  // the amount that uses it.
  const std::string source =
      "# comment\n"
      "template T\n"
      "section\n"
      "|A     B    C...D**E\n"
      "|~~~~ ~~~~~~~~\n"
      "  @W70=##0- w130.8\n"
      "section\n"
      "|X\n";
  tplc::Template t;
  tplc::Diagnostics diag;
  ASSERT_TRUE(tplc::CompileSource("t.tpl", source, t, diag)) << diag.messages[0];
  std::string z(1, '\0');
  // Four blanks and two asterisks stay text; five blanks and three periods
  // become fill codes; index 70 and offset 130 take a '+' modifier.
  std::string want = Text("A") + " " + Op(5) + Text("B    C") + "." + Op(3) + Text("D**E") + z +
                     "#" + Op(4) + "##0-" + "@" + "+" + Op(1) + "W" + Op(6) + Text(" ") + "+" +
                     Op(2) + "w" + Op(8) + Op(2) + "|" + z + Text("X") + z + "\x7f";
  EXPECT_EQ(std::string(t.bytes.begin(), t.bytes.end()), want);
  ASSERT_EQ(t.sections.size(), 2u);
  EXPECT_EQ(t.sections[0], want.find("$!X"));
  EXPECT_EQ(t.sections[1], 0);
}

TEST(TemplateEncoding, EveryTemplateInTheRegistryEndsAndHasItsSections) {
  int count = 0;
  const PrintTemplate* list = TemplateList(&count);
  ASSERT_GE(count, 1);
  for (int i = 0; i < count; ++i) {
    const PrintTemplate& t = list[i];
    // Comparing addresses also proves the names unique: with a name used twice, the lookup could
    // match only one of the two entries.
    EXPECT_EQ(FindTemplate(t.name), &t);
    EXPECT_EQ(t.bytes[t.size - 1], 0x7F) << t.name;
    // The list has no count and ends at its 0, so an offset of 0 can't be stored in it.
    for (const uint16_t* s = t.sections; *s; ++s) EXPECT_LT(*s, t.size) << t.name;
  }
  EXPECT_EQ(FindTemplate("NO SUCH PAGE"), nullptr);
}

// The layout rules every page shares, read from the sources: no line is
// wider than 74 columns, and the title line ends with the tax year (and the
// attachment sequence number of an IRS form) in column 72. The exception
// report keeps the exact bytes of its worked example; Form 1040 page 2 has
// no title and starts with the name line.
TEST(TemplateLayout, LinesFitAndTitlesEndInColumn72) {
  namespace fs = std::filesystem;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(RT_SOURCE_DIR) / "print/templates")) {
    if (entry.path().extension() != ".tpl") continue;
    ++files;
    const std::string name = entry.path().filename().string();
    std::ifstream in(entry.path());
    std::string line;
    bool titleSeen = false;
    // The count goes up for skipped lines too, so a failure names the real line of the source.
    for (int n = 1; std::getline(in, line); ++n) {
      if (line.empty() || line[0] != '|') continue;
      const std::string text = line.substr(1);
      EXPECT_LE(text.size(), 74u) << name << ":" << n;
      if (titleSeen || name == "exception_report.tpl" || name == "form1040_p2.tpl") continue;
      // Set before the checks, so a bad title is reported once and later lines are held to the
      // width rule alone.
      titleSeen = true;
      EXPECT_NE(text.find("1987"), std::string::npos) << name << ":" << n << " has no year";
      // Columns count from 0, so a title whose last character is in column 72 is 73 characters
      // long.
      EXPECT_EQ(text.size(), 73u) << name << ":" << n << ": \"" << text << "\"";
    }
  }
  // Without this count, a directory with no templates in it would pass.
  EXPECT_GE(files, 2);
}

struct BadSource {
  const char* what;
  const char* source;
  const char* error;  // "line: text" expected in the message
};

TEST(TemplateErrors, RefusedWithFileAndLine) {
  // One column more than the 74 allowed. The first case has a null source and gets this line in
  // the loop, because its text is built at run time.
  const std::string longLine = "|" + std::string(75, 'x') + "\n";
  const BadSource cases[] = {
      {"line over 74 columns", nullptr, "t.tpl:3: the line is 75 columns wide"},
      {"run not filled", "template T\nsection\n|~~~~~~\n  F1=###0-\n",
       "t.tpl:3: the '~' run at column 0 is 6 columns wide but its variables fill 5"},
      {"run overfilled", "template T\nsection\n|~~~\n  w0.4\n",
       "t.tpl:3: the '~' run at column 0 is 3 columns wide but its variables fill 4"},
      {"run without variable", "template T\nsection\n|~~~ ~~\n  w0.3\n",
       "t.tpl:3: the '~' run at column 4 has no variable"},
      {"variables left over", "template T\nsection\n|~~~\n  w0.3 w3.2\n",
       "t.tpl:4: 1 variable(s) with no '~' run left"},
      {"unknown text letter", "template T\nsection\n|~~~\n  e0.3\n",
       "t.tpl:4: unknown variable letter 'e'"},
      {"unknown numeric letter", "template T\nsection\n|~~~\n  N0=##0\n",
       "t.tpl:4: unknown variable letter 'N'"},
      {"value out of range", "template T\nsection\n|~~~\n  W128=##0\n",
       "t.tpl:4: value 128 of W is out of range"},
      {"text beyond area", "template T\nsection\n|~~~\n  w198.3\n",
       "t.tpl:4: text w198.3 reaches beyond the area"},
      {"amount without picture", "template T\nsection\n|~~~\n  F1\n",
       "t.tpl:4: \"F1\" has no picture"},
      {"picture of the previous section",
       "template T\nsection\n|~~~\n  F1=##0\nsection\n|~~~\n  F2\n",
       "t.tpl:7: \"F2\" has no picture"},
      {"empty section before the last", "template T\nsection\nsection\n|x\n",
       "t.tpl:2: an empty section before the last"},
      {"no template line", "section\n|x\n", "t.tpl:1: the first line must be \"template NAME\""},
      {"line before a section", "template T\n|x\n",
       "t.tpl:2: a printed line before the first \"section\""},
      {"variables without a line", "template T\nsection\n  w0.3\n",
       "t.tpl:3: a variable line must follow a '|' line"},
      {"tab in a line", "template T\nsection\n|a\tb\n",
       "t.tpl:3: a control or non-ASCII character"},
      {"unknown directive", "template T\nsection\npage\n", "t.tpl:3: unknown line \"page\""},
      {"force on text", "template T\nsection\n|~~~\n  @w0.3\n",
       "t.tpl:4: '@' applies to amounts only"},
      {"picture too long",
       "template T\nsection\n|~\n  F1=0000000000000000000000000000000000000000\n",
       "t.tpl:4: picture of"},
  };
  for (const BadSource& c : cases) {
    std::string source = c.source ? c.source : "template T\nsection\n" + longLine;
    tplc::Template t;
    tplc::Diagnostics diag;
    EXPECT_FALSE(tplc::CompileSource("t.tpl", source, t, diag)) << c.what;
    ASSERT_FALSE(diag.messages.empty()) << c.what;
    // A search pinned to position 0 tests for a prefix, so the message may go on after the
    // expected words. Only the first message is compared.
    EXPECT_EQ(diag.messages[0].rfind(c.error, 0), 0u) << c.what << ": " << diag.messages[0];
  }
}

// The build step: tplc refuses a bad source with file:line on standard
// error and status 1, and writes no output.
TEST(TemplateErrors, TheCompilerFailsTheBuild) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "tplc_test";
  std::filesystem::create_directories(dir);
  {
    // Each stream is a temporary that closes at the end of its statement, so the sources are
    // complete on disk before tplc reads them.
    std::ofstream(dir / "good.tpl") << "template GOOD\nsection\n|x\n";
    std::ofstream(dir / "bad.tpl") << "template BAD\nsection\n|~~\n  w0.3\n";
    std::ofstream(dir / "twice.tpl") << "template GOOD\nsection\n|y\n";
  }
  std::string tplc = RT_BINARY_DIR "/tplc";
  // Running inside the directory lets the messages start with the bare file name and puts out.cpp
  // and err.txt there.
  std::string run = "cd '" + dir.string() + "' && '" + tplc + "' -o out.cpp ";
  EXPECT_EQ(std::system((run + "good.tpl 2>err.txt").c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "out.cpp"));
  // The first run's output has to go, or the check after the failing run would find it.
  std::filesystem::remove(dir / "out.cpp");
  // One run must report both the bad source and the repeated name, so tplc has to go on after its
  // first error.
  EXPECT_NE(std::system((run + "good.tpl bad.tpl twice.tpl 2>err.txt").c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "out.cpp"));
  std::ifstream err(dir / "err.txt");
  // The extra parentheses keep this from being parsed as a function declaration.
  std::string all((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_NE(all.find("bad.tpl:3: the '~' run at column 0 is 2 columns wide"), std::string::npos)
      << all;
  EXPECT_NE(all.find("twice.tpl:1: template GOOD already defined at good.tpl:1"), std::string::npos)
      << all;
  std::filesystem::remove_all(dir);
}

}  // namespace

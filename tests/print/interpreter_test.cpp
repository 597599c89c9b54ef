// The template interpreter: print codes and pictures, data marking, IRS
// mode, sections and pages, and the codes that end the program.
#include "print/interpreter.h"

#include <string>

#include "print_fixture.h"

namespace {

// The line as text, and a mask with '^' under every data character.
struct Shown {
  std::string text;
  std::string data;
};

// Both strings grow by one character per byte, so a position in the mask is the same column in the
// text. The zero byte ends the line.
Shown Show(const unsigned char* line) {
  Shown s;
  for (const unsigned char* p = line; *p; ++p) {
    // Bit 7 marks a data character and the low seven bits are the character itself: 0xB1 gives '1'
    // with a '^' under it.
    s.text += static_cast<char>(*p & 0x7F);
    s.data += (*p & 0x80) ? '^' : ' ';
  }
  return s;
}

class InterpreterTest : public PrintTest {
 protected:
  // Prints the one-line template `source` (a '|' line and its variables).
  Shown Line(const std::string& line, const std::string& vars = "") {
    // The line is compiled afresh and the cursor set to its first byte, so PrintLine runs without
    // a section or page being started. With empty vars no variable line is written.
    std::string source = "template T\nsection\n|" + line + "\n";
    if (!vars.empty()) source += "  " + vars + "\n";
    Prt().tpl = Compile(source);
    Prt().cursor = Prt().tpl->bytes;
    PrintLine();
    return Show(LastLine());
  }
};

TEST_F(InterpreterTest, PrintCodesAndPictures) {
  PrintAreas& a = Areas();
  a.form.num[1] = 1234;
  a.form.num[2] = -1234;
  a.form.num[3] = 0;
  a.form.num[4] = -123;
  a.workNum[70] = 7;
  // 0xAE is '.' (0x2E) with bit 7 set. The mask expected below is blank under it, while the 'X'
  // from the next byte is marked as data.
  a.form.text[5] = static_cast<char>(0xAE);
  a.form.text[6] = 'X';
  std::memcpy(a.work + 130, "NOTE", 4);
  struct Case {
    const char* what;
    std::string line, vars, text, data;
  };
  // Twelve places, as many as the picture ##,###,##0.- has characters. A positive amount leaves
  // the last one blank and the line ends after 11; a negative one puts '>' there.
  const std::string amount(12, '~');
  const Case cases[] = {
      {"positive amount", amount, "F1=##,###,##0.-", "     1,234.", "^^^^^^^^^^^"},
      {"negative amount", amount, "F2=##,###,##0.-", "    <1,234.>", "^^^^^^^^^^^^"},
      {"zero is not printed", "x" + amount, "F3=##,###,##0.-", "x", " "},
      {"zero forced with @", amount, "@F3=##,###,##0.-", "         0.", "^^^^^^^^^^^"},
      {"filled negative has no '<'", "~~~~", "F4=##0-", "123>", "^^^^"},
      {"'+' adds 64 to the index", "~~~", "W70=##0", "  7", "^^^"},
      {"'+' adds 128 to the offset", "~~~~", "w130.4", "NOTE", "^^^^"},
      {"0xAE prints a plain period", "[~][~]", "f5.1 f6.1", "[.][X]", "    ^ "},
      {"fills and text", "A     B......C*****", "", "A     B......C*****", "                   "},
  };
  for (const Case& c : cases) {
    Shown s = Line(c.line, c.vars);
    EXPECT_EQ(s.text, c.text) << c.what;
    EXPECT_EQ(s.data, c.data) << c.what;
  }
}

TEST_F(InterpreterTest, PicturePersistsAcrossLinesUntilTheNextOne) {
  Areas().form.num[1] = 5;
  // The second line names F1 without a picture and so takes ##0. from the first; the third brings
  // its own, one digit wider.
  Prt().tpl = Compile("template T\nsection\n|~~~~\n  F1=##0.\n|~~~~\n  F1\n|~~~~~~\n  F1=###0.-\n");
  // Set once only: each PrintLine goes on where the one before it stopped.
  Prt().cursor = Prt().tpl->bytes;
  PrintLine();
  EXPECT_EQ(Show(LastLine()).text, "  5.");
  PrintLine();
  EXPECT_EQ(Show(LastLine()).text, "  5.");
  PrintLine();
  EXPECT_EQ(Show(LastLine()).text, "   5.");
}

TEST_F(InterpreterTest, IrsModePrintsOnlyTheData) {
  Areas().form.num[1] = 1234;
  Areas().form.num[3] = 0;
  Areas().work[0] = 'X';
  Prt().irsPage = true;
  const std::string caption = "Wages, salaries, tips, etc.";
  // Blanks stand in for the caption, so the amount keeps its column.
  EXPECT_EQ(Line(caption + "~~~~~~~~~~~~", "F1=##,###,##0.-").text,
            std::string(caption.size(), ' ') + "     1,234.");
  EXPECT_EQ(Line("Box [~] checked", "w0.1").text, "     X");
  EXPECT_EQ(Line("Only form text on this line").text, "");
  // A zero prints nothing and the leader dots are form text, so the line comes out empty.
  EXPECT_EQ(Line("A zero.....~~~~~~~~~~~~", "F3=##,###,##0.-").text, "");
}

TEST_F(InterpreterTest, SectionsAndPages) {
  Prt().tpl = Compile("template T\nsection\n|zero a\n|zero b\nsection\n|one\nsection\n|two\n");
  BeginFileRun();
  PrintSection(0);
  EXPECT_EQ(Prt().pageCount, 1);
  EXPECT_EQ(Prt().lineCount, 2);
  // Sections print in any order: 2 before 1, on the page that section 0 began.
  PrintSection(2);
  PrintSection(1);
  EXPECT_EQ(Printed(), "     zero a\r\n     zero b\r\n     two\r\n     one\r\n");
  // A new page only, then section 1 on top of it (form feed first).
  Prt().ffFirst = true;
  // Section -1 starts the page without printing a line, so the count is already 2 when section 1
  // follows.
  PrintSection(-1);
  PrintSection(1);
  EXPECT_EQ(Prt().pageCount, 2);
  // The last 12 characters: return and form feed, five blanks of margin, "one" and the line end.
  EXPECT_EQ(Printed().substr(Printed().size() - 12), "\r\f     one\r\n");
  EXPECT_TRUE(Prt().printed);
}

TEST_F(InterpreterTest, AnEmptyLastSectionEndsAtOnce) {
  Prt().tpl = Compile("template T\nsection\n|a\nsection\n");
  BeginFileRun();
  PrintSection(1);
  EXPECT_EQ(Printed(), "");
  EXPECT_EQ(Prt().lineCount, 0);
}

TEST_F(InterpreterTest, TheQuitFlagStopsEverything) {
  Prt().tpl = Compile("template T\nsection\n|a\n");
  BeginFileRun();
  Prt().quit = true;
  PrintSection(0);
  EXPECT_EQ(Printed(), "");
  EXPECT_FALSE(Prt().printed);
}

TEST_F(InterpreterTest, BadCodesEndTheProgram) {
  struct Case {
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {std::string("e#!") + '\0', "Undefined String Variable: e"},
      {std::string("N!") + '\0', "Undefined Numeric Variable: N"},
      {std::string("%") + '\0', "Invalid Print Code: 37"},
      {std::string("\x01") + '\0', "Invalid Print Code: 1"},
  };
  for (const Case& c : cases) {
    // The template only points into this string, which must therefore outlive the PrintLine call.
    std::string bytes = c.bytes + "\x7f";
    static const uint16_t none[] = {0};
    PrintTemplate t{"BAD", reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    none};
    Prt().tpl = &t;
    Prt().cursor = t.bytes;
    std::strcpy(Prt().picture, "##0");
    // An invalid code is reported by its decimal value: '%' is 37.
    EXPECT_EQ(PRINT_EXIT_MESSAGE(PrintLine()), c.message);
    // The message is also left on screen row 22; only its own length is compared.
    EXPECT_EQ(bios_.RowText(22).substr(0, std::strlen(c.message)), c.message);
  }
}

}  // namespace

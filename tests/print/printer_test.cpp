// Printer control: the bytes of a printed line, the caret notation of the
// printer sequences, the two page-break rules, the form-mount prompt and
// the pause after the calculation messages.
#include <string>

#include "print/page_table.h"
#include "print_fixture.h"
#include "print_helpers.h"

namespace {

// One printer line with the options and printer state it is printed under, and the bytes expected.
// Square brackets in `line` mark the data, which is the part that bold applies to; they never
// reach the expected bytes.
struct LineCase {
  const char* what;
  const char* line;
  bool bold, underline;
  // Chooses the bold method: with a sequence, the data is wrapped in it within the line; with "",
  // the data is printed a second time after a bare CR.
  const char* startBold;  // "" = no bold sequence
  // Decides the underline by parity: the cases with 1 and 3 are underlined, the one with 2 is not.
  int lineCount;
  bool irs;
  std::string bytes;
};

TEST_F(PrintTest, WritePrinterLine) {
  const std::string m = "     ";  // the left margin
  // Underlining fills the line to 73 columns after the margin: "AB12C" takes 5 and pad68 the rest.
  // The separate pass underlines 73 blanks instead, since the text is already on the paper.
  const std::string pad68(68, ' '), pad73(73, ' ');
  const LineCase cases[] = {
      {"plain", "AB[12]C", false, false, "", 0, false, m + "AB12C\r\n"},
      {"empty line", "", false, false, "", 0, false, m + "\r\n"},
      {"bold by sequence", "AB[12]C", true, false, "<B>", 0, false, m + "AB<B>12</B>C\r\n"},
      {"bold run to the end of the line", "AB[12]", true, false, "<B>", 0, false,
       m + "AB<B>12</B>\r\n"},
      {"bold by overstrike", "AB[12]C", true, false, "", 0, false, m + "AB12C\r" + m + "  12\r\n"},
      {"overstrike stops at the last data", "[1 ]AB", true, false, "", 0, false,
       m + "1 AB\r" + m + "1\r\n"},
      {"overstrike without data: one blank", "AB", true, false, "", 0, false,
       m + "AB\r" + m + " \r\n"},
      {"underline in the same pass", "AB[12]C", false, true, "", 1, false,
       m + "<U>AB12C" + pad68 + "</U>\r\n"},
      {"even lines are not underlined", "AB", false, true, "", 2, false, m + "AB\r\n"},
      {"never in IRS mode", "AB", false, true, "", 1, true, m + "AB\r\n"},
      {"underline in a separate pass", "AB[12]C", true, true, "<B>", 3, false,
       m + "AB<B>12</B>C\r" + m + "<U>" + pad73 + "</U>\r\n"},
      {"underline and overstrike", "A[1]", true, true, "", 1, false,
       m + "<U>A1" + std::string(71, ' ') + "</U>\r" + m + " 1\r\n"},
      // A control byte or DEL held in a text field is a blank, as on the PDF.
      {"data TAB, escape and DEL",
       "A[1\t2\x1b"
       "E\x7f]",
       false, false, "", 0, false, m + "A1 2 E \r\n"},
      {"data control bytes in both overstrike passes", "[\t1\r]", true, false, "", 0, false,
       m + " 1 \r" + m + " 1\r\n"},
      {"data control bytes inside a bold run", "[\x1b]", true, false, "<B>", 0, false,
       m + "<B> </B>\r\n"},
  };
  // Options and printer state outlive a case, so each one sets every value it depends on.
  for (const LineCase& c : cases) {
    OptionsBlock()[kOptBold] = c.bold;
    OptionsBlock()[kOptUnderline] = c.underline;
    std::strcpy(Prt().startBold, c.startBold);
    // The stop sequence is emptied together with the start sequence, so that the overstrike cases
    // have neither.
    std::strcpy(Prt().stopBold, c.startBold[0] ? "</B>" : "");
    std::strcpy(Prt().startUnderline, "<U>");
    std::strcpy(Prt().stopUnderline, "</U>");
    Prt().lineCount = c.lineCount;
    Prt().irsPage = c.irs;
    // The length is passed on from the string, because the bytes of a line are counted, not ended
    // by a zero.
    std::string line = DataLine(c.line);
    EXPECT_EQ(PrinterLineBytes(reinterpret_cast<const unsigned char*>(line.data()),
                               static_cast<int>(line.size())),
              c.bytes)
        << c.what;
  }
}

TEST_F(PrintTest, NoUnderlineWithoutItsSequence) {
  OptionsBlock()[kOptUnderline] = 1;
  Prt().startUnderline[0] = '\0';
  Prt().lineCount = 1;
  EXPECT_EQ(PrinterLineBytes(reinterpret_cast<const unsigned char*>("AB"), 2), "     AB\r\n");
}

TEST(CaretSequence, Conversions) {
  struct Case {
    const char* field;
    std::string bytes;
  };
  // A caret and a character from '@' to '_' give the character less 0x40, so "^[" is 0x5B - 0x40 =
  // 0x1B. "^!" stands for a caret itself. A caret with nothing usable after it, or one that would
  // give a zero byte, ends the sequence, and what was converted before it stays.
  const Case cases[] = {
      {"^[E",
       "\x1b"
       "E"},
      {"^[e            ",
       "\x1b"
       "e"},
      {"^a^_", std::string("\x01\x1f")},
      {"^?", "\x7f"},
      {"^!x", "^x"},
      {"^1abc", ""},
      {"ab^1cd", "ab"},
      {"ab^", "ab"},
      {"ab^@", "ab"},
      {"x\t \t", "x"},
      {"", ""},
      {"0123456789ABCDEFGH", "0123456789ABCDE"},  // 15 characters at most
  };
  for (const Case& c : cases) EXPECT_EQ(CaretSequence(c.field), c.bytes) << c.field;
}

TEST_F(PrintTest, SequencesComeFromTheOptions) {
  // The option fields are 15 characters, blank-padded and without a terminator, hence memcpy; the
  // padding must not reach the printer.
  std::memcpy(OptionsBlock() + kOptStartBold, "^[E            ", 15);
  std::memcpy(OptionsBlock() + kOptStopBold, "^[F            ", 15);
  ConvertPrinterSequences();
  EXPECT_STREQ(Prt().startBold,
               "\x1b"
               "E");
  EXPECT_STREQ(Prt().stopBold,
               "\x1b"
               "F");
  EXPECT_STREQ(Prt().startUnderline, "");
}

// The exception report of a return with two messages, through the page
// table: one page.
class PageBreakTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    NewReturn(1);
    Store("CALC", {{0, 3}, {1, 11}});
  }
  std::string Run(Device device = Device::kFile) {
    BeginFileRun(false, device);
    RunEntry(PrintEntry{kPageException, ' '});
    return Printed();
  }
};

TEST_F(PageBreakTest, FormFeedAfterTheForm) {
  std::string out = Run();
  EXPECT_EQ(out.substr(0, 5), "     ");
  // Two CRs: the first belongs to the last line's CR LF, the second goes with the form feed.
  EXPECT_EQ(out.substr(out.size() - 4), "\r\n\r\f");
  EXPECT_EQ(out.find('\f'), out.size() - 1);
  EXPECT_NE(out.find("JOHN Q SMITH"), std::string::npos);
  EXPECT_NE(out.find("Excess FICA withheld"), std::string::npos);
}

TEST_F(PageBreakTest, FormFeedFirst) {
  OptionsBlock()[kOptFormFeedFirst] = 1;
  std::string out = Run();
  EXPECT_EQ(out.substr(0, 2), "\r\f");
  EXPECT_EQ(out.find('\f', 2), std::string::npos);
  EXPECT_EQ(out.substr(out.size() - 2), "\r\n");
}

TEST_F(PageBreakTest, NothingPrintsWithoutMessages) {
  // A code of 0 is no message, so the report is empty and not even a form feed comes out.
  Store("CALC", {{0, 0}, {1, 0}});
  EXPECT_EQ(Run(), "");
}

TEST_F(PageBreakTest, PrinterPausesForTheFormAndFeedsAfter) {
  // With both options on, the pause wins on the printer: the feed follows the page although form
  // feed first is set.
  OptionsBlock()[kOptPause] = 1;
  OptionsBlock()[kOptFormFeedFirst] = 1;
  bios_.SetScript("\r");
  std::string out = Run(Device::kPrinter);
  EXPECT_EQ(bios_.ScriptLeft(), 0u);
  EXPECT_EQ(out.substr(out.size() - 2), "\r\f");
  EXPECT_NE(out.substr(0, 2), "\r\f");
  // "Q" at the prompt quits the run before anything is printed.
  EndRun();
  // The run ends before its stream is closed, and the buffer is freed only after fclose, which
  // still writes to it. The next Run then starts on a new stream.
  std::fclose(out_);
  out_ = nullptr;
  free(buf_);
  buf_ = nullptr;
  bios_.SetScript("q");
  EXPECT_EQ(Run(Device::kPrinter), "");
  EXPECT_TRUE(Prt().quit);
  // With no keys left the prompt throws while waiting, which leaves its text on the screen to be
  // compared. The quit flag from the "q" is cleared first.
  bios_.SetScript("");
  Prt().quit = false;
  EXPECT_THROW(RunEntry(PrintEntry{kPageException, ' '}), ScriptExhausted);
  EXPECT_EQ(bios_.RowText(23).substr(0, 66),
            "MOUNT FORM IN PRINTER, THEN PRESS ENTER KEY, OR \"Q\" TO QUIT:  _   ");
}

// The pause after the calculation pass showed its messages on the screen.
TEST_F(PrintTest, PreviewPauseAfterThePass) {
  BeginRun(Device::kScreen, nullptr, false);
  // Keys are taken in either case; one that is not offered beeps and the pause waits on, so "zS"
  // beeps once and then continues.
  const struct {
    const char* keys;
    bool goesOn;
    int beeps;
  } cases[] = {{" ", true, 0}, {"p", true, 0}, {"S", true, 0}, {"Q", false, 0}, {"zS", true, 1}};
  for (const auto& c : cases) {
    Prt().quit = false;
    bios_.SetScript(c.keys);
    // The beep counter runs on across cases, so only the difference counts.
    int beeps = bios_.Beeps();
    EXPECT_EQ(PreviewPause(), c.goesOn) << c.keys;
    EXPECT_EQ(Prt().quit, !c.goesOn) << c.keys;
    EXPECT_EQ(bios_.Beeps() - beeps, c.beeps) << c.keys;
    EXPECT_EQ(bios_.ScriptLeft(), 0u) << c.keys;
  }
  bios_.SetScript("");
  EXPECT_THROW(PreviewPause(), ScriptExhausted);
  EXPECT_EQ(bios_.RowText(23).substr(0, 30), "S,P,<SP>=NEXT PAGE, Q=QUIT:  _");
  // Off the screen it never asks.
  BeginRun(Device::kFile, nullptr, false);
  // The script is still empty here, so asking for a key would throw.
  EXPECT_TRUE(PreviewPause());
}

}  // namespace

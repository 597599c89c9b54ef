// The output layer of a print run: the printer and print-file writer
// (margin, bold by sequence or by overstrike, underlined lines, form
// feeds), the PDF writer, the screen preview with its pager, and
// the printer sequences converted from caret notation.
#pragma once
#include <string>

// The character a line-buffer byte prints as, on every device: its high
// bit (the data mark) cleared, and a control character or DEL, which a
// record may hold after damage, a blank; a TAB or an escape in a text
// field must not move the rest of the line or command the printer.
inline char PrintedChar(unsigned char c) {
  c &= 0x7F;
  return c < 32 || c == 127 ? ' ' : static_cast<char>(c);
}

// Converts a printer sequence of the options file (15 characters, caret
// notation) into bytes: trailing blanks and tabs cut; "^A".."^_" (the letter
// upper-cased) control-A..control-_, "^?" DEL, "^!" a caret; a caret
// before any other character, or at the end, ends the sequence there.
std::string CaretSequence(const char* field, int width = 15);
// Converts the four sequences of the options block into the print state.
void ConvertPrinterSequences();

// The bytes WritePrinterLine sends for `line` (80-column line buffer, data
// characters with the high bit set, `len` columns) as the options, the
// sequences, the margin, IRS mode and the line counter of the print state
// ask.
std::string PrinterLineBytes(const unsigned char* line, int len);
// Writes one line to the printer or the print file.
void WritePrinterLine(const unsigned char* line, int len);
// Keeps one line of a screen run for the preview, on the page the
// interpreter started last: plain characters, control bytes as blanks.
void WriteScreenLine(const unsigned char* line, int len);
// Sends one line to the device of the run.
void OutputLine(const unsigned char* line, int len);
// Ends a printed page: carriage return and form feed on paper, a new page
// of a PDF, nothing on the screen.
void PageBreak();
// Flushes the output after a form.
void FlushPrintOutput();

// On the screen, after the calculation pass showed its messages: "S,P,<SP>=
// NEXT PAGE, Q=QUIT"; false (and the quit flag set) for "Q". Always true off
// the screen.
bool PreviewPause();
// The pages a screen run printed (WriteScreenLine keeps them), shown for
// reading until the operator leaves: forward and back by line, half screen,
// screen and page, to a page by number, and by searching.
void ShowPreview();

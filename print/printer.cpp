// Printer control: the bytes of one printed line, page breaks, and the
// conversion of the printer sequences kept in caret notation.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/store/options.h"
#include "print/pdf_writer.h"
#include "print/print_output.h"
#include "print/print_state.h"

namespace {

constexpr int kUnderlineColumns = 73;  // columns 0..72 after the margin
constexpr unsigned char kDataBit = 0x80;

bool Option(int offset) {
  return OptionsBlock()[offset] == 1;
}

// Keeps at most 15 bytes and the closing zero; a longer sequence is cut.
void CopySequence(char* out, const std::string& bytes) {
  std::snprintf(out, 16, "%s", bytes.c_str());
}

}  // namespace

// Each field character gives at most one byte, so the result is never longer than the field. "^[E"
// becomes the two bytes 27 and 69, since "[" is 91 and 91 - 64 = 27.
std::string CaretSequence(const char* field, int width) {
  int n = 0;
  while (n < width && field[n]) ++n;
  while (n > 0 && (field[n - 1] == ' ' || field[n - 1] == '\t')) --n;
  std::string out;
  for (int k = 0; k < n; ++k) {
    char c = field[k];
    if (c != '^') {
      out += c;
      continue;
    }
    if (k + 1 >= n) break;
    char next = field[++k];
    if (next >= 'a' && next <= 'z') next = static_cast<char>(next - 'a' + 'A');
    // "@" lies just below this range, so "^@" ends the sequence and no zero byte can cut the
    // stored string short.
    if (next >= 'A' && next <= '_')
      out += static_cast<char>(next - 64);
    else if (next == '?')
      out += static_cast<char>(127);
    else if (next == '!')
      out += '^';
    else
      break;  // not a code: the rest of the field is dropped
  }
  return out;
}

void ConvertPrinterSequences() {
  const char* block = reinterpret_cast<const char*>(OptionsBlock());
  PrintState& p = Prt();
  CopySequence(p.startUnderline, CaretSequence(block + kOptStartUnderline, kOptSequenceWidth));
  CopySequence(p.stopUnderline, CaretSequence(block + kOptStopUnderline, kOptSequenceWidth));
  CopySequence(p.startBold, CaretSequence(block + kOptStartBold, kOptSequenceWidth));
  CopySequence(p.stopBold, CaretSequence(block + kOptStopBold, kOptSequenceWidth));
}

// Builds the line in up to two passes over the same paper line, joined by a carriage return. An
// empty bold sequence selects overstrike; otherwise bold is switched on and off around the data.
// Underlining applies to odd line counts outside IRS mode.
std::string PrinterLineBytes(const unsigned char* line, int len) {
  const PrintState& p = Prt();
  const bool bold = Option(kOptBold);
  const bool boldBySequence = bold && p.startBold[0] != '\0';
  const bool overstrike = bold && p.startBold[0] == '\0';
  const bool underline =
      !p.irsPage && Option(kOptUnderline) && p.startUnderline[0] != '\0' && p.lineCount % 2 == 1;
  const std::string margin(static_cast<size_t>(p.margin), ' ');

  std::string out = margin;
  // Comes after the margin, so the margin is not underlined.
  if (underline && !boldBySequence) out += p.startUnderline;
  int lastData = 0;
  if (boldBySequence) {
    bool inRun = false;
    for (int k = 0; k < len; ++k) {
      bool data = line[k] & kDataBit;
      if (data && !inRun) out += p.startBold;
      // The stop goes out before the first plain character: plain A, data B and C, plain D give A,
      // start, B, C, stop, D.
      if (!data && inRun) out += p.stopBold;
      inRun = data;
      out += PrintedChar(line[k]);
    }
    // A line that ends in data still has to switch bold off, or it would run on into the next
    // line.
    if (inRun) out += p.stopBold;
  } else {
    for (int k = 0; k < len; ++k) {
      out += PrintedChar(line[k]);
      // Blank data does not count, so the second pass stops at the last visible data character.
      if ((line[k] & kDataBit) && PrintedChar(line[k]) != ' ') lastData = k;
    }
  }
  if (underline && !boldBySequence) {
    // Pads a short line so that the underline reaches column 72 whatever the text length.
    for (int k = len; k < kUnderlineColumns; ++k) out += ' ';
    out += p.stopUnderline;
  }
  if (overstrike) {
    // The second pass prints only the data again, over the first.
    out += '\r';
    out += margin;
    for (int k = 0; k <= lastData; ++k) {
      // The length test matters for an empty line, where lastData is still 0 and the pass prints
      // one blank.
      unsigned char c = k < len ? line[k] : ' ';
      out += (c & kDataBit) ? PrintedChar(c) : ' ';
    }
  }
  // With bold by sequence the underline gets its own pass of 73 blanks, so its sequences do not
  // fall between the bold ones.
  if (underline && boldBySequence) {
    out += '\r';
    out += margin;
    out += p.startUnderline;
    out.append(kUnderlineColumns, ' ');
    out += p.stopUnderline;
  }
  out += "\r\n";
  return out;
}

void WritePrinterLine(const unsigned char* line, int len) {
  FILE* f = Prt().stream;
  if (!f) return;
  std::string bytes = PrinterLineBytes(line, len);
  // Write errors are ignored: the spooler or disk reports its own trouble.
  (void)std::fwrite(bytes.data(), 1, bytes.size(), f);
}

// Screen, PDF and printer receive the same line buffer with the data marks still set; each writer
// handles them in its own way. Without a run the line is dropped.
void OutputLine(const unsigned char* line, int len) {
  switch (Prt().device) {
    case Device::kScreen:
      WriteScreenLine(line, len);
      break;
    case Device::kPdf:
      PdfLine(line, len);
      break;
    case Device::kPrinter:
    case Device::kFile:
      WritePrinterLine(line, len);
      break;
    case Device::kNone:
      break;
  }
}

void PageBreak() {
  PrintState& p = Prt();
  if (p.device == Device::kPdf) {
    PdfPageBreak();
  } else if ((p.device == Device::kPrinter || p.device == Device::kFile) && p.stream) {
    (void)std::fwrite("\r\f", 1, 2, p.stream);
  }
}

// Screen and PDF runs are left alone here; EndRun flushes the PDF stream.
void FlushPrintOutput() {
  PrintState& p = Prt();
  if ((p.device == Device::kPrinter || p.device == Device::kFile) && p.stream)
    std::fflush(p.stream);
}

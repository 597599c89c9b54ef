// PrintSection and PrintLine: the print codes of template_def.h turned into
// lines. In proof mode form text and data are placed; in IRS mode only the
// data, at the same columns, so that it lands in the boxes of the
// pre-printed form.
#include "print/interpreter.h"

#include <cstring>

#include "core/console/program_exit.h"
#include "core/screens/picture.h"
#include "core/store/options.h"
#include "core/store/preparers.h"
#include "core/store/taxpayer.h"
#include "print/page_api.h"
#include "print/print_output.h"
#include "print/print_state.h"

namespace {

// Counts, offsets and indexes are stored in a template with 32 added, so a stored byte 37 means 5.
constexpr int kBias = 32;
// Recognised only where a line starts; within a line the same byte would be an invalid print code.
constexpr unsigned char kEndOfTemplate = 0x7F;
constexpr unsigned char kDataBit = 0x80;

// One byte longer than the line, so that a full 80-column line still has room for its terminator.
// The next PrintLine overwrites it.
unsigned char lineBuf[kLineColumns + 1];

// The areas below are the ones the template compiler checks variables
// against.
static_assert(TemplateAreaSize('a') == kRecordText - 1);
static_assert(TemplateAreaSize('b') == kTpSavedTextBytes);
static_assert(TemplateAreaSize('c') == kOptionsSize - kOptArea);
static_assert(TemplateAreaSize('d') == kPreparerText - 1);
static_assert(TemplateAreaSize('f') == kRecordText - 1);
static_assert(TemplateAreaSize('A') == kTaxpayerValues);
static_assert(TemplateAreaSize('B') == kSummaryValues);
static_assert(TemplateAreaSize('D') == kPreparerValues);
static_assert(TemplateAreaSize('F') == kScreenValues);

// The text area of a variable letter, with its size; nullptr when the
// letter names none.
char* TextArea(char letter, int* size) {
  PrintAreas& a = Areas();
  switch (letter) {
    case 'a':
      *size = TaxpayerRec().textSize() - 1;
      return TaxpayerRec().text.data();
    // The same taxpayer text as 'a', entered at kTpStatusChanged: offset 0 of 'b' is that position
    // of 'a', and the size shrinks by as much so that both end at the same byte.
    case 'b':
      *size = TaxpayerRec().textSize() - 1 - kTpStatusChanged;
      return TaxpayerRec().text.data() + kTpStatusChanged;
    case 'c':
      *size = kOptionsSize - kOptArea;
      return reinterpret_cast<char*>(OptionsBlock()) + kOptArea;
    case 'd':
      *size = kPreparerText - 1;
      return Preparer().text;
    case 'f':
      *size = a.form.textSize() - 1;
      return a.form.text.data();
    case 'g':
      *size = a.second.textSize() - 1;
      return a.second.text.data();
    case 'h':
      *size = a.third.textSize() - 1;
      return a.third.text.data();
    case 'n':
      *size = static_cast<int>(sizeof a.header);
      return a.header;
    case 'w':
      *size = static_cast<int>(sizeof a.work);
      return a.work;
    default:
      return nullptr;
  }
}

// The numeric area of a variable letter, with its count; nullptr for none.
const int32_t* NumArea(char letter, int* count) {
  PrintAreas& a = Areas();
  switch (letter) {
    case 'A':
      *count = TaxpayerRec().numCount();
      return TaxpayerRec().num.data();
    // The tail of the 'A' numerics, so index 0 of 'B' is index kSummaryBase of 'A'.
    case 'B':
      *count = TaxpayerRec().numCount() - kSummaryBase;
      return TaxpayerRec().num.data() + kSummaryBase;
    case 'D':
      *count = kPreparerValues;
      return Preparer().num;
    case 'F':
      *count = a.form.numCount();
      return a.form.num.data();
    case 'G':
      *count = a.second.numCount();
      return a.second.num.data();
    case 'H':
      *count = a.third.numCount();
      return a.third.num.data();
    case 'W':
      *count = static_cast<int>(sizeof a.workNum / sizeof a.workNum[0]);
      return a.workNum;
    default:
      return nullptr;
  }
}

bool IsLower(int c) {
  return c >= 'a' && c <= 'z';
}
bool IsUpper(int c) {
  return c >= 'A' && c <= 'Z';
}

// Writes `c` at column `col` when it is on the line; characters a faulty
// template would place beyond column 80 are dropped.
void Put(int col, unsigned char c) {
  if (col >= 0 && col < kLineColumns) lineBuf[col] = c;
}

}  // namespace

const unsigned char* LastLine() {
  return lineBuf;
}

int PrintLine() {
  PrintState& p = Prt();
  // A reference, so each step forward is kept in the print state and the next call goes on with
  // the following line.
  const unsigned char*& at = p.cursor;
  // The marker is not consumed: further calls also return 0 and output no line.
  if (*at == kEndOfTemplate) return 0;

  // '@' holds until the next numeric variable has used it up; a text variable in between leaves it
  // set.
  bool force = false;
  int modifier = 0;
  int more = 1;
  std::memset(lineBuf, ' ', kLineColumns);
  lineBuf[kLineColumns] = 0;
  int col = 0;
  const bool irs = p.irsPage;

  for (;;) {
    int code = *at++;
    if (code == 0) break;
    switch (code) {
      case ' ':
      case '*':
      case '.': {
        // The column moves on in IRS mode too, or the data after the run would miss its box. '.'
        // with a count byte of 42 covers 10 columns.
        int n = *at++ - kBias;
        if (!irs)
          for (int k = 0; k < n; ++k) Put(col + k, static_cast<unsigned char>(code));
        col += n;
        break;
      }
      case '$': {
        // The text itself follows the count and must be skipped in both modes, else its characters
        // would be decoded as print codes.
        int n = *at++ - kBias;
        if (!irs)
          for (int k = 0; k < n; ++k) Put(col + k, at[k]);
        at += n;
        col += n;
        break;
      }
      case '#': {
        // The picture stays in the print state for every numeric variable up to the next '#', also
        // on later lines. One too long for the buffer is cut, but the cursor still passes all n
        // bytes.
        int n = *at++ - kBias;
        int kept =
            n < static_cast<int>(sizeof p.picture) - 1 ? n : static_cast<int>(sizeof p.picture) - 1;
        std::memcpy(p.picture, at, static_cast<size_t>(kept));
        p.picture[kept] = '\0';
        if (char* dash = std::strchr(p.picture, '-')) *dash = '>';
        at += n;
        break;
      }
      case '+':
        // Extends the one-byte offset or index of the next variable, which clears it again. '+'
        // with byte 34 gives 128, and an offset byte of 37 then means 133.
        modifier = (*at++ - kBias) * 64;
        break;
      case '@':
        force = true;
        break;
      case '|':
        // Only the return value changes; the rest of the line is still decoded and printed.
        more = 0;
        break;
      default:
        if (IsLower(code)) {
          int len = *at++ - kBias;
          int off = *at++ - kBias + modifier;
          modifier = 0;
          int size = 0;
          char* area = TextArea(static_cast<char>(code), &size);
          if (!area) ErrExitFmt("Undefined String Variable: %c", code);
          for (int k = 0; k < len; ++k) {
            // Positions past the end of the area, as in a shorter record, and zero bytes print as
            // blanks. The data bit then turns an 'A' (0x41) into 0xC1.
            unsigned char c = off + k < size ? static_cast<unsigned char>(area[off + k]) : ' ';
            if (c == 0) c = ' ';
            Put(col + k, static_cast<unsigned char>(c ^ kDataBit));
          }
          col += len;
        } else if (IsUpper(code)) {
          int idx = *at++ - kBias + modifier;
          int count = 0;
          const int32_t* area = NumArea(static_cast<char>(code), &count);
          if (!area) ErrExitFmt("Undefined Numeric Variable: %c", code);
          // An index past the area counts as zero, so it prints nothing unless '@' came before it.
          int32_t value = idx < count ? area[idx] : 0;
          const char* text = Picture(p.picture, value);
          // The column advances by the picture's length even when a zero is left out, so what
          // follows keeps its place: a 9-character picture at column 60 always leads to column 69.
          int width = static_cast<int>(std::strlen(p.picture));
          if (force || value != 0) {
            for (int k = 0; text[k]; ++k)
              Put(col + k, static_cast<unsigned char>(text[k]) | kDataBit);
          }
          col += width;
          force = false;
          modifier = 0;
        } else {
          ErrExitFmt("Invalid Print Code: %d", code);
        }
        break;
    }
  }

  // Trailing blanks go, data or not.
  int end = kLineColumns;
  while (end > 0 && (lineBuf[end - 1] & 0x7F) == ' ') --end;
  lineBuf[end] = 0;

  // A line left empty, such as pure form text in IRS mode, is still handed on with length 0 and
  // counted.
  OutputLine(lineBuf, end);
  ++p.lineCount;
  return more;
}

void PrintSection(int k) {
  PrintState& p = Prt();
  if (p.quit || !p.tpl) return;
  // Section 0 starts at the first template byte; the offsets of the later sections are added to
  // this.
  p.cursor = p.tpl->bytes;
  p.printed = true;
  if (k > 0) {
    // The offset list ends with a zero. With offsets 120, 300, 0, section 2 starts at byte 300 and
    // section 3 ends the program.
    int sections = 0;
    while (p.tpl->sections[sections] != 0) ++sections;
    if (k > sections) ErrExitFmt("Invalid Print Section: %d", k);
    p.cursor += p.tpl->sections[k - 1];
  } else {
    // The break comes before the new page is counted, and a negative k stops after the count
    // without printing a line.
    if (p.ffFirst) PageBreak();
    ++p.pageCount;
    if (k < 0) return;
  }
  // The quit flag stops the section between lines.
  while (PrintLine() && !p.quit) {
  }
}

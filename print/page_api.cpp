// The services page routines are written against (page_api.h): the entry
// in force, record loading, the taxpayer/spouse header and the marks.
#include "print/page_api.h"

#include <cstring>

#include "core/screens/picture.h"
#include "core/store/taxpayer.h"
#include "print/print_state.h"

char PageSelector() {
  return Prt().selector;
}

bool IrsMode() {
  return Prt().irsPage;
}

const char* PrintDate() {
  return Prt().date;
}

int LoadPageRecord(RecBuf& rb, const char* id) {
  return GetRec(rb, id, 0) == 1 ? 1 : 0;
}

void InstanceId(char* out, const char* screenCode, char letter) {
  int n = 0;
  for (; n < 5 && screenCode[n]; ++n) out[n] = screenCode[n];
  for (; n < 5; ++n) out[n] = ' ';
  out[5] = letter;
  out[6] = '\0';
}

namespace {

// Copies `count` bytes of the taxpayer record text from `from` into the
// page header at `to` (a record shorter than that reads as blanks).
void HeaderFrom(int to, int from, int count) {
  const std::vector<char>& text = TaxpayerRec().text;
  for (int k = 0; k < count; ++k) {
    size_t at = static_cast<size_t>(from + k);
    char c = at + 1 < text.size() ? text[at] : ' ';
    Areas().header[to + k] = c ? c : ' ';
  }
}

}  // namespace

void FillPageHeader() {
  std::memset(Areas().header, ' ', sizeof Areas().header);
  HeaderFrom(21, 30, 45);  // the name, blank-padded to 55
  HeaderFrom(10, 190, 11);
}

void OwnerHeader(char owner) {
  std::memset(Areas().header, ' ', sizeof Areas().header);
  if (owner == 'S') {
    HeaderFrom(10, 201, 11);
    HeaderFrom(21, 370, 40);
  } else {
    HeaderFrom(10, 190, 11);
    HeaderFrom(21, 330, 40);
  }
}

void XMark(int k, char byte) {
  Areas().work[k] = byte == 'Y' ? 'X' : ' ';
}

void YesNoPair(int k, char byte) {
  Areas().work[k] = byte == 'Y' ? 'X' : ' ';
  Areas().work[k + 1] = byte == 'N' ? 'X' : ' ';
}

void Answer(int k, char byte) {
  const char* text = byte == 'Y' ? "YES" : byte == 'N' ? "NO " : "   ";
  std::memcpy(Areas().work + k, text, 3);
}

int AmountNote(int k, const char* picture, int32_t value) {
  char buf[128];
  if (std::strlen(picture) >= sizeof buf) return 0;
  PictureTo(buf, picture, value);
  int n = static_cast<int>(std::strlen(buf));
  if (k + n > static_cast<int>(sizeof Areas().work)) n = static_cast<int>(sizeof Areas().work) - k;
  if (n > 0) std::memcpy(Areas().work + k, buf, static_cast<size_t>(n));
  return n < 0 ? 0 : n;
}

const int32_t* ScheduleETotals() {
  return Prt().schETotals;
}

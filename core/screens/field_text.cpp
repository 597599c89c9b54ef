/*
 * Carries values between the current record's areas and the screen's display buffer. Text is
 * addressed by an explicit position, while numbers go through the field last loaded into
 * Scr().cur, so LoadField must run before FieldValue, SetFieldValue or FormatField. Positions
 * outside an area are skipped on writing and read as blank or 0.
 */
#include "core/screens/field_text.h"

#include <cstdint>
#include <cstring>

#include "core/screens/picture.h"
#include "core/screens/screen_state.h"

void StoreText(int index, int width, const char* text) {
  Areas& a = Scr().areas;
  bool ended = false;
  for (int k = 0; k < width; ++k) {
    char c = ' ';
    // The first zero byte ends reading for good, so a text shorter than width is not read past its
    // end.
    if (!ended && text[k] != '\0')
      c = text[k];
    else
      ended = true;
    int at = index - 1 + k;
    if (a.text && at >= 0 && at < a.textSize - 1) a.text[at] = c;
  }
}

void FetchText(char* out, int index, int width) {
  const Areas& a = Scr().areas;
  for (int k = 0; k < width; ++k) {
    int at = index - 1 + k;
    // Unsigned, so that bytes above 127 do not compare as below 32 and turn blank.
    unsigned char c = ' ';
    if (a.text && at >= 0 && at < a.textSize) c = static_cast<unsigned char>(a.text[at]);
    out[k] = c < 32 ? ' ' : static_cast<char>(c);
  }
  out[width > 0 ? width : 0] = '\0';
}

int32_t FieldValue() {
  const ScreenState& s = Scr();
  int i = s.cur.index;
  if (!s.areas.num || i < 0 || i >= s.areas.numCount) return 0;
  return s.areas.num[i];
}

void SetFieldValue(int32_t v) {
  ScreenState& s = Scr();
  int i = s.cur.index;
  if (s.areas.num && i >= 0 && i < s.areas.numCount) s.areas.num[i] = v;
}

int FormatField(int showZero) {
  ScreenState& s = Scr();
  const CurField& f = s.cur;
  int width = f.width < 0 ? 0 : f.width;
  if (width > kDisplaySize - 2) width = kDisplaySize - 2;
  if (!f.isNumeric()) {
    FetchText(s.display, f.index, width);
    return 0;
  }

  const int cells = width + 1;
  const int32_t v = FieldValue();
  if (!showZero && v == 0) {
    std::memset(s.display, ' ', static_cast<size_t>(cells));
    s.display[cells] = '\0';
    return 0;
  }

  char base[32];
  if (f.type == kTypeWhole || f.type == kTypeDecimal0) {
    std::strcpy(base, "###,###,##0-");
  } else {
    int d = DecimalsOf(f.type);
    std::strcpy(base, "###,###,###.");
    std::memset(base + 12, '0', static_cast<size_t>(d));
    std::strcpy(base + 12 + d, "-");
  }
  const int baseLen = static_cast<int>(std::strlen(base));
  // The last `cells` characters of the base picture; a field wider than the
  // picture gets blanks in front of it.
  char tail[32];
  int pad = cells > baseLen ? cells - baseLen : 0;
  std::strcpy(tail, base + (pad ? 0 : baseLen - cells));
  // Width 4 gives 5 cells and the tail ",##0-"; as "###0-" it shows 1234, where the comma would
  // take the fourth digit's cell and report overflow.
  if (tail[0] == ',') tail[0] = '#';
  std::memset(s.display, ' ', static_cast<size_t>(pad));
  bool overflow = PictureTo(s.display + pad, tail, v);
  return overflow ? 1 : 0;
}

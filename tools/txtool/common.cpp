/*
 * Small helpers the commands share: opening the data files, sizing a record by its id, and parsing
 * digits.
 */
#include <string>

#include "core/store/records.h"
#include "tools/txtool/txtool.h"

void OpenDataFiles() {
  OpenFiles();
}

int ValueCountFor(std::string_view id) {
  return id.substr(0, 6) == "0010  " ? kTaxpayerValues : kScreenValues;
}

bool AllDigits(std::string_view s) {
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return !s.empty();
}

long DigitsValue(std::string_view s) {
  long v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

bool ParseRef(const std::string& text, long* ref) {
  // At most five digits, so DigitsValue cannot overflow; "00123" gives 123.
  if (text.size() > 5 || !AllDigits(text)) return false;
  *ref = DigitsValue(text);
  return *ref >= 1;
}

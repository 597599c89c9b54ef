#include <cstdlib>
#include <string>

#include "core/store/records.h"
#include "tools/txtool/txtool.h"

void OpenDataFiles() { OpenFiles(); }

int ValueCountFor(const std::string& id) {
  return id.compare(0, 6, "0010  ") == 0 ? kTaxpayerValues : kScreenValues;
}

bool ParseRef(const std::string& text, long* ref) {
  if (text.empty() || text.size() > 5) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  *ref = strtol(text.c_str(), nullptr, 10);
  return *ref >= 1;
}

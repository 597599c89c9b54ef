// The template compiler over any source: a refusal names the file and line
// of every error, a template compiled ends in its end code with its
// section table ended by 0. Never a crash or a hang.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/tplc/tplc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  tplc::Template out;
  tplc::Diagnostics diag;
  const bool ok = tplc::CompileSource("fuzz.tpl", text, out, diag);
  if (!ok) {
    if (diag.messages.empty()) abort();
    for (const std::string& m : diag.messages) {
      // "fuzz.tpl:LINE: what"
      size_t at = sizeof "fuzz.tpl:" - 1;
      if (m.compare(0, at, "fuzz.tpl:") != 0) abort();
      size_t digits = 0;
      while (at + digits < m.size() && m[at + digits] >= '0' && m[at + digits] <= '9') ++digits;
      if (digits == 0 || m.compare(at + digits, 2, ": ") != 0) abort();
    }
    return 0;
  }
  if (!diag.messages.empty()) abort();
  if (out.bytes.empty() || out.bytes.back() != 0x7F) abort();
  if (out.sections.empty() || out.sections.back() != 0) abort();
  for (size_t i = 0; i + 1 < out.sections.size(); ++i) {
    if (out.sections[i] >= out.bytes.size()) abort();
  }
  return 0;
}

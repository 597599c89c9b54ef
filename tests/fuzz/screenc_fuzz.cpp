// The screen compiler over any source: it names an error with the file and
// line, or gives screens whose definition and field table are whole. Never
// a crash or a hang.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/screenc/screenc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<screenc::Screen> screens;
  screenc::Diagnostics diag;
  diag.quiet = true;
  screenc::ParseSource("fuzz.scr", text, screens, diag);
  for (screenc::Screen& s : screens) {
    const int before = diag.count();
    const bool ok = screenc::CompileScreen(s, diag);
    // A refusal is always said; a screen compiled is a table the programs
    // can use: the field count, the 7-byte group name, the text ended by
    // a zero byte, and 8 bytes per field.
    if (ok != (diag.count() == before)) abort();
    if (!ok) continue;
    if (s.def.size() < 9 || s.def[0] != s.fields.size() || s.def.back() != 0) abort();
    if (s.descriptors.size() != 8 * s.fields.size()) abort();
  }
  return 0;
}

// The print-template compiler: readable page sources (print/templates/*.tpl,
// format in print/template_def.h) into the byte encoding of the print codes
// and the section table.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tplc {

// One compiled template.
struct Template {
  std::string name;
  std::string file;
  int line = 0;                    // of its "template" line
  std::vector<uint8_t> bytes;      // the print codes, ending in 0x7F
  std::vector<uint16_t> sections;  // offsets of sections 1, 2, ...; then 0
};

// Errors as "file:line: message", in the order found.
struct Diagnostics {
  std::vector<std::string> messages;
  void Error(const std::string& file, int line, const std::string& text) {
    messages.push_back(file + ":" + std::to_string(line) + ": " + text);
  }
};

// Compiles the source `text` of `file`. Returns false (and adds to `diag`)
// when the source is not a valid template.
bool CompileSource(const std::string& file, const std::string& text, Template& out,
                   Diagnostics& diag);

// The C++ file holding every template, the lookup function `registry` and
// the list function `list`.
std::string EmitCpp(const std::vector<Template>& templates, const std::string& registry,
                    const std::string& list);

}  // namespace tplc

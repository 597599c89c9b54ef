// screenc [--registry NAME] -o OUT.cpp SOURCE.scr...
//
// Compiles the screen sources into one C++ file. Errors are reported as
// "file:line: message" on standard error; then nothing is written and the
// exit status is 1.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/screenc/screenc.h"

namespace {

// Reads and parses the sources into one list, checks and compiles each screen that has a new id,
// and writes the C++ text last. One Diagnostics collects the errors of both stages, so a run can
// report several mistakes before it gives up. A bad command line ends with status 2.
int Usage() {
  std::fprintf(stderr, "usage: screenc [--registry NAME] -o OUT.cpp SOURCE.scr...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string output;
  std::string registry = "FindScreenDef";
  std::vector<std::string> sources;
  for (int i = 1; i < argc; ++i) {
    // An option standing last has no value, so it falls through to the '-' test below and gives
    // the usage text.
    if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc)
      output = argv[++i];
    else if (std::strcmp(argv[i], "--registry") == 0 && i + 1 < argc)
      registry = argv[++i];
    else if (argv[i][0] == '-')
      return Usage();
    else
      sources.push_back(argv[i]);
  }
  if (output.empty()) return Usage();

  screenc::Diagnostics diag;
  std::vector<screenc::Screen> screens;
  for (const std::string& file : sources) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      diag.Error(file, 0, "cannot read the file");
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    screenc::ParseSource(file, text.str(), screens, diag);
  }

  std::map<std::string, const screenc::Screen*> ids;
  // The map holds pointers into screens, so this loop may start only after parsing has finished
  // adding to the vector.
  for (screenc::Screen& s : screens) {
    auto [it, fresh] = ids.emplace(s.id, &s);
    if (!fresh) {
      diag.Error(s.file, s.line,
                 "screen " + s.id + " already defined at " + it->second->file + ":" +
                     std::to_string(it->second->line));
      continue;
    }
    screenc::CompileScreen(s, diag);
  }
  if (diag.count() > 0) return 1;

  std::string cpp = screenc::EmitCpp(screens, registry, sources);
  // The text goes to a temporary name first, so an existing output stays whole if writing breaks
  // off. The inner block closes the stream before the rename.
  std::string tmp = output + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << cpp;
    if (!out) {
      std::fprintf(stderr, "screenc: cannot write %s\n", tmp.c_str());
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), output.c_str()) != 0) {
    std::fprintf(stderr, "screenc: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}

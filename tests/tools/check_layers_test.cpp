// tools/check_layers.sh on small trees of one include each, and on this
// tree as it is.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/run_command.h"

namespace {

// The check's exit status and what it printed.
std::pair<int, std::string> CheckLayers(const std::string& root) {
  // The root goes in single quotes so that a path with spaces stays one argument, and 2>&1 brings
  // refusals into the string whichever stream they are printed on.
  return RunCommand(RT_SOURCE_DIR "/tools/check_layers.sh '" + root + "' 2>&1");
}

struct Case {
  const char* file;     // the source, under the tree's root
  const char* include;  // the one line it holds
  const char* refusal;  // what the check prints; nullptr: accepted
};

TEST(CheckLayersTest, RefusesAnIncludeFromAHigherLayerOrTheOtherProgram) {
  // The included b.h is never created in the small tree, so the verdict has to come from the path
  // in the include line alone. Angle brackets around a path of the tree, and blanks around the #,
  // must not hide an include.
  const Case cases[] = {
      {"core/console/a.cpp", "#include \"core/console/b.h\"", nullptr},
      {"core/store/a.cpp", "#include \"core/console/b.h\"", nullptr},
      {"core/calc/a.h", "#include \"core/lookup/b.h\"", nullptr},
      {"entry/a.cpp", "#include \"core/calc/b.h\"", nullptr},
      {"tools/txtool/a.cpp", "#include \"print/b.h\"", nullptr},
      {"tools/txtool/a.cpp", "#include \"entry/b.h\"", nullptr},
      {"core/console/a.cpp", "#include <cstdint>", nullptr},
      {"core/console/a.cpp", "#include \"core/store/b.h\"",
       "core/console/a.cpp:1: includes core/store/b.h: core/store is above core/console"},
      {"core/console/a.cpp", "#include <core/store/b.h>",
       "core/console/a.cpp:1: includes core/store/b.h: core/store is above core/console"},
      {"core/screens/a.h", "  #  include \"core/lookup/b.h\"",
       "core/screens/a.h:1: includes core/lookup/b.h: core/lookup is above core/screens"},
      {"core/calc/a.cpp", "#include \"print/b.h\"",
       "core/calc/a.cpp:1: includes print/b.h: print is above core/calc"},
      {"entry/a.cpp", "#include \"print/b.h\"",
       "entry/a.cpp:1: includes print/b.h: print is beside entry"},
      {"print/a.cpp", "#include \"tools/txtool/b.h\"",
       "print/a.cpp:1: includes tools/txtool/b.h: tools is above print"},
  };
  for (const Case& c : cases) {
    // mkdtemp writes the name it picks over the X's, so this has to be a writable array, made anew
    // for each case.
    char tmpl[] = "/tmp/rtlayers-XXXXXX";
    const std::string root = mkdtemp(tmpl);
    const std::filesystem::path file = std::filesystem::path(root) / c.file;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream is closed at the end of this statement, so the line is on disk before the
    // script reads it. It is the file's first line, hence the ":1:" in each refusal.
    std::ofstream(file) << c.include << "\n";
    const auto [status, out] = CheckLayers(root);
    if (c.refusal) {
      EXPECT_EQ(status, 1) << c.file << ": " << c.include;
      // The whole output is compared, so a second finding or a stray warning fails the case too.
      EXPECT_EQ(out, std::string(c.refusal) + "\n");
    } else {
      EXPECT_EQ(status, 0) << c.file << ": " << c.include << "\n" << out;
    }
    std::filesystem::remove_all(root);
  }
}

TEST(CheckLayersTest, TheTreeKeepsItsLayers) {
  const auto [status, out] = CheckLayers(RT_SOURCE_DIR);
  EXPECT_EQ(status, 0) << out;
}

}  // namespace

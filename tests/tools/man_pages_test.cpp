// The manual pages name every command and option the programs' own help
// texts list, so that a new option cannot be left out of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>
#include <string>

#include "tests/tools/tool_run.h"

namespace {

std::string Output(const std::string& command) {
  FILE* p = popen(command.c_str(), "r");
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

// The page's text with roff's escaped hyphens made plain.
std::string Page(const char* path) {
  std::string page = tooltest::ReadBytes(std::string(RT_SOURCE_DIR) + "/" + path);
  std::string plain;
  for (size_t i = 0; i < page.size(); ++i) {
    if (page.compare(i, 2, "\\-") == 0) {
      plain += '-';
      ++i;
    } else {
      plain += page[i];
    }
  }
  return plain;
}

TEST(ManPagesTest, EveryOptionOfTheHelpTextIsDocumented) {
  struct Case {
    const char* program;
    const char* page;
  } cases[] = {{"txtool", "tools/txtool/txtool.1"},
               {"rtedit", "entry/rtedit.1"},
               {"rtprint", "print/rtprint.1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    std::string help = Output(std::string(RT_BINARY_DIR) + "/" + c.program + " --help");
    ASSERT_NE(help, "");
    std::string page = Page(c.page);
    std::set<std::string> options;
    std::regex option(R"((^|[\s\[|])(--?[a-z][a-z-]*))");
    for (std::sregex_iterator it(help.begin(), help.end(), option), end; it != end; ++it)
      options.insert((*it)[2]);
    EXPECT_GE(options.size(), 3u);
    for (const std::string& o : options) EXPECT_NE(page.find(o), std::string::npos) << o;
  }
  // Every txtool command of the help text.
  std::string help = Output(std::string(RT_BINARY_DIR) + "/txtool --help");
  std::string page = Page("tools/txtool/txtool.1");
  std::regex command(R"(\n  ([a-z]+) )");
  int commands = 0;
  for (std::sregex_iterator it(help.begin(), help.end(), command), end; it != end; ++it, ++commands)
    EXPECT_NE(page.find(".B txtool " + (*it)[1].str()), std::string::npos) << (*it)[1];
  EXPECT_GE(commands, 7);
}

}  // namespace

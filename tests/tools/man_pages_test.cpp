// The manual pages name every command and option the programs' own help
// texts list, so that a new option cannot be left out of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// The text a roff font macro line (.B, .I, .BR, .RI, ...) sets: one font
// names its arguments joined by blanks, alternating fonts join them
// without; quotes group, \fX font changes leave no trace.
std::string MacroText(const std::string& line) {
  std::istringstream in(line);
  std::string macro;
  in >> macro;
  std::vector<std::string> args;
  std::string rest;
  std::getline(in, rest);
  for (size_t i = 0; i < rest.size();) {
    if (rest[i] == ' ') {
      ++i;
    } else if (rest[i] == '"') {
      size_t end = rest.find('"', i + 1);
      args.push_back(rest.substr(i + 1, end - i - 1));
      i = end == std::string::npos ? rest.size() : end + 1;
    } else {
      size_t end = rest.find(' ', i);
      args.push_back(rest.substr(i, end - i));
      i = end == std::string::npos ? rest.size() : end;
    }
  }
  std::string text;
  for (const std::string& a : args) text += (text.empty() || macro.size() == 3 ? "" : " ") + a;
  return std::regex_replace(text, std::regex(R"(\\f[BIRP])"), "");
}

// The SYNOPSIS of a page, one text per entry (entries end at ".br").
std::vector<std::string> Synopsis(const std::string& page) {
  std::vector<std::string> entries{""};
  std::istringstream in(page.substr(page.find(".SH SYNOPSIS")));
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line) && line.rfind(".SH", 0) != 0) {
    if (line == ".br") {
      entries.push_back("");
      continue;
    }
    std::string& e = entries.back();
    e += (e.empty() ? "" : " ") + MacroText(line);
  }
  return entries;
}

// The command forms of the help text's "Commands:" list, "txtool" in front:
// each line's usage up to its description, alternatives split at " | ".
std::vector<std::string> HelpCommands(const std::string& help) {
  std::vector<std::string> forms;
  std::istringstream in(help.substr(help.find("Commands:")));
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line) && !line.empty()) {
    if (line.size() < 3 || line.compare(0, 2, "  ") != 0 || line[2] == ' ') continue;
    std::string usage = line.substr(2, line.find("  ", 2) - 2);
    for (size_t start = 0;;) {
      size_t bar = usage.find(" | ", start);
      forms.push_back("txtool " + usage.substr(start, bar - start));
      if (bar == std::string::npos) break;
      start = bar + 3;
    }
  }
  return forms;
}

// txtool's manual page shows the commands as --help lists them: the same
// forms, arguments and options, in the same order.
TEST(ManPagesTest, TheTxtoolSynopsisIsTheHelpTextsListOfCommands) {
  std::vector<std::string> help =
      HelpCommands(Output(std::string(RT_BINARY_DIR) + "/txtool --help"));
  std::vector<std::string> synopsis = Synopsis(Page("tools/txtool/txtool.1"));
  ASSERT_GE(help.size(), 9u);
  // The synopsis ends with the information options, which --help lists
  // apart from the commands.
  ASSERT_FALSE(synopsis.empty());
  EXPECT_EQ(synopsis.back(), "txtool --help | --version");
  synopsis.pop_back();
  EXPECT_EQ(synopsis, help);
}

}  // namespace

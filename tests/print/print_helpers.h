// Small helpers of the print tests: a printed line from a picture of it,
// and what a shell command writes to its standard output.
#pragma once
#include <cstdio>
#include <string>

// A line buffer from a picture of it: characters inside [...] are data.
inline std::string DataLine(const std::string& shown) {
  std::string line;
  bool data = false;
  for (char c : shown) {
    if (c == '[') {
      data = true;
    } else if (c == ']') {
      data = false;
    } else {
      line += data ? static_cast<char>(c | 0x80) : c;
    }
  }
  return line;
}

// The standard output of `command` run by the shell.
inline std::string Capture(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

#include "core/console/paths.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/console/bios.h"
#include "core/console/program_exit.h"

namespace {

bool Exists(const std::string& path) {
  return ::access(path.c_str(), F_OK) == 0;
}

// The directory list of `variable` with one leading ";" skipped, or "" when
// the variable is unset or names no directory.
std::string DirectoryList(const char* variable) {
  const char* value = variable ? std::getenv(variable) : nullptr;
  if (!value) return std::string();
  if (*value == ';') ++value;
  return value;
}

std::string Candidate(const std::string& dir, const char* name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

}  // namespace

std::string FindOnPath(const char* variable, const char* name) {
  if (!name) name = "";
  if (name[0] == '/') return name;
  std::string list = DirectoryList(variable);
  if (list.empty()) return name;
  if (list.back() != ';') list += ';';
  std::string candidate;
  size_t start = 0;
  for (size_t end; (end = list.find(';', start)) != std::string::npos; start = end + 1) {
    candidate = Candidate(list.substr(start, end - start), name);
    if (Exists(candidate)) return candidate;
  }
  // In none of them: the last directory is where the file belongs.
  return candidate;
}

std::string ProgramDirectory() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return std::string();
  std::string path(buf, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::string();
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

void RunPgm(const char* name, const char* arg1, const char* arg2, const char* arg3) {
  if (!name) name = "";
  // Along TXPATH when it lists directories; otherwise the current directory
  // and then the directory this program was started from, so the two
  // programs find each other when they are installed side by side.
  std::string path;
  if (!DirectoryList("TXPATH").empty() || name[0] == '/') {
    path = FindOnPath("TXPATH", name);
  } else {
    path = name;
    std::string dir = ProgramDirectory();
    if (!Exists(path) && !dir.empty()) path = Candidate(dir, name);
  }
  // execv does not search PATH: a name without "/" is taken from the
  // current directory.
  std::vector<char*> argv{const_cast<char*>(name)};
  for (const char* a : {arg1, arg2, arg3}) {
    if (!a) break;
    argv.push_back(const_cast<char*>(a));
  }
  argv.push_back(nullptr);

  // Nothing buffered may be lost, and the terminal must be left as it was
  // found for the program that takes over the screen.
  std::fflush(nullptr);
  TheBios().Shutdown();
  ::execv(path.c_str(), argv.data());

  std::fprintf(stderr, "\n\aProgram \"%s\" not found, Abnormal Termination\n", path.c_str());
  std::fflush(stderr);
  throw ProgramExit{1, "Program \"" + path + "\" not found, Abnormal Termination"};
}

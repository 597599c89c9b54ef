#include "core/console/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/console/bios.h"
#include "core/console/program_exit.h"
#include "core/console/safe_file.h"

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

namespace {

// Why the program file `path` may not be run: "" when it and its
// directory belong to this user or to root and no one else may write
// them. Anyone who can change the file could run code as the preparer.
std::string ProgramTrustProblem(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::string();
  std::string problem = TrustProblem(path, st, true);
  if (!problem.empty()) return problem;
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::string();
  std::string dir = slash == 0 ? "/" : path.substr(0, slash);
  if (::stat(dir.c_str(), &st) != 0) return std::string();
  return TrustProblem(dir, st, true);
}

}  // namespace

void RunPgm(const char* name, const char* arg1, const char* arg2, const char* arg3) {
  if (!name) name = "";
  // Only where the programs are installed: the absolute directories of
  // TXPATH, or, when it names none, the directory this program was started
  // from (not found: the last place looked at is named). Never the
  // current directory, a relative one or the data directory by default: a
  // program planted in a shared directory would run as the preparer.
  std::string path;
  if (name[0] == '/') {
    path = name;
  } else {
    std::string list = DirectoryList("TXPATH");
    list += ';';
    std::vector<std::string> dirs;
    for (size_t start = 0, end; (end = list.find(';', start)) != std::string::npos;
         start = end + 1) {
      std::string dir = list.substr(start, end - start);
      if (!dir.empty() && dir[0] == '/') dirs.push_back(dir);
    }
    if (dirs.empty()) {
      const std::string own = ProgramDirectory();
      if (!own.empty()) dirs.push_back(own);
    }
    for (const std::string& dir : dirs) {
      path = Candidate(dir, name);
      if (Exists(path)) break;
    }
    if (dirs.empty()) path = name;  // nowhere to look: not run below
  }
  const std::string problem = ProgramTrustProblem(path);
  if (!problem.empty()) {
    std::fprintf(stderr, "\n\aProgram \"%s\" not started: %s, Abnormal Termination\n", path.c_str(),
                 problem.c_str());
    std::fflush(stderr);
    throw ProgramExit{1, "Program \"" + path + "\" not started: " + problem};
  }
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
  // A bare name is never run: execv would take it from the current
  // directory.
  if (path.find('/') != std::string::npos) ::execv(path.c_str(), argv.data());

  std::fprintf(stderr, "\n\aProgram \"%s\" not found, Abnormal Termination\n", path.c_str());
  std::fflush(stderr);
  throw ProgramExit{1, "Program \"" + path + "\" not found, Abnormal Termination"};
}

// Files named on txtool's command line: readable, and not a directory.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/txtool/txtool.h"

bool Readable(const std::string& path) {
  struct stat st;
  int err = 0;
  if (stat(path.c_str(), &st) != 0) {
    err = errno;
  } else if (S_ISDIR(st.st_mode)) {
    err = EISDIR;
  } else if (access(path.c_str(), R_OK) != 0) {
    err = errno;
  }
  if (err) fprintf(stderr, "txtool: cannot read %s: %s\n", path.c_str(), strerror(err));
  return err == 0;
}

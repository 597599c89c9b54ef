// txtool init DIR: the empty data files of a new installation.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/store/new_files.h"
#include "tools/txtool/txtool.h"

int CmdInit(const std::string& dirArg) {
  // Trailing slashes go, so "data//" is tested, made and reported as "data", while the root "/"
  // stays because the last character is never removed.
  std::string dir = dirArg;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  struct stat st;
  // mkdir runs only when stat fails and makes just the last directory of the path, open to its
  // owner alone.
  if (stat(dir.c_str(), &st) != 0 && mkdir(dir.c_str(), 0700) != 0) {
    fprintf(stderr, "txtool: cannot create directory %s: %s\n", dir.c_str(), strerror(errno));
    return 1;
  }
  // An existing file passes the test above without an mkdir, so it is caught here.
  if (stat(dir.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
    fprintf(stderr, "txtool: cannot create the data files in %s: %s\n", dir.c_str(),
            strerror(ENOTDIR));
    return 1;
  }
  std::string error;
  if (!CreateDataFiles(dir, &error)) {
    fprintf(stderr, "txtool: %s\n", error.c_str());
    return 1;
  }
  printf("created the data files and default options in %s\n", dir.c_str());
  return 0;
}

/*
 * Checks each data directory with its journal and lock file, then the data files, gathering every
 * message instead of stopping at the first.
 */
#include "core/store/data_access.h"

#include <sys/stat.h>

#include "core/console/safe_file.h"
#include "core/store/dir_lock.h"
#include "core/store/journal.h"

namespace {

void CheckOne(const std::string& path, bool mustBeFile, std::vector<std::string>* out) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return;
  // lstat described the link itself, so a linked journal or lock file is refused here, before the
  // stat below can follow it.
  if (mustBeFile && !S_ISREG(st.st_mode)) {
    out->push_back("\"" + path + "\" IS NOT A REGULAR FILE: REMOVE IT");
    return;
  }
  // A data file or directory named through a link is judged by what the
  // link leads to.
  if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0) return;
  std::string problem = TrustProblem(path, st);
  if (!problem.empty()) out->push_back(problem);
}

}  // namespace

std::vector<std::string> DataAccessProblems(const std::vector<std::string>& dataPaths) {
  std::vector<std::string> out;
  for (const std::string& d : DataDirectories(dataPaths)) {
    CheckOne(d, false, &out);
    // DataDirectories turns an empty name into ".", so back() has a character to read.
    const std::string in = d.back() == '/' ? d : d + "/";
    CheckOne(in + kJournalName, true, &out);
    CheckOne(in + kLockFileName, true, &out);
  }
  for (const std::string& p : dataPaths) CheckOne(p, false, &out);
  return out;
}

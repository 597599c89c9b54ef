/*
 * Looks for the options file along TXPATH first and then beside the data files, and words the
 * message for when it is in neither. FindOptionsFile records the places it tried in an
 * OptionsLookup, and SearchedText turns that record into text without searching again.
 */
#include "core/store/options_path.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "core/console/paths.h"
#include "core/store/journal.h"
#include "core/store/options.h"
#include "core/store/records.h"

namespace {

bool Exists(const std::string& path) {
  // Tests presence only: a file that exists but can't be read still counts as found, and opening
  // it fails later.
  return ::access(path.c_str(), F_OK) == 0;
}

std::string In(const std::string& dir, const char* name) {
  if (dir.empty() || dir == ".") return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// The directories of TXPATH as FindOnPath walks them; "." when it names none.
std::vector<std::string> PathDirectories() {
  const char* value = std::getenv("TXPATH");
  std::string list = value ? value : "";
  if (!list.empty() && list[0] == ';') list.erase(0, 1);
  std::vector<std::string> dirs;
  if (list.empty()) return {"."};
  // The closing ';' lets the loop end the last directory like the others. For example, ";a;;b"
  // loses its first ';', becomes "a;;b;" and gives "a", "." and "b".
  if (list.back() != ';') list += ';';
  for (size_t start = 0, end; (end = list.find(';', start)) != std::string::npos; start = end + 1)
    dirs.push_back(end == start ? "." : list.substr(start, end - start));
  return dirs;
}

// The directory of the data files: where T87SC.KEY is found along TXDATA.
std::string DataDirectory() {
  std::string dir = DirectoryOf(FindOnPath("TXDATA", kScreenKeyName));
  return dir.empty() ? "." : dir;
}

std::string Shown(const std::string& dir) {
  return dir == "." ? "THE CURRENT DIRECTORY" : dir;
}

}  // namespace

OptionsLookup FindOptionsFile() {
  OptionsLookup r;
  r.searched = PathDirectories();
  r.path = FindOnPath("TXPATH", kOptionsFileName);
  if (Exists(r.path)) {
    r.found = true;
    return r;
  }
  std::string data = DataDirectory();
  // Directories are compared as spelled. When the data directory was already searched, dataDir
  // stays empty, which SearchedText takes as no extra place.
  if (std::find(r.searched.begin(), r.searched.end(), data) != r.searched.end()) return r;
  // Set before the test below, so that a failed lookup can name this directory too.
  r.dataDir = data;
  std::string beside = In(data, kOptionsFileName);
  if (Exists(beside)) {
    r.path = beside;
    r.found = true;
  }
  return r;
}

std::string SearchedText(const OptionsLookup& lookup) {
  std::string text = "NOT IN ";
  const std::vector<std::string>& dirs = lookup.searched;
  const bool beside = !lookup.dataDir.empty();
  for (size_t i = 0; i < dirs.size(); ++i) {
    // " OR " goes before the last directory only when no data directory follows: "a OR b", but "a,
    // b OR BESIDE THE DATA FILES IN c".
    if (i > 0) text += i + 1 == dirs.size() && !beside ? " OR " : ", ";
    text += Shown(dirs[i]);
  }
  if (beside) text += " OR BESIDE THE DATA FILES IN " + Shown(lookup.dataDir);
  const char* value = std::getenv("TXPATH");
  text += value && *value ? std::string("; TXPATH=") + value : std::string("; TXPATH NOT SET");
  return text;
}

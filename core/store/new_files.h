// The data files of a new installation: both programs refuse to start
// without them, and only the set-up tool creates them.
#pragma once
#include <string>

// Creates the four data files (the search file with its two bracketing
// entries, 20 empty preparer slots) and a default TOPTN.DAT in `dir`, which
// must exist. Refuses when any of them exists already. Returns true, or
// false with the reason in *error.
bool CreateDataFiles(const std::string& dir, std::string* error);
// Creates the preparer file at `path` with its 20 slots: slot n holds the
// 192 bytes at (n - 1) x 192 of `slots`, or zeros (an empty slot) where
// `slots` is shorter.
bool MakePreparerFile(const std::string& path, const std::string& slots, std::string* error);

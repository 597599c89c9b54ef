// One program per data directory: while a program (or a txtool command)
// has the data files open it holds an advisory lock (flock) on the
// directory of each of them: exclusive for a program that may write,
// shared for the readers (check, export, dump). A second program is
// refused at once instead of waiting. The locks are released when the
// files are closed, and at the latest when the process ends or replaces
// itself by another program (the descriptors are close-on-exec).
#pragma once
#include <string>
#include <vector>

constexpr const char* kInUseMessage = "DATA FILES IN USE BY ANOTHER PROGRAM";

// Locks the directories of `paths` (releasing any locks held before).
// False, with the locks released, when another process holds one.
bool LockDataDirs(const std::vector<std::string>& paths, bool exclusive);
// From shared to exclusive (to roll back a journal) and back; false when
// another process holds a shared lock too.
bool RelockDataDirs(bool exclusive);
void UnlockDataDirs();
// Whether this process holds the lock of the directory that holds `path`
// (an exclusive one when `exclusive`).
bool HoldsDataDirLock(const std::string& path, bool exclusive = false);

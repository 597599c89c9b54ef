// Who may use the data files at a time. Each data directory holds a lock
// file "T87LK.LCK" (mode 0600, so no other user can open it, let alone
// lock it) with two one-byte locks, taken as open-file-description locks
// (released when the descriptor is closed, by the end of the process and
// by an exec, the descriptor being close-on-exec):
//
//   byte 0  the writer lock: held exclusively by the one program that may
//           write (rtedit, rtprint, txtool import/calc/repair) for as long
//           as it has the files open. A second writer is refused at once.
//   byte 1  the data lock: held shared by every reader (txtool check,
//           export, dump, print) while it reads, and exclusively by the
//           writer only while it writes an update. Readers therefore see
//           the last committed state while an editor sits on a screen.
//
// The writer leaves its program name and process id in the lock file, so
// that a program that is refused can name who holds the files.
#pragma once
#include <string>
#include <vector>

constexpr const char* kInUseMessage = "DATA FILES IN USE BY ANOTHER PROGRAM";
constexpr const char* kLockFileName = "T87LK.LCK";

// Takes the locks of the directories of `paths` (releasing any held
// before): the writer lock when `writer`, else the data lock shared. False,
// with nothing held, when another program holds them (or the lock file
// cannot be trusted); LockRefusal() then says why.
bool LockDataDirs(const std::vector<std::string>& paths, bool writer);
// Why the last LockDataDirs or BeginExclusive failed: kInUseMessage with
// the holder named ("DATA FILES IN USE BY ANOTHER PROGRAM: rtedit (PID
// 4242)") when it is known, or what is wrong with the lock file.
const std::string& LockRefusal();
// Takes the data lock exclusively, for one update or a roll-back; a reader
// takes the writer lock for the while as well. Waits a bounded time for
// readers (or a writer's update) to finish; false, with the locks as they
// were, when they did not. True at once when no lock is held at all (the
// files were opened without LockDataDirs).
bool BeginExclusive();
// Back to the locks LockDataDirs took.
void EndExclusive();
void UnlockDataDirs();
// The directories that hold `paths`, each once, in order ("." for the
// current one).
std::vector<std::string> DataDirectories(const std::vector<std::string>& paths);
// Whether this process holds a lock of the directory that holds `path`
// that keeps every other program from changing its files (the writer lock
// or the shared data lock).
bool HoldsDataDirLock(const std::string& path);
// Whether this process is the writer of the directory that holds `path`.
bool HoldsWriterLock(const std::string& path);

// For tests: how long BeginExclusive and a reader's LockDataDirs wait, in
// milliseconds (< 0: the defaults).
void SetLockWaitForTests(int ms);

// The system calls under the data files and their journal, in one place so
// that tests can make them fail. Every write, sync, truncation and removal
// the pager makes is a numbered "write point"; a fault plan set by a test
// makes the N-th point fail (as a full disk or an I/O error would) or stop
// the process there, optionally losing every write not yet synced, as a
// power cut would. With no plan set the calls go straight to the system.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>

namespace fio {

int Open(const char* path, int flags, mode_t mode = 0600);
int Close(int fd);
// pread until n bytes, the end of the file or an error: the count read, or
// -1 on an error.
long Read(int fd, void* buf, long n, int64_t offset);
// pwrite all n bytes; false on any failure (errno says why).
bool Write(int fd, const void* buf, long n, int64_t offset);
bool Sync(int fd);
// Syncs the directory that holds `path`, so that a file created or removed
// there stays created or removed after a power loss.
bool SyncDirOf(const std::string& path);
bool Truncate(int fd, int64_t size);
bool Unlink(const char* path);
int64_t Size(int fd);

// --- test hooks -----------------------------------------------------------

struct FaultPlan {
  long failAt = 0;            // the write point that fails (0: none)
  int failErrno = 28;         // ENOSPC unless set otherwise
  bool failSyncOnly = false;  // count only syncs for failAt
  long stopAt = 0;            // the write point at which the process ends (0: none)
  bool powerLoss = false;     // at stopAt, first undo every write not synced
  int stopStatus = 77;        // exit status of the stopped process
};
// Sets the plan and restarts the count of write points.
void SetFaults(const FaultPlan& plan);
void ClearFaults();
// Write points passed since the last SetFaults/ClearFaults.
long WritePoints();

}  // namespace fio

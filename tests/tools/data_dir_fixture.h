// A data directory made by the library in a fresh temporary directory,
// with TXDATA and TXPATH naming it; txtool run on it; and other processes
// that hold its files while a test works beside them.
#pragma once
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "core/console/memory_bios.h"
#include "core/console/program_exit.h"
#include "core/store/lio.h"
#include "core/store/new_files.h"
#include "core/store/records.h"
#include "tests/run_command.h"

class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/rtdata-XXXXXX";
    dir_ = mkdtemp(tmpl);
    setenv("TXDATA", dir_.c_str(), 1);
    setenv("TXPATH", dir_.c_str(), 1);
    SetBios(&bios_);
    lioInit();
    std::string error;
    ASSERT_TRUE(CreateDataFiles(dir_, &error)) << error;
  }
  void TearDown() override {
    CloseFiles();
    SetBios(nullptr);
    std::filesystem::remove_all(dir_);
  }
  // txtool with `args`: exit status and standard error.
  // `env` holds assignments put before the command ("TXDATA=... ").
  std::pair<int, std::string> Txtool(const std::string& args, const std::string& env = "") {
    return Capture(env + RT_BINARY_DIR "/txtool " + args + " 2>&1 >/dev/null </dev/null");
  }
  // txtool with `args`: exit status and standard output.
  std::pair<int, std::string> TxtoolOut(const std::string& args) {
    return Capture(RT_BINARY_DIR "/txtool " + args + " 2>/dev/null </dev/null");
  }
  static std::pair<int, std::string> Capture(const std::string& cmd) { return RunCommand(cmd); }
  // OpenFiles' message when it ends the program; the files stay open when
  // it does not.
  std::string OpenMessage() {
    try {
      OpenFiles();
    } catch (const ProgramExit& e) {
      return e.message;
    }
    return "(opened)";
  }

  // Another process that has the files open (to write, or to read) until
  // Release, or for `ms` milliseconds; it ends without closing them, so
  // its end is what lets them go.
  struct Holder {
    pid_t pid = -1;
    int release = -1;
  };
  Holder HoldInChild(bool writer, int ms = -1) {
    int ready[2], done[2];
    if (pipe(ready) != 0 || pipe(done) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
      close(done[1]);  // its end alone, closed by Release, wakes the poll
      close(ready[0]);
      SetBios(nullptr);
      lioInit();
      writer ? OpenFiles() : OpenFilesRead();
      char c = 1;
      (void)!write(ready[1], &c, 1);
      struct pollfd wait {
        done[0], POLLIN, 0
      };
      poll(&wait, 1, ms);
      _exit(0);
    }
    close(done[0]);
    char c;
    EXPECT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    close(ready[1]);
    return {pid, done[1]};
  }
  // Ends the holder and waits for it.
  static void Release(Holder& h) {
    if (h.pid < 0) return;
    close(h.release);
    int status;
    waitpid(h.pid, &status, 0);
    h.pid = -1;
  }

  std::string dir_;
  MemoryBios bios_;
};

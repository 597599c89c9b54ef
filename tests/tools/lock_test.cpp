// One program per data directory: a second program is refused while the
// first has the files open, and the lock goes with the first program's
// end, with its closing of the files, and with an exec.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/console/memory_bios.h"
#include "core/console/program_exit.h"
#include "core/store/dir_lock.h"
#include "core/store/lio.h"
#include "core/store/new_files.h"
#include "core/store/records.h"

namespace {

class LockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/rtlock-XXXXXX";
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
  std::pair<int, std::string> Txtool(const std::string& args) {
    std::string cmd = RT_BINARY_DIR "/txtool " + args + " 2>&1 >/dev/null </dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int status = pclose(p);
    return {WEXITSTATUS(status), out};
  }
  std::string OpenMessage() {
    try {
      OpenFiles();
    } catch (const ProgramExit& e) {
      return e.message;
    }
    return "(opened)";
  }
  std::string dir_;
  MemoryBios bios_;
};

TEST_F(LockTest, SecondProgramIsRefusedUntilTheFirstClosesTheFiles) {
  OpenFiles();
  const std::string json = dir_ + "/in.json";
  std::ofstream(json) << R"({"records": [{"key": "00001W010  0000", "values": {"0": 5}}]})";
  for (const char* cmd : {"check", "export", "import IN", "calc 1", "repair", "print 1 27",
                          "print 1 27 --calc"}) {
    SCOPED_TRACE(cmd);
    std::string args = cmd;
    if (args == "import IN") args = "import " + json;
    auto [status, err] = Txtool(args);
    EXPECT_NE(status, 0);
    EXPECT_NE(err.find(kInUseMessage), std::string::npos) << err;
  }
  CurrentRef() = 1;
  RecBuf rb;
  EXPECT_EQ(GetRec(rb, "W010", 0), 0);  // the refused import wrote nothing
  CloseFiles();
  EXPECT_EQ(Txtool("check").first, 0);
}

TEST_F(LockTest, ProgramIsRefusedWhileAnotherProcessHoldsTheFiles) {
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  pid_t child = fork();
  if (child == 0) {
    lioInit();
    OpenFiles();
    char c = 1;
    (void)!write(ready[1], &c, 1);
    (void)!read(done[0], &c, 1);
    _exit(0);  // without closing the files: the end of the process frees them
  }
  char c;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(OpenMessage(), kInUseMessage);
  EXPECT_EQ(Files().ScKF, -1);
  (void)!write(done[1], &c, 1);
  int status;
  waitpid(child, &status, 0);
  EXPECT_EQ(OpenMessage(), "(opened)");
}

TEST_F(LockTest, LockIsReleasedBeforeExec) {
  pid_t child = fork();
  if (child == 0) {
    lioInit();
    OpenFiles();
    // The program that takes over must be able to open the files.
    execl(RT_BINARY_DIR "/txtool", "txtool", "check", static_cast<char*>(nullptr));
    _exit(99);
  }
  int status;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace

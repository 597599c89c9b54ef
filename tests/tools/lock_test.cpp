// One writer per data directory, and readers beside it: a second writer is
// refused while the first has the files open, readers read the last
// committed state, and the locks go with the program's end, with its
// closing of the files, and with an exec.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/console/memory_bios.h"
#include "core/console/program_exit.h"
#include "core/store/dir_lock.h"
#include "core/store/journal.h"
#include "core/store/lio.h"
#include "core/store/new_files.h"
#include "core/store/records.h"
#include "tests/tools/data_dir_fixture.h"

namespace {

using LockTest = DataDirTest;

// The in-use message as it names this process.
std::string HeldByMe() {
  return std::string(kInUseMessage) + ": " + program_invocation_short_name + " (PID " +
         std::to_string(getpid()) + ")";
}

TEST_F(LockTest, ReadersGoOnBesideAWriterAndASecondWriterIsRefusedWithTheHolderNamed) {
  ASSERT_EQ(Txtool("sample").first, 0);  // reference 1
  OpenFiles();
  // A record committed while the writer keeps the files open.
  CurrentRef() = 1;
  RecBuf rb;
  GetRec(rb, "W010", 0);
  rb.num[3] = 4242;
  rb.changed = 1;
  PutRec(rb, 0);
  for (const char* cmd : {"check", "export", "print 1 27"}) {
    SCOPED_TRACE(cmd);
    auto [status, err] = Txtool(cmd);
    EXPECT_EQ(status, 0) << err;
  }
  auto [status, out] = TxtoolOut("export");
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("\"00001W010  0000\""), std::string::npos) << out;
  EXPECT_NE(out.find("4242"), std::string::npos) << out;

  const std::string json = dir_ + "/in.json";
  std::ofstream(json) << R"({"records": [{"key": "00001W020  0000", "values": {"0": 98765}}]})";
  for (const char* cmd : {"import IN", "calc 1", "repair", "print 1 27 --calc"}) {
    SCOPED_TRACE(cmd);
    std::string args = cmd;
    if (args == "import IN") args = "import " + json;
    auto [status, err] = Txtool(args);
    EXPECT_NE(status, 0);
    EXPECT_NE(err.find(HeldByMe()), std::string::npos) << err;
  }
  GetRec(rb, "W020", 0);
  EXPECT_NE(rb.num[0], 98765);  // the refused import wrote nothing
  CloseFiles();
  EXPECT_EQ(Txtool("check").first, 0);
  EXPECT_EQ(Txtool("import " + json).first, 0);
}

TEST_F(LockTest, ProgramIsRefusedWhileAnotherProcessHoldsTheFiles) {
  Holder writer = HoldInChild(true);
  EXPECT_EQ(OpenMessage(), std::string(kInUseMessage) + ": " + program_invocation_short_name +
                               " (PID " + std::to_string(writer.pid) + ")");
  EXPECT_EQ(Files().ScKF, -1);
  Release(writer);
  EXPECT_EQ(OpenMessage(), "(opened)");
}

// A writer's update waits for the readers to finish, and gives up with the
// in-use message when they do not: nothing of it reaches the files.
TEST_F(LockTest, AnUpdateWaitsForReadersAndFailsCleanlyWhenTheyStay) {
  OpenFiles();
  CurrentRef() = 1;
  Holder reader = HoldInChild(false, 400);
  // Waiting long enough: the update goes in once the reader is gone.
  SetLockWaitForTests(5000);
  RecBuf rb;
  GetRec(rb, "W010", 0);
  rb.num[0] = 7;
  rb.changed = 1;
  PutRec(rb, 0);
  Release(reader);

  // Not waiting: the update is refused and rolled back.
  Holder stays = HoldInChild(false);
  SetLockWaitForTests(50);
  GetRec(rb, "W010", 0);
  rb.num[0] = 8;
  rb.changed = 1;
  std::string message;
  try {
    PutRec(rb, 0);
  } catch (const ProgramExit& e) {
    message = e.message;
  }
  SetLockWaitForTests(-1);
  Release(stays);
  EXPECT_NE(message.find(kInUseMessage), std::string::npos) << message;
  EXPECT_NE(message.find("update rolled back"), std::string::npos) << message;
  CloseFiles();
  lioInit();
  OpenFilesRead();
  EXPECT_EQ(GetRec(rb, "W010", 0), 1);
  EXPECT_EQ(rb.num[0], 7);
}

// Readers that check and export again and again while a writer commits
// update after update never see half of one: each update sets the same
// value in two records, and every export shows them equal.
TEST_F(LockTest, ReadersSeeOnlyWholeUpdates) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t writer = fork();
  if (writer == 0) {
    SetBios(nullptr);
    lioInit();
    OpenFiles();
    CurrentRef() = 1;
    char c = 1;
    (void)!write(ready[1], &c, 1);
    for (int i = 1; i <= 400; ++i) {
      StoreUnit unit("ReadersSeeOnlyWholeUpdates");
      for (const char* id : {"W010", "W020"}) {
        RecBuf rb;
        GetRec(rb, id, 0);
        rb.num[0] = i;
        rb.changed = 1;
        PutRec(rb, 0);
      }
      unit.Commit();
    }
    CloseFiles();
    _exit(0);
  }
  char c;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  int exports = 0;
  for (;;) {
    int status;
    const bool ended = waitpid(writer, &status, WNOHANG) == writer;
    auto [s, out] = TxtoolOut("export");
    ASSERT_EQ(s, 0);
    auto a = out.find("\"00001W010  0000\"");
    auto b = out.find("\"00001W020  0000\"");
    if (a != std::string::npos || b != std::string::npos) {
      ASSERT_NE(a, std::string::npos) << out;
      ASSERT_NE(b, std::string::npos) << out;
      auto value = [&](size_t at) {
        size_t v = out.find("\"0\": ", at);
        return std::stol(out.substr(v + 5));
      };
      EXPECT_EQ(value(a), value(b));
      ++exports;
    }
    EXPECT_EQ(Txtool("check").first, 0);
    if (ended) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      break;
    }
  }
  EXPECT_GT(exports, 0);
}

// Another user who can read the data directory cannot take its lock: the
// lock file is the preparer's alone.
TEST_F(LockTest, AnotherUserCannotLockThePreparerOut) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  OpenFiles();  // makes the lock file
  CloseFiles();
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  pid_t other = fork();
  if (other == 0) {
    if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0) _exit(3);
    int d = open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    if (d >= 0) flock(d, LOCK_EX | LOCK_NB);
    const std::string lock = dir_ + "/" + kLockFileName;
    int l = open(lock.c_str(), O_RDONLY);
    if (l >= 0) {
      struct flock fl {};
      fl.l_type = F_RDLCK;
      fl.l_whence = SEEK_SET;
      fl.l_len = 2;
      fcntl(l, F_OFD_SETLK, &fl);
    }
    char c = 1;
    (void)!write(ready[1], &c, 1);
    (void)!read(done[0], &c, 1);
    _exit(0);
  }
  char c;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(OpenMessage(), "(opened)");
  CloseFiles();
  (void)!write(done[1], &c, 1);
  int status;
  waitpid(other, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// check: 0 for clean files, 1 for problems found, 2 when it could not be
// made (here an interrupted update it may not roll back while a writer
// holds the files).
TEST_F(LockTest, CheckTellsProblemsFromNotBeingAbleToCheck) {
  EXPECT_EQ(Txtool("check").first, 0);
  Holder writer = HoldInChild(true);
  // A journal that puts back the bytes the file holds anyway.
  const std::string dat = dir_ + "/T87SC.DAT";
  Journal j;
  const auto size = static_cast<int64_t>(std::filesystem::file_size(dat));
  j.files.push_back({"T87SC.DAT", size, size});
  std::ifstream in(dat, std::ios::binary);
  j.pages.push_back({0, 0, std::string(std::istreambuf_iterator<char>(in), {}).substr(0, 64)});
  std::ofstream(dir_ + "/" + kJournalName, std::ios::binary) << EncodeJournal(j);
  auto [status, err] = Txtool("check");
  EXPECT_EQ(status, 2) << err;
  EXPECT_NE(err.find(kInUseMessage), std::string::npos) << err;
  Release(writer);
  EXPECT_EQ(Txtool("check").first, 0);  // rolled back now
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/" + kJournalName));
  ASSERT_EQ(chmod(dat.c_str(), 0666), 0);
  EXPECT_EQ(Txtool("check").first, 1);
  // A TXDATA naming a directory without data files: nothing to check.
  auto [none, noneErr] = Txtool("check", "TXDATA=" + dir_ + "/nowhere ");
  EXPECT_EQ(none, 2) << noneErr;
  EXPECT_NE(noneErr.find("no data files in " + dir_ + "/nowhere/"), std::string::npos) << noneErr;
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

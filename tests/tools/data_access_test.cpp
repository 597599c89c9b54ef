// Who may touch the data: a data directory or file that another user owns
// or may write is refused at open with a message saying what to change,
// check reports it, and a journal that is not the user's own is never
// rolled back into the files.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

constexpr uid_t kOtherUser = 12345;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class DataAccessTest : public DataDirTest {
 protected:
  std::string OpenMessage() {
    std::string message = DataDirTest::OpenMessage();
    CloseFiles();
    return message;
  }
  // txtool check: status and all it printed.
  std::pair<int, std::string> Check() {
    return Capture(RT_BINARY_DIR "/txtool check 2>&1 </dev/null");
  }
  // A journal that, rolled back, writes "PLANTED" into T87SC.DAT.
  std::string PlantJournal() {
    const std::string dat = dir_ + "/T87SC.DAT";
    const auto size = static_cast<int64_t>(std::filesystem::file_size(dat));
    Journal j;
    j.files.push_back({"T87SC.DAT", size, size});
    j.pages.push_back({0, 0, "PLANTED"});
    const std::string path = dir_ + "/" + kJournalName;
    std::ofstream(path, std::ios::binary) << EncodeJournal(j);
    return path;
  }
  std::string In(const char* name) const { return dir_ + "/" + name; }
};

TEST_F(DataAccessTest, FilesOthersMayChangeAreRefusedSayingWhatToChange) {
  const bool root = geteuid() == 0;
  struct Case {
    const char* name;
    std::function<void()> spoil, mend;
    std::string names;  // the path the message must name
    const char* says;
    bool needsRoot;
  };
  const std::string dat = In("T87SC.DAT"), sch = In("T87PT.SCH"), jnl = In(kJournalName);
  const Case cases[] = {
      {"directory writable by all", [&] { chmod(dir_.c_str(), 0777); },
       [&] { chmod(dir_.c_str(), 0700); }, dir_, "chmod go-w", false},
      {"directory writable by its group", [&] { chmod(dir_.c_str(), 0770); },
       [&] { chmod(dir_.c_str(), 0700); }, dir_, "chmod go-w", false},
      {"data file writable by all", [&] { chmod(dat.c_str(), 0666); },
       [&] { chmod(dat.c_str(), 0600); }, dat, "chmod go-w", false},
      {"data file of another user", [&] { (void)!chown(sch.c_str(), kOtherUser, kOtherUser); },
       [&] { (void)!chown(sch.c_str(), 0, 0); }, sch, "BELONGS TO ANOTHER USER", true},
      {"directory of another user", [&] { (void)!chown(dir_.c_str(), kOtherUser, kOtherUser); },
       [&] { (void)!chown(dir_.c_str(), 0, 0); }, dir_, "BELONGS TO ANOTHER USER", true},
      {"journal that is a link", [&] { symlink(dat.c_str(), jnl.c_str()); },
       [&] { unlink(jnl.c_str()); }, jnl, "NOT A REGULAR FILE", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && !root) continue;
    c.spoil();
    const std::string message = OpenMessage();
    EXPECT_NE(message.find("\"" + c.names + "\""), std::string::npos) << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    EXPECT_EQ(Files().ScKF, -1);
    auto [status, out] = Check();
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find(message), std::string::npos) << out;
    c.mend();
    EXPECT_EQ(OpenMessage(), "(opened)");
  }
}

TEST_F(DataAccessTest, AJournalOfAnotherUserIsNeverRolledBack) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user";
  const std::string before = ReadAll(In("T87SC.DAT"));
  const std::string journal = PlantJournal();
  ASSERT_EQ(chown(journal.c_str(), kOtherUser, kOtherUser), 0);
  EXPECT_NE(OpenMessage().find("BELONGS TO ANOTHER USER"), std::string::npos);
  // Nor by the journal code itself, whoever calls it.
  RecoveryResult r = RollBackJournal(journal, DataFilePaths());
  EXPECT_EQ(r.what, Recovery::kForeign);
  EXPECT_NE(r.text.find("not rolled back"), std::string::npos) << r.text;
  EXPECT_EQ(Check().first, 1);
  EXPECT_EQ(ReadAll(In("T87SC.DAT")), before);
  EXPECT_TRUE(std::filesystem::exists(journal));
  // The same journal of the user's own is rolled back: the fixture works.
  ASSERT_EQ(chown(journal.c_str(), 0, 0), 0);
  EXPECT_EQ(RollBackJournal(journal, DataFilePaths()).what, Recovery::kRolledBack);
  EXPECT_EQ(ReadAll(In("T87SC.DAT")).substr(0, 7), "PLANTED");
}

}  // namespace

// The rollback journal: a hot journal is rolled back when the files are
// opened, a journal cut off while it was written is removed, and a journal
// that does not belong to the files is refused without touching them.
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "core/store/journal.h"
#include "store_fixture.h"

namespace {

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

class JournalTest : public StoreTest {
 protected:
  void Store(long ref, const char* id, int32_t value, const char* text) {
    CurrentRef() = ref;
    RecBuf rb;
    GetRec(rb, id, 0);
    rb.num[3] = value;
    memcpy(rb.text.data(), text, strlen(text));
    PutRec(rb, 1);
  }
  int Stored(long ref, const char* id) {
    CurrentRef() = ref;
    RecBuf rb;
    return GetRec(rb, id, 0);
  }
  std::vector<std::string> Names() const {
    return {kSearchFileName, kScreenDataName, kScreenKeyName, kPreparerFileName};
  }
  std::map<std::string, std::string> Snapshot() {
    std::map<std::string, std::string> m;
    for (const std::string& n : Names()) m[n] = FileBytes(Path(n.c_str()));
    return m;
  }
  // A journal that puts every file back to `before` from its state now.
  Journal JournalBackTo(const std::map<std::string, std::string>& before) {
    Journal j;
    for (const std::string& n : Names()) {
      JournalFile f;
      f.name = n;
      f.oldSize = static_cast<int64_t>(before.at(n).size());
      f.newSize = static_cast<int64_t>(FileBytes(Path(n.c_str())).size());
      j.files.push_back(f);
      JournalPage p;
      p.file = static_cast<int>(j.files.size() - 1);
      p.bytes = before.at(n);
      j.pages.push_back(p);
    }
    return j;
  }
  std::string JournalFilePath() const { return Path(kJournalName); }
};

TEST_F(JournalTest, HotJournalIsRolledBackAtOpen) {
  Store(1, "W010", 100, "FIRST");
  auto before = Snapshot();
  Store(2, "W010", 200, "SECOND");  // grows both files of the screen records
  Store(1, "W010", 111, "FIRST CHANGED");
  Journal j = JournalBackTo(before);
  CloseFiles();
  WriteBytes(JournalFilePath(), EncodeJournal(j));
  OpenFiles();
  EXPECT_NE(LastRecovery().find("rolled back"), std::string::npos) << LastRecovery();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_FALSE(std::filesystem::exists(JournalFilePath()));
  EXPECT_EQ(Stored(2, "W010"), 0);
  CurrentRef() = 1;
  RecBuf rb;
  ASSERT_EQ(GetRec(rb, "W010", 0), 1);
  EXPECT_EQ(rb.num[3], 100);
}

TEST_F(JournalTest, IncompleteJournalIsRemovedAndFilesKept) {
  Store(1, "W010", 100, "FIRST");
  auto before = Snapshot();
  Store(2, "W010", 200, "SECOND");
  auto now = Snapshot();
  std::string bytes = EncodeJournal(JournalBackTo(before));
  CloseFiles();
  struct Case {
    const char* what;
    std::string journal;
  } cases[] = {
      {"torn tail", bytes.substr(0, bytes.size() - 17)},
      {"only the header", bytes.substr(0, 24)},
      {"a few bytes", bytes.substr(0, 5)},
      {"garbled page", [&] {
         std::string b = bytes;
         b[b.size() - 3] ^= 0x55;
         return b;
       }()},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(JournalFilePath(), c.journal);
    OpenFiles();
    EXPECT_NE(LastRecovery().find("incomplete journal"), std::string::npos) << LastRecovery();
    EXPECT_FALSE(std::filesystem::exists(JournalFilePath()));
    CloseFiles();
    EXPECT_EQ(Snapshot(), now);
  }
}

TEST_F(JournalTest, ForeignJournalIsRefused) {
  Store(1, "W010", 100, "FIRST");
  auto before = Snapshot();
  Store(2, "W010", 200, "SECOND");
  auto now = Snapshot();
  CloseFiles();
  struct Case {
    const char* what;
    std::function<void(Journal&)> change;
    const char* expect;
  } cases[] = {
      {"another file's name", [](Journal& j) { j.files[1].name = "T87XX.DAT"; }, "T87XX.DAT"},
      {"a path elsewhere", [](Journal& j) { j.files[0].name = "/elsewhere/T87PT.SCH"; },
       "not one of these"},
      {"old length above the file's", [](Journal& j) { j.files[1].oldSize = 1 << 20; j.files[1].newSize = 1 << 21; },
       "length"},
      {"new length below the file's", [](Journal& j) { j.files[1].newSize = j.files[1].oldSize; },
       "length"},
      {"a page past the old length", [](Journal& j) { j.pages[1].offset = j.files[1].oldSize; },
       "beyond the old length"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Journal j = JournalBackTo(before);
    c.change(j);
    const std::string bytes = EncodeJournal(j);
    WriteBytes(JournalFilePath(), bytes);
    std::string message = EXIT_MESSAGE(OpenFiles());
    EXPECT_NE(message.find("does not belong"), std::string::npos) << message;
    EXPECT_NE(message.find(c.expect), std::string::npos) << message;
    EXPECT_EQ(Files().ScKF, -1);
    EXPECT_EQ(FileBytes(JournalFilePath()), bytes);
    EXPECT_EQ(Snapshot(), now);
  }
  std::filesystem::remove(JournalFilePath());
  OpenFiles();
}

TEST_F(JournalTest, CommitLeavesNoJournalAndFilesOwnerOnly) {
  Store(1, "W010", 100, "FIRST");
  EXPECT_FALSE(std::filesystem::exists(JournalFilePath()));
  for (const std::string& n : Names()) {
    struct stat st;
    ASSERT_EQ(stat(Path(n.c_str()).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << n;
  }
}

TEST_F(JournalTest, UpdateIsInvisibleOnDiskUntilCommitted) {
  auto before = Snapshot();
  {
    StoreUnit unit("test");
    Store(1, "W010", 100, "FIRST");
    Store(2, "W010", 200, "SECOND");
    EXPECT_EQ(Stored(1, "W010"), 1);  // reads see the update in progress
    EXPECT_EQ(Snapshot(), before);     // the disk does not
    unit.Commit();
  }
  EXPECT_NE(Snapshot(), before);
  EXPECT_EQ(Stored(2, "W010"), 1);
}

TEST_F(JournalTest, AbandonedUpdateLeavesFilesAndCountsAsBefore) {
  Store(1, "W010", 100, "FIRST");
  auto before = Snapshot();
  int32_t keys = lioCount(Files().ScKF), used = lioCount(Files().ScDF);
  EXPECT_EQ(EXIT_MESSAGE({
              StoreUnit unit("test");
              Store(2, "W010", 200, "SECOND");
              ErrExit("stop");
            }),
            "stop");
  EXPECT_EQ(lioCount(Files().ScKF), keys);
  EXPECT_EQ(lioCount(Files().ScDF), used);
  EXPECT_EQ(Stored(2, "W010"), 0);
  CloseFiles();
  EXPECT_EQ(Snapshot(), before);
  OpenFiles();
}

}  // namespace

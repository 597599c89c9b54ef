// The rollback journal: a hot journal is rolled back when the files are
// opened, a journal cut off while it was written is removed, an ended one
// is removed quietly, and a journal that does not belong to the files is
// refused without touching them.
#include "core/store/journal.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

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

void PutLE(std::string& out, uint64_t v, int n) {
  for (int i = 0; i < n; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The journal as the programs before this one wrote it: version 1 (FNV-1a
// over the bytes from offset 24 one after another) or 2 (the word lanes),
// whose pages hold only their original bytes.
std::string AsOldVersion(const Journal& j, int version) {
  std::string out("T87JNL", 6);
  out.push_back(0);
  out.push_back(static_cast<char>(version));
  PutLE(out, 0, 4);
  PutLE(out, j.files.size(), 4);
  PutLE(out, j.pages.size(), 4);
  PutLE(out, 0, 4);
  for (const JournalFile& f : j.files) {
    PutLE(out, f.name.size(), 2);
    out += f.name;
    PutLE(out, static_cast<uint64_t>(f.oldSize), 8);
    PutLE(out, static_cast<uint64_t>(f.newSize), 8);
  }
  for (const JournalPage& p : j.pages) {
    PutLE(out, static_cast<uint64_t>(p.file), 2);
    PutLE(out, static_cast<uint64_t>(p.offset), 8);
    PutLE(out, p.bytes.size(), 4);
    out += p.bytes;
  }
  std::string total;
  PutLE(total, out.size(), 4);
  out.replace(8, 4, total);
  uint32_t h = 2166136261u;
  if (version == 1) {
    for (size_t i = kJournalHeaderSize; i < out.size(); ++i) {
      h = (h ^ static_cast<uint8_t>(out[i])) * 16777619u;
    }
  } else {
    h = JournalChecksum(out.data() + kJournalHeaderSize, out.size() - kJournalHeaderSize);
  }
  std::string sum;
  PutLE(sum, h, 4);
  out.replace(20, 4, sum);
  return out;
}

// Written by this program, and by the ones before it (a hot journal left
// by a crash before an upgrade): the version, 0 for the current one.
class HotJournalTest : public JournalTest, public ::testing::WithParamInterface<int> {};

TEST_P(HotJournalTest, IsRolledBackAtOpen) {
  Store(1, "W010", 100, "FIRST");
  auto before = Snapshot();
  Store(2, "W010", 200, "SECOND");  // grows both files of the screen records
  Store(1, "W010", 111, "FIRST CHANGED");
  Journal j = JournalBackTo(before);
  CloseFiles();
  WriteBytes(JournalFilePath(), GetParam() == 0 ? EncodeJournal(j) : AsOldVersion(j, GetParam()));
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

INSTANTIATE_TEST_SUITE_P(Versions, HotJournalTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return i.param == 0 ? std::string("Current")
                                               : "Version" + std::to_string(i.param);
                         });

// A whole journal whose update reached the files (every page holds the
// bytes of its checksum, every file its new length) is a commit: the files
// are kept. One page short of that, or a file of another length, and the
// update is rolled back.
TEST_F(JournalTest, WholeJournalTellsACompleteUpdateFromAnIncompleteOne) {
  Store(1, "W010", 100, "FIRST");
  auto before = Snapshot();
  Store(2, "W010", 200, "SECOND");
  auto after = Snapshot();
  CloseFiles();
  struct Case {
    const char* what;
    int spoil;  // -1: none; 0: a page's new bytes differ; 1: a file is longer
    bool kept;
  } cases[] = {
      {"complete", -1, true},
      {"a page not written", 0, false},
      {"a file of another length", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [name, bytes] : after) WriteBytes(Path(name.c_str()), bytes);
    Journal j = JournalBackTo(before);
    for (JournalPage& p : j.pages) {
      const std::string& now = after.at(j.files[static_cast<size_t>(p.file)].name);
      p.newLength = static_cast<int64_t>(now.size());
      p.newSum = JournalChecksum(now.data(), now.size());
    }
    if (c.spoil == 0) {
      std::string other = after.at(kScreenDataName);
      other[other.size() - 1] ^= 1;
      WriteBytes(Path(kScreenDataName), other);
    } else if (c.spoil == 1) {
      j.files[1].newSize += 256;
    }
    WriteBytes(JournalFilePath(), EncodeJournal(j));
    OpenFiles();
    EXPECT_NE(LastRecovery().find(c.kept ? "found complete" : "rolled back"), std::string::npos)
        << LastRecovery();
    EXPECT_FALSE(std::filesystem::exists(JournalFilePath()));
    EXPECT_EQ(Stored(2, "W010"), c.kept ? 1 : 0);
    if (!c.kept) {
      EXPECT_EQ(Snapshot(), before);
    }
    CloseFiles();
  }
  OpenFiles();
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
      {"garbled page",
       [&] {
         std::string b = bytes;
         b[b.size() - 3] ^= 0x55;
         return b;
       }()},
      {"the old journal's header torn",
       [&] {
         std::string b = std::string(kJournalHeaderSize, '\0') + bytes.substr(24);
         b[3] = 'J';
         return b;
       }()},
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

// What a program that committed and then ended without closing its files
// leaves: an empty journal or one whose header is zeroed. It is no
// journal: removed without a word, the files kept.
TEST_F(JournalTest, EndedJournalIsRemovedQuietly) {
  Store(1, "W010", 100, "FIRST");
  auto before = Snapshot();
  Store(2, "W010", 200, "SECOND");
  auto now = Snapshot();
  const std::string bytes = EncodeJournal(JournalBackTo(before));
  CloseFiles();
  for (const std::string& journal :
       {std::string(), std::string(kJournalHeaderSize, '\0') + bytes.substr(kJournalHeaderSize)}) {
    SCOPED_TRACE(journal.size());
    WriteBytes(JournalFilePath(), journal);
    EXPECT_FALSE(JournalIsHot(JournalFilePath()));
    OpenFiles();
    EXPECT_EQ(LastRecovery(), "");
    EXPECT_FALSE(std::filesystem::exists(JournalFilePath()));
    CloseFiles();
    EXPECT_EQ(Snapshot(), now);
  }
}

// A journal written over a longer one that was ended: the longer one's
// bytes past the new length are not part of it, and it rolls back.
TEST_F(JournalTest, HotJournalOverALongerEndedOneIsRolledBack) {
  Store(1, "W010", 100, "FIRST");
  auto before = Snapshot();
  Store(2, "W010", 200, "SECOND");
  CloseFiles();
  const std::string hot = EncodeJournal(JournalBackTo(before));
  WriteBytes(JournalFilePath(), hot + std::string(5000, 'x'));
  EXPECT_TRUE(JournalIsHot(JournalFilePath()));
  OpenFiles();
  EXPECT_NE(LastRecovery().find("rolled back"), std::string::npos) << LastRecovery();
  EXPECT_FALSE(std::filesystem::exists(JournalFilePath()));
  CloseFiles();
  EXPECT_EQ(Snapshot(), before);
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
      {"old length above the file's",
       [](Journal& j) {
         j.files[1].oldSize = 1 << 20;
         j.files[1].newSize = 1 << 21;
       },
       "length"},
      {"new length below the file's", [](Journal& j) { j.files[1].newSize = j.files[1].oldSize; },
       "length"},
      {"a page past the old length", [](Journal& j) { j.pages[1].offset = j.files[1].oldSize; },
       "beyond the old length"},
      // Offsets and lengths of 2^63 or more, which read back as negative,
      // and one whose sum with the page's length would overflow.
      {"a page offset near 2^63", [](Journal& j) { j.pages[1].offset = INT64_MAX - 10; },
       "beyond the old length"},
      {"a negative page offset", [](Journal& j) { j.pages[1].offset = -1; },
       "beyond the old length"},
      {"a negative old length", [](Journal& j) { j.files[1].oldSize = -1; }, "length"},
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

// While the files are open (and their directory held) each commit ends the
// journal by zeroing its header, over the last one; closing the files
// removes it. Nothing of it needs rolling back at any time in between.
TEST_F(JournalTest, CommitEndsTheJournalAndClosingRemovesIt) {
  Store(1, "W010", 100, "FIRST");
  {
    StoreUnit unit("test");  // a longer journal
    for (long ref = 2; ref <= 9; ++ref) Store(ref, "W010", 200, "SECOND");
    unit.Commit();
  }
  const int64_t longer = static_cast<int64_t>(FileBytes(JournalFilePath()).size());
  Store(1, "W010", 101, "FIRST");  // then a shorter one over it
  ASSERT_TRUE(std::filesystem::exists(JournalFilePath()));
  const std::string kept = FileBytes(JournalFilePath());
  EXPECT_EQ(kept.substr(0, kJournalHeaderSize), std::string(kJournalHeaderSize, '\0'));
  EXPECT_FALSE(JournalIsHot(JournalFilePath()));
  EXPECT_EQ(static_cast<int64_t>(kept.size()), longer);
  for (const std::string& n : Names()) {
    struct stat st;
    ASSERT_EQ(stat(Path(n.c_str()).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << n;
  }
  struct stat st;
  ASSERT_EQ(stat(JournalFilePath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  CloseFiles();
  EXPECT_FALSE(std::filesystem::exists(JournalFilePath()));
}

// The journal of an update that erased a record holds that record's bytes:
// the journal kept between updates is emptied when it commits, so the
// erased return cannot be read from it while the program goes on.
TEST_F(JournalTest, JournalIsEmptiedAfterAnErase) {
  Store(1, "W010", 100, "SECRET EMPLOYER");
  Store(2, "W010", 200, "OTHER");  // the journal of this one is kept
  ASSERT_TRUE(std::filesystem::exists(JournalFilePath()));
  EXPECT_GT(FileBytes(JournalFilePath()).size(), kJournalHeaderSize);
  CurrentRef() = 1;
  RecBuf rb;
  ASSERT_EQ(GetRec(rb, "W010", 0), 1);
  EraRec(rb);
  ASSERT_TRUE(std::filesystem::exists(JournalFilePath()));
  EXPECT_EQ(FileBytes(JournalFilePath()), "");
  EXPECT_FALSE(JournalIsHot(JournalFilePath()));
  EXPECT_EQ(Stored(1, "W010"), 0);
  EXPECT_EQ(Stored(2, "W010"), 1);
}

TEST_F(JournalTest, UpdateIsInvisibleOnDiskUntilCommitted) {
  auto before = Snapshot();
  {
    StoreUnit unit("test");
    Store(1, "W010", 100, "FIRST");
    Store(2, "W010", 200, "SECOND");
    EXPECT_EQ(Stored(1, "W010"), 1);  // reads see the update in progress
    EXPECT_EQ(Snapshot(), before);    // the disk does not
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

// The options file: scrambling, reading, writing and its failure messages;
// the preparer file.
#include "core/store/options.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "core/store/options_path.h"
#include "core/store/preparers.h"
#include "store_fixture.h"

namespace {

class OptionsTest : public StoreTest {
 protected:
  std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
};

TEST_F(OptionsTest, ScrambleRoundTripAndChaining) {
  uint8_t plain[kOptionsSize];
  DefaultOptions(plain);
  uint8_t a[kOptionsSize], b[kOptionsSize];
  memcpy(a, plain, sizeof a);
  ScrambleOptions(a);
  EXPECT_NE(memcmp(a, plain, sizeof a), 0);
  memcpy(b, a, sizeof b);
  UnscrambleOptions(b);
  EXPECT_EQ(memcmp(b, plain, sizeof b), 0);

  // A change of one plain byte alters that byte of the image and the next.
  for (int at : {0, 8, 100, kOptionsSize - 1}) {
    memcpy(b, plain, sizeof b);
    b[at] ^= 0x01;
    ScrambleOptions(b);
    for (int i = 0; i < kOptionsSize; ++i) {
      bool differs = a[i] != b[i];
      EXPECT_EQ(differs, i == at || i == at + 1) << "change at " << at << ", byte " << i;
    }
  }
}

TEST_F(OptionsTest, DefaultsOfANewInstallation) {
  ReadOptions();
  const uint8_t* o = OptionsBlock();
  EXPECT_EQ(o[0], 0);
  EXPECT_EQ(o[1], 7);
  EXPECT_EQ(memcmp(o + kOptTag, "1040-1.0", 8), 0);
  for (int i = kOptUpperCase; i <= kOptPause; ++i) EXPECT_EQ(o[i], 0) << i;
  // Empty printer sequences: blanks, no caret notation.
  for (int i = kOptStartUnderline; i < kOptStartUnderline + 4 * kOptSequenceWidth; ++i)
    EXPECT_EQ(o[i], ' ');
}

TEST_F(OptionsTest, ChangingOneOptionAltersTwoFileBytes) {
  ReadOptions();
  auto before = FileBytes(Path("TOPTN.DAT"));
  OptionsBlock()[kOptUnderline] = 1;
  WriteOptions();
  auto after = FileBytes(Path("TOPTN.DAT"));
  ASSERT_EQ(after.size(), 271u);
  for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(before[i] != after[i], i == 8 || i == 9) << i;
  ReadOptions();
  EXPECT_EQ(OptionsBlock()[kOptUnderline], 1);
}

TEST_F(OptionsTest, WrongSizesAreRefused) {
  auto good = FileBytes(Path("TOPTN.DAT"));
  struct Case {
    size_t size;
    int count;
  } cases[] = {{270, 270}, {272, 272}, {400, 272}, {0, 0}};
  for (const Case& c : cases) {
    auto bytes = good;
    bytes.resize(c.size, 0);
    WriteBytes(Path("TOPTN.DAT"), bytes);
    std::string msg = EXIT_MESSAGE(ReadOptions());
    std::string prefix = "INVALID FILE FORMAT \"" + Path("TOPTN.DAT") + "\", ";
    EXPECT_EQ(msg.rfind(prefix, 0), 0u) << msg;
    EXPECT_EQ(msg.substr(msg.rfind(", ") + 2), std::to_string(c.count)) << msg;
  }
}

TEST_F(OptionsTest, FormatTagCheckedOnlyWithoutDebug) {
  uint8_t block[kOptionsSize];
  DefaultOptions(block);
  memcpy(block + kOptTag, "XXXX-9.9", 8);
  ASSERT_TRUE(WriteOptionsFile(Path("TOPTN.DAT"), block));
  EXPECT_NE(EXIT_MESSAGE(ReadOptions()).find("INVALID FILE FORMAT"), std::string::npos);
  SetDebugLevel(1);
  EXPECT_EQ(EXIT_MESSAGE(ReadOptions()), "(no exit)");
  EXPECT_EQ(memcmp(OptionsBlock() + kOptTag, "1040-1.0", 8), 0);  // corrected in memory
  WriteOptions();
  SetDebugLevel(0);
  EXPECT_EQ(EXIT_MESSAGE(ReadOptions()), "(no exit)");  // and in the file
}

TEST_F(OptionsTest, MissingFileAlongTwoDirectories) {
  std::string a = dir_ + "/a", b = dir_ + "/b";
  std::filesystem::create_directory(a);
  std::filesystem::create_directory(b);
  std::filesystem::remove(Path("TOPTN.DAT"));
  setenv("TXPATH", (a + ";" + b).c_str(), 1);
  // The message names every directory looked in, and TXPATH.
  EXPECT_EQ(EXIT_MESSAGE(ReadOptions()),
            "CAN'T OPEN FILE FOR READING: \"" + b + "/TOPTN.DAT\" (NOT IN " + a + ", " + b +
                " OR BESIDE THE DATA FILES IN " + dir_ + "; TXPATH=" + a + ";" + b + ")");
  // A write goes under the last directory, and is found there next time.
  DefaultOptions(OptionsBlock());
  WriteOptions();
  EXPECT_TRUE(std::filesystem::exists(b + "/TOPTN.DAT"));
  EXPECT_EQ(std::filesystem::status(b + "/TOPTN.DAT").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(EXIT_MESSAGE(ReadOptions()), "(no exit)");
}

// TXPATH first, then beside the data files; the file read is the one the
// options screen writes back.
TEST_F(OptionsTest, FoundAlongTxpathThenBesideTheDataFiles) {
  const std::string data = dir_ + "/data", progs = dir_ + "/progs";
  std::filesystem::create_directory(data);
  std::filesystem::create_directory(progs);
  std::filesystem::copy_file(Path("T87SC.KEY"), data + "/T87SC.KEY");
  std::filesystem::rename(Path("TOPTN.DAT"), data + "/TOPTN.DAT");
  setenv("TXDATA", data.c_str(), 1);
  // Without TXPATH the current directory is looked in first: one that holds
  // no options file.
  const std::filesystem::path cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  struct Case {
    const char* name;
    const char* txpath;  // nullptr: not set
    bool inProgs;        // a second options file in progs
    std::string found;
  } cases[] = {
      {"TXPATH without it", "progs", false, data + "/TOPTN.DAT"},
      {"TXPATH not set", nullptr, false, data + "/TOPTN.DAT"},
      {"TXPATH holds one", "progs", true, progs + "/TOPTN.DAT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.txpath)
      setenv("TXPATH", (dir_ + "/" + c.txpath).c_str(), 1);
    else
      unsetenv("TXPATH");
    std::filesystem::remove(progs + "/TOPTN.DAT");
    uint8_t block[kOptionsSize];
    DefaultOptions(block);
    block[kOptBold] = 1;
    if (c.inProgs) {
      ASSERT_TRUE(WriteOptionsFile(progs + "/TOPTN.DAT", block));
    }
    EXPECT_EQ(FindOptionsFile().path, c.found);
    EXPECT_EQ(EXIT_MESSAGE(ReadOptions()), "(no exit)");
    EXPECT_EQ(OptionsBlock()[kOptBold], c.inProgs ? 1 : 0);
    auto before = FileBytes(c.found);
    OptionsBlock()[kOptUnderline] ^= 1;
    WriteOptions();
    EXPECT_NE(FileBytes(c.found), before);
    OptionsBlock()[kOptUnderline] ^= 1;
    WriteOptions();
  }
  // Missing everywhere with TXPATH unset: the current directory and the
  // data files' directory are named.
  unsetenv("TXPATH");
  std::filesystem::remove(data + "/TOPTN.DAT");
  EXPECT_EQ(EXIT_MESSAGE(ReadOptions()),
            "CAN'T OPEN FILE FOR READING: \"TOPTN.DAT\" (NOT IN THE CURRENT DIRECTORY OR BESIDE "
            "THE DATA FILES IN " +
                data + "; TXPATH NOT SET)");
  std::filesystem::current_path(cwd);
}

TEST_F(OptionsTest, UnwritableOptionsFile) {
  std::filesystem::remove(Path("TOPTN.DAT"));
  setenv("TXPATH", (dir_ + "/missing-dir").c_str(), 1);
  std::string msg = EXIT_MESSAGE(WriteOptions());
  EXPECT_EQ(msg.rfind("ERROR WRITING FILE: \"" + dir_ + "/missing-dir/TOPTN.DAT\", ", 0), 0u)
      << msg;
}

// A link planted under the old temporary name (or any other) is not
// written through, and the options file stays a file of its own.
TEST_F(OptionsTest, WritingNeverFollowsAPlantedLink) {
  setenv("TXPATH", dir_.c_str(), 1);
  const std::string path = dir_ + "/TOPTN.DAT", victim = dir_ + "/victim";
  WriteBytes(victim, {'K', 'E', 'E', 'P'});
  ASSERT_EQ(symlink(victim.c_str(), (path + ".new").c_str()), 0);
  DefaultOptions(OptionsBlock());
  WriteOptions();
  EXPECT_EQ(FileBytes(victim), (std::vector<uint8_t>{'K', 'E', 'E', 'P'}));
  struct stat st;
  ASSERT_EQ(lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(FileBytes(path).size(), static_cast<size_t>(kOptionsSize));
  // No temporary file is left beside it; the planted link stays a link.
  for (const auto& e : std::filesystem::directory_iterator(dir_)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("TOPTN.DAT.", 0) == 0) EXPECT_EQ(name, "TOPTN.DAT.new");
  }
  EXPECT_TRUE(std::filesystem::is_symlink(path + ".new"));
}

TEST_F(OptionsTest, PreparerSlots) {
  struct Case {
    int requested;
    int found;
  } cases[] = {{0, 1}, {21, 0}, {-1, 0}, {5, 0}};
  for (const Case& c : cases) {
    memset(Preparer().text, 'Z', kPreparerText - 1);
    RequestedPreparer() = c.requested;
    EXPECT_EQ(GetPrp(), c.found) << c.requested;
    EXPECT_EQ(Preparer().num[0], 0);
    EXPECT_EQ(std::string(Preparer().text), std::string(175, ' '));
  }

  ClearPrp(Preparer());
  Preparer().num[0] = 7;
  memcpy(Preparer().text + 114, "PAT PREPARER", 12);
  RequestedPreparer() = 7;
  PutPrp();
  ClearPrp(Preparer());
  ASSERT_EQ(GetPrp(), 1);
  EXPECT_EQ(std::string(Preparer().text + 114, 12), "PAT PREPARER");
  auto raw = Raw(Files().PrDF, 7, kPreparerRecordSize);
  EXPECT_EQ(raw[0], 7);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(raw.data()) + 16 + 114, 12), "PAT PREPARER");

  Preparer().num[0] = 0;  // deleting is writing number 0
  PutPrp();
  EXPECT_EQ(GetPrp(), 0);
}

}  // namespace

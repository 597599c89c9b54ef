// Changing the data directory, copying the data files and starting the
// print program.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/console/paths.h"
#include "entry/diskettes.h"
#include "entry/support.h"
#include "tests/entry/support_fixture.h"

namespace {

// The order matters: the failed copy test matches message k with name k, so it must be the order
// in which CopyFiles works.
const char* const kDataFiles[] = {"T87PR.DAT", "T87SC.KEY", "T87SC.DAT", "T87PT.SCH"};
// CopyFiles shows this last, after good and failed copies alike, and it takes one Enter, which the
// scripts below must supply.
constexpr const char* kRemount = "RE-MOUNT DISKETTE(S) TO RE-OPEN FILES ON ORIGINAL DIRECTORY";

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so a missing copy
// differs from a source that has content.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// ChangeDir alters the current directory of the whole process, so the fixture remembers it and
// puts it back for the next test.
class SupportDiskettesTest : public EntryStoreTest {
 protected:
  void SetUp() override {
    EntryStoreTest::SetUp();
    cwd = std::filesystem::current_path();
  }
  void TearDown() override {
    // This comes before the directories are removed, since a test may end inside one of them and a
    // deleted current directory would break later calls to current_path().
    std::filesystem::current_path(cwd);
    if (!other.empty()) std::filesystem::remove_all(other);
    EntryStoreTest::TearDown();
  }
  // A second fresh directory.
  std::string OtherDir() {
    // mkdtemp writes the final name over the X's, so the pattern must be a writable array.
    char pattern[] = "/tmp/rtcopy-XXXXXX";
    // Only the latest directory is remembered for removal, so call this at most once in a test.
    other = mkdtemp(pattern);
    return other;
  }
  // A closed file has the handle -1; one search file handle and the preparer file handle stand for
  // the set.
  bool FilesOpen() const { return Files().ScKF >= 0 && Files().PrDF >= 0; }

  std::filesystem::path cwd;
  std::string other;
};

// An empty directory must give the bare name, because a leading slash would turn it into a path
// from the root.
TEST_F(SupportDiskettesTest, JoinPathAddsOneSlash) {
  EXPECT_EQ(JoinPath("", "T87PR.DAT"), "T87PR.DAT");
  EXPECT_EQ(JoinPath("/a", "T87PR.DAT"), "/a/T87PR.DAT");
  EXPECT_EQ(JoinPath("/a/", "T87PR.DAT"), "/a/T87PR.DAT");
}

TEST_F(SupportDiskettesTest, AMissingDirectoryIsReportedAndAskedAgain) {
  // The first Enter ends the answer, the second acknowledges the message, and the third is an
  // empty answer that keeps the current directory. The files reopen because TXDATA still names
  // theirs.
  bios.SetScript("RtNo-Such-Dir\r\r\r");
  ChangeDir();
  EXPECT_EQ(messages, std::vector<std::string>{"CAN'T CHANGE TO DIRECTORY \"/RtNo-Such-Dir\""});
  EXPECT_EQ(std::filesystem::current_path(), cwd);
  EXPECT_TRUE(FilesOpen());
  EXPECT_EQ(bios.ScriptLeft(), 0u);
}

TEST_F(SupportDiskettesTest, ANewDirectoryIsTakenFromTheRoot) {
  // Without TXDATA the data files are found in the new current directory.
  unsetenv("TXDATA");
  // Dropping the leading slash proves the point: the answer still leads to dir although the test
  // does not start in the root directory.
  const std::string answer = dir.substr(1) + "\r";  // "tmp/rtentry-..."
  bios.SetScript(answer);
  ChangeDir();
  EXPECT_EQ(std::filesystem::current_path(), dir);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(FilesOpen());
}

// With TXDATA unset the files can only be found if the current directory is already theirs, so it
// is set first.
TEST_F(SupportDiskettesTest, EnterAloneReopensTheFilesInTheCurrentDirectory) {
  std::filesystem::current_path(dir);
  unsetenv("TXDATA");
  bios.SetScript("\r");
  ChangeDir();
  EXPECT_EQ(std::filesystem::current_path(), dir);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(FilesOpen());
  EXPECT_EQ(bios.ScriptLeft(), 0u);
}

TEST_F(SupportDiskettesTest, CopyFilesCopiesTheFourDataFiles) {
  const std::string dest = OtherDir();
  // One Enter for the source, one for the destination and one for the closing remount message.
  bios.SetScript(dir + "\r" + dest + "\r\r");
  CopyFiles();
  EXPECT_EQ(messages, std::vector<std::string>{kRemount});
  EXPECT_EQ(Row(22), "");
  for (const char* name : kDataFiles) {
    SCOPED_TRACE(name);
    const std::string copy = dest + "/" + name;
    EXPECT_EQ(Contents(copy), Contents(dir + "/" + name));
    struct stat st;
    ASSERT_EQ(stat(copy.c_str(), &st), 0);
    // The mask removes the file type bits; the copy must be readable and writable by its owner
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
  EXPECT_TRUE(FilesOpen());
}

TEST_F(SupportDiskettesTest, EveryFailedCopyIsReportedAndSummed) {
  const std::string missing = "/tmp/rtno-such-dir";
  // Of the five Enters after the path, one ends the answer and four acknowledge the failures. The
  // remount message then finds no key, which stops the run while row 22 still shows the summary.
  RunUntilInput((dir + "\r" + missing + "\r\r\r\r\r").c_str(), [] { CopyFiles(); });
  ASSERT_EQ(messages.size(), 5u);
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(messages[k], "CAN'T COPY \"" + dir + "/" + kDataFiles[k] + "\" TO \"" + missing +
                               "/" + kDataFiles[k] + "\": No such file or directory");
  EXPECT_EQ(messages[4], kRemount);
  EXPECT_EQ(Row(22), "!!! ONE OR MORE FILES FAILED TO COPY !!!");
}

// TXDATA names the data directory (as run.sh sets it): Change Directory
// still moves the data files to the new directory.
TEST_F(SupportDiskettesTest, ChangeDirectoryWorksWithTxdataSet) {
  const std::string other = OtherDir();
  // The files must be in place beforehand, because ChangeDir reopens them in the new directory.
  for (const char* name : kDataFiles)
    std::filesystem::copy_file(dir + "/" + name, other + "/" + name);
  setenv("TXDATA", dir.c_str(), 1);
  bios.SetScript(other + "\r");
  ChangeDir();
  EXPECT_TRUE(messages.empty());
  // ChangeDir has to rewrite the variable itself; otherwise the search along TXDATA would still
  // find the files in the old directory.
  EXPECT_EQ(std::string(getenv("TXDATA")), other);
  EXPECT_TRUE(FilesOpen());
  EXPECT_EQ(FindOnPath("TXDATA", "T87SC.KEY"), other + "/T87SC.KEY");
}

// Long Linux paths fit the answer, and an empty source is the data
// directory in use.
TEST_F(SupportDiskettesTest, AnEmptySourceCopiesTheDataDirectoryInUse) {
  // OtherDir gives 18 characters and this name adds 40, so the path has 58, inside the range of 41
  // to 60 that the two checks below hold it to.
  std::string dest = OtherDir() + "/a-rather-long-directory-name-for-copies";
  ASSERT_GT(dest.size(), 40u);
  ASSERT_LE(dest.size(), 60u);
  std::filesystem::create_directory(dest);
  setenv("TXDATA", dir.c_str(), 1);
  bios.SetScript("\r" + dest + "\r\r");
  CopyFiles();
  EXPECT_EQ(messages, std::vector<std::string>{kRemount});
  for (const char* name : kDataFiles)
    EXPECT_EQ(Contents(dest + "/" + name), Contents(dir + "/" + name));
}

// A copy that fails half-way leaves the previous copy whole and no
// temporary file behind.
TEST_F(SupportDiskettesTest, AFailedCopyKeepsThePreviousCopy) {
  const std::string dest = OtherDir();
  // The source lies inside the destination, so removing one directory in TearDown clears both.
  const std::string source = dest + "/source";
  std::filesystem::create_directory(source);
  for (const char* name : kDataFiles) {
    std::filesystem::copy_file(dir + "/" + name, source + "/" + name);
    std::ofstream(dest + "/" + name) << "the copy of yesterday";
  }
  // The preparer file opens but cannot be read: a directory in its place.
  std::filesystem::remove(source + "/T87PR.DAT");
  std::filesystem::create_directory(source + "/T87PR.DAT");
  bios.SetScript(source + "\r" + dest + "\r\r\r");
  CopyFiles();
  ASSERT_EQ(messages.size(), 2u);
  // rfind from position 0 tests for a prefix, which leaves the reason at the end of the message
  // open.
  EXPECT_EQ(messages[0].rfind("CAN'T COPY \"" + source + "/T87PR.DAT\"", 0), 0u) << messages[0];
  EXPECT_EQ(Contents(dest + "/T87PR.DAT"), "the copy of yesterday");
  // One failure does not stop the run: the other three files are still replaced.
  for (const char* name : {"T87SC.KEY", "T87SC.DAT", "T87PT.SCH"})
    EXPECT_EQ(Contents(dest + "/" + name), Contents(source + "/" + name)) << name;
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dest)) {
    (void)e;
    ++entries;
  }
  // A temporary file left behind would make this 6.
  EXPECT_EQ(entries, 5);  // the four files and the source directory
  EXPECT_TRUE(FilesOpen());
}

TEST_F(SupportDiskettesTest, AFileIsNotCopiedOntoItself) {
  const std::string before = Contents(dir + "/T87SC.KEY");
  // The trailing slash spells the same directory differently, so comparing the two answers as text
  // would not notice it. Four refusals and the remount message each take an Enter.
  bios.SetScript(dir + "\r" + dir + "/\r\r\r\r\r\r");
  CopyFiles();
  EXPECT_EQ(messages.size(), 5u);
  EXPECT_EQ(Contents(dir + "/T87SC.KEY"), before);
  EXPECT_TRUE(FilesOpen());
}

TEST_F(SupportDiskettesTest, LessThanCancelsEitherQuestion) {
  // <LT> is how a script writes the "<" key. Cancelling gives no message at all, not even the
  // remount one, and leaves the files open.
  for (const char* script : {"<LT>\r", "/tmp\r<LT>\r"}) {
    SCOPED_TRACE(script);
    messages.clear();
    bios.SetScript(script);
    CopyFiles();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(FilesOpen());
  }
}

TEST_F(SupportDiskettesTest, StartPrintWithoutAPrintProgramEndsWithStatusOne) {
  // TXPATH names the data directory, which holds no print program.
  Prog().disketteMode = true;
  // In diskette mode StartPrint first asks for the print diskette; this Enter answers it.
  bios.SetScript("\r");
  try {
    StartPrint();
    // StartPrint is expected to leave by throwing ProgramExit, so a plain return has to be
    // reported here or the test would pass unnoticed.
    ADD_FAILURE() << "StartPrint returned";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.message.find("\"" + dir + "/rtprint\" not found"), std::string::npos) << e.message;
  }
  EXPECT_EQ(messages, std::vector<std::string>{"MOUNT DISKETTE WITH PRINT PROGRAM, THEN"});
  EXPECT_FALSE(FilesOpen());
}

}  // namespace

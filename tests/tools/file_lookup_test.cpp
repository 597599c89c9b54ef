// Every txtool command finds the files of a directory made by "txtool init"
// and answers in plain words when a file is missing, a directory or the
// wrong kind.
#include <filesystem>
#include <string>

#include "tests/tools/tool_run.h"

namespace {

using tooltest::Result;

// One return, of reference 7. The search key is the first six characters of the taxpayer's text,
// blanks included, and the five-digit reference: "LEE   " and "00007". Import refuses a taxpayer
// without such an entry.
const char kReturn[] = R"({
 "records": [
  {"key": "000070010  0000", "values": {"1": 3, "10": 1}, "text": "LEE   NN1"},
  {"key": "00007W010  0000", "values": {"2": 2500000}}
 ],
 "search": [{"key": "LEE   00007", "ref": 7}],
 "preparers": [{"number": 3, "text": "Y BIG FIRM" }]
})";

class FileLookupTest : public tooltest::ToolTest {
 protected:
  // The order matters: the base class prepares the directories, Init makes the data files, and
  // only then is there a store to import into. A failed ASSERT here keeps the test body from
  // running.
  void SetUp() override {
    ToolTest::SetUp();
    Init();
    // A preparer with a social security number at text positions 140-151.
    std::string text = "Y BIG FIRM" + std::string(129, ' ') + "123-45-6789";
    std::string json = kReturn;
    // The 10 is the length of "Y BIG FIRM"; the longer text takes its place inside the same JSON
    // quotes.
    json.replace(json.find("Y BIG FIRM"), 10, text);
    ASSERT_EQ(Run("import '" + Write("r.json", json) + "'").status, 0);
  }
  // Written as arguments of env, where the -u option has to stand before the first assignment.
  // TXPATH is removed, not set empty, so a value inherited from the caller's environment cannot
  // help the lookup.
  std::string DataOnly() { return "-u TXPATH TXDATA='" + data_ + "'"; }
};

TEST_F(FileLookupTest, OptionsFileBesideTheDataFiles) {
  // In the second row TXPATH names dir_, which holds no options file yet, so the commands must go
  // on to the one in data_.
  struct Case {
    const char* name;
    std::string env;
  } cases[] = {
      {"TXDATA alone", DataOnly()},
      {"TXPATH without the file", "TXPATH='" + dir_ + "' TXDATA='" + data_ + "'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result check = Run("check", c.env);
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    Result calc = Run("calc 7", c.env);
    EXPECT_EQ(calc.status, 0) << calc.err;
    Result print = Run("print 7 1 -o '" + dir_ + "/p.prn'", c.env);
    EXPECT_EQ(print.status, 0) << print.err;
    // Both rounds use the same store, so the second sample runs where the first has already been.
    Result sample = Run("sample", c.env);
    EXPECT_EQ(sample.status, 0) << sample.err;
  }
  // An options file on TXPATH is still the one used: a broken one there is
  // reported, not passed over.
  Write("TOPTN.DAT", "short");
  // The good file in data_ is still there, so falling back to it would give status 0. "short" is
  // five characters, hence "is 5 bytes".
  Result check = Run("check", "TXPATH='" + dir_ + "' TXDATA='" + data_ + "'");
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find(dir_ + "/TOPTN.DAT: is 5 bytes"), std::string::npos) << check.out;
  // In neither place: the problem names where it was looked for.
  std::filesystem::remove(dir_ + "/TOPTN.DAT");
  std::filesystem::remove(data_ + "/TOPTN.DAT");
  check = Run("check", "TXPATH='" + dir_ + "' TXDATA='" + data_ + "'");
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find(dir_ + "/TOPTN.DAT: cannot be opened for reading (NOT IN " + dir_ +
                           " OR BESIDE THE DATA FILES IN " + data_ + "; TXPATH=" + dir_ + ")"),
            std::string::npos)
      << check.out;
}

TEST_F(FileLookupTest, DumpFindsTheFileAlongTxdataAndNamesTheWrongKind) {
  // A bare name is looked up in the TXDATA directory, and the messages give the full path that was
  // tried. The last row passes the directory itself, which appears in the message unchanged.
  struct Case {
    std::string arg;
    int status;
    std::string message;  // standard error, "" when none
  } cases[] = {
      {"T87SC.KEY", 0, ""},
      {"T87PT.SCH", 0, ""},
      {"T87SC.DAT", 1, "txtool: " + data_ + "/T87SC.DAT: not an index file\n"},
      {"TOPTN.DAT", 1, "txtool: " + data_ + "/TOPTN.DAT: not an index file\n"},
      {"NONE.KEY", 1, "txtool: cannot read " + data_ + "/NONE.KEY: No such file or directory\n"},
      {data_, 1, "txtool: cannot read " + data_ + ": Is a directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arg);
    Result r = Run("dump '" + c.arg + "'", DataOnly());
    EXPECT_EQ(r.status, c.status);
    // Comparing all of standard error also requires a successful dump to print nothing there.
    EXPECT_EQ(r.err, c.message);
    if (c.status == 0) {
      EXPECT_NE(r.out, "");
    }
  }
}

TEST_F(FileLookupTest, InitAndSampleRefuseAFileForADirectory) {
  std::string file = Write("plain", "x");
  for (const char* command : {"init", "sample"}) {
    Result r = Run(std::string(command) + " '" + file + "'");
    EXPECT_EQ(r.status, 1) << command;
    EXPECT_EQ(r.err, "txtool: cannot create the data files in " + file + ": Not a directory\n")
        << command;
  }
}

TEST_F(FileLookupTest, ExportOfAMissingTaxpayerAndThePreparersNumbers) {
  Result missing = Run("export 8");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "txtool: TAXPAYER NOT ON FILE: 00008\n");
  EXPECT_EQ(missing.out, "");

  // Looking for the name with its closing quote shows more than the missing number: the 129 blanks
  // that stood before it must be gone as well, or the quote would not follow FIRM directly.
  Result plain = Run("export 7");
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.out.find("123-45-6789"), std::string::npos);
  EXPECT_NE(plain.out.find("\"Y BIG FIRM\""), std::string::npos) << plain.out;
  Result with = Run("export --with-preparers");
  EXPECT_EQ(with.status, 0);
  EXPECT_NE(with.out.find("123-45-6789"), std::string::npos);
  // Status 2 marks a command line that is not understood, apart from the 1 of a taxpayer who is
  // not on file.
  EXPECT_EQ(Run("export 7 8").status, 2);
  EXPECT_EQ(Run("export --all").status, 2);
}

TEST_F(FileLookupTest, CheckNamesEachFileOnceAndCountsInTheSingular) {
  Result clean = Run("check");
  EXPECT_EQ(clean.out, "no problems: 1 taxpayer record checked\n");

  // A node whose key count is impossible: the library's finding names the
  // file itself.
  FILE* f = fopen((data_ + "/T87SC.KEY").c_str(), "r+b");
  ASSERT_TRUE(f);
  fseek(f, 128, SEEK_SET);
  fputc(0x1F, f);
  // The changed byte may sit in the stream's buffer until this close, so it has to come before the
  // next check.
  fclose(f);
  Result r = Run("check");
  EXPECT_EQ(r.status, 1);
  std::string path = data_ + "/T87SC.KEY";
  size_t at = r.out.find(path);
  ASSERT_NE(at, std::string::npos) << r.out;
  std::string line = r.out.substr(at, r.out.find('\n', at) - at);
  // The line starts with the path, so the search begins just past it; a hit from there on would be
  // the same file named a second time.
  EXPECT_EQ(line.find(path, path.size()), std::string::npos) << line;
  EXPECT_NE(r.out.find("2 problems found\n"), std::string::npos) << r.out;
}

}  // namespace

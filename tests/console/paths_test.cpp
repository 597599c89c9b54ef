// Lookup along directory lists and the start of the other program.
#include "core/console/paths.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/console/program_exit.h"
#include "tests/console/console_fixture.h"

namespace {

// "$T" in the table stands for the test's temporary directory.
std::string Expand(const std::string& s, const std::string& t) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // At the last character, compare sees only what is left of the string, so a lone "$" there is
    // copied as it stands and nothing past the end is read.
    if (s.compare(i, 2, "$T") == 0) {
      out += t;
      // Steps over the "T"; the loop's own increment steps over the "$". With t as "/tmp/x",
      // "$T/a" becomes "/tmp/x/a".
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Both value and expected go through Expand, but files and lookup are used as written, so files
// are made relative to the current directory, which must be the temporary one for "$T/b" and "b"
// to mean the same place.
struct PathCase {
  const char* name;
  const char* value;  // of TXDATA; nullptr: unset
  std::vector<const char*> files;
  const char* lookup;
  const char* expected;
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const PathCase& c, std::ostream* os) {
  *os << c.name;
}

class FindOnPathTest : public ::testing::TestWithParam<PathCase> {
 protected:
  TempDir dir;
  EnvGuard env;
};

TEST_P(FindOnPathTest, Finds) {
  const PathCase& c = GetParam();
  // Creates "a" along the way. The "sub" directory serves two rows: it holds the file of
  // NameWithDirectory, and it is itself the thing found in DirectoriesCountAsExisting.
  std::filesystem::create_directories("a/sub");
  std::filesystem::create_directories("b");
  for (const char* f : c.files) WriteFile(f, "");
  // A null value unsets the variable, while "" sets it to nothing; the table has a row for each.
  // The expanded string is a temporary that lives until the end of this statement, so its c_str()
  // is valid for the whole call.
  env.Set("TXDATA", c.value ? Expand(c.value, dir.path()).c_str() : nullptr);
  EXPECT_EQ(FindOnPath("TXDATA", c.lookup), Expand(c.expected, dir.path()));
}

// An entry is tried left to right until the file exists. For "a;;b" with f.dat in the current
// directory, "a/f.dat" is missing, the empty middle entry gives plain "f.dat", and "b" no longer
// matters. A semicolon at either end adds no such entry. The row names become googletest names, so
// they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Lookups, FindOnPathTest,
    ::testing::Values(
        PathCase{"AbsoluteNameUnchanged", "$T/a;$T/b", {"b/f.dat"}, "/etc/f.dat", "/etc/f.dat"},
        PathCase{"UnsetMeansCurrentDirectory", nullptr, {"b/f.dat"}, "f.dat", "f.dat"},
        PathCase{"EmptyMeansCurrentDirectory", "", {}, "f.dat", "f.dat"},
        PathCase{"LoneSemicolonMeansCurrentDirectory", ";", {}, "f.dat", "f.dat"},
        PathCase{"FoundInSecond", "$T/a;$T/b", {"b/f.dat"}, "f.dat", "$T/b/f.dat"},
        PathCase{"FirstWins", "$T/a;$T/b", {"a/f.dat", "b/f.dat"}, "f.dat", "$T/a/f.dat"},
        PathCase{"InNeitherGoesUnderTheLast", "$T/a;$T/b", {}, "f.dat", "$T/b/f.dat"},
        PathCase{"TrailingSemicolon", "$T/a;$T/b;", {}, "f.dat", "$T/b/f.dat"},
        PathCase{"LeadingSemicolonSkipped", ";$T/a", {}, "f.dat", "$T/a/f.dat"},
        PathCase{"DirectoryEndingInSlash", "$T/a/", {}, "f.dat", "$T/a/f.dat"},
        PathCase{"RelativeDirectories", "a;b", {"b/f.dat"}, "f.dat", "b/f.dat"},
        PathCase{"EmptyEntryIsCurrentDirectory", "a;;b", {"f.dat"}, "f.dat", "f.dat"},
        PathCase{"NameWithDirectory", "$T/a;$T/b", {"a/sub/f.dat"}, "sub/f.dat", "$T/a/sub/f.dat"},
        PathCase{"DirectoriesCountAsExisting", "$T/a;$T/b", {}, "sub", "$T/a/sub"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramDirectoryTest, IsTheDirectoryOfThisTestProgram) {
  std::string dir = ProgramDirectory();
  // Must stop the test here: with an empty directory the next check would look for
  // "/console_tests" in the root. That check also ties the test to the binary's name.
  ASSERT_FALSE(dir.empty());
  EXPECT_TRUE(std::filesystem::exists(dir + "/console_tests"));
}

// RunPgm replaces the process, so it runs in a child. The child's standard
// error goes to "stderr.txt"; its exit status is the result.
class RunPgmTest : public ::testing::Test {
 protected:
  // A TXPATH from the environment of whoever runs the tests would decide where programs are found;
  // tests that need one set it themselves.
  void SetUp() override { env.Set("TXPATH", nullptr); }

  // Gives the exit status of the started program, or that of the ProgramExit thrown when it could
  // not be started. The result is -1 if a signal ended the child and 99 if RunPgm returned.
  int RunInChild(const char* name, const char* a1, const char* a2, const char* a3) {
    // Output still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
      // Mode "w" empties the file, so it holds the messages of this run alone.
      std::freopen("stderr.txt", "w", stderr);
      try {
        RunPgm(name, a1, a2, a3);
      } catch (const ProgramExit& e) {
        std::fflush(nullptr);
        // _exit leaves out destructors and exit handlers, so the child does not tear down objects
        // it shares by copy with the parent, such as the temporary directory. It does not flush
        // streams either, hence the flush before it.
        _exit(e.status);
      }
      _exit(99);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // A stand-in program that records its arguments, one per line.
  void MakeProgram(const std::string& path) {
    // The redirection creates args.txt even when there are no arguments, so its existence alone
    // shows that the program ran. The path is absolute, and the quoted "$@" keeps each argument
    // whole.
    WriteFile(path,
              "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + (dir / "args.txt") + "'\n");
    // The script needs its execute bit, and group and others must not have write permission, or
    // RunPgm refuses to start it.
    chmod(path.c_str(), 0755);
  }

  TempDir dir;
  EnvGuard env;
};

TEST_F(RunPgmTest, StartsTheProgramFoundAlongTxpathWithItsArguments) {
  std::filesystem::create_directories("p1");
  std::filesystem::create_directories("p2");
  MakeProgram(dir / "p2/rtprint");
  // The slash binds tighter than the plus, so this joins "<dir>/p1;" and "<dir>/p2" into a list of
  // two. The first directory exists but is empty, which makes the search go on to the second.
  env.Set("TXPATH", (dir / "p1;" + dir / "p2").c_str());
  EXPECT_EQ(RunInChild("rtprint", "-m", "-w", nullptr), 0);
  EXPECT_EQ(ReadFile("args.txt"), "-m\n-w\n");
}

TEST_F(RunPgmTest, ArgumentsStopAtTheFirstAbsentOne) {
  MakeProgram(dir / "rtedit");
  env.Set("TXPATH", dir.path().c_str());
  EXPECT_EQ(RunInChild("rtedit", "-m", nullptr, "-w"), 0);
  EXPECT_EQ(ReadFile("args.txt"), "-m\n");
}

TEST_F(RunPgmTest, NotFoundAlongTxpathNamesThePathInTheLastDirectory) {
  // Neither directory is created here, so the name falls to the last entry, as in the
  // InNeitherGoesUnderTheLast lookup.
  env.Set("TXPATH", (dir / "p1;" + dir / "p2").c_str());
  EXPECT_EQ(RunInChild("rtprint", "-m", nullptr, nullptr), 1);
  EXPECT_EQ(ReadFile("stderr.txt"),
            "\n\aProgram \"" + dir / "p2/rtprint" + "\" not found, Abnormal Termination\n");
}

// Only a program where the programs are installed is started: never one
// from the current or a relative directory, nor one that another user may
// change.
TEST_F(RunPgmTest, OnlyATrustedProgramFromAnAbsoluteDirectoryIsStarted) {
  // Only root may give a file to another user, so the row with a foreign owner is skipped for
  // everybody else.
  const bool root = geteuid() == 0;
  struct Case {
    const char* name;
    const char* txpath;  // "$T" is the test's directory; nullptr: unset
    const char* where;   // where the program is made, under "$T"
    mode_t fileMode, dirMode;
    uid_t owner;  // 0: this user
    bool runs;
  };
  // Each refused row under "$T/p" differs from the accepted "absolute TXPATH entry" row in one
  // property: a write bit of the file or directory, or the owner. Rows with an empty "where" put
  // the program in the current directory, and their dirMode is not applied.
  const Case cases[] = {
      {"current directory, TXPATH unset", nullptr, "", 0755, 0700, 0, false},
      {"current directory, TXPATH empty", "", "", 0755, 0700, 0, false},
      {"relative TXPATH entry", ".;p", "", 0755, 0700, 0, false},
      {"absolute TXPATH entry", "$T/p", "p", 0755, 0755, 0, true},
      {"after a relative entry", ".;$T/p", "p", 0755, 0755, 0, true},
      {"file others may write", "$T/p", "p", 0757, 0755, 0, false},
      {"file its group may write", "$T/p", "p", 0775, 0755, 0, false},
      {"directory others may write", "$T/p", "p", 0755, 0777, 0, false},
      {"file of another user", "$T/p", "p", 0755, 0755, 12345, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.owner != 0 && !root) continue;
    // Leftovers would falsify the next row: an old args.txt looks like a started program, and a
    // copy left in the current directory could be met through the "." entry.
    std::filesystem::remove_all(dir / "p");
    std::filesystem::remove(dir / "args.txt");
    std::filesystem::remove(dir / "planted-program");
    std::string at = std::string(c.where).empty() ? dir.path() : dir / c.where;
    std::filesystem::create_directories(at);
    MakeProgram(at + "/planted-program");
    chmod((at + "/planted-program").c_str(), c.fileMode);
    // The negation uses the result, since a cast to void alone does not silence the unused-result
    // warning in GCC.
    if (c.owner != 0) (void)!chown((at + "/planted-program").c_str(), c.owner, c.owner);
    // Set explicitly because the umask cuts the mode of a new directory: under 022, a wished 0777
    // would come out as 0755.
    if (!std::string(c.where).empty()) chmod(at.c_str(), c.dirMode);
    env.Set("TXPATH", c.txpath ? Expand(c.txpath, dir.path()).c_str() : nullptr);
    int status = RunInChild("planted-program", "-m", nullptr, nullptr);
    EXPECT_EQ(std::filesystem::exists(dir / "args.txt"), c.runs);
    EXPECT_EQ(status, c.runs ? 0 : 1);
    // The wording is checked only for programs in "$T/p"; for the current-directory rows it is
    // enough that nothing ran and the status is 1.
    if (!c.runs && !std::string(c.where).empty())
      EXPECT_NE(ReadFile("stderr.txt").find("not started"), std::string::npos)
          << ReadFile("stderr.txt");
  }
}

TEST_F(RunPgmTest, WithoutTxpathFallsBackToTheProgramsOwnDirectory) {
  EXPECT_EQ(RunInChild("no-such-program", nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(ReadFile("stderr.txt"), "\n\aProgram \"" + ProgramDirectory() +
                                        "/no-such-program\" not found, Abnormal Termination\n");
}

}  // namespace

// rtprint's command line, start-up and end: the order of the steps, "-f",
// the debug log, the diskette prompts, and how every end (the menu left,
// ErrExit, "-m") leaves the program.
#include <unistd.h>

#include <string>

#include "print/rtprint.h"
#include "print_fixture.h"

namespace {

TEST(PrintCommandLine, Options) {
  struct Case {
    std::vector<const char*> args;
    int debug;
    bool ff, edit, diskette;
  };
  // "-d" counts up with each use, so two of them give level 2. The last row shows that an option
  // is matched whole and by case: "-d4", "-M", an unknown letter and a bare word leave the
  // defaults standing and stop nothing.
  const Case cases[] = {
      {{}, 0, false, false, false},           {{"-d"}, 1, false, false, false},
      {{"-d", "-d"}, 2, false, false, false}, {{"-f"}, 0, true, false, false},
      {{"-m", "-w"}, 0, false, true, true},   {{"-x", "file", "-d4", "-M"}, 0, false, false, false},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv{"rtprint"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    // The vector has no closing null pointer, so the count passed here is the parser's only bound.
    PrintCommandLine cl = ParsePrintCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(cl.debugLevel, c.debug);
    EXPECT_EQ(cl.formFeedFirst, c.ff);
    EXPECT_EQ(cl.startEdit, c.edit);
    EXPECT_EQ(cl.diskette, c.diskette);
  }
}

class StartUpTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    // Start-up has to open the data files itself, so a test begins with them closed; a ScKF of 0
    // or more afterwards shows that it did.
    CloseFiles();
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    cwd_ = cwd;
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    // ErrExit leaves through the registered end procedure. TearDown clears it, so that EndPrint
    // stays registered for these tests alone.
    SetEndProcedure(EndPrint);
  }
  void TearDown() override {
    SetEndProcedure(nullptr);
    (void)chdir(cwd_.c_str());
    PrintTest::TearDown();
  }
  void StartWith(std::vector<const char*> args) {
    std::vector<const char*> argv{"rtprint"};
    argv.insert(argv.end(), args.begin(), args.end());
    PrintStartUp(static_cast<int>(argv.size()), argv.data());
  }
  // The status EndPrint(code) ends with, with its message.
  ProgramExit End(int code) {
    try {
      EndPrint(code);
    } catch (const ProgramExit& e) {
      return e;
    }
    // No test expects status -99, so an EndPrint that returns instead of throwing fails its
    // caller's status check.
    return ProgramExit{-99, "returned"};
  }
  std::string cwd_;
};

TEST_F(StartUpTest, StartsWithOptionsAndFilesAndEndsWithStatusZero) {
  uint8_t block[kOptionsSize];
  DefaultOptions(block);
  // The 15 bytes are "^[", E and padding blanks, without the literal's null. Start-up turns the
  // caret pair into one ESC byte and drops the blanks, which leaves two bytes in startBold.
  std::memcpy(block + kOptStartBold, "^[E            ", 15);
  ASSERT_TRUE(WriteOptionsFile(dir_ + "/TOPTN.DAT", block));
  StartWith({"-f", "-d"});
  EXPECT_EQ(OptionsBlock()[kOptFormFeedFirst], 1);
  // The literal is in two parts because a hex escape takes in every hex digit that follows it, and
  // E is one.
  EXPECT_STREQ(Prt().startBold,
               "\x1b"
               "E");
  EXPECT_GE(Files().ScKF, 0);
  EXPECT_EQ(CurrentRef(), 0);
  EXPECT_EQ(std::strlen(Prt().date), 8u);
  // The argument 1 is not the exit status: this normal end gives 0, while the same call after "-m"
  // gives 1 when the next program can't be started.
  ProgramExit e = End(1);
  EXPECT_EQ(e.status, 0);
  EXPECT_EQ(Files().ScKF, -1);
  std::string log = ReadFile(dir_ + "/debug.log");
  // 18 is seven dashes, END, seven dashes and the newline, so the mark must be the last thing in
  // the log.
  EXPECT_EQ(log.substr(log.size() - 18), "-------END-------\n");
}

TEST_F(StartUpTest, ErrExitEndsThroughTheSameStepsWithStatusOne) {
  StartWith({});
  std::string message;
  int status = -1;
  try {
    ErrExit("lioRead() error -3 in GetRec()");
  } catch (const ProgramExit& e) {
    status = e.status;
    message = e.message;
  }
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message, "lioRead() error -3 in GetRec()");
  EXPECT_EQ(Files().ScKF, -1);
}

TEST_F(StartUpTest, DashMStartsTheDataEntryProgram) {
  // No rtedit along TXPATH: the start fails with its message and status 1.
  StartWith({"-m"});
  ProgramExit e = End(1);
  EXPECT_EQ(e.status, 1);
  EXPECT_NE(e.message.find("Program \"" + dir_ + "/rtedit\" not found"), std::string::npos)
      << e.message;
}

TEST_F(StartUpTest, DisketteModeAsksAtStartAndEnd) {
  bios_.SetScript("\r");
  StartWith({"-w"});
  EXPECT_EQ(bios_.ScriptLeft(), 0u);
  // With no key left to read, EndPrint throws while it waits at its prompt, and the prompt stays
  // on row 23 to be compared. End() would not help here, as it catches ProgramExit alone.
  bios_.SetScript("");
  EXPECT_THROW(EndPrint(1), ScriptExhausted);
  EXPECT_EQ(bios_.RowText(23).substr(0, 61),
            "MOUNT DISKETTE WITH DATA-ENTRY PROGRAM, THEN, PRESS ENTER KEY");
}

TEST_F(StartUpTest, TheOptionsFileBesideTheDataFilesWhenTxpathLacksIt) {
  uint8_t block[kOptionsSize];
  DefaultOptions(block);
  std::memcpy(block + kOptStartBold, "^[E            ", 15);
  ASSERT_TRUE(WriteOptionsFile(dir_ + "/TOPTN.DAT", block));
  std::filesystem::create_directory(dir_ + "/progs");
  setenv("TXPATH", (dir_ + "/progs").c_str(), 1);
  StartWith({});
  EXPECT_STREQ(Prt().startBold,
               "\x1b"
               "E");
  EXPECT_GE(Files().ScKF, 0);
}

TEST_F(StartUpTest, AMissingOptionsFileEndsTheStart) {
  std::filesystem::remove(dir_ + "/TOPTN.DAT");
  int status = -1;
  try {
    StartWith({});
  } catch (const ProgramExit& e) {
    status = e.status;
  }
  EXPECT_EQ(status, 1);
}

}  // namespace

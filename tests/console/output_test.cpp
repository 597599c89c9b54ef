// The output device question and the streams it opens: print files, the
// printer as a device or spooler command, the null device and the screen.
#include "core/console/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/console/console_fixture.h"

namespace {

// The two blanks at the end belong to the prompt: the echoed answer follows them directly on row
// 23.
const char kDevicePrompt[] = "P=PRINTER, S=SCREEN, O=FILE OVERWRITE, A=FILE APPEND, C=CANCEL:  ";

class OutputTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    EchoOn();
    // Both variables are cleared so that the settings of the machine running the tests cannot
    // redirect the output.
    env.Set("TXPRINT", nullptr);
    env.Set("TXPRINTER", nullptr);
    // The observer captures this fixture and stores each message as its own string, so tests can
    // compare texts after the call.
    SetMessageObserver([this](const char* text) { messages.push_back(text); });
  }
  void TearDown() override {
    // Closes a stream that a failed test left open, before the base class tears down the console.
    CloseOutput();
    ConsoleTest::TearDown();
  }
  // Returns the result of SelectOutput: 'F' for a print file, 'P' for the printer or null device,
  // 'S' for the screen and 0 when nothing was opened. Leftover keys mean that a question the
  // script expected was not asked.
  int Select(const char* script) {
    bios.SetScript(script);
    int result = SelectOutput();
    EXPECT_EQ(bios.ScriptLeft(), 0u) << "keys left over";
    return result;
  }
  // Writes `text` to the selected stream and closes it.
  void Print(const char* text) {
    // A fatal assertion leaves only this helper, which keeps fputs away from a null stream; the
    // calling test carries on.
    ASSERT_NE(OutputStream(), nullptr);
    std::fputs(text, OutputStream());
    // Closing flushes the text. Tests read the result straight afterwards, so for a printer
    // command the close also has to wait until the command has finished.
    CloseOutput();
    EXPECT_EQ(OutputStream(), nullptr);
  }
  void MakeExecutable(const std::string& path, const std::string& text) {
    WriteFile(path, text);
    // The file is run as a program through PATH, which needs the execute bits.
    chmod(path.c_str(), 0755);
  }

  // Also serves as the working directory: a bare name such as "printer" and dir / "printer" reach
  // the same file.
  TempDir dir;
  EnvGuard env;
  std::vector<std::string> messages;
};

// Print files chosen with O and A. `existing` is the content of out.txt
// before the selection (nullptr: no file); `after` its content once "NEW"
// has been printed (nullptr: must not exist).
struct FileCase {
  const char* name;
  const char* script;
  const char* existing;
  int result;
  const char* after;
  // Row 23 holds only the last question and its answer, as each question replaces the one before.
  const char* row23;
};

void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.name;
}

class PrintFileTest : public OutputTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(PrintFileTest, Selects) {
  const FileCase& c = GetParam();
  if (c.existing) WriteFile("out.txt", c.existing);
  EXPECT_EQ(Select(c.script), c.result);
  if (c.result)
    Print("NEW");
  else
    EXPECT_EQ(OutputStream(), nullptr);
  if (c.after)
    EXPECT_EQ(ReadFile("out.txt"), c.after);
  else
    EXPECT_FALSE(std::filesystem::exists("out.txt"));
  EXPECT_EQ(Row(23), c.row23);
  EXPECT_TRUE(messages.empty());
}

// Each script answers in order: device letter, file name with Enter, then Y or N if asked.
// "aout.txt\rY" is append, "out.txt", and yes to creating it. Overwrite asks only when the file
// exists, append only when it is missing. An empty or blank name cancels without a message.
INSTANTIATE_TEST_SUITE_P(
    Files, PrintFileTest,
    ::testing::Values(FileCase{"OverwriteCreates", "Oout.txt\r", nullptr, 'F', "NEW",
                               "FILE NAME:  out.txt"},
                      FileCase{"OverwriteExistingDeclined", "oout.txt\rN", "OLD", 0, "OLD",
                               "\"out.txt\" EXISTS, OVERWRITE (Y/N)?  N"},
                      FileCase{"OverwriteExistingTruncates", "Oout.txt\ry", "OLD LONGER", 'F',
                               "NEW", "\"out.txt\" EXISTS, OVERWRITE (Y/N)?  y"},
                      FileCase{"AppendMissingCreates", "aout.txt\rY", nullptr, 'F', "NEW",
                               "CREATE FILE \"out.txt\" (Y/N)?  Y"},
                      FileCase{"AppendMissingDeclined", "Aout.txt\rn", nullptr, 0, nullptr,
                               "CREATE FILE \"out.txt\" (Y/N)?  n"},
                      FileCase{"AppendExistingDoesNotAsk", "Aout.txt\r", "OLD", 'F', "OLDNEW",
                               "FILE NAME:  out.txt"},
                      FileCase{"TrailingBlanksDropped", "Oout.txt  \r", nullptr, 'F', "NEW",
                               "FILE NAME:  out.txt"},
                      FileCase{"EmptyNameCancels", "O\r", nullptr, 0, nullptr, "FILE NAME:"},
                      FileCase{"BlankNameCancels", "A   \r", nullptr, 0, nullptr, "FILE NAME:"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first O answers the device question, so the file name is "Out.TXT".
TEST_F(OutputTest, PrintFilesAreOwnerOnlyAndKeepTheTypedCase) {
  ASSERT_EQ(Select("OOut.TXT\r"), 'F');
  Print("x");
  struct stat st;
  ASSERT_EQ(stat("Out.TXT", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// What another user may have left under the name of a print file: a link
// (to a file of the preparer's, or to nowhere) is never followed, a file of
// another user is never written, and the preparer's own file is reused and
// made owner-only.
TEST_F(OutputTest, PlantedPrintFilesAreNeverWrittenThrough) {
  // Giving a file to another user takes root, so that case is skipped for ordinary users.
  const bool root = geteuid() == 0;
  struct Case {
    const char* name;
    std::function<void()> plant;
    const char* script;
    const char* row23;  // before the message
    bool opens;
  };
  // A dangling link counts as an existing file: overwrite asks its question and append does not
  // offer to create. The refusal comes later, when the file is opened.
  const Case cases[] = {
      {"link to a file",
       [] {
         WriteFile("target.txt", "SECRET");
         symlink("target.txt", "out.txt");
       },
       "Oout.txt\rY", "\"out.txt\" EXISTS, OVERWRITE (Y/N)?  Y", false},
      {"dangling link, overwrite", [] { symlink("target.txt", "out.txt"); }, "Oout.txt\rY",
       "\"out.txt\" EXISTS, OVERWRITE (Y/N)?  Y", false},
      {"dangling link, append", [] { symlink("target.txt", "out.txt"); }, "Aout.txt\r",
       "FILE NAME:  out.txt", false},
      {"file of another user",
       [] {
         WriteFile("out.txt", "OTHER");
         chmod("out.txt", 0666);
         (void)!chown("out.txt", 12345, 12345);
       },
       "Oout.txt\rY", "\"out.txt\" EXISTS, OVERWRITE (Y/N)?  Y", false},
      {"own file readable by all",
       [] {
         WriteFile("out.txt", "OLD");
         chmod("out.txt", 0644);
       },
       "Oout.txt\rY", "\"out.txt\" EXISTS, OVERWRITE (Y/N)?  Y", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "file of another user" && !root) continue;
    // Removing a symbolic link deletes the link and not its target, hence the separate removal of
    // target.txt.
    std::filesystem::remove("out.txt");
    std::filesystem::remove("target.txt");
    messages.clear();
    c.plant();
    struct stat before;
    // Examines the link itself; stat would follow it and fail on the dangling ones.
    ASSERT_EQ(lstat("out.txt", &before), 0);
    const std::string target = std::filesystem::exists("target.txt") ? ReadFile("target.txt") : "";
    // A refused file brings up a message that waits for a key, so those cases need one more Enter.
    bios.SetScript(std::string(c.script) + (c.opens ? "" : "\r"));
    const int result = SelectOutput();
    if (c.opens) {
      EXPECT_EQ(result, 'F');
      EXPECT_EQ(Row(23), c.row23);
      Print("NEW");
      struct stat st;
      ASSERT_EQ(stat("out.txt", &st), 0);
      // The reused file started as 0644, so selecting it must also have tightened its permissions.
      EXPECT_EQ(st.st_mode & 0777, 0600u);
      EXPECT_EQ(ReadFile("out.txt"), "NEW");
      continue;
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(messages, std::vector<std::string>{"CAN'T OPEN PRINTER FILE \"out.txt\""});
    EXPECT_EQ(OutputStream(), nullptr);
    struct stat after;
    ASSERT_EQ(lstat("out.txt", &after), 0);
    // The mode includes the file type, so this also shows that a link is still a link and was not
    // replaced by a regular file.
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(std::filesystem::exists("target.txt") ? ReadFile("target.txt") : "", target);
  }
}

TEST_F(OutputTest, TxprintNamesTheDirectoryOfNewPrintFiles) {
  std::filesystem::create_directory("prints");
  env.Set("TXPRINT", (dir / "prints").c_str());
  ASSERT_EQ(Select("Oform.txt\r"), 'F');
  Print("NEW");
  EXPECT_EQ(ReadFile(dir / "prints/form.txt"), "NEW");
  EXPECT_FALSE(std::filesystem::exists("form.txt"));
}

TEST_F(OutputTest, AFileThatCannotBeOpenedIsReported) {
  // The first Enter ends the file name and the second dismisses the message, after which row 23 is
  // blank again.
  EXPECT_EQ(Select("Onodir/out.txt\r\r"), 0);
  EXPECT_EQ(messages, std::vector<std::string>{"CAN'T OPEN PRINTER FILE \"nodir/out.txt\""});
  EXPECT_EQ(Row(23), "");
  EXPECT_EQ(OutputStream(), nullptr);
}

TEST_F(OutputTest, CancelAndUnknownKeys) {
  EXPECT_EQ(Select("C"), 0);
  EXPECT_EQ(Row(23), std::string(kDevicePrompt) + "C");
  EXPECT_EQ(bios.Beeps(), 0);
  // 'X' is not an answer, so it beeps and the question stays open until 'c', which is accepted in
  // lower case.
  EXPECT_EQ(Select("Xc"), 0);
  EXPECT_EQ(bios.Beeps(), 1);
  EXPECT_EQ(OutputStream(), nullptr);
}

TEST_F(OutputTest, ScreenIsStandardErrorAndIsNeverClosed) {
  // Old text on the prompt row shows that choosing the screen leaves that row cleared.
  PutAt(0, 23, "LEFT OVER", 0);
  EXPECT_EQ(Select("s"), 'S');
  EXPECT_EQ(OutputStream(), stderr);
  EXPECT_EQ(Row(23), "");
  CloseOutput();
  // F_GETFD fails with -1 on a closed descriptor, so any other value proves that CloseOutput left
  // standard error open.
  EXPECT_NE(fcntl(fileno(stderr), F_GETFD), -1);
}

// 'N' is accepted although the prompt does not list it, and callers see 'P' as for a real printer.
// Comparing st_rdev identifies the device behind the stream, whatever path was used to open it.
TEST_F(OutputTest, NullDeviceReportsPrinter) {
  EXPECT_EQ(Select("n"), 'P');
  ASSERT_NE(OutputStream(), nullptr);
  struct stat out, null;
  ASSERT_EQ(fstat(fileno(OutputStream()), &out), 0);
  ASSERT_EQ(stat("/dev/null", &null), 0);
  EXPECT_EQ(out.st_rdev, null.st_rdev);
  Print("discarded");
}

// A path to an existing file is opened directly and for appending, so the second job follows the
// first: "PAGE1" and "PAGE2" give "PAGE1PAGE2".
TEST_F(OutputTest, PrinterDeviceOrFileNamedByTxprinter) {
  WriteFile("printer", "");
  env.Set("TXPRINTER", (dir / "printer").c_str());
  EXPECT_EQ(Select("p"), 'P');
  Print("PAGE1");
  EXPECT_EQ(Select("P"), 'P');
  Print("PAGE2");
  EXPECT_EQ(ReadFile("printer"), "PAGE1PAGE2");
}

TEST_F(OutputTest, PrinterCommandReceivesTheJobOnItsInput) {
  // The redirection works only if the value is run through a shell, with the print stream
  // connected to the command's standard input.
  env.Set("TXPRINTER", ("cat > " + (dir / "spooled")).c_str());
  EXPECT_EQ(Select("P"), 'P');
  Print("FORM 1040\n");
  EXPECT_EQ(ReadFile("spooled"), "FORM 1040\n");
}

TEST_F(OutputTest, DefaultPrinterIsTheLpSpoolerOnPath) {
  std::filesystem::create_directory("bin");
  MakeExecutable(dir / "bin/lp",
                 "#!/bin/sh\necho request id is 1\n/bin/cat > '" + (dir / "lp.out") + "'\n");
  // PATH now holds just this directory, so the script is the lp that gets found; it calls cat as
  // /bin/cat because PATH no longer leads there.
  env.Set("PATH", (dir / "bin").c_str());
  EXPECT_EQ(Select("P"), 'P');
  Print("JOB");
  EXPECT_EQ(ReadFile("lp.out"), "JOB");
}

// Covers the default spooler, a command with arguments and a device path. Each failure is reported
// at selection time with 0 as the result, and the message quotes the whole TXPRINTER value,
// arguments included, or "lp" when the variable is not set.
TEST_F(OutputTest, MissingSpoolerGivesTheCantOpenMessage) {
  std::filesystem::create_directory("empty");
  env.Set("PATH", (dir / "empty").c_str());
  EXPECT_EQ(Select("P\r"), 0);
  env.Set("TXPRINTER", "no-such-spooler -d office");
  EXPECT_EQ(Select("P\r"), 0);
  env.Set("TXPRINTER", "/no/such/device");
  EXPECT_EQ(Select("P\r"), 0);
  EXPECT_EQ(messages,
            (std::vector<std::string>{"CAN'T OPEN PRINTER FILE \"lp\"",
                                      "CAN'T OPEN PRINTER FILE \"no-such-spooler -d office\"",
                                      "CAN'T OPEN PRINTER FILE \"/no/such/device\""}));
  EXPECT_EQ(OutputStream(), nullptr);
}

}  // namespace

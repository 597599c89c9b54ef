// Start-up: the command line, the order in which the options, the console
// and the data files come up, the diskette prompt and the debug log lines.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/console/debug_log.h"
#include "core/store/options.h"
#include "tests/entry/shell_fixture.h"

namespace {

TEST(CommandLineTest, OptionsAreScannedInOrderAndOthersIgnored) {
  struct Case {
    std::vector<const char*> args;
    int level;
    bool diskette;
    bool menu;
  } cases[] = {
      {{}, 0, false, false},
      {{"-d"}, 1, false, false},
      {{"-d", "-d"}, 2, false, false},
      {{"-d4"}, 4, false, false},
      {{"-d", "-d4"}, 4, false, false},
      {{"-d4", "-d"}, 5, false, false},
      {{"-d12", "-m"}, 12, false, true},
      {{"-d0", "-d"}, 1, false, false},
      {{"-d99999999999"}, 65535, false, false},
      {{"-w", "-d", "-m"}, 1, true, true},
      {{"-x", "T87SC.DAT", "-M", "-W", "-D"}, 0, false, false},
      {{"-dx", "-d-1", "-d4x", "-mw", "--d", "d"}, 0, false, false},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"rtedit"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string shown;
    for (const char* a : c.args) shown += std::string(a) + " ";
    CommandLine cl = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(cl.debugLevel, c.level) << shown;
    EXPECT_EQ(cl.diskette, c.diskette) << shown;
    EXPECT_EQ(cl.startAtMenu, c.menu) << shown;
  }
}

class StartUpTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Start-up opens the data files itself.
    CloseFiles();
  }
  Outcome Start(std::vector<const char*> args, const std::string& script = "") {
    args.insert(args.begin(), "rtedit");
    return Run(script, [&] { StartUp(static_cast<int>(args.size()), args.data()); });
  }
  std::string Log() const { return ReadFile(dir_ + "/debug.log"); }
};

TEST_F(StartUpTest, StartsAtTheSignOnScreenOrWithMinusMAtScreenMenu1) {
  struct Case {
    std::vector<const char*> args;
    const char* first;
  } cases[] = {{{}, "H1"}, {{"-m"}, "M1"}, {{"-x", "-m"}, "M1"}};
  for (const Case& c : cases) {
    CloseFiles();
    Outcome out = Start(c.args);
    ASSERT_FALSE(out.waiting);
    ASSERT_FALSE(out.status) << out.message;
    EXPECT_STREQ(Prog().input, c.first);
    EXPECT_EQ(Prog().home, FindCode("M1"));
    EXPECT_NE(Files().ScKF, -1);
    EXPECT_NE(Files().TpSF, -1);
    EXPECT_EQ(CurrentRef(), 0);
    EXPECT_TRUE(Con().echo);
    // The colours come from the options file.
    EXPECT_EQ(std::memcmp(Con().colours, OptionsBlock(), 6), 0);
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/debug.log"));
  }
}

// The print program hands back the return it worked on: rtedit starts with
// it selected, or with none when the number is not on file or no number.
TEST_F(StartUpTest, TheTaxpayerHandedOverIsSelected) {
  OpenFiles();
  AddTaxpayer(7, "SEVEN", "SEVEN TAXPAYER");
  CloseFiles();
  struct Case {
    std::vector<const char*> args;
    int32_t selected;
  } cases[] = {{{"-m", "-t7"}, 7},  {{"-t", "7", "-m"}, 7}, {{"-m", "-t8"}, 0},
               {{"-m", "-t7x"}, 0}, {{"-m", "-t"}, 0},      {{"-m", "-t", "123456"}, 0}};
  for (const Case& c : cases) {
    CloseFiles();
    Outcome out = Start(c.args);
    ASSERT_FALSE(out.status) << out.message;
    EXPECT_EQ(CurrentRef(), c.selected) << c.args[1];
    EXPECT_EQ(TaxpayerRec().exists != 0, c.selected != 0) << c.args[1];
  }
}

TEST_F(StartUpTest, DisketteModeAsksForTheDataDisketteFirst) {
  Outcome out = Start({"-w"});
  ASSERT_TRUE(out.waiting);
  EXPECT_EQ(Row(23), "MOUNT DISKETTE WITH DATA FILES, THEN, PRESS ENTER KEY");
  EXPECT_EQ(Files().ScKF, -1) << "asked before the data files are opened";

  out = Start({"-w"}, "\r");
  ASSERT_FALSE(out.waiting);
  EXPECT_TRUE(Prog().disketteMode);
  EXPECT_NE(Files().ScKF, -1);
}

TEST_F(StartUpTest, TheOptionsFileIsReadBeforeTheDataFilesAreOpened) {
  std::filesystem::remove(dir_ + "/" + kOptionsFileName);
  Outcome out = Start({});
  ASSERT_TRUE(out.status);
  EXPECT_EQ(*out.status, 1);
  EXPECT_NE(out.message.find("TOPTN.DAT"), std::string::npos) << out.message;
  EXPECT_EQ(Files().ScKF, -1);
}

// With TXPATH naming only the programs' directory, the options file is the
// one beside the data files; missing there too, the message says where it
// was looked for.
TEST_F(StartUpTest, TheOptionsFileBesideTheDataFiles) {
  const std::string progs = dir_ + "/progs";
  std::filesystem::create_directory(progs);
  setenv("TXPATH", progs.c_str(), 1);
  Outcome out = Start({"-m"});
  EXPECT_FALSE(out.status) << out.message;
  EXPECT_NE(Files().ScKF, -1);
  CloseFiles();

  std::filesystem::remove(dir_ + "/" + kOptionsFileName);
  out = Start({});
  ASSERT_TRUE(out.status);
  EXPECT_EQ(out.message, "CAN'T OPEN FILE FOR READING: \"" + progs + "/TOPTN.DAT\" (NOT IN " +
                             progs + " OR BESIDE THE DATA FILES IN " + dir_ + "; TXPATH=" + progs +
                             ")");
}

TEST_F(StartUpTest, MissingDataFilesEndTheProgram) {
  std::filesystem::remove(dir_ + "/T87SC.KEY");
  Outcome out = Start({});
  ASSERT_TRUE(out.status);
  EXPECT_EQ(*out.status, 1);
  EXPECT_NE(out.message.find("T87SC.KEY"), std::string::npos) << out.message;
}

// One pair of memory lines: the free memory at the start and now, and in
// place of the addresses of a stack variable and of a block (which the log
// must not give away) 0 and the block's size.
struct MemoryLines {
  std::string start, now, stack, block;
};

bool AllOf(const std::string& s, const char* set) {
  return !s.empty() && s.find_first_not_of(set) == std::string::npos;
}

// The pairs of `log`, which must hold nothing else; empty when it does.
std::vector<MemoryLines> ParseMemoryLines(const std::string& log) {
  std::vector<MemoryLines> pairs;
  std::stringstream in(log);
  std::string coreleft, spx;
  while (std::getline(in, coreleft)) {
    if (!std::getline(in, spx)) return {};
    const std::string c = "coreleft():  ", s = "&spx=", m = ", map=";
    size_t gap = coreleft.find("  ", c.size());
    size_t comma = spx.find(m);
    if (coreleft.rfind(c, 0) != 0 || gap == std::string::npos || spx.rfind(s, 0) != 0 ||
        comma == std::string::npos)
      return {};
    MemoryLines p{coreleft.substr(c.size(), gap - c.size()), coreleft.substr(gap + 2),
                  spx.substr(s.size(), comma - s.size()), spx.substr(comma + m.size())};
    if (!AllOf(p.start, "0123456789") || !AllOf(p.now, "0123456789") ||
        !AllOf(p.stack, "0123456789abcdef") || !AllOf(p.block, "0123456789abcdef"))
      return {};
    pairs.push_back(p);
  }
  if (log.empty() || log.back() != '\n') return {};
  return pairs;
}

TEST_F(StartUpTest, TheDebugLogGetsTheMemoryLines) {
  Outcome out = Start({"-d"});
  ASSERT_FALSE(out.status) << out.message;
  EXPECT_EQ(DebugLevel(), 1);
  // Two pairs, at the start and once the data files are open; both report
  // the same start value, then the 30000-byte block and a fresh
  // allocation of 10, and no address.
  std::vector<MemoryLines> pairs = ParseMemoryLines(Log());
  ASSERT_EQ(pairs.size(), 2u) << Log();
  EXPECT_EQ(pairs[0].start, pairs[1].start);
  EXPECT_EQ(pairs[0].stack, "0");
  EXPECT_EQ(pairs[1].stack, "0");
  EXPECT_EQ(pairs[0].block, "7530");
  EXPECT_EQ(pairs[1].block, "a");
}

TEST_F(StartUpTest, LevelsFourToSevenLogToStandardOutput) {
  testing::internal::CaptureStdout();
  Outcome out = Start({"-d4"});
  std::string stdoutText = testing::internal::GetCapturedStdout();
  ASSERT_FALSE(out.status) << out.message;
  EXPECT_EQ(DebugLevel(), 4);
  EXPECT_EQ(ParseMemoryLines(stdoutText).size(), 2u) << stdoutText;
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/debug.log"));
}

TEST_F(StartUpTest, TwoMinusDsTraceTheRecordStoreInTheLog) {
  Outcome out = Start({"-d", "-d"});
  ASSERT_FALSE(out.status) << out.message;
  EXPECT_EQ(DebugLevel(), 2);
  CurrentRef() = 1;
  LoadTaxpayer();
  EXPECT_NE(Log().find("GetRec(rc="), std::string::npos) << Log();
  EXPECT_NE(Log().find(",key=[0010],mod=0)\n"), std::string::npos) << Log();
}

}  // namespace

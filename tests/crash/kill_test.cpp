// The real programs killed with SIGKILL at random moments (a fixed seed,
// so that a failure comes back): txtool import of 1,000 records, and
// rtedit erasing a return. After every kill the next program opens the
// directory (rolling back what the kill cut off), txtool check is clean,
// and the update is wholly there or wholly absent; nothing committed
// before is lost.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/entry/e2e_fixture.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

const char* const kFiles[] = {"T87PT.SCH", "T87SC.DAT", "T87SC.KEY", "T87PR.DAT"};

// JSON of `count` returns from reference number `first` on: a taxpayer
// record, a search entry and `records` screen records each.
std::string Returns(int first, int count, int records) {
  json doc;
  doc["records"] = json::array();
  doc["search"] = json::array();
  for (int ref = first; ref < first + count; ++ref) {
    char key[32];
    snprintf(key, sizeof key, "%05d0010  0000", ref);
    doc["records"].push_back({{"key", key}, {"values", {{"10", 1}}}, {"text", "KILLED NN1"}});
    for (int r = 0; r < records - 1; ++r) {
      // Instances of two multi-instance records: distinct keys.
      snprintf(key, sizeof key, "%05d%s%c0000", ref, r < 26 ? "C010 " : "E010 ", 'A' + r % 26);
      json values = json::object();
      for (int v = 0; v < 10 + 50 * (r % 3); ++v) values[std::to_string(v)] = ref * 100 + v;
      doc["records"].push_back({{"key", key}, {"values", values}, {"text", "RECORD"}});
    }
    snprintf(key, sizeof key, "KILLED%05d", ref);
    doc["search"].push_back({{"key", key}, {"ref", ref}});
  }
  return doc.dump();
}

class KillTest : public TxtoolInitTest {
 protected:
  void SaveFiles() {
    for (const char* f : kFiles) saved_[f] = e2e::ReadText(data_ / f);
  }
  void RestoreFiles() {
    std::filesystem::remove(data_ / "T87JN.JNL");
    for (const auto& [name, bytes] : saved_) std::ofstream(data_ / name, std::ios::binary) << bytes;
  }
  // After a kill: the files open and check clean (the check rolls back a
  // journal first), and the export they give.
  json Recovered(bool* rolledBack = nullptr) {
    e2e::ToolRun check = Txtool("check");
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    if (rolledBack) *rolledBack = check.out.find("was rolled back") != std::string::npos;
    e2e::ToolRun run = Txtool("export");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(data_ / "T87JN.JNL"));
    return json::parse(run.out, nullptr, false);
  }
  std::map<std::string, std::string> saved_;
};

TEST_F(KillTest, ImportKilledAtRandomMoments) {
  std::ofstream(dir_ / "base.json") << Returns(1, 20, 5);
  ASSERT_EQ(Txtool("import " + e2e::Quote((dir_ / "base.json").string())).status, 0);
  std::ofstream(dir_ / "more.json") << Returns(101, 100, 10);  // 1,000 records
  const std::string import = "import " + e2e::Quote((dir_ / "more.json").string());
  SaveFiles();
  const json before = Recovered();

  // How long a whole import takes, and what it leaves.
  const auto start = Clock::now();
  ASSERT_EQ(Txtool(import).status, 0);
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
  const json after = Recovered();
  ASSERT_EQ(after["records"].size(), before["records"].size() + 1000);

  std::mt19937 random(1987);
  // From the start to well after the end of a whole import, so that the
  // kills land before, during and after its commit (a slower machine moves
  // them earlier; which states were found is printed).
  std::uniform_int_distribution<long> moment(0, whole.count() * 3 / 2);
  const int kTrials = 40;
  std::map<std::string, int> states;
  int lost = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE(trial);
    RestoreFiles();
    const long wait = moment(random);
    pid_t child = fork();
    if (child == 0) {
      setenv("TXDATA", data_.c_str(), 1);
      setenv("TXPATH", data_.c_str(), 1);
      freopen("/dev/null", "w", stdout);
      execl(RT_BINARY_DIR "/txtool", "txtool", "import", (dir_ / "more.json").c_str(),
            static_cast<char*>(nullptr));
      _exit(99);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(wait));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    bool rolledBack = false;
    const json now = Recovered(&rolledBack);
    if (rolledBack) ++states["killed during the commit, rolled back"];
    if (now == before) {
      ++states[WIFSIGNALED(status) ? "killed, nothing imported" : "ended before it began"];
    } else if (now == after) {
      ++states[WIFSIGNALED(status) ? "killed, all imported" : "completed"];
    } else {
      ++lost;
      ADD_FAILURE() << "a half-done import after " << wait << " us";
    }
  }
  EXPECT_EQ(lost, 0);
  printf("import killed: %d trials over %ld us;", kTrials, static_cast<long>(whole.count()));
  for (const auto& [what, n] : states) printf(" %s %d;", what.c_str(), n);
  printf(" records lost %d\n", lost);
}

// Exports run beside an import that is killed at random moments: each one
// reads the state before the import or after it, never a part of it, and
// a reader that comes after a kill rolls the cut-off update back itself.
TEST_F(KillTest, ReadersBesideAnImportKilledAtRandomMoments) {
  std::ofstream(dir_ / "base.json") << Returns(1, 20, 5);
  ASSERT_EQ(Txtool("import " + e2e::Quote((dir_ / "base.json").string())).status, 0);
  std::ofstream(dir_ / "more.json") << Returns(101, 100, 10);
  SaveFiles();
  const json before = Recovered();
  const auto start = Clock::now();
  ASSERT_EQ(Txtool("import " + e2e::Quote((dir_ / "more.json").string())).status, 0);
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
  const json after = Recovered();

  std::mt19937 random(2027);
  std::uniform_int_distribution<long> moment(0, whole.count() * 3 / 2);
  auto spawn = [&](std::vector<const char*> args, const std::string& out) {
    pid_t child = fork();
    if (child == 0) {
      setenv("TXDATA", data_.c_str(), 1);
      setenv("TXPATH", data_.c_str(), 1);
      freopen(out.c_str(), "w", stdout);
      freopen("/dev/null", "w", stderr);
      args.insert(args.begin(), "txtool");
      args.push_back(nullptr);
      execv(RT_BINARY_DIR "/txtool", const_cast<char* const*>(args.data()));
      _exit(99);
    }
    return child;
  };
  int readBefore = 0, readAfter = 0;
  for (int trial = 0; trial < 12; ++trial) {
    SCOPED_TRACE(trial);
    RestoreFiles();
    const long wait = moment(random);
    const std::string more = (dir_ / "more.json").string();
    pid_t writer = spawn({"import", more.c_str()}, "/dev/null");
    std::vector<std::pair<pid_t, std::string>> readers;
    for (int r = 0; r < 3; ++r) {
      std::this_thread::sleep_for(std::chrono::microseconds(wait / 3));
      const std::string out = (dir_ / ("export" + std::to_string(r))).string();
      readers.push_back({spawn({"export"}, out), out});
    }
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    for (const auto& [pid, out] : readers) {
      waitpid(pid, &status, 0);
      ASSERT_TRUE(WIFEXITED(status));
      ASSERT_EQ(WEXITSTATUS(status), 0);
      const json got = json::parse(e2e::ReadText(out), nullptr, false);
      if (got == before) {
        ++readBefore;
      } else if (got == after) {
        ++readAfter;
      } else {
        ADD_FAILURE() << "an export read a part of the import " << wait << " us after its start";
      }
    }
    const json now = Recovered();
    EXPECT_TRUE(now == before || now == after);
  }
  printf("exports beside a killed import: %d read the state before it, %d after\n", readBefore,
         readAfter);
}

TEST_F(KillTest, RteditErasingAReturnKilledAtRandomMoments) {
  // Return 7 is erased; returns 1 to 6 and 8 must stay as they are.
  std::ofstream(dir_ / "base.json") << Returns(1, 8, 50);
  ASSERT_EQ(Txtool("import " + e2e::Quote((dir_ / "base.json").string())).status, 0);
  SaveFiles();
  const json before = Recovered();
  json after = before;
  after["records"] = json::array();
  for (const json& r : before["records"])
    if (r["key"].get<std::string>().compare(0, 5, "00007") != 0) after["records"].push_back(r);
  after["search"] = json::array();
  for (const json& s : before["search"])
    if (s["ref"] != 7) after["search"].push_back(s);

  std::mt19937 random(1987);
  std::uniform_int_distribution<long> moment(0, 12000);
  const int kTrials = 16;
  std::map<std::string, int> states;
  int lost = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE(trial);
    RestoreFiles();
    ASSERT_NO_FATAL_FAILURE(Start("-m"));
    ASSERT_TRUE(WaitFor("SCREEN or \"help\" _____")) << Screen();
    TypeLine("mm");
    ASSERT_TRUE(WaitFor("Which One:  __")) << Screen();
    TypeLine("3");
    ASSERT_TRUE(WaitFor("ENTER REFERENCE NUMBER")) << Screen();
    TypeLine("7");
    ASSERT_TRUE(WaitFor("     F3=KEEP   F5=ERASE")) << Screen();
    Send("F5");
    ASSERT_TRUE(WaitFor("TYPE \"YES\":")) << Screen();
    const pid_t pid = std::atoi(e2e::ReadText(dir_ / "pid").c_str());
    ASSERT_GT(pid, 0);
    Send("-l yes");
    ASSERT_TRUE(WaitFor("TYPE \"YES\":  yes")) << Screen();
    // Enter goes in from another process while this one picks the moment
    // of the kill, from before the key arrives to after the erase.
    const std::string enter = Tmux() + " send-keys -t " + Session() + " Enter";
    pid_t sender = fork();
    if (sender == 0) {
      execl("/bin/sh", "sh", "-c", enter.c_str(), static_cast<char*>(nullptr));
      _exit(99);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    kill(pid, SIGKILL);
    waitpid(sender, nullptr, 0);
    ASSERT_NE(WaitForStatus(), -1);
    bool rolledBack = false;
    const json now = Recovered(&rolledBack);
    if (rolledBack) ++states["killed during the commit, rolled back"];
    if (now == before) {
      ++states["not erased"];
    } else if (now == after) {
      ++states["erased"];
    } else {
      ++lost;
      ADD_FAILURE() << "a half-erased return, or another return touched";
    }
  }
  EXPECT_EQ(lost, 0);
  printf("rtedit killed while erasing: %d trials;", kTrials);
  for (const auto& [what, n] : states) printf(" %s %d;", what.c_str(), n);
  printf(" records lost %d\n", lost);
}

}  // namespace

// Each kind of update stopped at every one of its write points in turn, by
// ending the process there (a kill) and by ending it after losing every
// write not yet synced (a power cut). After the next open has recovered,
// every record committed before is intact, the interrupted update is
// wholly there or wholly absent, and the files check clean.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "core/calc/calc_pass.h"
#include "core/console/console.h"
#include "core/console/memory_bios.h"
#include "core/console/program_exit.h"
#include "core/store/file_io.h"
#include "core/store/journal.h"
#include "core/store/lio.h"
#include "core/store/lio_check.h"
#include "core/store/new_files.h"
#include "core/store/options.h"
#include "core/store/preparers.h"
#include "core/store/records.h"
#include "core/store/search_file.h"
#include "core/store/taxpayer.h"

namespace {

const char* const kFiles[] = {"T87PT.SCH", "T87SC.DAT", "T87SC.KEY", "T87PR.DAT"};

// Everything a program can read back: every record by key with its
// values and text, and every search entry.
using Contents = std::map<std::string, std::string>;

Contents ReadAll() {
  Contents all;
  char key[kLioMaxKey + 1] = {};
  std::string previous;
  for (int32_t v = lioLocate(Files().ScKF, "", key); v > 0 && previous != key;
       v = lioNext(Files().ScKF, key)) {
    previous = key;
    std::string id(key + 5, 6);
    CurrentRef() = atoi(std::string(key, 5).c_str());
    RecBuf rb(id.compare(0, 4, "0010") == 0 ? kTaxpayerValues : kScreenValues);
    try {
      if (GetRec(rb, id.c_str(), 0) != 1) {
        all[previous] = "(not found by its key)";
        continue;
      }
    } catch (const ProgramExit& e) {
      all[previous] = "(damaged: " + e.message + ")";
      continue;
    }
    std::string s;
    for (int32_t n : rb.num) s += std::to_string(n) + ",";
    all[previous] = s + std::string(rb.text.data());
  }
  previous.clear();
  for (int32_t v = lioLocate(Files().TpSF, "", key); v > 0 && previous != key;
       v = lioNext(Files().TpSF, key)) {
    previous = key;
    all["search " + previous] = std::to_string(v);
  }
  for (int n = 1; n <= kPreparerSlots; ++n) {
    RequestedPreparer() = n;
    if (GetPrp())
      all["preparer " + std::to_string(n)] = std::string(Preparer().text, kPreparerText);
  }
  CurrentRef() = 0;
  return all;
}

void Put(int32_t ref, const char* id, int values, int32_t base) {
  CurrentRef() = ref;
  RecBuf rb(std::string(id).compare(0, 4, "0010") == 0 ? kTaxpayerValues : kScreenValues);
  GetRec(rb, id, 0);
  std::fill(rb.num.begin(), rb.num.end(), 0);
  for (int i = 0; i < values && i < rb.numCount(); ++i) rb.num[i] = base + i;
  PutRec(rb, 1);
}

// A return that the calculation pass can run over.
void AddReturn(int32_t ref, const char* searchKey) {
  CurrentRef() = ref;
  LoadTaxpayer();
  RecBuf& tp = TaxpayerRec();
  const std::string text = std::string(searchKey) + "NN1";
  std::copy(text.begin(), text.end(), tp.text.begin());
  const std::string name = "TAXPAYER NUMBER " + std::to_string(ref);
  std::copy(name.begin(), name.end(), tp.text.begin() + 30);
  tp.num[10] = 1;
  SaveTaxpayer();
  PutSrch(searchKey);
  CurrentRef() = ref;
  RecBuf w2;
  GetRec(w2, "W010", 0);
  w2.num[0] = 2500000 + ref;  // wages in cents
  w2.num[1] = 300000;
  w2.text[0] = 'X';
  PutRec(w2, 1);
}

struct Kind {
  const char* name;
  std::function<void()> update;  // runs with the files open
};

// One update that rewrites every record of return 3 as it is: it changes
// nothing anyone can read, and leaves an ended journal longer than the
// next update's, which that update's journal is written over.
void RewriteReturn3() {
  const char* const ids[] = {"A010",   "B010",  "C010 A", "C010 B", "D010",
                             "E010 A", "2106A", "4137A",  "1040A",  "1040B"};
  StoreUnit unit("RewriteReturn3");
  for (const char* id : ids) {
    CurrentRef() = 3;
    RecBuf rb;
    GetRec(rb, id, 0);
    PutRec(rb, 1);
  }
  unit.Commit();
}

class StopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/rtcrash-XXXXXX";
    dir_ = mkdtemp(tmpl);
    setenv("TXDATA", dir_.c_str(), 1);
    setenv("TXPATH", dir_.c_str(), 1);
    unsetenv("TXSYNC");
    bios_.SetEnterWhenExhausted(true);
    SetBios(&bios_);
    lioInit();
    std::string error;
    ASSERT_TRUE(CreateDataFiles(dir_, &error)) << error;
    ReadOptions();
    OpenFiles();
    // Enough keys for a tree of two levels, so that splits and merges
    // happen on the way; records of one to three sub-records.
    for (int32_t ref = 1; ref <= 3; ++ref)
      AddReturn(ref, ref == 1 ? "ADAMS " : ref == 2 ? "BAKER " : "CLARK ");
    const char* const ids[] = {"A010",   "B010",  "C010 A", "C010 B", "D010",
                               "E010 A", "2106A", "4137A",  "1040A",  "1040B"};
    int n = 0;
    for (int32_t ref = 1; ref <= 3; ++ref)
      for (const char* id : ids) Put(ref, id, 20 + 40 * (n++ % 3), ref * 1000);
    CloseFiles();
    for (const char* f : kFiles) pristine_[f] = Bytes(dir_ + "/" + f);
  }
  void TearDown() override {
    CloseFiles();
    SetBios(nullptr);
    std::filesystem::remove_all(dir_);
  }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void RestorePristine() {
    std::filesystem::remove(dir_ + "/" + kJournalName);
    for (const auto& [name, bytes] : pristine_)
      std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
  }
  // The contents before and after the update, run without faults.
  std::pair<Contents, Contents> OldAndNew(const Kind& kind) {
    RestorePristine();
    lioInit();
    OpenFiles();
    RewriteReturn3();
    Contents before = ReadAll();
    kind.update();
    Contents after = ReadAll();
    CloseFiles();
    return {before, after};
  }
  // Runs the update in a child process that stops at write point `stop`,
  // as the first update after the files are opened or after another one.
  // True when it stopped there, false when the update ended before it.
  bool RunStopped(const Kind& kind, long stop, bool powerLoss, bool second) {
    pid_t child = fork();
    if (child == 0) {
      lioInit();
      try {
        OpenFiles();
        if (second) RewriteReturn3();
        fio::FaultPlan plan;
        plan.stopAt = stop;
        plan.powerLoss = powerLoss;
        fio::SetFaults(plan);
        kind.update();
        CloseFiles();
      } catch (...) {
        _exit(3);
      }
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 3) << "the update failed at point " << stop;
    return WEXITSTATUS(status) == 77;
  }
  // Opens (recovering), reads everything back and checks every file.
  Contents Recovered(std::vector<std::string>* problems) {
    lioInit();
    try {
      OpenFiles();
    } catch (const ProgramExit& e) {
      problems->push_back("the files are refused: " + e.message);
      return {{"refused", e.message}};
    }
    for (int slot : {Files().TpSF, Files().ScDF, Files().ScKF, Files().PrDF})
      lioCheck(slot, [&](const std::string& what) { problems->push_back(what); });
    Contents now = ReadAll();
    CloseFiles();
    return now;
  }

  std::string dir_;
  MemoryBios bios_;
  std::map<std::string, std::string> pristine_;
};

TEST_F(StopTest, EveryWritePointOfEveryUpdate) {
  const Kind kinds[] = {
      {"new record", [] { Put(2, "F010", 100, 77); }},
      {"rewrite with more sub-records", [] { Put(1, "A010", 125, 55); }},
      {"rewrite with fewer sub-records", [] { Put(1, "D010", 1, 66); }},
      {"erase a record",
       [] {
         CurrentRef() = 3;
         RecBuf rb;
         GetRec(rb, "C010 B", 0);
         EraRec(rb);
       }},
      {"erase a whole return",
       [] {
         CurrentRef() = 2;
         LoadTaxpayer();
         StoreUnit unit("TaxpayerEntry");
         EraSrch("BAKER ");
         EraTp();
         unit.Commit();
       }},
      {"add a return",
       [] {
         // The taxpayer record and its search entry, as the taxpayer entry
         // adds them.
         CurrentRef() = 9;
         LoadTaxpayer();
         const std::string text = "DAVIS NN1";
         std::copy(text.begin(), text.end(), TaxpayerRec().text.begin());
         StoreUnit unit("EditTaxpayer");
         SaveTaxpayer();
         PutSrch("DAVIS ");
         unit.Commit();
       }},
      {"preparer save",
       [] {
         RequestedPreparer() = 4;
         GetPrp();
         Preparer().num[0] = 4;
         const std::string name = "FOURTH PREPARER";
         std::copy(name.begin(), name.end(), Preparer().text + 114);
         PutPrp();
       }},
      {"calculation pass",
       [] {
         CurrentRef() = 1;
         LoadTaxpayer();
         CalcPass(0);
       }},
  };
  long trials = 0, lost = 0, hot = 0;
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    auto [before, after] = OldAndNew(kind);
    ASSERT_NE(before, after);
    for (const auto& [powerLoss, second] :
         {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
      SCOPED_TRACE(powerLoss ? "power cut" : "kill");
      SCOPED_TRACE(second ? "second update" : "first update");
      std::set<std::string> states;
      long stop = 1;
      for (; stop < 200; ++stop) {
        SCOPED_TRACE(stop);
        RestorePristine();
        const bool stopped = RunStopped(kind, stop, powerLoss, second);
        struct stat st {};
        if (stat((dir_ + "/" + kJournalName).c_str(), &st) == 0) {
          EXPECT_EQ(st.st_mode & 0777, 0600u);  // the journal holds personal data too
          hot += JournalIsHot(dir_ + "/" + kJournalName);
        }
        std::vector<std::string> problems;
        Contents now = Recovered(&problems);
        ++trials;
        for (const std::string& p : problems) ADD_FAILURE() << p;
        EXPECT_FALSE(std::filesystem::exists(dir_ + "/" + kJournalName));
        if (now == before) {
          states.insert("old");
        } else if (now == after) {
          states.insert("new");
        } else {
          ++lost;
          ADD_FAILURE() << "neither the old nor the new contents";
        }
        if (!stopped) {
          EXPECT_EQ(now, after);  // a completed update survives
          break;
        }
      }
      EXPECT_GT(stop, 3);  // journal, its sync, the files: several points
      // Stopped before the journal is ended: old; after: new.
      EXPECT_EQ(states, (std::set<std::string>{"old", "new"}));
      RecordProperty(std::string(kind.name) + (powerLoss ? " power cut" : " kill") +
                         (second ? " second" : "") + " points",
                     static_cast<int>(stop));
    }
  }
  RecordProperty("trials", static_cast<int>(trials));
  EXPECT_EQ(lost, 0);
  EXPECT_GT(hot, 0);
  std::printf("stop test: %ld trials, %ld left a hot journal, %ld with records lost or torn\n",
              trials, hot, lost);
}

}  // namespace

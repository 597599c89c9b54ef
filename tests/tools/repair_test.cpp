// txtool repair: each kind of damage is mended, every complete record comes
// back, the repaired directory passes txtool check, and what was changed is
// kept in a private backup; a clean directory is left alone.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "core/console/memory_bios.h"
#include "core/store/lio.h"
#include "core/store/records.h"
#include "core/store/search_file.h"
#include "tests/tools/tool_run.h"

namespace {

class RepairTest : public tooltest::ToolTest {
 public:
  // Runs txtool without syncs; what it printed on either stream is `out`.
  tooltest::Result Run(const std::string& args) {
    tooltest::Result r =
        ToolTest::Run(args, "TXSYNC=off TXDATA='" + data_ + "' TXPATH='" + data_ + "'");
    r.out += r.err;
    return r;
  }
  // 150 returns (taxpayer record, a W-2 worksheet, and for every tenth a
  // record of two sub-records) with their search entries: an index of
  // several levels.
  void MakeReturns() {
    ASSERT_EQ(Run("init '" + data_ + "'").status, 0);
    nlohmann::json doc;
    doc["records"] = nlohmann::json::array();
    doc["search"] = nlohmann::json::array();
    for (int ref = 1; ref <= 150; ++ref) {
      char k[32], s[16];
      snprintf(s, sizeof s, "S%05d", ref);
      snprintf(k, sizeof k, "%05d0010  0000", ref);
      doc["records"].push_back({{"key", k}, {"values", {{"10", 1}}}, {"text", s}});
      snprintf(k, sizeof k, "%05dW010  0000", ref);
      doc["records"].push_back({{"key", k},
                                {"values", {{"0", ref * 100}}},
                                {"text", std::string(20, ' ') + "EMPLOYER"}});
      if (ref % 10 == 0) {
        nlohmann::json values;
        for (int i = 0; i < 60; ++i) values[std::to_string(i)] = ref * 1000 + i;
        snprintf(k, sizeof k, "%05dA010  0000", ref);
        doc["records"].push_back({{"key", k}, {"values", values}, {"text", "LONG"}});
      }
      char e[16];
      snprintf(e, sizeof e, "%s%05d", s, ref);
      doc["search"].push_back({{"key", e}, {"ref", ref}});
    }
    doc["preparers"] = {{{"number", 1}, {"text", "Y FIRST FIRM"}},
                        {{"number", 5}, {"text", "N FIFTH"}}};
    std::ofstream(dir_ + "/in.json") << doc.dump();
    ASSERT_EQ(Run("import '" + dir_ + "/in.json'").status, 0);
  }
  nlohmann::json Export() {
    tooltest::Result r = Run("export");
    EXPECT_EQ(r.status, 0) << r.out;
    return nlohmann::json::parse(r.out);
  }
  static nlohmann::json Without(nlohmann::json j, const std::string& key) {
    auto& recs = j["records"];
    for (auto it = recs.begin(); it != recs.end(); ++it) {
      if ((*it)["key"] == key) {
        recs.erase(it);
        break;
      }
    }
    return j;
  }
  std::vector<std::filesystem::path> Backups() {
    std::vector<std::filesystem::path> out;
    for (auto& e : std::filesystem::directory_iterator(data_)) {
      if (e.path().filename().string().rfind("repair-backup-", 0) == 0) out.push_back(e.path());
    }
    return out;
  }
  // Puts sub-records 32,768 to 40,000 at the head of the free chain of
  // T87SC.DAT, with the records between them and the old end: a file
  // whose structure checks clean, but whose next new sub-record would get
  // a number no chain can hold.
  void FreeChainPast32767() {
    std::string dat = tooltest::ReadBytes(File("T87SC.DAT"));
    const int32_t total = static_cast<int32_t>((dat.size() - 128) / 256);
    auto le32 = [](int32_t v) {
      return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                         static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    std::string head = dat.substr(23, 4);
    for (int32_t n = total + 1; n <= 40000; ++n) {
      std::string record(256, '\0');
      record.replace(0, 4, n == total + 1 ? head : le32(n - 1));
      dat += record;
    }
    dat.replace(23, 4, le32(40000));
    std::ofstream(File("T87SC.DAT"), std::ios::binary | std::ios::trunc) << dat;
  }
  // Overwrites bytes of the key prefix of the first sub-record that starts
  // with `prefix` (sequence "0").
  void PatchPrefix(const std::string& prefix, long at, const std::string& bytes) {
    const std::string dat = tooltest::ReadBytes(File("T87SC.DAT"));
    for (size_t rec = 128; rec + 256 <= dat.size(); rec += 256) {
      if (dat.compare(rec, 11, prefix) == 0 && dat[rec + 11] == '0') {
        Patch("T87SC.DAT", static_cast<long>(rec) + at, bytes);
        return;
      }
    }
    ADD_FAILURE() << "no sub-record starts " << prefix;
  }
  // The first sub-record of `key`.
  int32_t FirstSubRecord(const std::string& key) {
    int32_t v = 0;
    WithFiles([&] { v = lioSearch(Files().ScKF, key.c_str()); });
    return v;
  }
};

TEST_F(RepairTest, CleanDirectoryIsLeftAlone) {
  MakeReturns();
  auto before = std::filesystem::last_write_time(File("T87SC.KEY"));
  tooltest::Result r = Run("repair");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("nothing to repair"), std::string::npos) << r.out;
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(std::filesystem::last_write_time(File("T87SC.KEY")), before);
}

TEST_F(RepairTest, DamageIsMendedAndEveryCompleteRecordKept) {
  struct Case {
    const char* name;
    std::function<void(RepairTest&)> damage;
    const char* lost;                  // the record the damage destroyed, "" for none
    int lostPreparer;                  // the preparer it destroyed, 0 for none
    const char* report;                // what repair says
    std::vector<const char*> changed;  // the files backed up
  } cases[] = {
      {"stale flag",
       [](RepairTest& t) { t.Patch("T87SC.KEY", 41, "\x01"); },
       "",
       0,
       "cleared the stale in-use flag",
       {"T87SC.KEY"}},
      {"index truncated in half",
       [](RepairTest& t) {
         std::filesystem::resize_file(t.File("T87SC.KEY"),
                                      std::filesystem::file_size(t.File("T87SC.KEY")) / 2);
       },
       "",
       0,
       "rebuilt from",
       {"T87SC.KEY"}},
      {"key pointing at a freed sub-record",
       [](RepairTest& t) {
         int32_t first = t.FirstSubRecord("00040A010  0000");
         t.WithFiles([&] {
           ASSERT_EQ(lioFree(Files().ScDF, first), 0);
           lioFlush(Files().ScDF);
         });
       },
       "00040A010  0000",
       0,
       "does not start a whole record",
       {"T87SC.KEY", "T87SC.DAT"}},
      {"chain that loops",
       [](RepairTest& t) {
         int32_t first = t.FirstSubRecord("00070A010  0000");
         // The second sub-record links back to the first.
         int32_t second = 0;
         {
           std::ifstream in(t.File("T87SC.DAT"), std::ios::binary);
           in.seekg(128 + (first - 1) * 256 + 12);
           unsigned char b[2];
           in.read(reinterpret_cast<char*>(b), 2);
           second = b[0] | (b[1] << 8);
         }
         ASSERT_GT(second, 0);
         t.Patch("T87SC.DAT", 128 + (second - 1) * 256L + 12,
                 std::string{static_cast<char>(first & 0xFF), static_cast<char>(first >> 8)});
       },
       "00070A010  0000",
       0,
       "loops",
       {"T87SC.KEY", "T87SC.DAT"}},
      {"search file missing entries",
       [](RepairTest& t) {
         t.WithFiles([] {
           for (int ref : {3, 77, 150}) {
             CurrentRef() = ref;
             char s[8];
             snprintf(s, sizeof s, "S%05d", ref);
             EraSrch(s);
           }
         });
       },
       "",
       0,
       "150 search entries",
       {"T87PT.SCH"}},
      {"preparer file damaged",
       [](RepairTest& t) {
         // Slot 5 names preparer 7, and the file ends inside slot 20.
         t.Patch("T87PR.DAT", 128 + 4 * 192, "\x07");
         std::filesystem::resize_file(t.File("T87PR.DAT"), 128 + 19 * 192 + 100);
       },
       "",
       5,
       "rebuilt from its readable slots: 1 preparers kept",
       {"T87PR.DAT"}},
      {"options file damaged",
       [](RepairTest& t) { std::filesystem::resize_file(t.File("TOPTN.DAT"), 100); },
       "",
       0,
       "written with the default options",
       {"TOPTN.DAT"}},
      {"options file missing",
       [](RepairTest& t) { std::filesystem::remove(t.File("TOPTN.DAT")); },
       "",
       0,
       "written with the default options",
       {}},
      // Chains whose prefix is no record key: a NUL in the record id
      // (it would cut the rebuilt key short), reference number 00000.
      {"NUL in a chain's record id",
       [](RepairTest& t) { t.PatchPrefix("00040A010  ", 7, std::string(1, '\0')); },
       "00040A010  0000",
       0,
       "its prefix is no record key",
       {"T87SC.KEY", "T87SC.DAT"}},
      {"reference number 00000 in a chain",
       [](RepairTest& t) { t.PatchPrefix("00005W010  ", 0, "00000"); },
       "00005W010  0000",
       0,
       "its prefix is no record key",
       {"T87SC.KEY", "T87SC.DAT"}},
      {"free chain past 32767",
       [](RepairTest& t) { t.FreeChainPast32767(); },
       "",
       0,
       "7233 numbered above 32767",
       {"T87SC.DAT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(data_);
    MakeReturns();
    nlohmann::json before = Export();
    c.damage(*this);
    tooltest::Result check = Run("check");
    EXPECT_EQ(check.status, 1) << check.out;
    EXPECT_NE(check.out.find("txtool repair"), std::string::npos) << check.out;

    tooltest::Result r = Run("repair");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find(c.report), std::string::npos) << r.out;
    tooltest::Result after = Run("check");
    EXPECT_EQ(after.status, 0) << after.out;
    nlohmann::json want = *c.lost ? Without(before, c.lost) : before;
    if (c.lostPreparer) {
      auto& p = want["preparers"];
      for (auto it = p.begin(); it != p.end(); ++it) {
        if ((*it)["number"] == c.lostPreparer) {
          p.erase(it);
          break;
        }
      }
    }
    EXPECT_EQ(Export(), want);

    auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(std::filesystem::status(backups[0]).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    std::vector<std::string> saved;
    for (auto& e : std::filesystem::directory_iterator(backups[0])) {
      saved.push_back(e.path().filename().string());
      struct stat st;
      stat(e.path().c_str(), &st);
      EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    std::sort(saved.begin(), saved.end());
    std::vector<std::string> expect(c.changed.begin(), c.changed.end());
    std::sort(expect.begin(), expect.end());
    EXPECT_EQ(saved, expect);
    // A second repair finds nothing more.
    EXPECT_NE(Run("repair").out.find("nothing to repair"), std::string::npos);
  }
}

// Before the repair, a save into that data file is refused as damage and
// the update rolled back; nothing ends with a "file full" message.
TEST_F(RepairTest, FreeChainPast32767RefusesTheUpdate) {
  MakeReturns();
  FreeChainPast32767();
  const std::string before = tooltest::ReadBytes(File("T87SC.DAT"));
  std::ofstream(dir_ + "/one.json")
      << R"({"records": [{"key": "00001A010  0000", "values": {"0": 1}, "text": "A NEW RECORD"}]})";
  tooltest::Result r = Run("import '" + dir_ + "/one.json'");
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("DATA FILES DAMAGED"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Screen data file full"), std::string::npos) << r.out;
  EXPECT_TRUE(tooltest::ReadBytes(File("T87SC.DAT")) == before);
}

// The backup directory is a new entry of the data directory: the data
// directory is synced after it is made and before the first file is
// renamed over, or a power cut could keep the repaired file and lose the
// backup of the original.
TEST_F(RepairTest, DataDirectoryIsSyncedBeforeAFileIsReplaced) {
  if (system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
  MakeReturns();
  std::filesystem::resize_file(File("T87SC.KEY"),
                               std::filesystem::file_size(File("T87SC.KEY")) / 2);
  const std::string trace = dir_ + "/trace";
  // (The leak checker of a sanitizer build does not work under ptrace.)
  const std::string cmd = "cd '" + dir_ + "' && env ASAN_OPTIONS=detect_leaks=0 TXDATA='" + data_ +
                          "' TXPATH='" + data_ +
                          "' strace -f -y -e trace=mkdir,rename,fsync,fdatasync -o '" + trace +
                          "' " RT_BINARY_DIR "/txtool repair >/dev/null 2>&1";
  ASSERT_EQ(system(cmd.c_str()), 0);
  std::ifstream in(trace);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  size_t made = lines.size(), renamed = lines.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (made == lines.size() && lines[i].find("mkdir(") != std::string::npos &&
        lines[i].find("repair-backup-") != std::string::npos)
      made = i;
    if (renamed == lines.size() && lines[i].find("rename(") != std::string::npos) renamed = i;
  }
  ASSERT_LT(made, renamed) << "no backup directory made before a rename";
  ASSERT_LT(renamed, lines.size()) << "nothing renamed";
  bool synced = false;
  for (size_t i = made; i < renamed; ++i) {
    synced = synced || lines[i].find("fsync(") != std::string::npos &&
                           lines[i].find("<" + data_ + ">)") != std::string::npos;
  }
  EXPECT_TRUE(synced) << "the data directory is not synced between the backup and the first rename";
}

// A taxpayer record whose search key holds a byte above 0x7E (damage; the
// screens type none): an entry for it would sort above the high bracketing
// entry, so repair gives it none and says so, and check is clean after.
TEST_F(RepairTest, SearchKeyOutsidePrintableCharactersGetsNoEntry) {
  MakeReturns();
  const size_t records = Export()["records"].size();
  const std::string dat = tooltest::ReadBytes(File("T87SC.DAT"));
  for (size_t at = 128; at + 256 <= dat.size(); at += 256) {
    // The text of the taxpayer record begins with its search key.
    const size_t key = dat.find("S00007", at + 14);
    if (dat.compare(at, 11, "000070010  ") == 0 && key < at + 256)
      Patch("T87SC.DAT", static_cast<long>(key), "\xb0");
  }
  EXPECT_EQ(Run("check").status, 1);
  tooltest::Result r = Run("repair");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("taxpayer 00007: the search key [\\xB000007]"), std::string::npos) << r.out;
  tooltest::Result check = Run("check");
  EXPECT_EQ(check.status, 0) << check.out;
  nlohmann::json after = Export();
  EXPECT_EQ(after["records"].size(), records);
  EXPECT_EQ(after["search"].size(), 149u);
}

}  // namespace

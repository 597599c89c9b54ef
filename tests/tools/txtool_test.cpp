// txtool as a command: init, check (clean and damaged files), export and
// import round trips, and bad input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "core/console/memory_bios.h"
#include "core/store/lio.h"
#include "core/store/new_files.h"
#include "core/store/records.h"
#include "core/store/search_file.h"
#include "tests/tools/tool_run.h"

namespace {

using tooltest::Result;

class TxtoolTest : public tooltest::ToolTest {
 public:
  // Runs txtool on the data directory, or on `dataDir` when given.
  Result Run(const std::string& args, const std::string& dataDir = "") {
    if (dataDir.empty()) return ToolTest::Run(args);
    return ToolTest::Run(args, "TXDATA='" + dataDir + "' TXPATH='" + dataDir + "'");
  }
  void Init() { ASSERT_EQ(Run("init '" + data_ + "'").status, 0); }
  void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
};

const char kSample[] = R"({
 "records": [
  {"key": "00017W010  0000", "values": {"0": 12345, "129": -7}, "text": "TC                  ACME TOOLS   \u00c9 CORP"},
  {"key": "000170010  0000", "values": {"10": 2, "279": 99}, "text": "SMITH      Y"},
  {"key": "00017C010 A0000", "values": {"5": 1}, "text": ""},
  {"key": "00018W010  0000", "values": {"0": 1, "1": 2, "2": 3, "3": 4, "4": 5, "5": 6, "6": 7,
     "7": 8, "15": 9, "16": 10, "17": 11, "18": 12, "19": 13, "20": 14, "21": 15, "22": 16,
     "30": 17, "31": 18, "32": 19, "33": 20, "34": 21, "35": 22, "36": 23, "37": 24, "45": 25,
     "46": 26, "47": 27, "48": 28, "49": 29, "50": 30, "51": 31, "52": 32}, "text": "                    LONG \"ONE\" A\\B"},
  {"key": "000180010  0000", "values": {"10": 1}, "text": "JONES"}
 ],
 "search": [{"key": "SMITH 00017", "ref": 17}, {"key": "JONES 00018", "ref": 18}],
 "preparers": [{"number": 3, "text": "Y BIG FIRM"}]
})";

// The export orders records by key and search entries by key.
nlohmann::json Sorted(nlohmann::json j) {
  auto byKey = [](const nlohmann::json& a, const nlohmann::json& b) { return a["key"] < b["key"]; };
  std::sort(j["records"].begin(), j["records"].end(), byKey);
  std::sort(j["search"].begin(), j["search"].end(), byKey);
  return j;
}

TEST_F(TxtoolTest, HelpAndVersion) {
  Result h = Run("--help");
  EXPECT_EQ(h.status, 0);
  EXPECT_NE(h.out.find("Usage: txtool"), std::string::npos);
  Result v = Run("--version");
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.out, "txtool 87.1c\n");
  EXPECT_EQ(Run("frobnicate").status, 2);
  EXPECT_EQ(Run("").status, 2);
}

TEST_F(TxtoolTest, InitMakesPrivateFilesAndRefusesToOverwrite) {
  Init();
  for (const char* name : {"T87PT.SCH", "T87SC.DAT", "T87SC.KEY", "T87PR.DAT", "TOPTN.DAT"}) {
    struct stat st;
    ASSERT_EQ(stat(File(name).c_str(), &st), 0) << name;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
  }
  EXPECT_EQ(std::filesystem::file_size(File("TOPTN.DAT")), 271u);
  EXPECT_EQ(std::filesystem::file_size(File("T87PR.DAT")), 128u + 20 * 192);
  Result again = Run("init '" + data_ + "'");
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("already exists"), std::string::npos);
  Result check = Run("check");
  EXPECT_EQ(check.status, 0) << check.out << check.err;
  EXPECT_EQ(Run("export").out, "{\n \"records\": [],\n \"search\": [],\n \"preparers\": []\n}\n");
}

TEST_F(TxtoolTest, ImportThenExportGivesTheSameJson) {
  Init();
  WriteFile(dir_ + "/in.json", kSample);
  Result imp = Run("import '" + dir_ + "/in.json'");
  ASSERT_EQ(imp.status, 0) << imp.err;
  Result exp = Run("export");
  ASSERT_EQ(exp.status, 0) << exp.err;
  // What the file holds is kept; leaving the screens added the lines they
  // compute (the W-2 totals) and marked both returns as needing calculation.
  const nlohmann::json in = Sorted(nlohmann::json::parse(kSample));
  const nlohmann::json out = nlohmann::json::parse(exp.out);
  ASSERT_EQ(out["records"].size(), in["records"].size());
  for (size_t i = 0; i < in["records"].size(); ++i) {
    const nlohmann::json& a = in["records"][i];
    const nlohmann::json& b = out["records"][i];
    SCOPED_TRACE(a["key"].get<std::string>());
    ASSERT_EQ(b["key"], a["key"]);
    for (auto& [k, v] : a["values"].items()) EXPECT_EQ(b["values"][k], v) << k;
    const std::string text = a.value("text", "");
    EXPECT_EQ(b.value("text", "").substr(0, text.size()), text);
    if (a["key"].get<std::string>().substr(5, 4) == "0010")
      EXPECT_EQ(b["text"].get<std::string>().at(412), 'C');
  }
  EXPECT_EQ(out["records"][2]["values"]["12"], 123);  // 00017W010 line 2, taxpayer
  EXPECT_EQ(out["search"], in["search"]);
  EXPECT_EQ(out["preparers"], in["preparers"]);
  // Written record by record, the text is still the serializer's own.
  EXPECT_EQ(exp.out, nlohmann::ordered_json::parse(exp.out).dump(1) + "\n");
  Result check = Run("check");
  EXPECT_EQ(check.status, 0) << check.out;

  // The export itself imports into a fresh directory and exports the same.
  std::string second = dir_ + "/second";
  ASSERT_EQ(Run("init '" + second + "'", second).status, 0);
  WriteFile(dir_ + "/again.json", exp.out);
  ASSERT_EQ(Run("import '" + dir_ + "/again.json'", second).status, 0);
  EXPECT_EQ(Run("export", second).out, exp.out);

  // One taxpayer only.
  auto one = nlohmann::json::parse(Run("export 18").out);
  EXPECT_EQ(one["records"].size(), 2u);
  EXPECT_EQ(one["search"].size(), 1u);
  EXPECT_EQ(one["search"][0]["ref"], 18);
  EXPECT_EQ(Run("export 12x").status, 2);
}

// A damaged record or index costs only what is damaged: the export names
// it on standard error, exports the rest, ends (no loop) and exits 1; the
// dump of a damaged index stops at the damage and exits 1.
TEST_F(TxtoolTest, ExportOfDamagedFilesExportsTheRest) {
  auto bytes = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  auto le32 = [](const std::string& b, size_t at) {
    return static_cast<int32_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
                                static_cast<uint8_t>(b[at + 2]) << 16 |
                                static_cast<uint8_t>(b[at + 3]) << 24);
  };
  const long kNode = 20 * 15 + 165;
  struct Case {
    const char* name;
    bool manyKeys;  // a tree of more than one level
    std::function<void(TxtoolTest&)> damage;
    const char* finding;
    size_t atMost;  // records the export may still hold
  } cases[] = {
      {"broken sub-record chain", false,
       [&](TxtoolTest& t) {
         const std::string dat = bytes(t.File("T87SC.DAT"));
         for (size_t at = 128; at + 256 <= dat.size(); at += 256) {
           if (dat.compare(at, 11, "00017W010  ") == 0)
             t.Patch("T87SC.DAT", static_cast<long>(at) + 11, "7");
         }
       },
       "record 00017W010  0000 not exported: Sub-record sequence error in GetRec()", 4},
      {"keys out of order", false,
       [&](TxtoolTest& t) {
         const int32_t root = le32(bytes(t.File("T87SC.KEY")), 29);
         t.Patch("T87SC.KEY", 128 + (root - 1) * kNode + 4, "9");
       },
       "T87SC.KEY", 5},
      {"node reached twice", true,
       [&](TxtoolTest& t) {
         const int32_t root = le32(bytes(t.File("T87SC.KEY")), 29);
         const char child[3] = {static_cast<char>(root >> 16), static_cast<char>(root >> 8),
                                static_cast<char>(root)};
         t.Patch("T87SC.KEY", 128 + (root - 1) * kNode + 1, std::string(child, 3));
       },
       "reached twice", 35},
      {"key shorter than 15", false,
       [&](TxtoolTest& t) {
         // The first key of the index (in its only node) cut to 3 characters.
         const int32_t root = le32(bytes(t.File("T87SC.KEY")), 29);
         t.Patch("T87SC.KEY", 128 + (root - 1) * kNode + 4 + 3, std::string(1, '\0'));
       },
       "record key \"000\" is not 15 characters; not exported", 4},
      {"key with a byte above 0x7F", false,
       [&](TxtoolTest& t) {
         // The last character of the last key (entry 4 of the only node).
         const int32_t root = le32(bytes(t.File("T87SC.KEY")), 29);
         t.Patch("T87SC.KEY", 128 + (root - 1) * kNode + 4 + 4 * 21 + 14, "\x9b");
       },
       "record key \"00018W010  000\\x9B\" holds a byte no record key has; not exported", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(data_);
    Init();
    WriteFile(dir_ + "/in.json", kSample);
    ASSERT_EQ(Run("import '" + dir_ + "/in.json'").status, 0);
    if (c.manyKeys) {
      WithFiles([] {
        for (int ref = 100; ref < 130; ++ref) {
          CurrentRef() = ref;
          RecBuf rb;
          GetRec(rb, "W010", 0);
          rb.num[0] = ref;
          PutRec(rb, 1);
        }
      });
    }
    c.damage(*this);
    Result r = Run("export");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(c.finding), std::string::npos) << r.err;
    nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_LE(j["records"].size(), c.atMost);
    EXPECT_EQ(j["search"].size(), 2u);  // the search file is whole
    EXPECT_EQ(j["preparers"].size(), 1u);
    // The dump of the index walks it too: it stops at the damage, says
    // so and exits 1.
    Result dump = Run("dump '" + File("T87SC.KEY") + "'");
    // A short key in order and a broken chain leave the tree itself whole.
    const std::string name = c.name;
    if (name != "broken sub-record chain" && name != "key shorter than 15" &&
        name != "key with a byte above 0x7F") {
      EXPECT_EQ(dump.status, 1) << dump.err;
      EXPECT_NE(dump.err.find("the tree is damaged"), std::string::npos) << dump.err;
      EXPECT_NE(dump.err.find(std::string(c.name) == "keys out of order" ? "out of order"
                                                                         : "reached twice"),
                std::string::npos)
          << dump.err;
    } else {
      EXPECT_EQ(dump.status, 0) << dump.err;
    }
    if (std::string(c.name) == "broken sub-record chain") {
      EXPECT_EQ(j["records"].size(), 4u);
      for (const auto& rec : j["records"]) EXPECT_NE(rec["key"], "00017W010  0000");
    }
  }
}

// Keys planted in the files (and in an import document) that hold escape
// sequences: whatever a command prints of them shows each control byte as
// \xNN, so none reaches the terminal.
TEST_F(TxtoolTest, NothingFromTheFilesReachesTheTerminalRaw) {
  Init();
  WriteFile(dir_ + "/in.json", kSample);
  ASSERT_EQ(Run("import '" + dir_ + "/in.json'").status, 0);
  WithFiles([] {
    // ESC ] 2 ; X BEL retitles an xterm; ESC [ 2 J clears the screen.
    ASSERT_GT(lioInsert(Files().TpSF,
                        "\x1b]2;X\x07"
                        "00017",
                        17),
              0);
    ASSERT_GT(lioInsert(Files().ScKF, "00017\x1b[2J  0000", 1), 0);
    lioFlush(Files().TpSF);
    lioFlush(Files().ScKF);
  });
  // A text may hold the Latin-1 character 0x9B, which a terminal takes
  // for the escape sequence introducer when it comes as UTF-8.
  WriteFile(dir_ + "/csi.json",
            R"({"records": [{"key": "00017W020  0000", "text": "A\u009b2J"}]})");
  ASSERT_EQ(Run("import '" + dir_ + "/csi.json'").status, 0);
  WriteFile(dir_ + "/bad.json", R"({"records": [{"key": "\u001b]2;X\u0007", "text": "A"}]})");
  const std::string commands[] = {
      "check", "dump T87PT.SCH", "dump T87SC.KEY", "export", "import '" + dir_ + "/bad.json'",
      "repair"};
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    Result r = Run(command);
    // Export's JSON escapes control characters its own way; it is UTF-8,
    // where the C1 controls U+0080 to U+009F are escaped too.
    const bool json = command == "export";
    if (json) {
      EXPECT_NE(r.out.find("\"A\\u009b2J\""), std::string::npos) << r.out;
      for (size_t i = 0; i < r.out.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(r.out[i]);
        ASSERT_TRUE(c == '\n' || c >= 0x20) << "byte " << int(c) << " at " << i;
        ASSERT_FALSE(c == 0xC2 && i + 1 < r.out.size() &&
                     static_cast<unsigned char>(r.out[i + 1]) <= 0x9F)
            << "a C1 control at " << i;
      }
    }
    const std::string shown = (json ? "" : r.out) + r.err;
    EXPECT_NE(shown.find("\\x1B"), std::string::npos) << shown;
    for (unsigned char c : shown) {
      ASSERT_TRUE(c == '\n' || (c >= 0x20 && c <= 0x7E)) << "byte " << int(c) << " in " << shown;
    }
  }
}

// An import under a file size limit: the write past the limit fails (it
// does not end the process by SIGXFSZ), the update is rolled back, and the
// message says why.
TEST_F(TxtoolTest, ImportUnderAFileSizeLimitRollsBackWithItsMessage) {
  Init();
  nlohmann::json doc;
  for (int ref = 1; ref <= 300; ++ref) {
    char k[32], e[16];
    snprintf(k, sizeof k, "%05d0010  0000", ref);
    snprintf(e, sizeof e, "SMITH %05d", ref);
    doc["records"].push_back(
        {{"key", k}, {"values", {{"10", 1}}}, {"text", "SMITH " + std::string(400, 'X')}});
    doc["search"].push_back({{"key", e}, {"ref", ref}});
  }
  WriteFile(dir_ + "/big.json", doc.dump());
  const auto before = Snapshot();
  const std::string err = dir_ + "/err";
  pid_t pid = fork();
  if (pid == 0) {
    // This process may ignore the signal already (lioInit); the child
    // starts from the default, as a shell would give it.
    signal(SIGXFSZ, SIG_DFL);
    rlimit limit{64 * 1024, 64 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    setenv("TXDATA", data_.c_str(), 1);
    setenv("TXPATH", data_.c_str(), 1);
    int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    execl(RT_BINARY_DIR "/txtool", "txtool", "import", (dir_ + "/big.json").c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  const std::string said = tooltest::ReadBytes(err);
  ASSERT_FALSE(WIFSIGNALED(status)) << "signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1) << said;
  EXPECT_NE(said.find(strerror(EFBIG)), std::string::npos) << said;
  EXPECT_NE(said.find("rolled back"), std::string::npos) << said;
  EXPECT_TRUE(Snapshot() == before);
}

TEST_F(TxtoolTest, ExportIntoAFileIsOwnerOnly) {
  Init();
  WriteFile(dir_ + "/in.json", kSample);
  ASSERT_EQ(Run("import '" + dir_ + "/in.json'").status, 0);
  const std::string file = dir_ + "/out.json";
  WriteFile(file, "an older export");
  ASSERT_EQ(chmod(file.c_str(), 0644), 0);
  Result r = Run("export -o '" + file + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::ifstream in(file);
  EXPECT_EQ(nlohmann::json::parse(in), nlohmann::json::parse(Run("export").out));
  const std::string fresh = dir_ + "/fresh.json";
  ASSERT_EQ(Run("export 17 -o '" + fresh + "'").status, 0);
  ASSERT_EQ(stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(Run("export -o /nonexistent/dir/x.json").status, 1);
  EXPECT_EQ(Run("export -o").status, 2);
}

// A document with a taxpayer (reference 1, SMITH) and one more record.
std::string Return(const std::string& record) {
  return R"({"records":[{"key":"000010010  0000","values":{"10":1},"text":"SMITH"},)" + record +
         R"(],"search":[{"key":"SMITH 00001","ref":1}]})";
}

// What another user may have planted under an -o name: a file of theirs,
// readable by all, is replaced by one of the preparer's own (0600), not
// written into; a link is refused and what it points to is left alone.
TEST_F(TxtoolTest, OutputFilesNeverReachAPlantedFileOrLink) {
  Init();
  WriteFile(dir_ + "/in.json", kSample);
  ASSERT_EQ(Run("import '" + dir_ + "/in.json'").status, 0);
  const std::string victim = dir_ + "/victim";
  for (const char* cmd : {"export -o", "print 17 27 --calc -o"}) {
    SCOPED_TRACE(cmd);
    const std::string file = dir_ + "/out";
    if (geteuid() == 0) {
      WriteFile(file, "planted");
      ASSERT_EQ(chmod(file.c_str(), 0666), 0);
      ASSERT_EQ(chown(file.c_str(), 12345, 12345), 0);
      Result r = Run(std::string(cmd) + " '" + file + "'");
      ASSERT_EQ(r.status, 0) << r.err;
      struct stat st {};
      ASSERT_EQ(stat(file.c_str(), &st), 0);
      EXPECT_EQ(st.st_uid, 0u);
      EXPECT_EQ(st.st_mode & 0777, 0600u);
      EXPECT_NE(tooltest::ReadBytes(file), "planted");
      std::filesystem::remove(file);
    }
    WriteFile(victim, "keep");
    ASSERT_EQ(symlink(victim.c_str(), file.c_str()), 0);
    EXPECT_EQ(Run(std::string(cmd) + " '" + file + "'").status, 1);
    EXPECT_EQ(tooltest::ReadBytes(victim), "keep");
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    std::filesystem::remove(file);
    // Nothing is left behind under a temporary name.
    for (const auto& e : std::filesystem::directory_iterator(dir_))
      EXPECT_EQ(e.path().filename().string().rfind("out.", 0), std::string::npos) << e.path();
  }
}

TEST_F(TxtoolTest, BadImportsChangeNothing) {
  struct Case {
    const char* name;
    std::string json;
    const char* error;
  } cases[] = {
      {"not json", "{", "parse"},
      {"index out of range", R"({"records":[{"key":"00001W010  0000","values":{"130":1}}]})",
       "out of range"},
      {"taxpayer index", R"({"records":[{"key":"000010010  0000","values":{"280":1}}]})",
       "out of range"},
      {"short key", R"({"records":[{"key":"1W010","values":{}}]})", "key"},
      {"text too long",
       R"({"records":[{"key":"00001W010  0000","text":")" + std::string(513, 'x') + R"("}]})",
       "longer"},
      {"wide char", R"({"records":[{"key":"00001W010  0000","text":"\u20ac"}]})", "U+00FF"},
      {"search digits", R"({"search":[{"key":"SMITH 00002","ref":1}]})", "reference"},
      {"preparer 21", R"({"preparers":[{"number":21,"text":"X"}]})", "range"},
      {"value type", R"({"records":[{"key":"00001W010  0000","values":{"1":"x"}}]})", "integer"},
      // A value the screen's own check refuses when typed: the church or
      // government mark of a W-2 row, Schedule R's box.
      {"text field check", Return(R"({"key":"00001W010  0000","values":{"0":100},"text":"TX"})"),
       "record 00001W010  0000: screen TSW010 field 3: MUST BE \"C\", \"G\" or BLANK"},
      {"amount field check", Return(R"({"key":"00001R010  0000","values":{"1":12}})"),
       "record 00001R010  0000: screen TSR010 field 1: MUST BE 1 thru 9"},
  };
  Init();
  for (const Case& c : cases) {
    WriteFile(dir_ + "/bad.json", c.json);
    Result r = Run("import '" + dir_ + "/bad.json'");
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << c.name << ": " << r.err;
  }
  EXPECT_EQ(nlohmann::json::parse(Run("export").out)["records"].size(), 0u);
}

TEST_F(TxtoolTest, CheckFindsDamage) {
  struct Case {
    const char* name;
    std::function<void(TxtoolTest&)> damage;
    const char* finding;
  } cases[] = {
      {"in-use flag", [](TxtoolTest& t) { t.Patch("T87SC.KEY", 41, "\x01"); }, "in-use flag"},
      {"missing file", [](TxtoolTest& t) { std::filesystem::remove(t.File("T87PR.DAT")); },
       "cannot open"},
      {"wrong key length",
       [](TxtoolTest& t) {
         std::filesystem::copy_file(t.File("T87PT.SCH"), t.File("T87SC.KEY"),
                                    std::filesystem::copy_options::overwrite_existing);
       },
       "key length 11"},
      {"options size",
       [](TxtoolTest& t) { std::filesystem::resize_file(t.File("TOPTN.DAT"), 270); }, "270 bytes"},
      {"orphan sub-record",
       [](TxtoolTest& t) {
         t.WithFiles([] {
           uint8_t sr[kSubRecordSize] = {};
           int32_t n = lioAvl(Files().ScDF);
           lioWrite(Files().ScDF, n, sr);
           lioFlush(Files().ScDF);
         });
       },
       "reached by no key"},
      {"search without taxpayer",
       [](TxtoolTest& t) {
         t.WithFiles([] {
           CurrentRef() = 44;
           PutSrch("NOBODY");
         });
       },
       "taxpayer record is missing"},
      {"chain past the end",
       [](TxtoolTest& t) {
         t.WithFiles([] {
           CurrentRef() = 5;
           RecBuf rb;
           GetRec(rb, "W010", 0);
           rb.num[0] = 1;
           PutRec(rb, 1);
         });
         t.Patch("T87SC.DAT", 128 + 12, std::string("\x00\x10", 2));
       },
       "past the end"},
      {"preparer slot", [](TxtoolTest& t) { t.Patch("T87PR.DAT", 128 + 192 * 2, "\x09"); },
       "holds preparer number 9"},
      {"node count",
       [](TxtoolTest& t) {
         t.WithFiles([] {
           CurrentRef() = 5;
           RecBuf rb;
           GetRec(rb, "W010", 0);
           rb.num[0] = 1;
           PutRec(rb, 1);
         });
         t.Patch("T87SC.KEY", 128, "\x1F");
       },
       "T87SC.KEY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(data_);
    Init();
    c.damage(*this);
    Result r = Run("check");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find(c.finding), std::string::npos) << r.out;
  }
}

// Files made by a long random mix of record writes, erases and search
// entries pass the check.
TEST_F(TxtoolTest, LongRandomMixChecksClean) {
  Init();
  WithFiles([] {
    std::mt19937 rng(42);
    const char* ids[] = {"W010", "A010", "C010 A", "C010 B", "1040A"};
    for (int step = 0; step < 3000; ++step) {
      CurrentRef() = 1 + rng() % 60;
      RecBuf tp(kTaxpayerValues);
      if (!GetRec(tp, "0010", 0)) {
        memcpy(tp.text.data(), "TAXPAY", 6);
        tp.num[10] = 1;
        PutRec(tp, 1);
        PutSrch("TAXPAY");
      }
      const char* id = ids[rng() % 5];
      RecBuf rb;
      GetRec(rb, id, 0);
      if (rng() % 4 == 0) {
        EraRec(rb);
        continue;
      }
      int values = rng() % 130;
      for (int i = 0; i < values; ++i)
        rb.num[rng() % 130] = static_cast<int32_t>(rng() % 3 ? rng() : 0);
      rb.changed = 1;
      PutRec(rb, 0);
    }
  });
  Result r = Run("check");
  EXPECT_EQ(r.status, 0) << r.out;
}

}  // namespace

namespace {

// txtool calc over several returns (and --all) computes and writes each
// return exactly as txtool calc of that return alone, prefixing its
// messages with the return's number; a return not on file is named and
// the others are still calculated.
TEST_F(TxtoolTest, CalcOfSeveralReturnsIsCalcOfEachAlone) {
  std::string json = "{\"records\": [";
  for (int ref : {1, 2, 4}) {
    char r[600];
    snprintf(r, sizeof r,
             "%s{\"key\": \"%05d0010  0000\", \"values\": {\"10\": %d}, \"text\": \"T%05d\"},"
             "{\"key\": \"%05dW010  0000\", \"values\": {\"0\": %d}, \"text\": \"T\"},"
             "{\"key\": \"%05dD010  0000\", \"values\": {\"0\": %d}, \"text\": \"XYZ\"}",
             ref == 1 ? "" : ",", ref, 1 + ref % 3, ref, ref, 2000000 + ref * 1000, ref,
             9000 + ref);
    json += r;
  }
  json +=
      "], \"search\": [{\"key\": \"T0000100001\", \"ref\": 1}, "
      "{\"key\": \"T0000200002\", \"ref\": 2}, {\"key\": \"T0000400004\", \"ref\": 4}]}";
  WriteFile(dir_ + "/in.json", json);

  // One directory calculated return by return, one in one command.
  const std::string single = dir_ + "/single", several = dir_ + "/several";
  for (const std::string& d : {single, several}) {
    ASSERT_EQ(Run("init '" + d + "'", d).status, 0);
    ASSERT_EQ(Run("import '" + dir_ + "/in.json'", d).status, 0);
  }
  std::string expected;
  for (const char* ref : {"00001", "00002", "00004"}) {
    Result r = Run(std::string("calc ") + ref, single);
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
      expected += std::string(ref) + " " + line + "\n";
  }
  EXPECT_NE(expected.find("00004 4 "), std::string::npos) << expected;  // Form 1099-B sales differ

  struct Case {
    const char* args;
    int status;
    const char* err;
  } cases[] = {{"calc --all", 0, ""}, {"calc 1 3 2 4", 1, "TAXPAYER NOT ON FILE: 00003"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    Result r = Run(c.args, several);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(Run("export", several).out, Run("export", single).out);
    EXPECT_EQ(Run("check", several).status, 0);
  }
  EXPECT_EQ(Run("calc 1 x", several).status, 2);
}

}  // namespace

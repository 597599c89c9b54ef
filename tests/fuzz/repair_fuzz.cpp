// txtool repair over a damaged data directory: afterwards txtool check
// finds nothing, and every record export could read before the repair is
// still there with the same values and text. Never a crash or a hang.
#include <unistd.h>

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/fuzz/fuzz_data_dir.h"
#include "tools/txtool/txtool.h"

namespace {

// Ends the run as a finding, with what the commands printed.
[[noreturn]] void Finding() {
  fflush(stdout);
  abort();
}

// The records of an export of the directory by key, none when it could
// not be read.
std::map<std::string, nlohmann::json> Exported(const std::string& dir) {
  std::map<std::string, nlohmann::json> records;
  const std::string out = dir + "/../export.json";
  unlink(out.c_str());
  lioInit();
  int status = -1;
  try {
    status = CmdExport({"-o", out});
  } catch (const ProgramExit&) {
  }
  CloseFiles();
  if (status != 0 && status != 1) return records;
  nlohmann::json doc = nlohmann::json::parse(fuzzdir::Bytes(out));
  for (const auto& r : doc["records"]) records[r["key"]] = r;
  return records;
}

// Whether repair can be asked to keep the record: one the programs can
// write (a reference number, mod number 0000) holding something.
bool Keepable(const std::string& key, const nlohmann::json& r) {
  if (key.size() != 15 || key.compare(0, 5, "00000") == 0 || key.compare(11, 4, "0000") != 0)
    return false;
  for (int i = 0; i < 5; ++i) {
    if (key[i] < '0' || key[i] > '9') return false;
  }
  return !r["values"].empty() || !r["text"].get<std::string>().empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // What the commands print goes nowhere (RT_FUZZ_SHOW=1 shows it).
  static bool quiet = getenv("RT_FUZZ_SHOW") || freopen("/dev/null", "w", stdout);
  (void)quiet;
  fuzzdir::TheBase();
  const std::string dir = fuzzdir::LayOut(data, size);
  setenv("TXSYNC", "off", 1);
  const auto before = Exported(dir);
  lioInit();
  int repaired = -1;
  try {
    repaired = CmdRepair();
  } catch (const ProgramExit&) {
  }
  CloseFiles();
  if (repaired != 0) Finding();
  lioInit();
  int checked = -1;
  try {
    checked = CmdCheck();
  } catch (const ProgramExit&) {
  }
  CloseFiles();
  if (checked != 0) Finding();
  const auto after = Exported(dir);
  for (const auto& [key, record] : before) {
    if (!Keepable(key, record)) continue;
    auto it = after.find(key);
    if (it == after.end() || it->second != record) Finding();
  }
  return 0;
}

// txtool sample [DIR]: adds the sample return (tools/txtool/sample_return.json,
// built into the program) under reference number 1, or the first number
// with no record when 1 is taken, with the search key SAMPLE, and
// calculates it. With DIR the data files there are used, and made first
// when DIR holds none.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "core/calc/calc_messages.h"
#include "core/calc/calc_pass.h"
#include "core/calc/module_protocol.h"
#include "core/calc/module_table.h"
#include "core/store/lio.h"
#include "core/store/new_files.h"
#include "core/store/options.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"
#include "tools/txtool/import_check.h"
#include "tools/txtool/txtool.h"

extern const char kSampleReturn[];  // generated from sample_return.json

using nlohmann::json;

namespace {

const char kSearchKey[] = "SAMPLE";

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// The records of the document moved to reference number `ref`.
void MoveTo(json& doc, long ref) {
  const std::string digits = RecKey::RefPrefix(static_cast<int32_t>(ref));
  for (json& r : doc["records"]) {
    std::string key = r["key"].get<std::string>();
    r["key"] = digits + key.substr(RecKey::kRefDigits);
  }
  doc["search"] = json::array({{{"key", std::string(kSearchKey) + digits}, {"ref", ref}}});
}

}  // namespace

int CmdSample(const std::string& dirArg) {
  if (!dirArg.empty()) {
    std::string dir = dirArg;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (!Exists(dir + "/" + kScreenKeyName)) {
      if (int status = CmdInit(dir)) return status;
    }
    setenv("TXDATA", dir.c_str(), 1);
  }
  // The sample is read once to check it as any import is checked, then
  // moved to its reference number and read again to be imported.
  auto read = [](const std::string& text, ImportDoc* doc) {
    std::vector<std::string> problems = CheckImportText(text, doc);
    if (!problems.empty()) {
      fprintf(stderr, "txtool: the built-in sample return is damaged: %s\n", problems[0].c_str());
    }
    return problems.empty();
  };
  ImportDoc check;
  if (!read(kSampleReturn, &check)) return 1;
  json doc = json::parse(kSampleReturn);
  ReadOptions();
  OpenDataFiles();
  long ref = FirstFreeReference();
  CloseFiles();
  if (ref == 0) {
    fprintf(stderr, "txtool: every reference number is in use\n");
    return 1;
  }
  MoveTo(doc, ref);
  ImportDoc moved;
  if (!read(doc.dump(), &moved)) return 1;
  if (int status = ImportDocument("sample return", moved, ImportOptions{})) return status;

  CurrentRef() = static_cast<int32_t>(ref);
  if (LoadTaxpayer() != 1) {
    fprintf(stderr, "txtool: TAXPAYER NOT ON FILE: %05ld\n", ref);
    return 1;
  }
  // The import has computed each record as leaving its screens would.
  // Pensions, benefits and the IRA depend on each other: a second pass
  // settles what the first left (calculation message 5 asks the same).
  CalcPassQuiet();
  CalcPassQuiet();
  CurrentRef() = 0;
  printf("A sample return is in reference %ld: %s\n", ref, kSearchKey);
  return 0;
}

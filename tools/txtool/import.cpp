// txtool import FILE: stores the JSON that export writes. The whole file is
// checked before anything is written, so a bad file changes nothing.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/store/preparers.h"
#include "core/store/records.h"
#include "core/store/search_file.h"
#include "tools/txtool/import_check.h"
#include "tools/txtool/json_text.h"
#include "tools/txtool/txtool.h"

using nlohmann::json;

namespace {

struct Record {
  long ref;
  std::string id;
  int mod;
  std::vector<std::pair<int, int32_t>> values;
  std::string text;
};

struct Search {
  long ref;
  std::string key;
};

struct PreparerEntry {
  int number;
  std::vector<std::pair<int, int32_t>> values;
  std::string text;
};

struct ImportError {
  std::string what;
};

[[noreturn]] void Bad(const std::string& where, const std::string& what) {
  throw ImportError{where + ": " + what};
}

bool AllDigits(const std::string& s) {
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return !s.empty();
}

std::vector<std::pair<int, int32_t>> ReadValues(const json& j, int count, const std::string& where) {
  std::vector<std::pair<int, int32_t>> out;
  if (!j.is_object()) Bad(where, "\"values\" is not an object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!AllDigits(it.key()) || it.key().size() > 4) Bad(where, "bad value index \"" + it.key() + "\"");
    int index = std::stoi(it.key());
    if (index >= count) Bad(where, "value index " + it.key() + " out of range");
    if (!it.value().is_number_integer()) Bad(where, "value " + it.key() + " is not an integer");
    long long v = it.value().get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) Bad(where, "value " + it.key() + " out of range");
    out.emplace_back(index, static_cast<int32_t>(v));
  }
  return out;
}

std::string ReadText(const json& j, const char* field, int maxLen, const std::string& where) {
  if (!j.contains(field)) return "";
  if (!j[field].is_string()) Bad(where, std::string("\"") + field + "\" is not a string");
  std::string bytes;
  if (!JsonToText(j[field].get<std::string>(), &bytes)) Bad(where, "text holds a character above U+00FF or NUL");
  if (static_cast<int>(bytes.size()) > maxLen) Bad(where, "text longer than " + std::to_string(maxLen));
  return bytes;
}

void Parse(const json& doc, std::vector<Record>* records, std::vector<Search>* search,
           std::vector<PreparerEntry>* preparers) {
  if (!doc.is_object()) Bad("document", "not a JSON object");
  const json empty = json::array();
  const json& recs = doc.contains("records") ? doc["records"] : empty;
  if (!recs.is_array()) Bad("records", "not an array");
  for (size_t i = 0; i < recs.size(); ++i) {
    std::string where = "records[" + std::to_string(i) + "]";
    const json& r = recs[i];
    if (!r.is_object() || !r.contains("key") || !r["key"].is_string()) Bad(where, "no \"key\"");
    std::string key = r["key"].get<std::string>();
    if (key.size() != 15 || !AllDigits(key.substr(0, 5)) || !AllDigits(key.substr(11, 4)))
      Bad(where, "key \"" + key + "\" is not 5 digits, a 6-character id and 4 digits");
    Record rec;
    rec.ref = std::stol(key.substr(0, 5));
    if (rec.ref < 1) Bad(where, "reference number 00000");
    rec.id = key.substr(5, 6);
    rec.mod = std::stoi(key.substr(11, 4));
    if (r.contains("values")) rec.values = ReadValues(r["values"], ValueCountFor(rec.id), where);
    rec.text = ReadText(r, "text", kRecordText - 1, where);
    records->push_back(rec);
  }
  const json& srch = doc.contains("search") ? doc["search"] : empty;
  if (!srch.is_array()) Bad("search", "not an array");
  for (size_t i = 0; i < srch.size(); ++i) {
    std::string where = "search[" + std::to_string(i) + "]";
    const json& s = srch[i];
    if (!s.is_object() || !s.contains("key") || !s["key"].is_string() || !s.contains("ref") ||
        !s["ref"].is_number_integer())
      Bad(where, "needs \"key\" and \"ref\"");
    Search e{s["ref"].get<long>(), s["key"].get<std::string>()};
    char digits[16];
    snprintf(digits, sizeof digits, "%05ld", e.ref);
    if (e.ref < 1 || e.ref > 99999) Bad(where, "reference number out of range");
    if (e.key.size() != 11 || e.key.compare(6, 5, digits) != 0)
      Bad(where, "key \"" + e.key + "\" is not a search key and the reference number");
    if (e.key[0] == ' ' || e.key[0] == '~') Bad(where, "search key starts with a blank or \"~\"");
    search->push_back(e);
  }
  const json& prps = doc.contains("preparers") ? doc["preparers"] : empty;
  if (!prps.is_array()) Bad("preparers", "not an array");
  for (size_t i = 0; i < prps.size(); ++i) {
    std::string where = "preparers[" + std::to_string(i) + "]";
    const json& p = prps[i];
    if (!p.is_object() || !p.contains("number") || !p["number"].is_number_integer())
      Bad(where, "no \"number\"");
    PreparerEntry e;
    e.number = p["number"].get<int>();
    if (e.number < 1 || e.number > kPreparerSlots) Bad(where, "number out of range 1 to 20");
    if (p.contains("values")) e.values = ReadValues(p["values"], kPreparerValues, where);
    for (auto& [index, v] : e.values) {
      if (index == 0) Bad(where, "value 0 is the preparer number");
      (void)v;
    }
    e.text = ReadText(p, "text", kPreparerText - 1, where);
    preparers->push_back(e);
  }
}

void Store(const std::vector<Record>& records, const std::vector<Search>& search,
           const std::vector<PreparerEntry>& preparers);

}  // namespace

int CmdImport(const std::string& file, const ImportOptions& options) {
  json doc;
  if (!ReadImportFile(file, &doc)) return 1;
  return ImportDocument(file, doc, options);
}

int ImportDocument(const std::string& file, const json& doc, const ImportOptions& options) {
  std::vector<Record> records;
  std::vector<Search> search;
  std::vector<PreparerEntry> preparers;
  try {
    Parse(doc, &records, &search, &preparers);
  } catch (const ImportError& e) {
    fprintf(stderr, "txtool: %s: %s\n", file.c_str(), e.what.c_str());
    return 1;
  }

  OpenDataFiles();
  ImportSummary summary;
  if (!CheckImportAgainstStore(file, doc, options, &summary)) return 1;
  if (options.dryRun) return 0;
  try {
    Store(records, search, preparers);
  } catch (const DataFilesFull&) {
    fprintf(stderr, "txtool: %s: %s: the records need more sub-records than the %d the data file "
            "can number; nothing was imported\n", file.c_str(), kDataFilesFull, kMaxSubRecordNumber);
    CurrentRef() = 0;
    return 1;
  }
  printf("imported %zu records, %zu search entries, %zu preparers\n", records.size(), search.size(),
         preparers.size());
  return 0;
}

namespace {

void Store(const std::vector<Record>& records, const std::vector<Search>& search,
           const std::vector<PreparerEntry>& preparers) {
  // The whole file is one update: an import cut off anywhere, or one that
  // does not fit, leaves the data files as they were before it.
  StoreUnit unit("import");
  RecBuf screen(kScreenValues);
  RecBuf taxpayer(kTaxpayerValues);
  for (const Record& r : records) {
    CurrentRef() = r.ref;
    RecBuf& rb = ValueCountFor(r.id) == kTaxpayerValues ? taxpayer : screen;
    GetRec(rb, r.id.c_str(), r.mod);
    std::fill(rb.num.begin(), rb.num.end(), 0);
    std::fill(rb.text.begin(), rb.text.end() - 1, ' ');
    for (auto& [index, v] : r.values) rb.num[index] = v;
    memcpy(rb.text.data(), r.text.data(), r.text.size());
    PutRec(rb, 1);
  }
  for (const Search& s : search) {
    CurrentRef() = s.ref;
    PutSrch(s.key.c_str());
  }
  for (const PreparerEntry& p : preparers) {
    ClearPrp(Preparer());
    Preparer().num[0] = p.number;
    for (auto& [index, v] : p.values) Preparer().num[index] = v;
    memcpy(Preparer().text, p.text.data(), p.text.size());
    RequestedPreparer() = p.number;
    PutPrp();
  }
  unit.Commit();
  CurrentRef() = 0;
}

}  // namespace

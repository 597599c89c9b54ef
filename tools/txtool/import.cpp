// txtool import FILE: stores the JSON that export writes. The whole file is
// checked before anything is written, so a bad file changes nothing. Each
// stored record is then opened and left on its screens as a preparer's
// typing would (the modules compute it and post to the summary area), and
// each return is marked as needing calculation (with --calc, calculated).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <algorithm>
#include <functional>
#include <map>
#include <iostream>
#include <string>
#include <vector>

#include "core/calc/calc_pass.h"
#include "core/calc/leave_events.h"
#include "core/store/preparers.h"
#include "core/console/printable.h"
#include "core/store/records.h"
#include "core/store/search_file.h"
#include "core/store/taxpayer.h"
#include "tools/txtool/import_check.h"
#include "tools/txtool/json_text.h"
#include "tools/txtool/txtool.h"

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

// The parts below were checked before (ReadImportFile); what cannot be
// stored is refused again here all the same, naming the element.
using Where = std::function<std::string()>;

std::vector<std::pair<int, int32_t>> ReadValues(JsonRef j, int count, const Where& where) {
  std::vector<std::pair<int, int32_t>> out;
  if (!j.is_object()) Bad(where(), "\"values\" is not an object");
  out.reserve(j.size());
  j.each([&](std::string_view name, JsonRef value) {
    const std::string k(name);
    if (!AllDigits(k) || k.size() > 4) Bad(where(), "bad value index \"" + k + "\"");
    const int index = static_cast<int>(DigitsValue(k));
    if (index >= count) Bad(where(), "value index " + k + " out of range");
    if (!value.is_number_integer()) Bad(where(), "value " + k + " is not an integer");
    long long v = value.integer();
    if (value.is_number_unsigned() && value.unsigned_value() > INT32_MAX) v = INT64_MAX;
    if (v < INT32_MIN || v > INT32_MAX) Bad(where(), "value " + k + " out of range");
    out.emplace_back(index, static_cast<int32_t>(v));
  });
  return out;
}

std::string ReadText(JsonRef j, const char* field, int maxLen, const Where& where) {
  JsonRef t = j[field];
  if (t.missing()) return "";
  if (!t.is_string()) Bad(where(), std::string("\"") + field + "\" is not a string");
  std::string bytes;
  if (!JsonToText(t.str(), &bytes)) Bad(where(), "text holds a character above U+00FF or NUL");
  if (static_cast<int>(bytes.size()) > maxLen) Bad(where(), "text longer than " + std::to_string(maxLen));
  return bytes;
}

// Calls f(element, where) for each element of the array `name` (none when
// the document has no such member).
template <class F>
void EachElement(JsonRef doc, const char* name, F f) {
  JsonRef a = doc[name];
  if (a.missing()) return;
  if (!a.is_array()) Bad(name, "not an array");
  size_t i = 0;
  a.each([&](std::string_view, JsonRef e) {
    const size_t at = i++;
    f(e, Where([name, at] { return std::string(name) + "[" + std::to_string(at) + "]"; }));
  });
}

void Parse(const ImportDoc& document, std::vector<Record>* records, std::vector<Search>* search,
           std::vector<PreparerEntry>* preparers) {
  JsonRef doc = document.root();
  if (!doc.is_object()) Bad("document", "not a JSON object");
  records->reserve(doc["records"].size());
  EachElement(doc, "records", [&](JsonRef r, const Where& where) {
    if (!r.is_object() || !r["key"].is_string()) Bad(where(), "no \"key\"");
    const std::string_view key = r["key"].str();
    if (key.size() != 15 || !AllDigits(key.substr(0, 5)) || !AllDigits(key.substr(11, 4)))
      Bad(where(), "key \"" + std::string(key) + "\" is not 5 digits, a 6-character id and 4 digits");
    Record rec;
    rec.ref = DigitsValue(key.substr(0, 5));
    if (rec.ref < 1) Bad(where(), "reference number 00000");
    rec.id = key.substr(5, 6);
    rec.mod = static_cast<int>(DigitsValue(key.substr(11, 4)));
    JsonRef values = r["values"];
    if (!values.missing()) rec.values = ReadValues(values, ValueCountFor(rec.id), where);
    rec.text = ReadText(r, "text", kRecordText - 1, where);
    records->push_back(std::move(rec));
  });
  EachElement(doc, "search", [&](JsonRef s, const Where& where) {
    if (!s.is_object() || !s["key"].is_string() || !s["ref"].is_number_integer())
      Bad(where(), "needs \"key\" and \"ref\"");
    Search e{static_cast<long>(s["ref"].integer()), std::string(s["key"].str())};
    if (s["ref"].is_number_unsigned() && s["ref"].unsigned_value() > 99999) e.ref = 100000;
    char digits[16];
    snprintf(digits, sizeof digits, "%05ld", e.ref);
    if (e.ref < 1 || e.ref > 99999) Bad(where(), "reference number out of range");
    if (e.key.size() != 11 || e.key.compare(6, 5, digits) != 0)
      Bad(where(), "key \"" + e.key + "\" is not a search key and the reference number");
    if (e.key[0] == ' ' || e.key[0] == '~') Bad(where(), "search key starts with a blank or \"~\"");
    search->push_back(std::move(e));
  });
  EachElement(doc, "preparers", [&](JsonRef p, const Where& where) {
    if (!p.is_object() || !p["number"].is_number_integer()) Bad(where(), "no \"number\"");
    PreparerEntry e;
    const bool large = p["number"].is_number_unsigned() && p["number"].unsigned_value() > 99;
    e.number = large ? 99 : static_cast<int>(p["number"].integer());
    if (e.number < 1 || e.number > kPreparerSlots) Bad(where(), "number out of range 1 to 20");
    JsonRef values = p["values"];
    if (!values.missing()) e.values = ReadValues(values, kPreparerValues, where);
    for (auto& [index, v] : e.values) {
      if (index == 0) Bad(where(), "value 0 is the preparer number");
      (void)v;
    }
    e.text = ReadText(p, "text", kPreparerText - 1, where);
    preparers->push_back(std::move(e));
  });
}

void Store(const std::vector<Record>& records, const std::vector<Search>& search,
           const std::vector<PreparerEntry>& preparers, bool calc);

}  // namespace

int CmdImport(const std::string& file, const ImportOptions& options) {
  ImportDoc doc;
  if (!ReadImportFile(file, &doc)) return 1;
  return ImportDocument(file, doc, options);
}

int ImportDocument(const std::string& file, const ImportDoc& doc, const ImportOptions& options) {
  std::vector<Record> records;
  std::vector<Search> search;
  std::vector<PreparerEntry> preparers;
  try {
    Parse(doc, &records, &search, &preparers);
  } catch (const ImportError& e) {
    fprintf(stderr, "txtool: %s: %s\n", file.c_str(), Printable(e.what).c_str());
    return 1;
  }

  OpenDataFiles();
  ImportSummary summary;
  if (!CheckImportAgainstStore(file, doc, options, &summary)) return 1;
  if (options.dryRun) return 0;
  try {
    Store(records, search, preparers, options.calc);
  } catch (const ImportError& e) {
    fprintf(stderr, "txtool: %s: %s; nothing was imported\n", file.c_str(), Printable(e.what).c_str());
    CurrentRef() = 0;
    ClearTaxpayer();
    return 1;
  } catch (const DataFilesFull& full) {
    if (full.message == kDataFilesFull) {
      fprintf(stderr, "txtool: %s: %s: the records need more sub-records than the %d the data file "
              "can number; nothing was imported\n", file.c_str(), kDataFilesFull, kMaxSubRecordNumber);
    } else {
      fprintf(stderr, "txtool: %s: %s: the free chain of %s names a sub-record above %d; nothing "
              "was imported\n", file.c_str(), full.message, kScreenDataName, kMaxSubRecordNumber);
    }
    CurrentRef() = 0;
    return 1;
  }
  printf("imported %zu records, %zu search entries, %zu preparers\n", records.size(), search.size(),
         preparers.size());
  return 0;
}

namespace {

// What typing the records of return `ref` would have done beyond storing
// them: each record (in key order) is put through the screens it is typed
// on, which computes the lines only leaving a screen computes and posts
// them to the summary area; the return is marked as needing calculation,
// and with `calc` calculated. A module that refuses a value ends the
// import, naming the record, the screen's field and the message.
void ComputeAsTyped(long ref, std::vector<const Record*> mine, bool calc) {
  CurrentRef() = static_cast<int32_t>(ref);
  if (LoadTaxpayer() != 1) {
    // Without a taxpayer record no screen of the return can be typed; the
    // checks have refused such a file unless the record was erased.
    CurrentRef() = 0;
    ClearTaxpayer();
    return;
  }
  std::sort(mine.begin(), mine.end(), [](const Record* a, const Record* b) { return a->id < b->id; });
  for (const Record* r : mine) {
    std::string id = r->id;
    while (!id.empty() && id.back() == ' ') id.pop_back();
    if (id == kTaxpayerRecordId || r->mod != 0) continue;
    LeaveRefusal refusal;
    if (!RunLeaveEvents(id.c_str(), &refusal)) {
      char key[32];
      snprintf(key, sizeof key, "%05ld%-6.6s%04d", r->ref, r->id.c_str(), r->mod);
      Bad(std::string("record ") + key,
          "screen " + refusal.screen + " field " + std::to_string(refusal.field) + ": " +
              refusal.message);
    }
  }
  TaxpayerRec().text[kTpStatusChanged] = 'C';
  SaveTaxpayer();
  if (calc) CalcPassQuiet();
  CurrentRef() = 0;
  ClearTaxpayer();
}

void Store(const std::vector<Record>& records, const std::vector<Search>& search,
           const std::vector<PreparerEntry>& preparers, bool calc) {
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
  // The returns in the order the file first names them.
  std::vector<long> refs;
  std::map<long, std::vector<const Record*>> byRef;
  for (const Record& r : records) {
    auto& mine = byRef[r.ref];
    if (mine.empty()) refs.push_back(r.ref);
    mine.push_back(&r);
  }
  for (long ref : refs) ComputeAsTyped(ref, byRef[ref], calc);
  unit.Commit();
  CurrentRef() = 0;
}

}  // namespace

// txtool import FILE: stores the JSON that export writes. The whole file is
// checked before anything is written, so a bad file changes nothing. Each
// stored record is then opened and left on its screens as a preparer's
// typing would (the modules compute it and post to the summary area), and
// each return is marked as needing calculation (with --calc, calculated).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/calc/calc_pass.h"
#include "core/calc/leave_events.h"
#include "core/console/printable.h"
#include "core/store/preparers.h"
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

// The document's elements as stored. The document has passed the checks
// of import_check.h, so every key, index, value and text here fits.
std::vector<std::pair<int, int32_t>> ReadValues(JsonRef j) {
  std::vector<std::pair<int, int32_t>> out;
  out.reserve(j.size());
  j.each([&](std::string_view name, JsonRef value) {
    out.emplace_back(static_cast<int>(DigitsValue(name)), static_cast<int32_t>(value.integer()));
  });
  return out;
}

std::string ReadText(JsonRef j) {
  std::string bytes;
  if (j["text"].is_string()) JsonToText(j["text"].str(), &bytes);
  return bytes;
}

void Parse(const ImportDoc& document, std::vector<Record>* records, std::vector<Search>* search,
           std::vector<PreparerEntry>* preparers) {
  JsonRef doc = document.root();
  records->reserve(doc["records"].size());
  doc["records"].each([&](std::string_view, JsonRef r) {
    const std::string_view key = r["key"].str();
    RecKey parts;
    RecKey::Parse(key, &parts);
    Record rec;
    rec.ref = parts.ref;
    rec.id = parts.id;
    rec.mod = parts.mod;
    if (r["values"].is_object()) rec.values = ReadValues(r["values"]);
    rec.text = ReadText(r);
    records->push_back(std::move(rec));
  });
  doc["search"].each([&](std::string_view, JsonRef s) {
    search->push_back(Search{static_cast<long>(s["ref"].integer()), std::string(s["key"].str())});
  });
  doc["preparers"].each([&](std::string_view, JsonRef p) {
    PreparerEntry e;
    e.number = static_cast<int>(p["number"].integer());
    if (p["values"].is_object()) e.values = ReadValues(p["values"]);
    e.text = ReadText(p);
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
  Parse(doc, &records, &search, &preparers);

  OpenDataFiles();
  ImportSummary summary;
  if (!CheckImportAgainstStore(file, doc, options, &summary)) return 1;
  if (options.dryRun) return 0;
  try {
    Store(records, search, preparers, options.calc);
  } catch (const ImportError& e) {
    fprintf(stderr, "txtool: %s: %s; nothing was imported\n", file.c_str(),
            Printable(e.what).c_str());
    CurrentRef() = 0;
    ClearTaxpayer();
    return 1;
  } catch (const DataFilesFull& full) {
    if (full.message == kDataFilesFull) {
      fprintf(stderr,
              "txtool: %s: %s: the records need more sub-records than the %d the data file "
              "can number; nothing was imported\n",
              file.c_str(), kDataFilesFull, kMaxSubRecordNumber);
    } else {
      fprintf(stderr,
              "txtool: %s: %s: the free chain of %s names a sub-record above %d; nothing "
              "was imported\n",
              file.c_str(), full.message, kScreenDataName, kMaxSubRecordNumber);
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
  std::sort(mine.begin(), mine.end(),
            [](const Record* a, const Record* b) { return a->id < b->id; });
  for (const Record* r : mine) {
    std::string id = r->id;
    while (!id.empty() && id.back() == ' ') id.pop_back();
    if (id == kTaxpayerRecordId || r->mod != 0) continue;
    LeaveRefusal refusal;
    if (!RunLeaveEvents(id.c_str(), &refusal)) {
      Bad("record " + RecordKey(static_cast<int32_t>(r->ref), r->id.c_str(), r->mod),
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

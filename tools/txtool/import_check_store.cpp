// The checks of an import document against the data files: no return left
// without its taxpayer record or search entry, no record erased unasked;
// and the summary of what the import will do.
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>

#include "core/console/printable.h"
#include "core/store/lio.h"
#include "core/store/preparers.h"
#include "core/store/records.h"
#include "tools/txtool/import_check.h"
#include "tools/txtool/json_text.h"
#include "tools/txtool/txtool.h"

namespace {

// Calls visit(key, value) for every key of index `slot` from `from` on,
// until it returns false.
template <class Visit>
void EachKey(int slot, const std::string& from, Visit visit) {
  // lioLocate and lioNext write the key they find into this buffer, and lioNext also continues
  // from what it holds.
  char key[kLioMaxKey + 1] = {};
  int32_t value = lioLocate(slot, from.c_str(), key);
  std::string previous;
  // A value of 0 or less ends the walk, and so does a key that did not change, which would
  // otherwise repeat forever.
  while (value > 0 && previous != key) {
    previous = key;
    if (!visit(std::string(key), value)) return;
    value = lioNext(slot, key);
  }
}

// Whether the record holds nothing: every value 0 and the text blank. Absent members count as
// nothing too, so {"3": 0} with a text of blanks, or a key alone, is empty. An empty record in the
// document stands for erasing the stored one.
bool Empty(JsonRef r) {
  bool empty = true;
  r["values"].each([&](std::string_view, JsonRef v) { empty = empty && v.integer() == 0; });
  for (char c : r["text"].str()) empty = empty && c == ' ';
  return empty;
}

// The search key a taxpayer record implies: the first six bytes of its converted text, padded with
// blanks, so "ABC" gives "ABC" and three blanks.
std::string SearchKeyOf(JsonRef r) {
  std::string bytes;
  if (r["text"].is_string()) JsonToText(r["text"].str(), &bytes);
  bytes.resize(6, ' ');
  return bytes.substr(0, 6);
}

}  // namespace

// Compares the document with the data files and adds to the counts in `summary`. The document must
// have passed CheckImportText: members are read here without testing their types, and keys are cut
// by position. Problems are gathered and printed together, and any of them makes the result false.
bool CheckImportAgainstStore(const std::string& file, const ImportDoc& document,
                             const ImportOptions& options, ImportSummary* summary) {
  std::vector<std::string> problems;
  auto problem = [&](const std::string& where, const std::string& what) {
    problems.push_back(where + ": " + what);
  };
  // Copies the references of a list into a vector for repeated loops; an absent list gives an
  // empty one. The references point into `document`.
  auto elements = [&](const char* name) {
    std::vector<JsonRef> out;
    document.root()[name].each([&](std::string_view, JsonRef e) { out.push_back(e); });
    return out;
  };
  const std::vector<JsonRef> records = elements("records");
  const std::vector<JsonRef> search = elements("search");
  const std::vector<JsonRef> preparers = elements("preparers");

  // The search entries on file, by reference number.
  std::map<long, std::set<std::string>> searchOnFile;
  // The value stored with a search key is its reference number. Keys starting with a blank or "~"
  // belong to no taxpayer and are left out.
  EachKey(Files().TpSF, "", [&](const std::string& key, int32_t ref) {
    if (key[0] != ' ' && key[0] != '~') searchOnFile[ref].insert(key);
    return true;
  });
  std::map<long, std::set<std::string>> searchInDoc;
  for (JsonRef s : search)
    searchInDoc[static_cast<long>(s["ref"].integer())].insert(std::string(s["key"].str()));

  // The taxpayer records after the import: the document's where it has
  // one (absent when it erases it), else the store's.
  std::map<long, JsonRef> taxpayerInDoc;
  std::set<std::string> erasedKeys;
  std::vector<char> empties;  // Empty(records[i])
  empties.reserve(records.size());
  for (JsonRef r : records) {
    std::string key = std::string(r["key"].str());
    empties.push_back(Empty(r));
    if (empties.back()) erasedKeys.insert(key);
    if (RecKey::IsTaxpayerKey(key)) taxpayerInDoc[DigitsValue(RecKey::RefOf(key))] = r;
  }
  // What a reference's taxpayer record will be once the import is done.
  struct After {
    bool exists;
    std::string searchKey;
  };
  std::map<long, After> cache;
  // The document's record decides when there is one, even if it is empty and the store holds a
  // filled one. The answer is cached, a negative one included, since many records can share a
  // reference.
  auto taxpayerAfter = [&](long ref) -> After {
    auto c = cache.find(ref);
    if (c != cache.end()) return c->second;
    After a{false, ""};
    auto it = taxpayerInDoc.find(ref);
    if (it != taxpayerInDoc.end()) {
      if (!Empty(it->second)) a = {true, SearchKeyOf(it->second)};
    } else {
      // GetRec is not given the reference; it is set through CurrentRef, which goes back to 0
      // afterwards.
      CurrentRef() = static_cast<int32_t>(ref);
      RecBuf tp(kTaxpayerValues);
      if (GetRec(tp, "0010", 0)) a = {true, std::string(tp.text.data(), 6)};
      CurrentRef() = 0;
    }
    cache[ref] = a;
    return a;
  };
  // The entries on file joined with the document's. An entry found in both appears once, and none
  // is taken away, as the document can only add entries.
  auto searchAfter = [&](long ref) {
    std::set<std::string> all = searchOnFile[ref];
    all.insert(searchInDoc[ref].begin(), searchInDoc[ref].end());
    return all;
  };

  for (size_t i = 0; i < records.size(); ++i) {
    JsonRef r = records[i];
    std::string key = std::string(r["key"].str());
    const std::string where = "record [" + key + "]";
    long ref = DigitsValue(RecKey::RefOf(key));
    const bool empty = empties[i];
    // A result above 0 means that the key is in the record file.
    bool onFile = lioSearch(Files().ScKF, key.c_str()) > 0;
    bool isTaxpayer = RecKey::IsTaxpayerKey(key);
    if (empty) {
      if (!options.allowErase) {
        problem(where, std::string("has no value and no text; importing it ") +
                           (onFile ? "erases the stored record" : "stores nothing") +
                           " (--allow-erase allows it)");
      }
      // An empty record that is not on file changes nothing and is left out of the counts.
      if (onFile) ++summary->recordsErased;
    } else if (onFile) {
      ++summary->recordsReplaced;
    } else {
      ++summary->recordsNew;
    }
    if (isTaxpayer) {
      After a = taxpayerAfter(ref);
      std::set<std::string> entries = searchAfter(ref);
      // A taxpayer record that will exist needs at least one search entry, and each of its entries
      // must begin with its search key: for text starting "ABCDEF", "ABCDEF00042" matches and
      // "ABCDEX00042" is reported. For a record that is erased, each entry is a problem.
      if (a.exists && entries.empty()) {
        problem(where, "the taxpayer has no search entry, neither on file nor in the file");
      }
      for (const std::string& e : entries) {
        if (!a.exists) {
          problem(where, "erases the taxpayer record while its search entry [" + e + "] stays");
        } else if (e.compare(0, 6, a.searchKey) != 0) {
          problem(where, "search entry [" + e + "] does not match the search key [" + a.searchKey +
                             "] of the taxpayer record");
        }
      }
      if (!a.exists) {
        // Other records of the return that would stay without it.
        const std::string prefix = RecKey::RefPrefix(static_cast<int32_t>(ref));
        int left = 0;
        // The walk starts at the return's first key and stops at the first key of another
        // reference. Stored records that the document erases are not counted.
        EachKey(Files().ScKF, prefix, [&](const std::string& k, int32_t) {
          if (RecKey::RefOf(k) != prefix) return false;
          if (k != key && !erasedKeys.count(k)) ++left;
          return true;
        });
        // Adds the filled records that only the document has. Those on file were counted by the
        // walk above, so lioSearch keeps them from counting twice: three others on file, one of
        // them erased, and one new make 3.
        for (JsonRef o : records) {
          std::string k = std::string(o["key"].str());
          if (k != key && RecKey::RefOf(k) == prefix && !Empty(o) &&
              lioSearch(Files().ScKF, k.c_str()) <= 0)
            ++left;
        }
        if (left)
          problem(where, "erases the taxpayer record while " + std::to_string(left) +
                             " other record" + (left == 1 ? "" : "s") + " of the return stay");
      }
    } else if (!empty && !taxpayerAfter(ref).exists) {
      // An erased record needs no taxpayer record, so only filled ones come here.
      problem(where, "the taxpayer record of reference " + std::string(RecKey::RefOf(key)) +
                         " is neither on file nor in the file");
    }
  }
  for (JsonRef s : search) {
    std::string key = std::string(s["key"].str());
    std::string where = "search entry [" + key + "]";
    long ref = static_cast<long>(s["ref"].integer());
    After a = taxpayerAfter(ref);
    if (!a.exists) {
      problem(where, "the taxpayer record of reference " + key.substr(6, 5) +
                         " is neither on file nor in the file");
    } else if (key.compare(0, 6, a.searchKey) != 0) {
      // Reported once, with the taxpayer record, when the document holds it.
      if (!taxpayerInDoc.count(ref))
        problem(where, "the taxpayer record has the search key [" + a.searchKey + "]");
    }
    // An entry already on file is accepted but not counted as new.
    if (!searchOnFile[ref].count(key)) ++summary->searchNew;
  }
  for (JsonRef p : preparers) {
    // GetPrp looks up the preparer whose number is in RequestedPreparer, so the number is set
    // before each call and cleared after the loop.
    RequestedPreparer() = static_cast<int32_t>(p["number"].integer());
    ++(GetPrp() ? summary->preparersReplaced : summary->preparersNew);
  }
  RequestedPreparer() = 0;

  for (const std::string& p : problems)
    fprintf(stderr, "txtool: %s: %s\n", file.c_str(), Printable(p).c_str());
  if (!problems.empty()) {
    fprintf(stderr, "txtool: %s: %zu problem%s, nothing imported\n", file.c_str(), problems.size(),
            problems.size() == 1 ? "" : "s");
    return false;
  }
  // The summary is printed for a dry run as well, with a note that nothing was written.
  printf("%s%s\n", ImportSummaryText(*summary).c_str(),
         options.dryRun ? " (dry run: nothing written)" : "");
  return true;
}

// Words the counts in one line, such as "1 record new, 2 replaced, 0 erased; 1 search entry new; 0
// preparers new, 3 replaced".
std::string ImportSummaryText(const ImportSummary& s) {
  auto count = [](int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  };
  return count(s.recordsNew, "record", "records") + " new, " + std::to_string(s.recordsReplaced) +
         " replaced, " + std::to_string(s.recordsErased) + " erased; " +
         count(s.searchNew, "search entry", "search entries") + " new; " +
         count(s.preparersNew, "preparer", "preparers") + " new, " +
         std::to_string(s.preparersReplaced) + " replaced";
}

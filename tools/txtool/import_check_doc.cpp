// The checks of an import document on its own: its members, the keys,
// values and texts of its records, search entries and preparers, and
// anything given twice.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <set>
#include <unordered_set>

#include "core/console/printable.h"
#include "core/store/preparers.h"
#include "core/store/records.h"
#include "tools/txtool/import_check.h"
#include "tools/txtool/json_text.h"
#include "tools/txtool/txtool.h"

namespace {

// Whether value `x` under index name `k` is one a record with `count`
// values (the first at `first`) can hold: what DocChecker::Values reports
// nothing about.
bool ValueFits(std::string_view k, JsonRef x, int count, int first) {
  // The length test comes before the conversion, so an index is at most 9999 and fits an int.
  if (!AllDigits(k) || k.size() > 4) return false;
  const long index = DigitsValue(k);
  if (index < first || index >= count) return false;
  // An unsigned value is judged through unsigned_value(), since integer() casts it:
  // 18446744073709551615 would read as -1 and pass the signed test below.
  if (x.is_number_unsigned()) return x.unsigned_value() <= INT32_MAX;
  return x.is_number_integer() && x.integer() >= INT32_MIN && x.integer() <= INT32_MAX;
}

// Collects the problems of one parsed document. Document is the entry point; it hands the array
// elements to Record, Search or Preparer, which share Members, Values and Text. A fault in one
// element does not stop the walk, so a single run reports the faults of the others too.
struct DocChecker {
  std::vector<std::string> problems;

  void Problem(const std::string& where, const std::string& what) {
    problems.push_back(where + ": " + what);
  }

  // Members of `obj` other than those allowed. "note", a text for the
  // reader of the file, is allowed everywhere and ignored.
  void Members(JsonRef obj, std::initializer_list<const char*> allowed, const std::string& where,
               const char* inside = nullptr) {
    // The first walk builds no strings and sorts nothing, which settles the common case of no
    // extra member. No caller lists "note" as allowed, so an object with a note goes on to the
    // second walk, where its type is checked.
    bool allKnown = true;
    obj.each([&](std::string_view name, JsonRef) {
      bool known = false;
      for (const char* a : allowed) known = known || name == a;
      allKnown = allKnown && known;  // a note is looked at below
    });
    if (allKnown) return;
    // Reported in the order of the members' names.
    for (const auto& [name, value] : obj.sorted_members()) {
      if (name == "note") {
        if (!value.is_string()) Problem(where, "\"note\" is not a string");
        continue;
      }
      bool known = false;
      for (const char* a : allowed) known = known || name == a;
      if (!known)
        Problem(where, "unknown member \"" + std::string(name) + "\"" +
                           (inside ? std::string(" in \"") + inside + "\"" : std::string()));
    }
  }

  // Checks a "values" object, whose names are indexes from `first` to count - 1: with `first` 1
  // and `count` 5, "1" to "4" pass while "0" and "5" are reported. A member gets at most one
  // message, as the tests go from its name to the range to the value.
  void Values(JsonRef v, int count, int first, const std::string& where) {
    if (!v.is_object()) {
      Problem(where, "\"values\" is not an object");
      return;
    }
    // Most files have nothing wrong here, which one walk in document order
    // finds; problems are reported in the order of the indexes' names.
    bool allFit = true;
    v.each(
        [&](std::string_view k, JsonRef x) { allFit = allFit && ValueFits(k, x, count, first); });
    if (allFit) return;
    for (const auto& [name, x] : v.sorted_members()) {
      const std::string k(name);
      if (!AllDigits(k) || k.size() > 4) {
        Problem(where, "bad value index \"" + k + "\" in \"values\"");
        continue;
      }
      const int index = static_cast<int>(DigitsValue(k));
      if (index < first || index >= count) {
        Problem(where, "value index " + k + " out of range " + std::to_string(first) + " to " +
                           std::to_string(count - 1));
        continue;
      }
      // These limits repeat those of ValueFits and must change together with them: a value the
      // quick walk accepts does not reach this test.
      bool fits = (x.is_number_unsigned() && x.unsigned_value() <= INT32_MAX) ||
                  (x.is_number_integer() && !x.is_number_unsigned() && x.integer() >= INT32_MIN &&
                   x.integer() <= INT32_MAX);
      // A string or 1.5 gets the first message, 2147483648 the second.
      if (!x.is_number_integer())
        Problem(where, "value " + k + " is not an integer");
      else if (!fits)
        Problem(where, "value " + k + " out of range of a 32-bit amount");
    }
  }

  // Checks the optional "text" of a record or preparer. `maxLen` limits the bytes JsonToText
  // produces, not those of the JSON string. The first fault ends the check, so a text gets at most
  // one message.
  void Text(JsonRef obj, int maxLen, const std::string& where) {
    JsonRef t = obj["text"];
    if (t.missing()) return;
    if (!t.is_string()) {
      Problem(where, "\"text\" is not a string");
      return;
    }
    std::string bytes;
    if (!JsonToText(t.str(), &bytes)) {
      Problem(where, "text holds a character above U+00FF or NUL");
      return;
    }
    // As unsigned char, a byte of 0x80 or more stays positive; as a signed char it would be
    // negative, fall under the < 0x20 test and not equal 0xFF.
    for (unsigned char c : bytes) {
      // The packed record uses 0x1F and 0xFF as markers; control
      // characters have no place on a screen either.
      if (c < 0x20 || c == 0x7F || c == 0xFF) {
        char what[80];
        snprintf(what, sizeof what, "text holds the character U+%04X, which a record cannot store",
                 c);
        Problem(where, what);
        return;
      }
    }
    if (static_cast<int>(bytes.size()) > maxLen)
      Problem(where, "text longer than " + std::to_string(maxLen));
  }

  // Checks one element of "records"; `keys` gathers the keys seen so far. A missing or malformed
  // key ends the check, because the parts of the key are cut from it by position and the record id
  // decides how many values are allowed. Faults in the parts themselves are reported side by side.
  void Record(JsonRef r, size_t i, std::unordered_set<std::string>* keys) {
    if (!r.is_object()) {
      Problem("records[" + std::to_string(i) + "]", "not an object");
      return;
    }
    // An absent key and one that is not a string both fail this test and share one message.
    JsonRef keyValue = r["key"];
    if (!keyValue.is_string()) {
      std::string where = "records[" + std::to_string(i) + "]";
      Problem(where, "no \"key\"");
      Members(r, {"key", "values", "text"}, where);
      return;
    }
    std::string key(keyValue.str());
    std::string where = "record [" + key + "]";
    Members(r, {"key", "values", "text"}, where);
    if (HasControlChar(key)) {
      Problem(where, "key holds a control character");
      return;
    }
    // The length is 5 digits of reference number, 6 characters of record id and 4 of mod number.
    if (key.size() != 15) {
      Problem(where, "key is not 15 characters (reference number, record id, mod number)");
      return;
    }
    // A repeated key is reported, and the record is still checked to the end.
    if (!keys->insert(key).second) Problem(where, "appears twice in the file");
    const std::string ref(RecKey::RefOf(key)), id(RecKey::IdOf(key)), mod(RecKey::ModOf(key));
    if (!AllDigits(ref) || ref == "00000")
      Problem(where, "reference number \"" + ref + "\" is not 00001 to 99999");
    std::string why;
    if (!ValidRecordId(id, &why)) Problem(where, why);
    if (mod != "0000") Problem(where, "mod number \"" + mod + "\" is not 0000");
    // Both "values" and "text" may be left out; the store check then takes the record as empty.
    JsonRef values = r["values"];
    if (!values.missing()) Values(values, ValueCountFor(id), 0, where);
    Text(r, kRecordText - 1, where);
  }

  // Checks one element of "search": an 11-character key made of 6 characters of search key and 5
  // digits that must repeat "ref". Later code cuts the key by these positions without testing its
  // length again.
  void Search(JsonRef s, size_t i, std::unordered_set<std::string>* keys) {
    std::string where = "search[" + std::to_string(i) + "]";
    if (!s.is_object()) {
      Problem(where, "not an object");
      return;
    }
    // Messages name the entry by its key as soon as there is one to show, otherwise by its
    // position.
    if (s.contains("key") && s["key"].is_string())
      where = "search entry [" + std::string(s["key"].str()) + "]";
    Members(s, {"key", "ref"}, where);
    if (!s.contains("key") || !s["key"].is_string() || !s.contains("ref") ||
        !s["ref"].is_number_integer()) {
      Problem(where, "needs \"key\" and \"ref\"");
      return;
    }
    std::string key(s["key"].str());
    // Any unsigned value above 99999 becomes 100000, so the range test does not depend on how
    // integer() casts a very large one.
    long long ref = s["ref"].is_number_unsigned() && s["ref"].unsigned_value() > 99999
                        ? 100000
                        : s["ref"].integer();
    if (ref < 1 || ref > 99999) {
      Problem(where, "reference number out of range 1 to 99999");
      return;
    }
    // Reference 42 gives "00042", so "ABCDEF00042" is a matching key.
    char digits[16];
    snprintf(digits, sizeof digits, "%05lld", ref);
    // One chain gives an entry at most one message. The length test has to precede compare, which
    // throws when the position lies beyond the end of the string, and key[0]. The insertion comes
    // last, so `keys` receives only keys that passed the other tests.
    if (HasControlChar(key)) {
      Problem(where, "key holds a control character");
    } else if (std::any_of(key.begin(), key.end(), [](char c) { return (c & 0x80) != 0; })) {
      // The screens type search keys of ASCII characters; one above "~"
      // would sort after the high bracketing entry of the search file.
      Problem(where, "key holds a character above U+007E, which a search key cannot");
    } else if (key.size() != 11 || key.compare(6, 5, digits) != 0) {
      Problem(where, "key is not a 6-character search key and the reference number " +
                         std::string(digits));
    } else if (key[0] == ' ' || key[0] == '~') {
      // The store check passes over entries on file that start with either character, so such a
      // key would not count as a taxpayer's entry.
      Problem(where, "search key starts with a blank or \"~\"");
    } else if (!keys->insert(key).second) {
      Problem(where, "appears twice in the file");
    }
  }

  // Checks one element of "preparers"; the messages switch from its position to its number once
  // that is known to be in range.
  void Preparer(JsonRef p, size_t i, std::set<long long>* numbers) {
    std::string where = "preparers[" + std::to_string(i) + "]";
    if (!p.is_object()) {
      Problem(where, "not an object");
      return;
    }
    Members(p, {"number", "values", "text"}, where);
    if (!p.contains("number") || !p["number"].is_number_integer()) {
      Problem(where, "no \"number\"");
      return;
    }
    // As with "ref" above, a large unsigned value is replaced, here by 99, which the range test
    // rejects.
    long long n = p["number"].is_number_unsigned() && p["number"].unsigned_value() > 99
                      ? 99
                      : p["number"].integer();
    if (n < 1 || n > kPreparerSlots) {
      Problem(where, "number out of range 1 to 20");
      return;
    }
    where = "preparer " + std::to_string(n);
    if (!numbers->insert(n).second) Problem(where, "appears twice in the file");
    JsonRef values = p["values"];
    // A preparer's value indexes start at 1, those of a record at 0.
    if (!values.missing()) Values(values, kPreparerValues, 1, where);
    Text(p, kPreparerText - 1, where);
  }

  // Checks the whole document. Each of the three lists may be absent, so an empty object has no
  // problems. The sets of keys and numbers live for the whole call, as repeats are looked for
  // across a list.
  void Document(JsonRef doc) {
    if (!doc.is_object()) {
      Problem("document", "not a JSON object");
      return;
    }
    Members(doc, {"records", "search", "preparers"}, "document");
    std::unordered_set<std::string> recordKeys, searchKeys;
    std::set<long long> numbers;
    // Runs `check` on the elements of one list with their positions, counted from 0 as the
    // messages show them.
    auto each = [&](const char* name, auto check) {
      JsonRef a = doc[name];
      if (a.missing()) return;
      if (!a.is_array()) {
        Problem(name, "not an array");
        return;
      }
      size_t i = 0;
      a.each([&](std::string_view, JsonRef element) { check(element, i++); });
    };
    each("records", [&](JsonRef r, size_t i) { Record(r, i, &recordKeys); });
    each("search", [&](JsonRef s, size_t i) { Search(s, i, &searchKeys); });
    each("preparers", [&](JsonRef p, size_t i) { Preparer(p, i, &numbers); });
  }
};

// Names the element a duplicate member was found in: the record by its
// key where the document has one.
std::string DuplicateWhere(JsonRef doc, const std::vector<std::string>& path) {
  // An empty path means that the root object itself holds the duplicate.
  if (path.empty()) return "document";
  // With the path "records", "3", "values" this finds element 3 and names the record rather than
  // the member deep inside it. Without a usable key or number the result is "records[3]".
  if (path.size() >= 2 && AllDigits(path[1]) && doc[path[0]].is_array()) {
    size_t i = std::stoul(path[1]);
    JsonRef e = doc[path[0]].at(i);
    if (e.is_object()) {
      if (path[0] == "records" && e["key"].is_string())
        return "record [" + std::string(e["key"].str()) + "]";
      if (path[0] == "search" && e["key"].is_string())
        return "search entry [" + std::string(e["key"].str()) + "]";
      if (path[0] == "preparers" && e["number"].is_number_integer())
        return "preparer " + e["number"].number_text();
    }
    return path[0] + "[" + path[1] + "]";
  }
  return path[0];
}

}  // namespace

// Returns the problems of `text`, none when it can be imported as far as the document alone tells.
// A text that does not parse gives just the parser's message, since there are no nodes to walk.
std::vector<std::string> CheckImportText(const std::string& text, ImportDoc* doc) {
  std::string error;
  if (!doc->Parse(text, &error)) return {error};
  DocChecker c;
  // Duplicates come from the parser's notes, because the walk in Document passes over the earlier
  // member and would not see them.
  for (const auto& d : doc->duplicates())
    c.Problem(DuplicateWhere(doc->root(), d.path), "member \"" + d.name + "\" given twice");
  c.Document(doc->root());
  return c.problems;
}

// Reads `file`, or standard input for "-", into `doc` and prints the problems found. The document
// is fit for CheckImportAgainstStore only when this returns true.
bool ReadImportFile(const std::string& file, ImportDoc* doc) {
  std::string text;
  if (file == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), {});
  } else {
    FILE* f = fopen(file.c_str(), "rb");
    if (!f) {
      fprintf(stderr, "txtool: cannot read %s: %s\n", file.c_str(), strerror(errno));
      return false;
    }
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    // fread returns 0 at the end of the file and on an error alike, so ferror decides. The error
    // number is saved before fclose, which may change it.
    int err = ferror(f) ? errno : 0;
    fclose(f);
    if (err) {
      fprintf(stderr, "txtool: cannot read %s: %s\n", file.c_str(), strerror(err));
      return false;
    }
  }
  std::vector<std::string> problems = CheckImportText(text, doc);
  // The messages quote keys and member names from the file, so they go through Printable before
  // they reach the terminal.
  for (const std::string& p : problems)
    fprintf(stderr, "txtool: %s: %s\n", file.c_str(), Printable(p).c_str());
  if (!problems.empty())
    fprintf(stderr, "txtool: %s: %zu problem%s, nothing imported\n", file.c_str(), problems.size(),
            problems.size() == 1 ? "" : "s");
  return problems.empty();
}

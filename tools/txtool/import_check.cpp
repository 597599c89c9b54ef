/*
 * Decides whether a JSON document may be imported, first on its own and then against the data
 * files. The text runs through DupSeeingBuilder, which makes the tree and a list of repeated
 * members, and then through DocChecker, which judges structure, keys, values and texts. A syntax
 * error ends the check at once; other problems are gathered as text so that one run can report
 * many. CheckImportAgainstStore needs a document that has passed, because it reads members without
 * testing their types. It works out which taxpayer records and search entries would exist after
 * the import, compares them, and counts what would be new, replaced or erased.
 */
#include "tools/txtool/import_check.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <map>
#include <set>

#include "core/screens/screen_def.h"
#include "core/store/lio.h"
#include "core/store/preparers.h"
#include "core/store/records.h"
#include "entry/directory.h"
#include "tools/txtool/json_text.h"
#include "tools/txtool/txtool.h"

using nlohmann::json;

namespace {

// ---- Parsing that sees duplicate members.

// Builds the document from the parser's events, as the ordinary parser
// would, and notes every member name that appears twice in one object (the
// ordinary parser keeps the last silently).
class DupSeeingBuilder {
 public:
  struct Duplicate {
    std::vector<std::string> path;  // members and array positions down to the object
    std::string name;
  };

  // The open containers in stack_ are addresses inside this tree, so it must not be moved before
  // parsing has ended.
  json root;
  std::vector<Duplicate> duplicates;
  std::string error;

  // The handlers from here to parse_error are the event interface that json::sax_parse calls.
  // Returning true lets the parser go on.
  bool null() { return Put(nullptr); }
  bool boolean(bool v) { return Put(v); }
  bool number_integer(json::number_integer_t v) { return Put(v); }
  bool number_unsigned(json::number_unsigned_t v) { return Put(v); }
  bool number_float(json::number_float_t v, const std::string&) { return Put(v); }
  bool string(json::string_t& v) { return Put(v); }
  bool binary(json::binary_t& v) { return Put(json::binary(v)); }
  bool start_object(std::size_t) { return Open(json::object()); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(json::string_t& name) {
    // Tested when the name arrives, before its value is placed, so a hit means an earlier member
    // of the same object. A name given three times is listed twice.
    if (stack_.back()->contains(name)) duplicates.push_back({path_, name});
    key_ = name;
    return true;
  }
  // Returning false makes sax_parse return false, and CheckImportText then reports this text
  // alone.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    error = PlainParseError(e.what());
    return false;
  }

 private:
  // Innermost container last. The addresses stay good because a parent gets no new element while a
  // child is open, so its storage does not move under the child.
  std::vector<json*> stack_;
  std::vector<std::string> path_;  // one element per open container but the root
  // The name waiting for its value. Place uses it up before a nested object can overwrite it with
  // names of its own.
  std::string key_;

  // nlohmann's text "[json.exception.parse_error.101] parse error at line 2,
  // column 10: syntax error while parsing object key - unexpected '}';
  // expected string literal" as "cannot parse the JSON at line 2, column
  // 10: unexpected '}'; expected string literal (in an object key)".
  static std::string PlainParseError(std::string what) {
    // Drops the bracketed exception tag. Each of these steps leaves the text as it is when its
    // pattern is missing, so a message of another shape still comes through readable.
    size_t at = what.find("] ");
    if (at != std::string::npos) what.erase(0, at + 2);
    const char kPrefix[] = "parse error at ";
    if (what.compare(0, sizeof kPrefix - 1, kPrefix) == 0) what.erase(0, sizeof kPrefix - 1);
    const char kSyntax[] = "syntax error while parsing ";
    size_t s = what.find(kSyntax);
    // The search for the dash starts at the syntax phrase, so a dash earlier in the message is not
    // taken for the separator.
    size_t dash = s == std::string::npos ? s : what.find(" - ", s);
    if (dash != std::string::npos) {
      std::string part = what.substr(s + sizeof kSyntax - 1, dash - (s + sizeof kSyntax - 1));
      const char* article =
          part.size() && std::string("aeiou").find(part[0]) != std::string::npos ? "an " : "a ";
      // Puts the text after the dash first and moves the parsed part to the end in brackets:
      // "object key" begins with a vowel and becomes "(in an object key)".
      what = what.substr(0, s) + what.substr(dash + 3) + " (in " + article + part + ")";
    }
    return "cannot parse the JSON at " + what;
  }

  // Stores v at the current spot and returns its address in the tree. *step receives the array
  // position or member name that leads there, and is left alone for the root. The position is the
  // array size before the push, so the first element is "0".
  json* Place(json v, std::string* step) {
    if (stack_.empty()) {
      root = std::move(v);
      return &root;
    }
    json& top = *stack_.back();
    if (top.is_array()) {
      *step = std::to_string(top.size());
      top.push_back(std::move(v));
      return &top.back();
    }
    *step = key_;
    // For a repeated name this finds the existing slot, and the later value replaces the earlier
    // one, as with the ordinary parser.
    json& slot = top[key_];
    slot = std::move(v);
    return &slot;
  }
  bool Put(json v) {
    std::string step;
    Place(std::move(v), &step);
    return true;
  }
  bool Open(json v) {
    std::string step;
    // Read before the push below, which would make the stack non-empty even for the root. The root
    // gets no path element.
    bool isRoot = stack_.empty();
    json* p = Place(std::move(v), &step);
    if (!isRoot) path_.push_back(step);
    stack_.push_back(p);
    return true;
  }
  bool Close() {
    stack_.pop_back();
    // Inside a container stack_ is one longer than path_. With records[0] open the stack holds 3
    // and the path {"records", "0"}; after the pop both are 2, so "0" goes too. Closing the root
    // finds the path already empty.
    if (!path_.empty() && stack_.size() == path_.size()) path_.pop_back();
    return true;
  }
};

// ---- Record ids of the system, from the screen directory.

struct IdRule {
  std::string letters;  // the instance letters; empty for a single record
};

// The record group names of the data screens, each with the instance
// letters its group allows: none for single-instance screens, T and S for
// the forms kept per person, A to Z for the others.
const std::map<std::string, IdRule>& IdRules() {
  // Built on the first call and kept for the rest of the run, so the directory is walked once.
  static const std::map<std::string, IdRule> rules = [] {
    std::map<std::string, IdRule> m;
    // The directory ends with an entry whose code is empty.
    for (const DirEntry* e = Directory(); e->codes[0] != '\0'; ++e) {
      if (e->type() != 'S') continue;
      const ScreenSource* s = e->screen();
      if (!s) continue;
      // The group is taken as five characters and loses its trailing blanks, the same form
      // ValidRecordId gives the name it looks up.
      std::string group(DefGroup(s->def), 5);
      while (!group.empty() && group.back() == ' ') group.pop_back();
      // Several screens may share a group; the first one met in the directory sets its letters.
      if (group.empty() || m.count(group)) continue;
      IdRule rule;
      if (e->group() == 'T') {
        rule.letters = "TS";
      } else if (e->group() != 'A' && e->group() != ' ') {
        rule.letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
      }
      m[group] = rule;
    }
    // These two are assigned after the walk, so they are single records whatever the directory
    // says about the same names.
    m["0010"] = IdRule{};
    m["CALC"] = IdRule{};
    return m;
  }();
  return rules;
}

// False for an empty string, a sign or a blank, so callers can hand the result to std::stoi once
// the length is bounded.
bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The unsigned char matters: with a signed char, bytes from 0x80 up would be negative and count as
// below 0x20.
bool HasControl(const std::string& s) {
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7F) return true;
  }
  return false;
}

// ---- Checking the document on its own.

struct DocChecker {
  std::vector<std::string> problems;

  void Problem(const std::string& where, const std::string& what) {
    problems.push_back(where + ": " + what);
  }

  // Members of `obj` other than those allowed. "note", a text for the
  // reader of the file, is allowed everywhere and ignored.
  void Members(const json& obj, std::initializer_list<const char*> allowed,
               const std::string& where, const char* inside = nullptr) {
    // `inside` only adds the name of a nested object to the message.
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      if (it.key() == "note") {
        if (!it.value().is_string()) Problem(where, "\"note\" is not a string");
        continue;
      }
      bool known = false;
      for (const char* a : allowed) known = known || it.key() == a;
      if (!known)
        Problem(where, std::string("unknown member \"") + it.key() + "\"" +
                           (inside ? std::string(" in \"") + inside + "\"" : std::string()));
    }
  }

  // Indexes run from `first` to count - 1. Records start at 0, preparers at 1, so "0" is refused
  // for a preparer.
  void Values(const json& v, int count, int first, const std::string& where) {
    if (!v.is_object()) {
      Problem(where, "\"values\" is not an object");
      return;
    }
    for (auto it = v.begin(); it != v.end(); ++it) {
      const std::string& k = it.key();
      // At most four digits, which keeps std::stoi below from overflowing and throwing.
      if (!AllDigits(k) || k.size() > 4) {
        Problem(where, "bad value index \"" + k + "\" in \"values\"");
        continue;
      }
      int index = std::stoi(k);
      if (index < first || index >= count) {
        Problem(where, "value index " + k + " out of range " + std::to_string(first) + " to " +
                           std::to_string(count - 1));
        continue;
      }
      const json& x = it.value();
      // The library keeps non-negative numbers as unsigned and negative ones as signed, and
      // is_number_integer() holds for both. Each is compared in its own type, before any
      // narrowing: 4294967295 cut to 32 bits would otherwise pass as -1. A number such as 1.5 is
      // neither and gets the "not an integer" message.
      bool fits = (x.is_number_unsigned() && x.get<json::number_unsigned_t>() <= INT32_MAX) ||
                  (x.is_number_integer() && !x.is_number_unsigned() &&
                   x.get<json::number_integer_t>() >= INT32_MIN &&
                   x.get<json::number_integer_t>() <= INT32_MAX);
      if (!x.is_number_integer())
        Problem(where, "value " + k + " is not an integer");
      else if (!fits)
        Problem(where, "value " + k + " out of range of a 32-bit amount");
    }
  }

  // A missing text is fine. The length is measured on the converted bytes, not on the UTF-8 of the
  // JSON, and the first bad character ends the check with one message.
  void Text(const json& obj, int maxLen, const std::string& where) {
    if (!obj.contains("text")) return;
    const json& t = obj["text"];
    if (!t.is_string()) {
      Problem(where, "\"text\" is not a string");
      return;
    }
    std::string bytes;
    if (!JsonToText(t.get<std::string>(), &bytes)) {
      Problem(where, "text holds a character above U+00FF or NUL");
      return;
    }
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

  void Record(const json& r, size_t i, std::set<std::string>* keys) {
    std::string where = "records[" + std::to_string(i) + "]";
    if (!r.is_object()) {
      Problem(where, "not an object");
      return;
    }
    if (!r.contains("key") || !r["key"].is_string()) {
      Problem(where, "no \"key\"");
      // Unknown members are still reported for a record without a usable key, since the later call
      // is not reached.
      Members(r, {"key", "values", "text"}, where);
      return;
    }
    std::string key = r["key"].get<std::string>();
    where = "record [" + key + "]";
    Members(r, {"key", "values", "text"}, where);
    if (HasControl(key)) {
      Problem(where, "key holds a control character");
      return;
    }
    // The key is 5 digits, 6 characters of record id and 4 digits, such as "00042" + "0010  " +
    // "0000". Returning here protects the substr calls below, which throw when they start past the
    // end.
    if (key.size() != 15) {
      Problem(where, "key is not 15 characters (reference number, record id, mod number)");
      return;
    }
    // A repeated key does not end the check; the rest of the second record is still judged.
    if (!keys->insert(key).second) Problem(where, "appears twice in the file");
    std::string ref = key.substr(0, 5), id = key.substr(5, 6), mod = key.substr(11, 4);
    if (!AllDigits(ref) || ref == "00000")
      Problem(where, "reference number \"" + ref + "\" is not 00001 to 99999");
    std::string why;
    if (!ValidRecordId(id, &why)) Problem(where, why);
    if (mod != "0000") Problem(where, "mod number \"" + mod + "\" is not 0000");
    if (r.contains("values")) Values(r["values"], ValueCountFor(id), 0, where);
    Text(r, kRecordText - 1, where);
  }

  void Search(const json& s, size_t i, std::set<std::string>* keys) {
    std::string where = "search[" + std::to_string(i) + "]";
    if (!s.is_object()) {
      Problem(where, "not an object");
      return;
    }
    if (s.contains("key") && s["key"].is_string())
      where = "search entry [" + s["key"].get<std::string>() + "]";
    Members(s, {"key", "ref"}, where);
    if (!s.contains("key") || !s["key"].is_string() || !s.contains("ref") ||
        !s["ref"].is_number_integer()) {
      Problem(where, "needs \"key\" and \"ref\"");
      return;
    }
    std::string key = s["key"].get<std::string>();
    // An unsigned number above 99999 becomes 100000 rather than being converted to a signed type,
    // and the range test then refuses it.
    long long ref = s["ref"].is_number_unsigned() && s["ref"].get<json::number_unsigned_t>() > 99999
                        ? 100000
                        : s["ref"].get<long long>();
    if (ref < 1 || ref > 99999) {
      Problem(where, "reference number out of range 1 to 99999");
      return;
    }
    char digits[16];
    // Padded to the five digits that end the key: ref 42 gives "00042", so "ABCDEF00042" fits and
    // "ABCDEF42" does not.
    snprintf(digits, sizeof digits, "%05lld", ref);
    if (HasControl(key)) {
      Problem(where, "key holds a control character");
    } else if (key.size() != 11 || key.compare(6, 5, digits) != 0) {
      Problem(where, "key is not a 6-character search key and the reference number " +
                         std::string(digits));
    } else if (key[0] == ' ' || key[0] == '~') {
      Problem(where, "search key starts with a blank or \"~\"");
    } else if (!keys->insert(key).second) {
      Problem(where, "appears twice in the file");
    }
  }

  void Preparer(const json& p, size_t i, std::set<long long>* numbers) {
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
    // Large unsigned numbers are cut to 99 before the signed conversion, which still lies outside
    // 1 to 20.
    long long n =
        p["number"].is_number_unsigned() && p["number"].get<json::number_unsigned_t>() > 99
            ? 99
            : p["number"].get<long long>();
    if (n < 1 || n > kPreparerSlots) {
      Problem(where, "number out of range 1 to 20");
      return;
    }
    where = "preparer " + std::to_string(n);
    if (!numbers->insert(n).second) Problem(where, "appears twice in the file");
    if (p.contains("values")) Values(p["values"], kPreparerValues, 1, where);
    Text(p, kPreparerText - 1, where);
  }

  void Document(const json& doc) {
    if (!doc.is_object()) {
      Problem("document", "not a JSON object");
      return;
    }
    Members(doc, {"records", "search", "preparers"}, "document");
    // These sets live for the whole document and find keys and numbers that repeat between
    // elements. Repeated member names inside one object are the parser's matter.
    std::set<std::string> recordKeys, searchKeys;
    std::set<long long> numbers;
    // A missing array counts as empty. A member of another type is reported once and its contents
    // are not looked at.
    auto each = [&](const char* name, auto check) {
      if (!doc.contains(name)) return;
      const json& a = doc[name];
      if (!a.is_array()) {
        Problem(name, "not an array");
        return;
      }
      for (size_t i = 0; i < a.size(); ++i) check(a[i], i);
    };
    each("records", [&](const json& r, size_t i) { Record(r, i, &recordKeys); });
    each("search", [&](const json& s, size_t i) { Search(s, i, &searchKeys); });
    each("preparers", [&](const json& p, size_t i) { Preparer(p, i, &numbers); });
  }
};

// Names the element a duplicate member was found in: the record by its
// key where the document has one.
std::string DuplicateWhere(const json& doc, const std::vector<std::string>& path) {
  if (path.empty()) return "document";
  // The path was noted during parsing, but a repeated member may since have replaced the array it
  // ran through. So the array, the position and the element are tested again before use.
  // {"records", "3", "values"} names record 3, although the duplicate lies in its "values".
  if (path.size() >= 2 && AllDigits(path[1]) && doc.contains(path[0]) && doc[path[0]].is_array()) {
    size_t i = std::stoul(path[1]);
    const json& a = doc[path[0]];
    if (i < a.size() && a[i].is_object()) {
      if (path[0] == "records" && a[i].contains("key") && a[i]["key"].is_string())
        return "record [" + a[i]["key"].get<std::string>() + "]";
      if (path[0] == "search" && a[i].contains("key") && a[i]["key"].is_string())
        return "search entry [" + a[i]["key"].get<std::string>() + "]";
      if (path[0] == "preparers" && a[i].contains("number") && a[i]["number"].is_number_integer())
        return "preparer " + a[i]["number"].dump();
    }
    return path[0] + "[" + path[1] + "]";
  }
  return path[0];
}

// ---- Checking against the store.

struct StoreView {
  std::map<long, std::vector<std::string>> searchByRef;  // search entries on file
};

// Every key of an index from `from` on while `more(key)`.
template <class Visit>
void EachKey(int slot, const std::string& from, Visit visit) {
  char key[kLioMaxKey + 1] = {};
  // Positions on `from` and hands over the first key found; a value of 0 or less ends the walk.
  int32_t value = lioLocate(slot, from.c_str(), key);
  std::string previous;
  // Also stops when the key has not changed since the last round, so an index that does not
  // advance cannot loop forever.
  while (value > 0 && previous != key) {
    previous = key;
    if (!visit(std::string(key), value)) return;
    value = lioNext(slot, key);
  }
}

// True when there is nothing to store: members missing, values all 0, text all blanks. {"3": 0}
// with the text "  " is empty. Importing such a record is treated as an erase.
bool Empty(const json& r) {
  if (r.contains("values")) {
    for (auto& v : r["values"]) {
      if (v != 0) return false;
    }
  }
  if (r.contains("text")) {
    for (char c : r["text"].get<std::string>()) {
      if (c != ' ') return false;
    }
  }
  return true;
}

// The first six bytes of the text, filled with blanks: "AB" gives "AB    ". This must agree with
// taxpayerAfter, which takes the first six characters of the stored text.
std::string SearchKeyOf(const json& r) {
  std::string bytes;
  if (r.contains("text")) JsonToText(r["text"].get<std::string>(), &bytes);
  bytes.resize(6, ' ');
  return bytes.substr(0, 6);
}

}  // namespace

// Splits the id into a five-character name and a letter, so "0010  " is the name "0010" with a
// blank letter. *why is written on failure only, but must point to a string.
bool ValidRecordId(const std::string& id, std::string* why) {
  if (id.size() != 6) {
    *why = "record id is not 6 characters";
    return false;
  }
  std::string name = id.substr(0, 5);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  auto it = IdRules().find(name);
  // Blanks may fill up the end of the name but not stand inside it.
  if (name.empty() || name.find(' ') != std::string::npos || it == IdRules().end()) {
    *why = "record id \"" + id + "\" is not a record of the system";
    return false;
  }
  char letter = id[5];
  const std::string& letters = it->second.letters;
  if (letters.empty() && letter != ' ') {
    *why = "record id \"" + id + "\": " + name +
           " is a single record, the sixth character must be blank";
    return false;
  }
  if (!letters.empty() && (letter == ' ' || letters.find(letter) == std::string::npos)) {
    *why = "record id \"" + id + "\": " + name + " needs its instance letter (" +
           (letters.size() == 2 ? std::string("T or S") : std::string("A to Z")) +
           ") in the sixth place";
    return false;
  }
  return true;
}

std::vector<std::string> CheckImportText(const std::string& text, json* doc) {
  DupSeeingBuilder b;
  // On a syntax error *doc is left untouched. With other problems it is filled all the same, so
  // callers must go by the returned list.
  bool ok = json::sax_parse(text, &b);
  if (!ok) return {b.error.empty() ? std::string("not a JSON document") : b.error};
  *doc = std::move(b.root);
  DocChecker c;
  // Runs after the tree has been moved to *doc, because DuplicateWhere looks up the record's key
  // there. The paths are plain text and survive the move.
  for (const auto& d : b.duplicates)
    c.Problem(DuplicateWhere(*doc, d.path), "member \"" + d.name + "\" given twice");
  c.Document(*doc);
  return c.problems;
}

bool ReadImportFile(const std::string& file, json* doc) {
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
    // errno is saved before fclose, which may change it.
    int err = ferror(f) ? errno : 0;
    fclose(f);
    if (err) {
      fprintf(stderr, "txtool: cannot read %s: %s\n", file.c_str(), strerror(err));
      return false;
    }
  }
  std::vector<std::string> problems = CheckImportText(text, doc);
  for (const std::string& p : problems)
    fprintf(stderr, "txtool: %s: %s\n", file.c_str(), p.c_str());
  if (!problems.empty())
    fprintf(stderr, "txtool: %s: %zu problem%s, nothing imported\n", file.c_str(), problems.size(),
            problems.size() == 1 ? "" : "s");
  return problems.empty();
}

bool CheckImportAgainstStore(const std::string& file, const json& doc, const ImportOptions& options,
                             ImportSummary* summary) {
  // Problems are collected through the whole run. The counters in *summary are added to, not
  // reset, so the caller passes a fresh one; they move even when problems are found.
  std::vector<std::string> problems;
  auto problem = [&](const std::string& where, const std::string& what) {
    problems.push_back(where + ": " + what);
  };
  // Takes the place of a missing array. It must outlive the three references below, which do not
  // copy.
  const json none = json::array();
  const json& records = doc.contains("records") ? doc["records"] : none;
  const json& search = doc.contains("search") ? doc["search"] : none;
  const json& preparers = doc.contains("preparers") ? doc["preparers"] : none;

  // The search entries on file, by reference number.
  std::map<long, std::set<std::string>> searchOnFile;
  // The index value is the reference number, so this one walk groups the stored entries by
  // taxpayer.
  EachKey(Files().TpSF, "", [&](const std::string& key, int32_t ref) {
    if (key[0] != ' ' && key[0] != '~') searchOnFile[ref].insert(key);
    return true;
  });
  std::map<long, std::set<std::string>> searchInDoc;
  for (const json& s : search)
    searchInDoc[s["ref"].get<long>()].insert(s["key"].get<std::string>());

  // The taxpayer records after the import: the document's where it has
  // one (absent when it erases it), else the store's.
  std::map<long, const json*> taxpayerInDoc;
  std::set<std::string> erasedKeys;
  for (const json& r : records) {
    std::string key = r["key"].get<std::string>();
    if (Empty(r)) erasedKeys.insert(key);
    if (key.compare(5, 6, "0010  ") == 0) taxpayerInDoc[std::stol(key.substr(0, 5))] = &r;
  }
  struct After {
    bool exists;
    std::string searchKey;
  };
  // Several records and search entries share a reference, so each stored taxpayer record is read
  // once.
  std::map<long, After> cache;
  auto taxpayerAfter = [&](long ref) -> After {
    auto c = cache.find(ref);
    if (c != cache.end()) return c->second;
    After a{false, ""};
    auto it = taxpayerInDoc.find(ref);
    // The document's record hides the stored one. When it is empty the store is not asked, and
    // `exists` stays false.
    if (it != taxpayerInDoc.end()) {
      if (!Empty(*it->second)) a = {true, SearchKeyOf(*it->second)};
    } else {
      // GetRec is not given the reference number; CurrentRef() carries it, and is put back to 0
      // after the read.
      CurrentRef() = static_cast<int32_t>(ref);
      RecBuf tp(kTaxpayerValues);
      if (GetRec(tp, "0010", 0)) a = {true, std::string(tp.text.data(), 6)};
      CurrentRef() = 0;
    }
    cache[ref] = a;
    return a;
  };
  // Stored and new entries together. A stored entry is not dropped because the document brings
  // another, so an old one that no longer matches a changed name shows up as a problem.
  auto searchAfter = [&](long ref) {
    std::set<std::string> all = searchOnFile[ref];
    all.insert(searchInDoc[ref].begin(), searchInDoc[ref].end());
    return all;
  };

  for (const json& r : records) {
    std::string key = r["key"].get<std::string>();
    std::string where = "record [" + key + "]";
    long ref = std::stol(key.substr(0, 5));
    bool empty = Empty(r);
    bool onFile = lioSearch(Files().ScKF, key.c_str()) > 0;
    bool isTaxpayer = key.compare(5, 6, "0010  ") == 0;
    // An empty record that is not on file is counted nowhere, as it changes nothing.
    if (empty) {
      if (!options.allowErase) {
        problem(where, std::string("has no value and no text; importing it ") +
                           (onFile ? "erases the stored record" : "stores nothing") +
                           " (--allow-erase allows it)");
      }
      if (onFile) ++summary->recordsErased;
    } else if (onFile) {
      ++summary->recordsReplaced;
    } else {
      ++summary->recordsNew;
    }
    if (isTaxpayer) {
      After a = taxpayerAfter(ref);
      std::set<std::string> entries = searchAfter(ref);
      if (a.exists && entries.empty()) {
        problem(where, "the taxpayer has no search entry, neither on file nor in the file");
      }
      // Every entry left after the import must belong to a taxpayer who still exists and begin
      // with that taxpayer's search key.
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
        char prefix[8];
        snprintf(prefix, sizeof prefix, "%05ld", ref);
        int left = 0;
        // Keys begin with the reference number, so the walk starts at "00042" and ends at the
        // first key with another prefix. The taxpayer record itself and records this document
        // erases are not counted.
        EachKey(Files().ScKF, prefix, [&](const std::string& k, int32_t) {
          if (k.compare(0, 5, prefix) != 0) return false;
          if (k != key && !erasedKeys.count(k)) ++left;
          return true;
        });
        // Adds the records the document would create. Those already on file are left out, because
        // the walk above has counted them.
        for (const json& o : records) {
          std::string k = o["key"].get<std::string>();
          if (k != key && k.compare(0, 5, prefix) == 0 && !Empty(o) &&
              lioSearch(Files().ScKF, k.c_str()) <= 0)
            ++left;
        }
        if (left)
          problem(where, "erases the taxpayer record while " + std::to_string(left) +
                             " other record" + (left == 1 ? "" : "s") + " of the return stay");
      }
    } else if (!empty && !taxpayerAfter(ref).exists) {
      problem(where, "the taxpayer record of reference " + key.substr(0, 5) +
                         " is neither on file nor in the file");
    }
  }
  for (const json& s : search) {
    std::string key = s["key"].get<std::string>();
    std::string where = "search entry [" + key + "]";
    long ref = s["ref"].get<long>();
    After a = taxpayerAfter(ref);
    if (!a.exists) {
      problem(where, "the taxpayer record of reference " + key.substr(6, 5) +
                         " is neither on file nor in the file");
    } else if (key.compare(0, 6, a.searchKey) != 0) {
      // Reported once, with the taxpayer record, when the document holds it.
      if (!taxpayerInDoc.count(ref))
        problem(where, "the taxpayer record has the search key [" + a.searchKey + "]");
    }
    // An entry that is already on file is not counted, neither as new nor as replaced.
    if (!searchOnFile[ref].count(key)) ++summary->searchNew;
  }
  for (const json& p : preparers) {
    // GetPrp takes no argument; RequestedPreparer() tells it which one to read. Its result picks
    // the counter that is raised, and the request is cleared to 0 after the loop.
    RequestedPreparer() = p["number"].get<int32_t>();
    ++(GetPrp() ? summary->preparersReplaced : summary->preparersNew);
  }
  RequestedPreparer() = 0;

  for (const std::string& p : problems)
    fprintf(stderr, "txtool: %s: %s\n", file.c_str(), p.c_str());
  if (!problems.empty()) {
    fprintf(stderr, "txtool: %s: %zu problem%s, nothing imported\n", file.c_str(), problems.size(),
            problems.size() == 1 ? "" : "s");
    return false;
  }
  // Reached only without problems, so standard output carries a summary for an import that may go
  // ahead. Here dryRun changes the message and nothing else.
  printf("%s%s\n", ImportSummaryText(*summary).c_str(),
         options.dryRun ? " (dry run: nothing written)" : "");
  return true;
}

// Only the first number of each group carries a noun, and 1 alone takes the singular: "1 record
// new", "0 records new".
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

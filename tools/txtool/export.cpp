// txtool export [--with-preparers] [REF] [-o FILE]: the returns as JSON,
// on standard output or into FILE (made owner-only). The preparers' social
// security numbers are left out unless asked for. A damaged record or index
// part is named on standard error and left out, the rest is exported, and
// the status is 1.
//
//   {"records":   [{"key": "00123W010  0000", "values": {"0": 12345}, "text": "..."}],
//    "search":    [{"key": "SMITH 00123", "ref": 123}],
//    "preparers": [{"number": 7, "text": "..."}]}
//
// Records in key order with only their non-zero values; texts up to their
// NUL without trailing blanks, each byte the character of the same code.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/console/printable.h"
#include "core/console/program_exit.h"
#include "core/console/safe_file.h"
#include "core/store/lio.h"
#include "core/store/lio_check.h"
#include "core/store/preparers.h"
#include "core/store/records.h"
#include "core/store/store_fail.h"
#include "tools/txtool/json_text.h"
#include "tools/txtool/txtool.h"

using nlohmann::ordered_json;

namespace {

// What went wrong during the export; each problem is named on standard
// error and makes the exit status 1, but everything readable is exported.
int problems = 0;

void Problem(const std::string& what) {
  fprintf(stderr, "txtool: %s\n", Printable(what).c_str());
  ++problems;
}

std::string DamageText(int32_t code) {
  std::string text = "error " + std::to_string(code);
  if (code == LIO_EDAMAGED && !lioDamage().empty()) text += ": " + lioDamage();
  return text;
}

// Calls visit(key, value) for every key of the index in order, from the
// first key not below `from` until visit answers false. A damaged index
// must neither make the walk loop nor pass for complete: the structure is
// checked first (a node reached twice, keys out of order, counts), and the
// walk itself stops at a failure or at a key not above the one before.
// Returns the number of keys visited.
template <class Visit>
long ForEachKey(int slot, const char* name, const char* from, Visit visit) {
  lioCheck(slot, [&](const std::string& what) { Problem(std::string(name) + ": " + what); });
  char key[kLioMaxKey + 1] = {};
  int32_t value = lioLocate(slot, from, key);
  if (value < 0) {
    Problem(std::string(name) + ": lioLocate() " + DamageText(value) + "; nothing of it exported");
    return 0;
  }
  char previous[kLioMaxKey + 1];
  std::string current;
  long visited = 0;
  while (value > 0) {
    ++visited;
    std::memcpy(previous, key, sizeof previous);
    current.assign(key);
    if (!visit(current, value)) break;
    value = lioNext(slot, key);
    if (value < 0) {
      Problem(std::string(name) + ": lioNext() " + DamageText(value) + " after key \"" + previous +
              "\"; the keys after it are not exported");
      break;
    }
    const int order = std::strcmp(key, previous);
    if (order == 0) break;  // the last key: lioNext gives it again
    if (order < 0) {
      Problem(std::string(name) + ": key \"" + key + "\" follows \"" + previous +
              "\" (out of order); the keys after it are not exported");
      break;
    }
  }
  return visited;
}

// Whether a record key holds only printable ASCII, as every key of a
// reference number, a record id and a mod number does.
bool KeyBytesFit(const std::string& key) {
  for (unsigned char c : key) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

// Text positions 140-151 of a preparer: the social security number.
constexpr int kPreparerSsnAt = 139;
constexpr int kPreparerSsnSize = 12;
// One record as the element of "records" in the document dump(1) writes:
// the same bytes, made without building the whole document in memory.
void AppendRecord(std::string& out, const std::string& key, const int32_t* num, int count,
                  const char* text, int textSize) {
  out += "  {\n   \"key\": ";
  AppendJsonQuoted(out, key);
  out += ",\n   \"values\": {";
  bool any = false;
  for (int i = 0; i < count; ++i) {
    if (num[i] == 0) continue;
    char digits[16];
    out.append(any ? ",\n    \"" : "\n    \"");
    out.append(digits, std::to_chars(digits, digits + sizeof digits, i).ptr);
    out.append("\": ");
    out.append(digits, std::to_chars(digits, digits + sizeof digits, num[i]).ptr);
    any = true;
  }
  out += any ? "\n   }" : "}";
  out += ",\n   \"text\": ";
  AppendTextAsJson(out, text, textSize);
  out += "\n  }";
}

// A value dumped with dump(1) as it appears one level down in the document.
std::string Nested(const ordered_json& value) {
  std::string text = value.dump(1);
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    out += c;
    if (c == '\n') out += ' ';
  }
  return out;
}

ordered_json Values(const int32_t* num, int count) {
  ordered_json values = ordered_json::object();
  for (int i = 0; i < count; ++i) {
    if (num[i] != 0) values[std::to_string(i)] = num[i];
  }
  return values;
}

}  // namespace

int CmdExport(const std::vector<std::string>& args) {
  std::string refArg, output;
  bool withPreparers = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size()) {
      output = args[++i];
    } else if (args[i] == "--with-preparers") {
      withPreparers = true;
    } else if (refArg.empty() && !args[i].empty() && args[i][0] != '-') {
      refArg = args[i];
    } else {
      fprintf(stderr, "usage: txtool export [--with-preparers] [REF] [-o FILE]\n");
      return 2;
    }
  }
  long ref = 0;
  if (!refArg.empty() && !ParseRef(refArg, &ref)) {
    fprintf(stderr, "txtool: not a reference number: %s\n", refArg.c_str());
    return 2;
  }
  problems = 0;
  OpenFilesRead();
  const std::string prefix = ref ? RecKey::RefPrefix(static_cast<int32_t>(ref)) : "";
  if (ref && lioSearch(Files().ScKF, RecordKey(ref, "0010", 0).c_str()) <= 0) {
    fprintf(stderr, "txtool: TAXPAYER NOT ON FILE: %s\n", prefix.c_str());
    return 1;
  }

  FILE* f = stdout;
  std::string temp;
  if (!output.empty()) {
    // The export holds names and social security numbers: written 0600
    // under a fresh name and renamed over the file named, so that neither
    // a file someone else made nor a link planted there receives them.
    f = OpenReplacement(output, &temp);
    if (f == nullptr) {
      fprintf(stderr, "txtool: cannot write %s: %s\n", output.c_str(), strerror(errno));
      return 1;
    }
  }
  // "records" and "search" are written out as they are walked, through a
  // buffer; "preparers" are few and dumped as a document.
  constexpr size_t kChunk = 1 << 16;
  bool written = true;
  std::string records = "{\n \"records\": ";
  records.reserve(2 * kChunk);
  auto writeOut = [&](std::string& text) {
    EscapeC1Controls(text);
    written = written && fwrite(text.data(), 1, text.size(), f) == text.size();
    text.clear();
  };
  bool anyRecord = false;
  ordered_json out;
  RecBuf screen(kScreenValues);
  RecBuf taxpayer(kTaxpayerValues);
  const long recordKeys = ForEachKey(
      Files().ScKF, kScreenKeyName, prefix.c_str(), [&](const std::string& key, int32_t first) {
        if (ref && RecKey::RefOf(key) != prefix) return false;
        if (key.size() != 15) {
          // Only a damaged index holds a shorter key: it names no record.
          Problem("record key \"" + key + "\" is not 15 characters; not exported");
          return true;
        }
        if (!KeyBytesFit(key)) {
          Problem("record key \"" + key + "\" holds a byte no record key has; not exported");
          return true;
        }
        RecBuf& rb = ValueCountFor(RecKey::IdOf(key)) == kTaxpayerValues ? taxpayer : screen;
        try {
          // The walk has the record's first sub-record: no second lookup.
          GetRecAt(rb, key.c_str(), first);
        } catch (const ProgramExit& e) {
          // One damaged record costs that record only.
          Problem("record " + key + " not exported: " + e.message);
          return true;
        }
        records += anyRecord ? ",\n" : "[\n";
        anyRecord = true;
        AppendRecord(records, key, rb.num.data(), rb.numCount(), rb.text.data(), rb.textSize());
        if (records.size() >= kChunk) writeOut(records);
        return true;
      });

  if (!ref && recordKeys != lioCount(Files().ScKF)) {
    Problem(std::string(kScreenKeyName) + ": the walk reached " + std::to_string(recordKeys) +
            " of the " + std::to_string(lioCount(Files().ScKF)) + " keys the header counts");
  }

  // The search entries as the serializer writes them, one by one as well.
  std::string search;
  ForEachKey(Files().TpSF, kSearchFileName, "", [&](const std::string& key, int32_t value) {
    if (key[0] == ' ' || key[0] == '~') return true;  // the bracketing entries
    if (ref && value != ref) return true;
    if (HasControlChar(key)) {
      Problem(std::string(kSearchFileName) + ": search key \"" + key +
              "\" holds a control character; not exported");
      return true;
    }
    search += search.empty() ? "[\n  {\n   \"key\": " : ",\n  {\n   \"key\": ";
    // A search key may hold the same characters as a text.
    std::string utf8;
    AppendLatin1(utf8, key);
    AppendJsonQuoted(search, utf8);
    search += ",\n   \"ref\": ";
    search += std::to_string(value);
    search += "\n  }";
    return true;
  });
  search += search.empty() ? "[]" : "\n ]";

  out["preparers"] = ordered_json::array();
  for (int n = 1; n <= kPreparerSlots; ++n) {
    RequestedPreparer() = n;
    try {
      if (!GetPrp()) continue;
    } catch (const ProgramExit& e) {
      Problem("preparer " + std::to_string(n) + " not exported: " + e.message);
      continue;
    }
    ordered_json p;
    p["number"] = n;
    ordered_json values = Values(Preparer().num, kPreparerValues);
    values.erase("0");  // the number itself
    if (!values.empty()) p["values"] = values;
    // The preparer's social security number only when asked for.
    if (!withPreparers) memset(Preparer().text + kPreparerSsnAt, ' ', kPreparerSsnSize);
    p["text"] = TextToJson(Preparer().text, kPreparerText);
    out["preparers"].push_back(p);
  }
  CurrentRef() = 0;
  records += anyRecord ? "\n ]" : "[]";
  records +=
      ",\n \"search\": " + search + ",\n \"preparers\": " + Nested(out["preparers"]) + "\n}\n";
  writeOut(records);
  written = (f == stdout ? fflush(f) == 0 : CloseReplacement(f, temp, output, written)) && written;
  if (!written) {
    fprintf(stderr, "txtool: write error on %s\n",
            output.empty() ? "standard output" : output.c_str());
    return 1;
  }
  return problems ? 1 : 0;
}

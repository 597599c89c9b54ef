// txtool export [REF]: the returns as JSON.
//
//   {"records":   [{"key": "00123W010  0000", "values": {"0": 12345}, "text": "..."}],
//    "search":    [{"key": "SMITH 00123", "ref": 123}],
//    "preparers": [{"number": 7, "text": "..."}]}
//
// Records in key order with only their non-zero values; texts up to their
// NUL without trailing blanks, each byte the character of the same code.
#include <cstdio>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "core/store/lio.h"
#include "core/store/preparers.h"
#include "core/store/records.h"
#include "core/store/store_fail.h"
#include "tools/txtool/txtool.h"
#include "tools/txtool/json_text.h"

using nlohmann::ordered_json;

namespace {

// Calls visit(key, value) for every key of the index in order.
template <class Visit>
void ForEachKey(int slot, const char* from, Visit visit) {
  char key[kLioMaxKey + 1] = {};
  int32_t value = lioLocate(slot, from, key);
  if (value < 0) StoreFail("lioLocate() error %d in export", value);
  std::string previous;
  while (value > 0 && previous != key) {
    previous = key;
    if (!visit(std::string(key), value)) return;
    value = lioNext(slot, key);
    if (value < 0) StoreFail("lioNext() error %d in export", value);
  }
}

ordered_json Values(const int32_t* num, int count) {
  ordered_json values = ordered_json::object();
  for (int i = 0; i < count; ++i) {
    if (num[i] != 0) values[std::to_string(i)] = num[i];
  }
  return values;
}

}  // namespace

int CmdExport(const std::string& refArg) {
  long ref = 0;
  if (!refArg.empty() && !ParseRef(refArg, &ref)) {
    fprintf(stderr, "txtool: not a reference number: %s\n", refArg.c_str());
    return 2;
  }
  OpenFilesRead();
  char prefix[8] = "";
  if (ref) snprintf(prefix, sizeof prefix, "%05ld", ref);

  ordered_json out;
  out["records"] = ordered_json::array();
  ForEachKey(Files().ScKF, prefix, [&](const std::string& key, int32_t) {
    if (ref && key.compare(0, 5, prefix) != 0) return false;
    std::string id = key.substr(5, 6);
    CurrentRef() = strtol(key.substr(0, 5).c_str(), nullptr, 10);
    RecBuf rb(ValueCountFor(id));
    GetRec(rb, id.c_str(), static_cast<int>(strtol(key.substr(11, 4).c_str(), nullptr, 10)));
    ordered_json rec;
    rec["key"] = key;
    rec["values"] = Values(rb.num.data(), rb.numCount());
    rec["text"] = TextToJson(rb.text.data(), rb.textSize());
    out["records"].push_back(rec);
    return true;
  });

  out["search"] = ordered_json::array();
  ForEachKey(Files().TpSF, "", [&](const std::string& key, int32_t value) {
    if (key[0] == ' ' || key[0] == '~') return true;  // the bracketing entries
    if (ref && value != ref) return true;
    out["search"].push_back({{"key", key}, {"ref", value}});
    return true;
  });

  out["preparers"] = ordered_json::array();
  for (int n = 1; n <= kPreparerSlots; ++n) {
    RequestedPreparer() = n;
    if (!GetPrp()) continue;
    ordered_json p;
    p["number"] = n;
    ordered_json values = Values(Preparer().num, kPreparerValues);
    values.erase("0");  // the number itself
    if (!values.empty()) p["values"] = values;
    p["text"] = TextToJson(Preparer().text, kPreparerText);
    out["preparers"].push_back(p);
  }
  CurrentRef() = 0;
  fputs(out.dump(1).c_str(), stdout);
  fputc('\n', stdout);
  return 0;
}

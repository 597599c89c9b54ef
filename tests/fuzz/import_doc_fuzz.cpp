// txtool import's reading of a document against the JSON library's own tree
// of the same bytes: both accept the same texts, and every object, array,
// member, string and number import walks is the tree's (a member given twice
// counts with its later value in both).
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/txtool/import_doc.h"

namespace {

using json = nlohmann::json;

void Same(JsonRef v, const json& t) {
  if (v.missing()) abort();
  if (t.is_object()) {
    if (!v.is_object() || v.size() != t.size()) abort();
    size_t members = 0;
    v.each([&](std::string_view name, JsonRef member) {
      ++members;
      const std::string key(name);
      if (!t.contains(key)) abort();
      Same(member, t[key]);
      Same(v[name], t[key]);
    });
    if (members != t.size() || v.sorted_members().size() != t.size()) abort();
  } else if (t.is_array()) {
    if (!v.is_array() || v.size() != t.size()) abort();
    size_t i = 0;
    v.each([&](std::string_view, JsonRef element) { Same(element, t[i++]); });
    if (i != t.size()) abort();
    if (!t.empty() && v.at(t.size() - 1).missing()) abort();
  } else if (t.is_string()) {
    if (!v.is_string() || v.str() != t.get<std::string>()) abort();
  } else if (t.is_number_unsigned()) {
    if (!v.is_number_unsigned() || v.unsigned_value() != t.get<uint64_t>()) abort();
  } else if (t.is_number_integer()) {
    if (!v.is_number_integer() || v.is_number_unsigned() || v.integer() != t.get<int64_t>())
      abort();
  } else if (v.is_object() || v.is_array() || v.is_string() || v.is_number_integer()) {
    abort();  // a float, true, false or null on one side only
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ImportDoc doc;
  std::string error;
  const bool read = doc.Parse(text, &error);
  const json tree = json::parse(text, nullptr, false);
  if (read == tree.is_discarded()) abort();
  if (!read) {
    if (error.empty()) abort();
    return 0;
  }
  Same(doc.root(), tree);
  return 0;
}

// txtool batch --format jsonl: each line a document as txtool export
// writes it, holding the records of one return. The document passes the
// same checks as a file for txtool import; its records are taken under
// reference number 1 in the order they come, and the identifier of the
// result is the return's reference number in the document.
#include <cstring>
#include <string>

#include "core/store/records.h"
#include "tools/txtool/batch.h"
#include "tools/txtool/import_check.h"
#include "tools/txtool/json_text.h"
#include "tools/txtool/txtool.h"

namespace {

bool ReadJsonReturn(std::string_view line, MemoryRecords& records, std::string* id,
                    batch::LineError* error) {
  ImportDoc doc;
  std::vector<std::string> problems = CheckImportText(std::string(line), &doc);
  if (!problems.empty()) {
    *error = {"", problems[0]};
    return false;
  }
  records.Clear();
  static RecBuf screen(kScreenValues), taxpayer(kTaxpayerValues);
  std::string ref;
  bool ok = true;
  int32_t taxpayerStatus = 0;
  doc.root()["records"].each([&](std::string_view, JsonRef r) {
    const std::string_view key = r["key"].str();
    if (!ok) return;
    if (ref.empty()) ref = std::string(RecKey::RefOf(key));
    if (RecKey::RefOf(key) != ref) {
      *error = {"", "records of more than one return (" + ref + " and " +
                        std::string(RecKey::RefOf(key)) + ")"};
      ok = false;
      return;
    }
    RecBuf& rb = ValueCountFor(RecKey::IdOf(key)) == kTaxpayerValues ? taxpayer : screen;
    ClearRec(rb);
    rb.read = 1;
    // Every return is calculated as return 1.
    RecKey parts;
    RecKey::Parse(key, &parts);
    MakeRecordKey(rb.key, 1, parts.id, parts.mod);
    r["values"].each([&](std::string_view index, JsonRef v) {
      rb.num[DigitsValue(index)] = static_cast<int32_t>(v.integer());
    });
    std::string bytes;
    if (r["text"].is_string() && JsonToText(r["text"].str(), &bytes))
      memcpy(rb.text.data(), bytes.data(), bytes.size());
    if (&rb == &taxpayer) taxpayerStatus = rb.num[10];
    records.Put(rb);
  });
  // The calculation needs the taxpayer record with its filing status.
  if (ok && (ref.empty() || taxpayerStatus < 1 || taxpayerStatus > 5)) {
    *error = {"",
              ref.empty() ? "no records" : "no taxpayer record (0010) with a filing status 1 to 5"};
    ok = false;
  }
  if (ok) *id = std::to_string(DigitsValue(ref));
  return ok;
}

}  // namespace

int CmdBatch(const std::vector<std::string>& args) {
  return batch::Run(args, ReadJsonReturn);
}

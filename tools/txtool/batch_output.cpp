// The result of a computed return: the figures every result line gives,
// the marginal rates asked for and the form lines asked for with --lines,
// as a CSV line or as one JSON object per line; and a return's records as
// the document txtool import reads.
#include <charconv>
#include <cstring>
#include <string>

#include "core/calc/form1040.h"
#include "core/calc/form2210.h"
#include "core/calc/forms_2106_4137.h"
#include "core/calc/forms_4562_8606.h"
#include "core/calc/sched_a_b.h"
#include "core/calc/sched_c.h"
#include "core/calc/sched_d.h"
#include "core/calc/sched_e_f_r_se.h"
#include "core/calc/worksheets.h"
#include "tools/txtool/batch.h"
#include "tools/txtool/json_text.h"

namespace batch {

namespace {

// The records whose lines have names, and each one's table, kept by its
// form next to the enum that numbers its values. A lettered record
// ("C010 A", "8606AT") reads the table of its group.
struct LineTable {
  const char* record;
  FormLines lines;
};

const std::vector<LineTable>& LineTables() {
  static const std::vector<LineTable> tables = {
      {"1040A", form1040_front::kLines},
      {"1040B", form1040_back::kLines},
      {"A010", sched_a::kLines},
      {"B010", sched_b::kInterestLines},
      {"B020", sched_b::kDividendLines},
      {"C010", sched_c::kLines},
      {"D010", SchedDShortTermLines()},
      {"D020", SchedDLongTermLines()},
      {"D030", SchedDBackLines()},
      {"E010", sched_e::kPropertyLines},
      {"E020", sched_e::kTotalLines},
      {"E030", sched_e::kPartIILines},
      {"E040", sched_e::kPartIIILines},
      {"E050", sched_e::kPartIVtoVILines},
      {"F010", sched_f::kLines},
      {"R010", sched_r::kLines},
      {"S010", sched_se::kLines},
      {"2106A", form2106::kLines},
      {"2119A", form2119::kLines},
      {"2210A", form2210::kLines},
      {"2441A", form2441::kLines},
      {"3903A", form3903::kLines},
      {"4137A", form4137::kLines},
      {"4562A", form4562::kFrontLines},
      {"5695A", form5695::kLines},
      {"6251A", form6251::kLines},
      {"8606A", form8606::kLines},
      {"W030", EicWorksheetLines()},
      {"W050", SocialSecurityWorksheetLines()},
  };
  return tables;
}

// The groups kept one record per letter under a four-character name: their
// records are named with the letter right after it ("C010A", "S010T"),
// their ids have a blank between ("C010 A").
bool LetteredGroup(const std::string& group) {
  for (const char* g : {"C010", "E010", "F010", "S010", "W090"}) {
    if (group == g) return true;
  }
  return false;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return s;
}

void AppendNumber(std::string* out, int64_t v) {
  char digits[24];
  out->append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
}

// Hundredths of a percent as "28.00" ("-14.50").
void AppendRate(std::string* out, int64_t hundredths) {
  if (hundredths < 0) {
    *out += '-';
    hundredths = -hundredths;
  }
  AppendNumber(out, hundredths / 100);
  *out += '.';
  *out += static_cast<char>('0' + hundredths % 100 / 10);
  *out += static_cast<char>('0' + hundredths % 10);
}

}  // namespace

bool ParseLine(const std::string& name, LineRef* line, std::string* error) {
  const size_t dot = name.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 2 > name.size()) {
    *error = "not a line name (RECORD.LNN or RECORD.vN): " + name;
    return false;
  }
  std::string record = Upper(name.substr(0, dot));
  const std::string what = name.substr(dot + 1);
  // The table of a lettered record is its group's.
  std::string group = record;
  if (record.size() == 5 && LetteredGroup(record.substr(0, 4))) {
    group = record.substr(0, 4);
    record = group + " " + record[4];
  } else if (record.size() == 6) {
    group = record.substr(0, 5);
  }
  line->name = name;
  line->record = record;
  if (what[0] == 'v' || what[0] == 'V') {
    int v = -1;
    const char* end = what.data() + what.size();
    auto [p, ec] = std::from_chars(what.data() + 1, end, v);
    if (ec == std::errc() && p == end && v >= 0 && v < kScreenValues && record.size() <= 6) {
      line->value = v;
      line->last = v;
      return true;
    }
  } else if (what[0] == 'L' || what[0] == 'l') {
    const std::string number = Upper(what.substr(1));
    for (const LineTable& t : LineTables()) {
      if (group != t.record) continue;
      for (const FormLine& l : t.lines) {
        if (number == l.line) {
          line->value = l.value;
          line->last = l.last < 0 ? l.value : l.last;
          return true;
        }
      }
    }
  }
  *error = "no such line: " + name;
  return false;
}

std::string ResultHeader(const Options& options) {
  std::string h = "taxsimid";
  for (const FigureLine& l : FigureLines()) (h += ',') += l.name;
  h += ",messages";
  for (const MarginalInput& m : options.marginal) (h += ",mrate_") += m.name;
  for (const LineRef& l : options.lines) (h += ',') += l.name;
  return h + '\n';
}

void AppendResult(const Options& options, const std::string& id, const Calculator& calc,
                  const std::vector<int64_t>& rates, std::string* out) {
  const Figures f = calc.Result();
  const bool json = options.format == Format::kJsonl;
  if (json) {
    *out += "{\"taxsimid\": ";
    AppendJsonQuoted(*out, id);
  } else {
    *out += id;
  }
  auto name = [&](const std::string& n) {
    if (!json) {
      *out += ',';
      return;
    }
    *out += ", ";
    AppendJsonQuoted(*out, n);
    *out += ": ";
  };
  for (const FigureLine& l : FigureLines()) {
    name(l.name);
    AppendNumber(out, f.*l.figure);
  }
  name("messages");
  AppendNumber(out, f.messages);
  for (size_t i = 0; i < options.marginal.size(); ++i) {
    name("mrate_" + options.marginal[i].name);
    AppendRate(out, rates[i]);
  }
  for (const LineRef& l : options.lines) {
    name(l.name);
    int64_t sum = 0;
    for (int v = l.value; v <= l.last; ++v) sum += calc.Value(l.record.c_str(), v);
    AppendNumber(out, sum);
  }
  *out += json ? "}\n" : "\n";
}

void AppendRecords(const Calculator& calc, std::string* out) {
  *out += "{\"records\": [";
  bool first = true;
  calc.records().ForEach(
      [&](const char* key, const std::vector<int32_t>& num, const std::vector<char>& text) {
        *out += first ? "{\"key\": " : ", {\"key\": ";
        first = false;
        AppendJsonQuoted(*out, std::string_view(key, 15));
        *out += ", \"values\": {";
        bool any = false;
        for (size_t i = 0; i < num.size(); ++i) {
          if (num[i] == 0) continue;
          *out += any ? ", \"" : "\"";
          AppendNumber(out, static_cast<int64_t>(i));
          *out += "\": ";
          AppendNumber(out, num[i]);
          any = true;
        }
        *out += "}, \"text\": ";
        AppendTextAsJson(*out, text.data(), static_cast<int>(text.size()));
        *out += '}';
      });
  *out += "], \"search\": [{\"key\": \"BATCH 00001\", \"ref\": 1}]}\n";
}

}  // namespace batch

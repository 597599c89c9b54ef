// The result of a computed return: the figures every result line gives,
// the marginal rates asked for and the form lines asked for with --lines,
// as a CSV line or as one JSON object per line; and a return's records as
// the document txtool import reads.
#include <charconv>
#include <cstring>
#include <string>

#include "tools/txtool/batch.h"
#include "tools/txtool/json_text.h"

namespace batch {

namespace {

// The named lines of Form 1040 and Schedule A: line, value.
struct NamedLine {
  const char* line;
  int value;
};
struct LineTable {
  const char* record;
  std::vector<NamedLine> lines;
};

const std::vector<LineTable> kLineTables = {
    {"1040A",
     {{"6E", 59}, {"7", 1},    {"8", 2},    {"9", 17},  {"10", 3},  {"11", 4},  {"12", 5},
      {"13", 6},  {"14", 7},   {"15", 8},   {"16A", 18}, {"16B", 9}, {"17", 10}, {"18", 11},
      {"19", 12}, {"20A", 19}, {"20B", 13}, {"21", 14}, {"22", 20}, {"23", 22}, {"24A", 23},
      {"24B", 24}, {"25", 25}, {"26", 26},  {"27", 27}, {"28", 28}, {"29", 30}, {"30", 31}}},
    {"1040B",
     {{"31", 0},  {"32A", 1},  {"32B", 17}, {"33A", 2}, {"33B", 3}, {"34", 4},  {"35", 5},
      {"36", 6},  {"37", 7},   {"39", 15},  {"40", 20}, {"41", 21}, {"42", 30}, {"43", 31},
      {"44", 23}, {"46", 32},  {"47", 33},  {"48", 34}, {"49", 35}, {"50", 36}, {"51", 37},
      {"52", 38}, {"53", 39},  {"54", 41},  {"55", 42}, {"56", 43}, {"57", 44}, {"58", 45},
      {"59", 46}, {"60", 47},  {"61", 51},  {"62", 52}, {"63", 53}, {"64", 54}, {"65", 55},
      {"66", 56}}},
    {"A010",
     {{"1A", 1},  {"1B", 2},  {"2", 5},    {"3", 6},   {"4", 7},   {"5", 8},   {"6", 9},
      {"7", 10},  {"8", 11},  {"9A", 14},  {"9B", 15}, {"10", 16}, {"11", 17}, {"12A", 18},
      {"12B", 19}, {"13", 20}, {"14A", 24}, {"14B", 29}, {"15", 30}, {"16", 31}, {"17", 32},
      {"18", 35}, {"19", 36}, {"20", 37},  {"21", 38}, {"22", 39}, {"23", 40}, {"24", 41},
      {"25", 43}, {"26", 50}}},
};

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

// The figures every result gives, in the order of the result's columns.
struct Named {
  const char* name;
  int32_t Figures::*figure;
};
const Named kFigures[] = {
    {"agi", &Figures::agi},       {"taxinc", &Figures::taxableIncome},
    {"tax", &Figures::taxBeforeCredits}, {"ccredit", &Figures::childCare},
    {"ecredit", &Figures::elderly}, {"encredit", &Figures::energy},
    {"credits", &Figures::credits}, {"amt", &Figures::amt},
    {"setax", &Figures::seTax},   {"totaltax", &Figures::totalTax},
    {"eic", &Figures::eic},       {"refund", &Figures::refund},
    {"owed", &Figures::owed},     {"messages", &Figures::messages},
};

}  // namespace

bool ParseLine(const std::string& name, LineRef* line, std::string* error) {
  const size_t dot = name.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 2 > name.size()) {
    *error = "not a line name (RECORD.LNN or RECORD.vN): " + name;
    return false;
  }
  const std::string record = Upper(name.substr(0, dot));
  const std::string what = name.substr(dot + 1);
  line->name = name;
  line->record = record;
  if (what[0] == 'v' || what[0] == 'V') {
    int v = -1;
    const char* end = what.data() + what.size();
    auto [p, ec] = std::from_chars(what.data() + 1, end, v);
    if (ec == std::errc() && p == end && v >= 0 && v < kScreenValues && record.size() <= 6) {
      line->value = v;
      return true;
    }
  } else if (what[0] == 'L' || what[0] == 'l') {
    const std::string number = Upper(what.substr(1));
    for (const LineTable& t : kLineTables) {
      if (record != t.record) continue;
      for (const NamedLine& l : t.lines) {
        if (number == l.line) {
          line->value = l.value;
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
  for (const Named& n : kFigures) (h += ',') += n.name;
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
  for (const Named& n : kFigures) {
    name(n.name);
    AppendNumber(out, f.*n.figure);
  }
  for (size_t i = 0; i < options.marginal.size(); ++i) {
    name("mrate_" + options.marginal[i].name);
    AppendRate(out, rates[i]);
  }
  for (const LineRef& l : options.lines) {
    name(l.name);
    AppendNumber(out, calc.Value(l.record.c_str(), l.value));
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

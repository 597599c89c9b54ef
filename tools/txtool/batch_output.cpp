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

// The named lines of the forms: line, value, and for a line the form makes
// of several boxes the last value of the run that adds up to it.
struct NamedLine {
  const char* line;
  int value;
  int last = -1;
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
      {"36", 6},  {"37", 7, 9},   {"39", 15},  {"40", 20}, {"41", 21}, {"42", 30}, {"43", 31},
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
    {"B010", {{"3", 20}}},
    {"B020", {{"5", 20}, {"6", 21}, {"7", 22}, {"8", 23}, {"9", 24}}},
    {"C010",
     {{"1A", 5}, {"1B", 6}, {"1C", 7}, {"2", 8}, {"3", 9}, {"4", 10}, {"5", 11}, {"30", 51},
      {"31", 52}}},
    {"D010", {{"1", 0}, {"2B", 68}, {"3", 55}, {"4", 56}, {"6", 60}, {"8", 64}}},
    {"D020", {{"9B", 68}, {"10", 55}, {"11", 56}, {"13", 58}, {"14", 59}, {"15", 60}, {"17", 64}}},
    {"D030",
     {{"18", 1},  {"19", 2},  {"20", 10}, {"21", 11}, {"22", 12}, {"23", 13}, {"24", 14},
      {"25", 15}, {"26", 16}, {"27", 17}, {"28", 18}, {"29", 20}, {"30", 21}, {"31", 22},
      {"32", 23}, {"33", 24}, {"34", 25}, {"35", 26}, {"36", 27}, {"37", 28}, {"38", 29},
      {"48", 46}}},
    {"E010", {{"4", 1}, {"5", 2}, {"20", 21}, {"21", 22}, {"22", 23}, {"23", 24}, {"24", 26}}},
    {"E020", {{"25", 1}, {"26", 2}, {"27", 3}, {"28", 4}, {"29", 5}}},
    {"R010",
     {{"10", 2},  {"11", 3},  {"12", 4},  {"13A", 5}, {"13B", 6}, {"13C", 7}, {"14", 8},
      {"15", 9},  {"16", 10}, {"17", 11}, {"18", 12}, {"19", 13}, {"21", 14}}},
    {"S010",
     {{"1", 1},   {"2", 3},    {"3", 10},   {"4", 11},   {"5", 12},   {"6", 13},   {"7", 20},
      {"8", 21},  {"9", 22},   {"10", 23},  {"11A", 24}, {"11B", 26}, {"11C", 27}, {"12A", 28},
      {"12B", 29}, {"12C", 30}, {"12D", 31}, {"13", 32},  {"14", 33}}},
    {"2441A", {{"3C", 7}, {"4", 8}, {"6", 10}, {"7", 11}, {"8", 12}}},
    {"6251A",
     {{"1", 1},   {"2", 2},   {"3", 3},   {"4A", 5},  {"4B", 6},  {"4C", 7},  {"4D", 8},
      {"4E", 9},  {"4F", 10}, {"4G", 11}, {"4H", 12}, {"4I", 13}, {"4J", 14}, {"4K", 15},
      {"4L", 16}, {"4M", 17}, {"4N", 18}, {"4O", 19}, {"4P", 20}, {"4Q", 21}, {"4R", 22},
      {"4S", 24}, {"5A", 26}, {"5B", 27}, {"5C", 28}, {"5D", 29}, {"5E", 30}, {"5F", 31},
      {"5G", 32}, {"5H", 33}, {"5I", 34}, {"5J", 36}, {"6", 38},  {"7", 40},  {"8", 41},
      {"9", 42},  {"10", 43}, {"11", 44}, {"12", 45}, {"13", 46}, {"14", 47}, {"15", 48},
      {"16", 49}, {"17", 50}, {"18", 51}, {"19", 53}}},
    {"W030", {{"1", 1}, {"2", 2}, {"3", 4}, {"4", 5}, {"5", 6}}},
    {"W050",
     {{"1", 10}, {"2", 11}, {"3", 12}, {"4", 13}, {"5", 14}, {"6", 15}, {"7", 16}, {"8", 17},
      {"9", 18}, {"10", 19}}},
};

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
    for (const LineTable& t : kLineTables) {
      if (group != t.record) continue;
      for (const NamedLine& l : t.lines) {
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

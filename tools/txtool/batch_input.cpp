// Reading a CSV input: the header names the columns, each further line
// gives one return. Fields are separated by commas; a field may be quoted
// with double quotes (no comma inside) and an empty field is a column the
// return does not use. Amounts are dollars with up to two decimals, kept
// in cents.
#include <cstdint>
#include <string>

#include "tools/txtool/batch.h"

namespace batch {

namespace {

// The largest amount in cents: the W-2 lines keep cents in 32 bits.
constexpr int64_t kMaxCents = INT32_MAX;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

// Calls field(i, text) for each comma-separated field of `line`; the
// number of fields.
template <class Field>
size_t ForEachField(std::string_view line, Field field) {
  size_t i = 0;
  for (;;) {
    const size_t comma = line.find(',');
    field(i++, Trim(line.substr(0, comma)));
    if (comma == std::string_view::npos) return i;
    line.remove_prefix(comma + 1);
  }
}

// A number of dollars with an optional sign and up to two decimals, in
// cents; false when it is not one or is too large.
bool ParseCents(std::string_view s, int64_t* cents) {
  bool negative = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  int64_t whole = 0;
  size_t i = 0, digits = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) {
    whole = whole * 10 + (s[i] - '0');
    if (whole > kMaxCents) return false;
  }
  int64_t fraction = 0;
  int decimals = 0;
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++decimals, ++digits) {
      if (decimals >= 2) return false;
      fraction = fraction * 10 + (s[i] - '0');
    }
  }
  if (digits == 0 || i != s.size()) return false;
  if (decimals == 1) fraction *= 10;
  const int64_t c = whole * 100 + fraction;
  if (c > kMaxCents) return false;
  *cents = negative ? -c : c;
  return true;
}

// A whole number of at most 9 digits.
bool ParseWhole(std::string_view s, int64_t* n) {
  bool negative = !s.empty() && s[0] == '-';
  if (negative) s.remove_prefix(1);
  if (s.empty() || s.size() > 9) return false;
  int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  *n = negative ? -v : v;
  return true;
}

}  // namespace

bool CsvHeader::Read(std::string_view line, LineError* error) {
  fields_.clear();
  std::vector<bool> seen(Columns().size(), false);
  bool ok = true;
  ForEachField(line, [&](size_t, std::string_view name) {
    if (!ok) return;
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const int column = ColumnIndex(lower);
    if (column < 0) {
      *error = {lower, "unknown column"};
      ok = false;
    } else if (seen[column]) {
      *error = {lower, "column given twice"};
      ok = false;
    } else {
      seen[column] = true;
      fields_.push_back(column);
    }
  });
  if (!ok) return false;
  for (const char* needed : {"taxsimid", "mstat"}) {
    if (!seen[ColumnIndex(needed)]) {
      *error = {needed, "column missing"};
      return false;
    }
  }
  return true;
}

bool CsvHeader::ReadRow(std::string_view line, Row* row, LineError* error) const {
  const std::vector<Column>& columns = Columns();
  row->value.assign(columns.size(), 0);
  row->given.assign(columns.size(), false);
  row->id.clear();
  bool ok = true;
  auto fail = [&](int column, const char* what) {
    if (ok) *error = {columns[column].name, what};
    ok = false;
  };
  const size_t count = ForEachField(line, [&](size_t i, std::string_view text) {
    if (!ok || i >= fields_.size() || text.empty()) return;
    const int column = fields_[i];
    const Kind kind = columns[column].kind;
    int64_t v = 0;
    if (kind == Kind::kId) {
      row->id.assign(text);
    } else if (kind == Kind::kAmount || kind == Kind::kSigned || kind == Kind::kIgnored) {
      if (!ParseCents(text, &v)) return fail(column, "not an amount of dollars");
      if (v < 0 && kind == Kind::kAmount)
        return fail(column, "negative amount where the form has none");
    } else {
      if (!ParseWhole(text, &v)) return fail(column, "not a whole number");
      if (v < 0) return fail(column, "negative number");
      if (kind == Kind::kFlag && v > 1) return fail(column, "must be 0 or 1");
    }
    row->value[column] = v;
    row->given[column] = true;
  });
  if (!ok) return false;
  if (count != fields_.size()) {
    *error = {"", "has " + std::to_string(count) + " fields, the header " +
                      std::to_string(fields_.size())};
    return false;
  }
  if (row->id.empty()) {
    *error = {"taxsimid", "no identifier"};
    return false;
  }
  static const int year = ColumnIndex("year"), state = ColumnIndex("state"),
                   mstat = ColumnIndex("mstat");
  if (row->given[year] && row->value[year] != 1987) {
    *error = {"year", "not 1987: only 1987 returns are computed"};
    return false;
  }
  if (row->value[state] != 0) {
    *error = {"state", "not 0: no state return is computed"};
    return false;
  }
  const int64_t status = row->value[mstat];
  if (!row->given[mstat] || (status != 1 && status != 2 && status != 6 && status != 8)) {
    *error = {"mstat", "unknown filing status (1, 2, 6 or 8)"};
    return false;
  }
  // Whoever can be claimed as a dependent claims no dependents.
  static const int depx = ColumnIndex("depx");
  if (status == 8 && row->value[depx] != 0) {
    *error = {"depx", "dependents on the return of a dependent filer (mstat 8)"};
    return false;
  }
  // On a return that is not joint the spouse has no line for these.
  static const int spouseAmounts[] = {ColumnIndex("swages"), ColumnIndex("ssemp"),
                                      ColumnIndex("sira")};
  if (status != 2) {
    for (int c : spouseAmounts) {
      if (row->value[c] != 0) {
        *error = {columns[c].name, "a spouse's amount on a return that is not joint"};
        return false;
      }
    }
  }
  return true;
}

}  // namespace batch

// Checking a parsed screen against what the encoding can hold, and encoding
// its text and field table.
#include <cstring>
#include <map>
#include <set>

#include "core/screens/screen_def.h"
#include "core/store/records.h"
#include "tools/screenc/screenc.h"

namespace screenc {

namespace {

// Turns a screen's picture and field table into two byte strings kept in the Screen itself: def,
// with the field count, record group and encoded text, and descriptors, with eight bytes per
// field. CompileScreen drives the work: it first matches table lines to drawn markers by name and
// has CheckField test each pair, reporting into the shared Diagnostics. Encoding starts only when
// that pass added no errors, because the encoders narrow values to bytes and look up markers
// without testing them again.
constexpr int kCols = 80;
constexpr int kMaxTextPos = kRecordText - 1;  // the last byte is the terminator

// The widest numeric field the display pictures can show: one cell fewer
// than "###,###,##0-" (types 3 and 10) or "###,###,###." + decimals + "-".
int MaxNumericWidth(int type) {
  // With two decimals, for example, the other branch allows 12 + 2 = 14 cells, the sign cell not
  // counted.
  if (type == kTypeWhole || type == kTypeDecimal0) return 11;
  return 12 + DecimalsOf(type);
}

std::string TypeName(int type) {
  switch (type) {
    case kTypeText:
      return "text";
    case kTypeWhole:
      return "whole";
    case kTypeDate:
      return "date";
    case kTypeDateText:
      return "datetext";
    case kTypeYesNo:
      return "yesno";
    case kTypeTaxSpouse:
      return "tors";
    case kTypeCents:
      return "cents";
    default:
      return "num" + std::to_string(type - kTypeDecimal0);
  }
}

bool ValidId(const std::string& id) {
  if (id.empty() || id.size() > 15) return false;
  for (char c : id)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// Checks one table line against its marker; false on error.
bool CheckField(const Screen& s, const FieldLine& f, const Marker& m, Diagnostics& diag) {
  // Returns false so that a failed test can report and leave in one statement; a field therefore
  // gets at most one message from here.
  auto error = [&](const std::string& msg) {
    diag.Error(s.file, f.line, "field " + f.name + ": " + msg);
    return false;
  };
  const bool numeric = IsNumericType(f.type);
  if (numeric != m.numeric)
    return error(numeric ? "type " + TypeName(f.type) + " is numeric: draw its marker as \"[" +
                               f.name + "###-]\""
                         : "type " + TypeName(f.type) + " is not numeric: draw its marker as \"[" +
                               f.name + "___]\"");
  // A numeric marker's cell count includes the closing "-" cell, which the table's width leaves
  // out: 12 cells drawn means width 11. Testing the kind first keeps this subtraction valid.
  const int markerWidth = m.cells - (numeric ? 1 : 0);
  if (f.width != markerWidth)
    return error("width " + std::to_string(f.width) + " does not match its marker, which is " +
                 std::to_string(markerWidth) + " wide");
  if (f.width < 1) return error("a field is at least 1 wide");
  if (numeric && f.width > MaxNumericWidth(f.type))
    return error("width " + std::to_string(f.width) + " too wide for type " + TypeName(f.type) +
                 " (at most " + std::to_string(MaxNumericWidth(f.type)) + ")");
  if (numeric && f.textPos) return error("a numeric field takes \"val\", not \"pos\"");
  if (!numeric && !f.textPos) return error("a text-area field takes \"pos\", not \"val\"");
  if (numeric && (f.index < 0 || f.index >= kScreenValues))
    return error("value index " + std::to_string(f.index) + " outside 0.." +
                 std::to_string(kScreenValues - 1));
  // Both ends of the span are tested: index 10 with width 5 fills positions 10..14.
  if (!numeric && (f.index < 1 || f.index + f.width - 1 > kMaxTextPos))
    return error("text positions " + std::to_string(f.index) + ".." +
                 std::to_string(f.index + f.width - 1) + " outside 1.." +
                 std::to_string(kMaxTextPos));
  return true;
}

// The index goes low byte first whatever the host's byte order: 300 (0x012C) is stored as 0x2C,
// 0x01.
void PushDescriptor(std::vector<uint8_t>& out, const FieldLine& f, const Marker& m) {
  const uint16_t index = static_cast<uint16_t>(f.index);
  const uint8_t bytes[8] = {static_cast<uint8_t>(m.col),        static_cast<uint8_t>(m.row),
                            static_cast<uint8_t>(f.width),      static_cast<uint8_t>(f.type),
                            static_cast<uint8_t>(index & 0xFF), static_cast<uint8_t>(index >> 8),
                            static_cast<uint8_t>(f.check),      f.flags};
  out.insert(out.end(), bytes, bytes + 8);
}

}  // namespace

// A '\0' cell means nothing is drawn there, while a blank is text. Rows other than row 1 must
// reach column 79, as cells are indexed without a length test.
std::vector<uint8_t> EncodeText(const std::vector<std::string>& rows) {
  std::vector<uint8_t> out;
  int curCol = 0, curRow = 0;  // where the next written character lands
  int setCol = 0;              // the last set-column value
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    if (r == 1) continue;  // the rule, drawn by DrawScreen
    const std::string& cells = rows[r];
    int c = 0;
    while (c < kCols) {
      if (cells[c] == '\0') {
        ++c;
        continue;
      }
      // A stretch of text: characters with single blanks between them; a
      // wider gap is skipped with a set-column byte.
      int end = c + 1;
      for (;;) {
        if (end < kCols && cells[end] != '\0') {
          ++end;
        } else if (end + 1 < kCols && cells[end + 1] != '\0') {
          // Steps over one empty cell and the character after it, so "A", empty, "B" is one
          // stretch of three cells; two empty cells in a row end it.
          end += 2;
        } else {
          break;
        }
      }
      if (r != curRow || c != curCol) {
        // A new row relies on the set-row byte resuming at the last set column, so the column byte
        // comes first and is left out when unchanged. Labels at column 5 of rows 3 and 4 need
        // set-column 5, set-row 3, then only set-row 4.
        if (r == curRow || c != setCol) {
          out.push_back(static_cast<uint8_t>(kTextSetCol + c));
          setCol = c;
        }
        if (r != curRow) out.push_back(static_cast<uint8_t>(kTextSetRow + r));
      }
      for (int k = c; k < end;) {
        char ch = cells[k] ? cells[k] : ' ';
        int run = 0;
        while (k + run < end && cells[k + run] == '.') ++run;
        // Two or more dots are stored as counts, split at kTextMaxDots: one dot over the maximum
        // gives a full byte and a byte for 1. A single dot stays a plain character.
        if (run >= 2) {
          for (int left = run; left > 0; left -= kTextMaxDots)
            out.push_back(
                static_cast<uint8_t>(kTextDots + (left < kTextMaxDots ? left : kTextMaxDots)));
          k += run;
        } else {
          out.push_back(static_cast<uint8_t>(ch));
          ++k;
        }
      }
      curCol = end;
      curRow = r;
      c = end;
    }
  }
  out.push_back(kTextEnd);
  return out;
}

// Returns false if this call reported anything, leaving def and descriptors untouched; errors
// already in diag from earlier screens don't count.
bool CompileScreen(Screen& s, Diagnostics& diag) {
  const int before = diag.count();
  auto error = [&](int line, const std::string& msg) { diag.Error(s.file, line, msg); };

  if (!ValidId(s.id)) error(s.line, "screen identifier must be 1..15 capital letters and digits");
  if (s.group.size() > 6) error(s.line, "record group name longer than 6 characters");
  if (s.rows.empty()) {
    error(s.line, "screen " + s.id + " has no picture");
    return false;
  }
  // Row 0 starts with the identifier; row 1 is the rule.
  if (s.rows[0].compare(0, s.id.size(), s.id) != 0)
    error(s.rowLines[0], "row 0 must begin with the screen identifier " + s.id);
  // EncodeText skips this row, so other text drawn here would vanish from the output.
  if (s.rows.size() > 1)
    for (char c : s.rows[1])
      if (c != '\0' && c != '=') {
        error(s.rowLines[1], "row 1 is the rule: leave it empty or draw it with \"=\"");
        break;
      }

  std::map<std::string, const Marker*> markers;
  for (const Marker& m : s.markers) {
    if (!markers.emplace(m.name, &m).second) error(m.line, "field " + m.name + " drawn twice");
  }
  std::set<std::string> listed;
  for (size_t k = 0; k < s.fields.size(); ++k) {
    const FieldLine& f = s.fields[k];
    // Equality, not "greater than", reports the excess once, at the first line too many.
    if (k == kMaxFields) error(f.line, "more than " + std::to_string(kMaxFields) + " fields");
    if (!listed.insert(f.name).second) {
      error(f.line, "field " + f.name + " listed twice");
      continue;
    }
    auto it = markers.find(f.name);
    if (it == markers.end()) {
      error(f.line, "field " + f.name + " has no marker in the picture");
      continue;
    }
    CheckField(s, f, *it->second, diag);
  }
  for (const Marker& m : s.markers)
    if (!listed.count(m.name)) error(m.line, "field " + m.name + " is not in the field table");
  // Past this point the group name fits its six cells and each listed field has a marker, which
  // the memcpy and the lookup in markers below depend on.
  if (diag.count() != before) return false;

  s.def.clear();
  s.def.push_back(static_cast<uint8_t>(s.fields.size()));
  char group[kDefGroupSize];
  // The name is padded with blanks to six characters and then terminated: "W2" becomes "W2", four
  // blanks and a zero byte.
  std::memset(group, ' ', 6);
  std::memcpy(group, s.group.data(), s.group.size());
  group[6] = '\0';
  s.def.insert(s.def.end(), group, group + kDefGroupSize);
  std::vector<uint8_t> text = EncodeText(s.rows);
  s.def.insert(s.def.end(), text.begin(), text.end());

  s.descriptors.clear();
  // Descriptors follow the order of the field table, not the markers' order in the picture.
  for (const FieldLine& f : s.fields) PushDescriptor(s.descriptors, f, *markers[f.name]);
  return true;
}

}  // namespace screenc

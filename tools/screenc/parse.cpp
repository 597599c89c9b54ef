// Reading screen sources: the screen line, the picture rows with their field
// markers, and the field table.
#include <cctype>
#include <cstdio>
#include <sstream>

#include "core/screens/screen_def.h"
#include "tools/screenc/screenc.h"

namespace screenc {

// Turns source text into Screen records with a line-by-line state machine: outside a screen, in
// its picture, or in its field table. ParseSource feeds numbered lines to a Parser, whose Line
// picks the handler by state; StartScreen appends a screen and the other handlers add to the last
// one in the shared vector. Errors are counted even when quiet and parsing goes on after them, so
// the caller must look at the count before using the screens. Markers and field lines are stored
// separately and are not matched here.
void Diagnostics::Error(const std::string& file, int line, const std::string& message) {
  if (!quiet) std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, message.c_str());
  ++count_;
}

namespace {

constexpr int kPictureRows = 23;  // rows 0..22; row 23 is the status line
constexpr int kCols = 80;

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// A "#" begins a comment only at the start of a word: "a1 # x" gives the one word "a1", while
// "a1#x" stays whole.
std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::istringstream in(s);
  for (std::string w; in >> w;) {
    if (w[0] == '#') break;  // comment to the end of the line
    words.push_back(w);
  }
  return words;
}

bool ParseInt(const std::string& s, int& v) {
  // Six characters at most keep the value within int, so std::stoi cannot throw; the range is
  // -99999 to 999999.
  if (s.empty() || s.size() > 6) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  for (size_t k = i; k < s.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
  v = std::stoi(s);
  return true;
}

bool TypeByName(const std::string& name, int& type) {
  static const struct {
    const char* name;
    int type;
  } kTypes[] = {{"text", kTypeText},         {"whole", kTypeWhole}, {"date", kTypeDate},
                {"datetext", kTypeDateText}, {"yesno", kTypeYesNo}, {"tors", kTypeTaxSpouse},
                {"cents", kTypeCents}};
  for (const auto& t : kTypes)
    if (name == t.name) {
      type = t.type;
      return true;
    }
  // Needs the decimal types to have consecutive codes: "num2" gives kTypeDecimal0 + 2.
  if (name.size() == 4 && name.compare(0, 3, "num") == 0 && std::isdigit(name[3])) {
    type = kTypeDecimal0 + (name[3] - '0');
    return true;
  }
  return false;
}

class Parser {
 public:
  Parser(const std::string& file, std::vector<Screen>& out, Diagnostics& diag)
      : file_(file), out_(out), diag_(diag) {}

  void Line(int lineNo, std::string text);
  void End(int lastLine);

 private:
  enum class State { kOutside, kPicture, kTable };

  void Error(int line, const std::string& msg) { diag_.Error(file_, line, msg); }
  void StartScreen(int line, const std::vector<std::string>& words);
  void PictureRow(int line, const std::string& text);
  void CloseMarker(Screen& s, int line, int startCol, int row, const std::string& inner);
  void FieldTableLine(int line, const std::string& text);

  std::string file_;
  std::vector<Screen>& out_;
  Diagnostics& diag_;
  State state_ = State::kOutside;
};

void Parser::StartScreen(int line, const std::vector<std::string>& w) {
  Screen s;
  s.file = file_;
  s.line = line;
  // A malformed line is reported but still opens a screen, so the picture and fields after it are
  // read in their proper state instead of each raising an "expected screen" error.
  if (w.size() != 2 && !(w.size() == 4 && w[2] == "group")) {
    Error(line, "expected \"screen ID\" or \"screen ID group NAME\"");
  }
  if (w.size() >= 2) s.id = w[1];
  if (w.size() == 4) s.group = w[3];
  s.rows.clear();
  out_.push_back(s);
  state_ = State::kPicture;
}

void Parser::Line(int lineNo, std::string text) {
  // Lines split at "\n" keep the "\r" of a CRLF ending, which PictureRow would refuse as a control
  // character.
  if (!text.empty() && text.back() == '\r') text.pop_back();
  switch (state_) {
    case State::kOutside: {
      std::string t = Trim(text);
      if (t.empty() || t[0] == '#') return;
      std::vector<std::string> w = Words(t);
      if (!w.empty() && w[0] == "screen")
        StartScreen(lineNo, w);
      else
        Error(lineNo, "expected \"screen\"");
      return;
    }
    case State::kPicture:
      // Tests the untrimmed text, because the first character fixes where column 0 is; a picture
      // row indented by even one blank is an error.
      if (!text.empty() && (text[0] == '|' || text[0] == '[')) {
        PictureRow(lineNo, text);
        return;
      }
      if (Trim(text) == "fields") {
        out_.back().fieldsLine = lineNo;
        state_ = State::kTable;
        return;
      }
      if (Trim(text) == "end") {
        state_ = State::kOutside;  // a screen without fields
        return;
      }
      Error(lineNo, Trim(text).empty()
                        ? "blank line in the picture; write \"|\" for an empty row"
                        : "expected a picture row (\"|...\"), \"fields\" or \"end\"");
      return;
    case State::kTable: {
      std::string t = Trim(text);
      if (t.empty() || t[0] == '#') return;
      if (t == "end") {
        state_ = State::kOutside;
        return;
      }
      FieldTableLine(lineNo, t);
      return;
    }
  }
}

void Parser::End(int lastLine) {
  // A state other than kOutside means StartScreen has run, so back() has a screen to name.
  if (state_ != State::kOutside) Error(lastLine, "screen " + out_.back().id + " has no \"end\"");
}

void Parser::PictureRow(int line, const std::string& text) {
  Screen& s = out_.back();
  const int row = static_cast<int>(s.rows.size());
  if (row == kPictureRows) Error(line, "more than 23 picture rows: row 23 is the status line");
  if (row >= kPictureRows) return;
  // The row is added before its characters are checked, so a bad row still counts and the rows
  // after it keep their numbers.
  s.rows.push_back(std::string(kCols, '\0'));
  s.rowLines.push_back(line);
  std::string& cells = s.rows.back();

  bool inMarker = text[0] == '[';
  int markerStart = 0;
  std::string inner;
  int col = 0;
  bool reportedOff = false;
  // col counts screen cells and i counts source characters. They part at a backslash, which spends
  // two characters on one cell: in "|\[A" the "[" lands in column 0 and the "A" in column 1.
  for (size_t i = 1; i < text.size(); ++i, ++col) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 128) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "character outside 1..127 (byte 0x%02X) at column %d", c, col);
      Error(line, buf);
      return;
    }
    if (c == '\t') {
      Error(line, "tab in the picture; use blanks");
      return;
    }
    if (c < 32 || c == 127) {
      Error(line, "control character in the picture at column " + std::to_string(col));
      return;
    }
    if (inMarker) {
      // In the line "[a__|b__]", "a__" takes columns 0 to 2, the "|" stands on 3 and "b__" starts
      // at 4. Marker characters never reach cells, so those columns stay zero in the row.
      if (c == ']' || c == '|') {
        CloseMarker(s, line, markerStart, row, inner);
        inner.clear();
        inMarker = c == '|';
        markerStart = col + 1;
      } else {
        inner += static_cast<char>(c);
      }
      continue;
    }
    if (c == '[') {
      inMarker = true;
      markerStart = col + 1;
      continue;
    }
    // A plain blank leaves the cell zero. As this comes before the column test, blanks past column
    // 79 raise no error. A blank after a backslash is not skipped and is stored as a real ' '.
    if (c == ' ') continue;
    if (c == '\\' && i + 1 < text.size()) c = static_cast<unsigned char>(text[++i]);
    if (col >= kCols) {
      // Reported once per row, while the loop goes on to check the markers and characters that
      // follow.
      if (!reportedOff) Error(line, "text off the screen at column " + std::to_string(col));
      reportedOff = true;
      continue;
    }
    cells[col] = static_cast<char>(c);
  }
  if (inMarker) Error(line, "field marker not closed with \"]\"");
}

// Splits the text between the brackets: "a1#######-" gives the name "a1", the final "-" makes it
// numeric, and the seven "#" left must all be alike. The cell count is the full ten, name and sign
// included. A name with no fill is accepted, and a marker with an error is not stored.
void Parser::CloseMarker(Screen& s, int line, int startCol, int row, const std::string& inner) {
  size_t n = 0;
  while (n < inner.size() && IsNameChar(inner[n])) ++n;
  if (n == 0) {
    Error(line, "field marker at column " + std::to_string(startCol) + " has no name");
    return;
  }
  Marker m;
  m.name = inner.substr(0, n);
  m.col = startCol;
  m.row = row;
  m.cells = static_cast<int>(inner.size());
  m.line = line;
  std::string fill = inner.substr(n);
  m.numeric = !fill.empty() && fill.back() == '-';
  if (m.numeric) fill.pop_back();
  char want = m.numeric ? '#' : '_';
  if (fill.find_first_not_of(want) != std::string::npos) {
    Error(line, "field " + m.name +
                    ": fill a marker with \"_\" for a text field or with \"#\" and a final "
                    "\"-\" for a numeric one");
    return;
  }
  // With 10 cells, a start at column 70 ends on column 79 and fits; a start at 71 is refused.
  if (m.col + m.cells > kCols) {
    Error(line, "field " + m.name + " off the screen: its last cell is column " +
                    std::to_string(m.col + m.cells - 1));
    return;
  }
  s.markers.push_back(m);
}

// Stores a field only when every word of its line is understood. The first error returns early, so
// that field is absent from the table and the ones after it move up one place.
void Parser::FieldTableLine(int line, const std::string& text) {
  Screen& s = out_.back();
  std::vector<std::string> w = Words(text);
  FieldLine f;
  f.line = line;
  if (w.size() < 5) {
    Error(line,
          "expected \"NAME TYPE WIDTH pos|val INDEX [check N] [entry] [required] [upper] [notneg] "
          "[count]\"");
    return;
  }
  f.name = w[0];
  if (!TypeByName(w[1], f.type)) {
    Error(line, "field " + f.name + ": unknown type \"" + w[1] + "\"");
    return;
  }
  if (!ParseInt(w[2], f.width)) {
    Error(line, "field " + f.name + ": width \"" + w[2] + "\" is not a number");
    return;
  }
  if (w[3] != "pos" && w[3] != "val") {
    Error(line, "field " + f.name + ": expected \"pos\" or \"val\" before the index");
    return;
  }
  f.textPos = w[3] == "pos";
  if (!ParseInt(w[4], f.index)) {
    Error(line, "field " + f.name + ": index \"" + w[4] + "\" is not a number");
    return;
  }
  for (size_t k = 5; k < w.size(); ++k) {
    if (w[k] == "entry") {
      f.flags |= kFlagEntry;
    } else if (w[k] == "required") {
      f.flags |= kFlagRequired;
    } else if (w[k] == "upper") {
      f.flags |= kFlagUpper;
    } else if (w[k] == "notneg") {
      f.flags |= kFlagNotNegative;
    } else if (w[k] == "count") {
      f.flags |= kFlagCount;
    } else if (w[k] == "check" && k + 1 < w.size()) {
      // The ++k consumes the number along with "check"; otherwise the next turn of the loop would
      // refuse it as an unknown word.
      if (!ParseInt(w[++k], f.check) || f.check < 1 || f.check > 127) {
        Error(line, "field " + f.name + ": check code must be 1..127");
        return;
      }
    } else {
      Error(line, "field " + f.name + ": unknown word \"" + w[k] + "\"");
      return;
    }
  }
  s.fields.push_back(f);
}

}  // namespace

void ParseSource(const std::string& file, const std::string& text, std::vector<Screen>& out,
                 Diagnostics& diag) {
  // Each source gets its own Parser, which starts outside a screen, so a screen cannot run on into
  // the next file; End reports one left open.
  Parser p(file, out, diag);
  std::istringstream in(text);
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) p.Line(++lineNo, line);
  p.End(lineNo);
}

}  // namespace screenc

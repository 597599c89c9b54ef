// screenc: compiles screen sources (.scr) into the constant screen
// definitions and field tables of the programs.
//
// A source file holds any number of screens. Outside a screen, blank lines
// and lines starting with "#" are ignored. A screen is
//
//   screen TSW020 group W020
//   |TSW020     SCHEDULE OF OTHER INCOME
//   |
//   |  1.  [d1____________________________]                [a1#######-]
//   fields
//     d1   text   30   pos 31   entry
//     a1   cents   9   val 0    entry
//   end
//
// The picture: one line per screen row from row 0, at most 23 (rows 0..22).
// Each line starts with "|" standing just left of column 0, and the row
// follows as the operator sees it. Runs of two or more "." become leader-dot
// bytes. Row 1 is the rule the screen drawer writes itself: it is left empty
// or drawn as "=" only, and not encoded. "\" takes the next character
// literally ("\[" for a "[" in the text).
//
// A field is a marker in brackets: "[" name fill "]". The name (letters and
// digits) and the fill together are the field's cells: "_" fill for text,
// date, yes/no and taxpayer/spouse fields; "#" fill ending in "-" (the sign
// cell) for numeric ones, so a width-9 amount is "[a1#######-]". The
// brackets stand on cells that stay blank; "|" closes one marker and opens
// the next on the same cell ("[a__|b__]"); a line starting with "[" instead
// of "|" opens a field at column 0.
//
// The field table lists the fields in table order (field 1 first), one line
// each: name, type, width, index, then any of "check N", "entry",
// "required", "upper", "notneg" (a line of the paper form that cannot be
// negative: a negative entry is refused), "count" (a count of people: 0 to
// 99). Types: text, whole, date, datetext, yesno, tors,
// num0..num9 (numbers with that many decimals) and cents (= num2). The
// index is "pos N" (1-based text position) for text-area fields and "val N"
// (0-based numeric value) for numeric fields.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace screenc {

struct Marker {
  std::string name;
  int col = 0;
  int row = 0;
  int cells = 0;  // cells between the brackets
  bool numeric = false;
  int line = 0;
};

struct FieldLine {
  std::string name;
  int type = 0;
  int width = 0;
  bool textPos = false;  // "pos" (text area) rather than "val"
  int index = 0;
  int check = 0;
  uint8_t flags = 0;
  int line = 0;
};

struct Screen {
  std::string file;
  int line = 0;  // of the "screen" line
  std::string id;
  std::string group;
  // Text cells of rows 0..22; '\0' where nothing is written.
  std::vector<std::string> rows;
  std::vector<int> rowLines;  // source line of each row
  std::vector<Marker> markers;
  std::vector<FieldLine> fields;
  int fieldsLine = 0;

  // Compiled.
  std::vector<uint8_t> def;
  std::vector<uint8_t> descriptors;  // 8 bytes per field
};

// Collects "file:line: message" diagnostics, printed on standard error
// unless `quiet` (the fuzzer counts them only).
class Diagnostics {
 public:
  void Error(const std::string& file, int line, const std::string& message);
  int count() const { return count_; }
  bool quiet = false;

 private:
  int count_ = 0;
};

// Parses `text` (the contents of `file`) and appends its screens.
void ParseSource(const std::string& file, const std::string& text, std::vector<Screen>& out,
                 Diagnostics& diag);

// Checks a parsed screen and fills def and descriptors; false on errors.
bool CompileScreen(Screen& screen, Diagnostics& diag);

// Encodes text rows (rows[1] is ignored: the rule) as screen text bytes,
// ended by the zero byte.
std::vector<uint8_t> EncodeText(const std::vector<std::string>& rows);

// The generated C++ source with the screens and the lookup function
// `registry` (FindScreenDef for the programs).
std::string EmitCpp(const std::vector<Screen>& screens, const std::string& registry,
                    const std::vector<std::string>& sources);

}  // namespace screenc

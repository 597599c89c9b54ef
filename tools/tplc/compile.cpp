// Parsing and encoding of one template source. The source lays out the page
// as it prints: '|' lines hold the form text from column 0 with '~' runs
// where data prints, and the indented line after each names the variables
// that fill those runs, left to right.
#include <cctype>
#include <cstring>
#include <sstream>

#include "print/template_def.h"
#include "tools/tplc/tplc.h"

namespace tplc {
namespace {

// Compiles a template in two passes. Run first sorts the lines into sections, attaching variable
// tokens to the printed line before them, and stops there if it found errors. EncodeLine then
// turns each printed line into codes, using EncodeText for the fixed text and ParseVar for the
// tokens. Error clears ok_ but does not stop the work, so several mistakes can be reported in one
// run. After a false result the Template may be partly filled and must not be used.
constexpr int kOperandBias = 32;
constexpr uint8_t kEndOfTemplate = 0x7F;

// One parsed token. width is the number of '~' columns it fills: the length of the picture in
// force for an amount, or len for text.
struct Var {
  bool numeric = false;
  bool force = false;
  char letter = 0;
  int index = 0;        // numeric: value number; text: offset
  int len = 0;          // text only
  std::string picture;  // numeric: the picture given with it, or ""
  int width = 0;
};

class Compiler {
 public:
  Compiler(const std::string& file, Template& out, Diagnostics& diag)
      : file_(file), out_(out), diag_(diag) {}

  bool Run(const std::string& text);

 private:
  struct Line {
    int srcLine = 0;
    std::string text;               // after the '|'
    std::vector<std::string> vars;  // tokens of the indented lines after it
    int varLine = 0;                // source line of the first variable line
  };
  struct Section {
    int srcLine = 0;
    std::vector<Line> lines;
  };

  void Error(int line, const std::string& text) {
    diag_.Error(file_, line, text);
    ok_ = false;
  }
  bool ParseVar(const std::string& token, int line, const std::string& picture, Var& v);
  void EncodeLine(const Line& line, std::string& picture, bool endsSection);
  void EncodeText(const std::string& text);
  // Writes a number as one byte raised by the bias, so 5 becomes 37. Callers must keep the value
  // at 223 or less, the most that still fits in the byte.
  void Operand(int value) { out_.bytes.push_back(static_cast<uint8_t>(value + kOperandBias)); }
  void FlushText(std::string& pending);

  // Held by reference, so the caller's string must outlive the Compiler.
  const std::string& file_;
  Template& out_;
  Diagnostics& diag_;
  bool ok_ = true;
};

bool IsBlankLine(const std::string& s) {
  return s.find_first_not_of(" \t") == std::string::npos;
}

// Reads an optional '@', a letter and a number, then "=picture" for an amount or ".length" for
// text; the case of the letter decides which. "A7=99999" is value 7, five columns wide, and
// "a10.5" is five bytes from offset 10, provided the letters are known. The picture in force is
// only read here; the caller has to carry a new one forward.
bool Compiler::ParseVar(const std::string& token, int line, const std::string& picture, Var& v) {
  size_t at = 0;
  if (token[at] == '@') {
    v.force = true;
    ++at;
  }
  if (at >= token.size() || !std::isalpha(static_cast<unsigned char>(token[at]))) {
    Error(line, "bad variable \"" + token + "\"");
    return false;
  }
  v.letter = token[at++];
  v.numeric = std::isupper(static_cast<unsigned char>(v.letter));
  int size = TemplateAreaSize(v.letter);
  if (size == 0) {
    Error(line, std::string("unknown variable letter '") + v.letter + "' in \"" + token + "\"");
    return false;
  }
  auto number = [&](int* n) {
    size_t start = at;
    long value = 0;
    while (at < token.size() && std::isdigit(static_cast<unsigned char>(token[at]))) {
      value = value * 10 + (token[at++] - '0');
      // Capping at each digit keeps a long string of digits from overflowing, and keeps the later
      // sum of offset and length within int. All the digits are still consumed.
      if (value > 100000) value = 100000;
    }
    *n = static_cast<int>(value);
    return at > start;
  };
  if (!number(&v.index)) {
    Error(line, "bad variable \"" + token + "\": no number after the letter");
    return false;
  }
  if (v.numeric) {
    if (at < token.size()) {
      if (token[at] != '=') {
        Error(line, "bad variable \"" + token + "\"");
        return false;
      }
      v.picture = token.substr(at + 1);
      if (v.picture.empty() || v.picture.size() > kTemplatePicture) {
        Error(line, "picture of \"" + token + "\" must have 1 to 39 characters");
        return false;
      }
    }
    if (v.index >= size) {
      Error(line, "value " + std::to_string(v.index) + " of " + v.letter + " is out of range (0.." +
                      std::to_string(size - 1) + ")");
      return false;
    }
    // A token's own picture wins over the inherited one. With neither, the amount has no known
    // width and cannot be matched to a '~' run.
    const std::string& inForce = v.picture.empty() ? picture : v.picture;
    if (inForce.empty()) {
      Error(line, "\"" + token + "\" has no picture: the first amount of a section must give one");
      return false;
    }
    v.width = static_cast<int>(inForce.size());
    return true;
  }
  if (v.force) {
    Error(line, "'@' applies to amounts only, not to \"" + token + "\"");
    return false;
  }
  if (at >= token.size() || token[at] != '.') {
    Error(line, "bad text variable \"" + token + "\": write letter, offset, '.', length");
    return false;
  }
  ++at;
  if (!number(&v.len) || at != token.size() || v.len == 0) {
    Error(line, "bad text variable \"" + token + "\": write letter, offset, '.', length");
    return false;
  }
  // Offset 10 with length 5 uses bytes 10 to 14, so it needs an area of at least 15 bytes.
  if (v.index + v.len > size) {
    Error(line, std::string("text ") + v.letter + std::to_string(v.index) + "." +
                    std::to_string(v.len) + " reaches beyond the area (" + std::to_string(size) +
                    " bytes)");
    return false;
  }
  v.width = v.len;
  return true;
}

void Compiler::FlushText(std::string& pending) {
  if (pending.empty()) return;
  out_.bytes.push_back('$');
  Operand(static_cast<int>(pending.size()));
  out_.bytes.insert(out_.bytes.end(), pending.begin(), pending.end());
  pending.clear();
}

// Form text: runs of 5+ blanks, 3+ periods and 3+ asterisks become fill
// codes, everything else '$' text.
void Compiler::EncodeText(const std::string& text) {
  std::string pending;
  for (size_t k = 0; k < text.size();) {
    char c = text[k];
    size_t run = 1;
    while (k + run < text.size() && text[k + run] == c) ++run;
    // "Total......" becomes '$', 37, "Total" and then '.', 38 for the six periods. Shorter runs,
    // such as four blanks, stay in the pending text; a minimum of 0 means the character has no
    // fill code.
    int min = c == ' ' ? 5 : (c == '.' || c == '*') ? 3 : 0;
    if (min && run >= static_cast<size_t>(min)) {
      // Pending text must go out before the fill code, or the two would change places on the line.
      FlushText(pending);
      out_.bytes.push_back(static_cast<uint8_t>(c));
      Operand(static_cast<int>(run));
    } else {
      pending.append(text, k, run);
    }
    k += run;
  }
  FlushText(pending);
}

void Compiler::EncodeLine(const Line& line, std::string& picture, bool endsSection) {
  std::string text = line.text;
  // For a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
  // is erased. Such a line still gets its zero byte.
  text.erase(text.find_last_not_of(' ') + 1);

  // The variables, parsed in order against the picture in force.
  std::vector<Var> vars;
  for (const std::string& token : line.vars) {
    Var v;
    if (!ParseVar(token, line.varLine, picture, v)) return;
    // Updated before the next token is parsed, so that token can inherit it. The string belongs to
    // Run, which carries it on to the later lines of the section.
    if (!v.picture.empty()) picture = v.picture;
    vars.push_back(v);
  }

  size_t next = 0;  // next variable to place
  size_t k = 0;
  while (k < text.size()) {
    size_t tilde = text.find('~', k);
    EncodeText(text.substr(k, tilde == std::string::npos ? std::string::npos : tilde - k));
    if (tilde == std::string::npos) break;
    size_t end = text.find_first_not_of('~', tilde);
    if (end == std::string::npos) end = text.size();
    int runWidth = static_cast<int>(end - tilde);
    int filled = 0;
    if (next >= vars.size()) {
      Error(line.srcLine, "the '~' run at column " + std::to_string(tilde) + " has no variable");
      return;
    }
    // Several variables may share one run: 12 columns can take an amount of width 9 and a text of
    // length 3. The loop stops once the run is full or the variables are used up, and a total that
    // is over or under is an error.
    while (filled < runWidth && next < vars.size()) {
      const Var& v = vars[next++];
      if (!v.picture.empty()) {
        // Picture bytes are written only for a token that brings its own; amounts that inherit the
        // picture add none.
        out_.bytes.push_back('#');
        Operand(static_cast<int>(v.picture.size()));
        out_.bytes.insert(out_.bytes.end(), v.picture.begin(), v.picture.end());
      }
      if (v.force) out_.bytes.push_back('@');
      // The index is split so that each part stays small enough for an operand. Index 130 gives
      // '+' and 34 (130 / 64 = 2), then after the letter 34 again (130 % 64 = 2). Below 64 there
      // is no prefix.
      if (v.index >= 64) {
        out_.bytes.push_back('+');
        Operand(v.index / 64);
      }
      out_.bytes.push_back(static_cast<uint8_t>(v.letter));
      if (!v.numeric) Operand(v.len);
      Operand(v.index % 64);
      filled += v.width;
    }
    if (filled != runWidth) {
      Error(line.srcLine, "the '~' run at column " + std::to_string(tilde) + " is " +
                              std::to_string(runWidth) + " columns wide but its variables fill " +
                              std::to_string(filled));
      return;
    }
    k = end;
  }
  if (next < vars.size()) {
    Error(line.varLine, std::to_string(vars.size() - next) + " variable(s) with no '~' run left");
    return;
  }
  // The section mark belongs inside the last line, ahead of its zero byte.
  if (endsSection) out_.bytes.push_back('|');
  out_.bytes.push_back(0);
}

bool Compiler::Run(const std::string& source) {
  std::vector<Section> sections;
  std::istringstream in(source);
  std::string raw;
  int lineNo = 0;
  bool named = false;
  Line* last = nullptr;  // the '|' line variables attach to
  while (std::getline(in, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // An empty line or a comment breaks the link to the printed line above, so variables after it
    // are refused.
    if (raw.empty() || raw[0] == '#') {
      last = nullptr;
      continue;
    }
    if (raw[0] == ' ' || raw[0] == '\t') {
      if (IsBlankLine(raw)) {
        last = nullptr;
        continue;
      }
      if (!last) {
        Error(lineNo, "a variable line must follow a '|' line");
        continue;
      }
      std::istringstream tokens(raw);
      std::string token;
      // Further indented lines add to the same list, but errors about the variables name the first
      // of them.
      if (last->vars.empty()) last->varLine = lineNo;
      while (tokens >> token) last->vars.push_back(token);
      continue;
    }
    // Cleared before anything is added, because growing the vectors can move the Line that last
    // points to.
    last = nullptr;
    if (raw[0] == '|') {
      if (!named) {
        Error(lineNo, "the first line must be \"template NAME\"");
        // Set even though the name is missing, so that the same error is not repeated for every
        // printed line.
        named = true;
      }
      if (sections.empty()) {
        Error(lineNo, "a printed line before the first \"section\"");
        sections.push_back(Section{lineNo, {}});
      }
      std::string text = raw.substr(1);
      for (char c : text) {
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) >= 127) {
          Error(lineNo, "a control or non-ASCII character in a printed line");
          break;
        }
      }
      // Trailing blanks do not count towards the width, as EncodeLine drops them too.
      std::string trimmed = text.substr(0, text.find_last_not_of(' ') + 1);
      if (trimmed.size() > kTemplateColumns) {
        Error(lineNo, "the line is " + std::to_string(trimmed.size()) + " columns wide; at most " +
                          std::to_string(kTemplateColumns));
      }
      sections.back().lines.push_back(Line{lineNo, text, {}, 0});
      last = &sections.back().lines.back();
      continue;
    }
    std::istringstream words(raw);
    std::string word, arg, extra;
    // Words that are not there leave their strings empty, so the tests below can require exactly
    // one argument for "template" and none for "section".
    words >> word >> arg >> extra;
    if (word == "template") {
      if (named) {
        Error(lineNo, "a second \"template\" line");
      } else if (arg.empty() || !extra.empty()) {
        Error(lineNo, "write \"template NAME\"");
      } else {
        for (char c : arg) {
          if (!std::isupper(static_cast<unsigned char>(c)) &&
              !std::isdigit(static_cast<unsigned char>(c)) && c != '_')
            Error(lineNo, "template names are upper-case letters, digits and '_'");
        }
        out_.name = arg;
        out_.line = lineNo;
      }
      named = true;
    } else if (word == "section" && arg.empty()) {
      if (!named) {
        Error(lineNo, "the first line must be \"template NAME\"");
        named = true;
      }
      sections.push_back(Section{lineNo, {}});
    } else {
      Error(lineNo, "unknown line \"" + raw + "\"");
    }
  }
  if (!named || out_.name.empty()) {
    // A faulty "template" line has already been reported and cleared ok_, so this message is only
    // for a source with no earlier error, such as an empty one.
    if (ok_) Error(lineNo, "no \"template NAME\" line");
    return false;
  }
  if (sections.empty()) Error(lineNo, "the template has no section");
  // The section mark is written with a section's last line, so a section without lines would have
  // nowhere to put it. Only the final section may be empty. Writing s + 1 < size() avoids wrapping
  // below zero when there are no sections.
  for (size_t s = 0; s + 1 < sections.size(); ++s) {
    if (sections[s].lines.empty())
      Error(sections[s].srcLine, "an empty section before the last cannot end with '|'");
  }
  if (!ok_) return false;

  out_.file = file_;
  for (size_t s = 0; s < sections.size(); ++s) {
    // Only sections after the first are listed, since the first starts at offset 0. The size check
    // at the end of each turn has already run for the bytes before this point, so the offset fits
    // in 16 bits.
    if (s > 0) out_.sections.push_back(static_cast<uint16_t>(out_.bytes.size()));
    std::string picture;  // the picture in force within this section
    const std::vector<Line>& lines = sections[s].lines;
    for (size_t k = 0; k < lines.size(); ++k) {
      bool endsSection = k + 1 == lines.size() && s + 1 < sections.size();
      // An error here does not end the loop, so the remaining lines are checked as well; the final
      // return passes on ok_.
      EncodeLine(lines[k], picture, endsSection);
    }
    if (out_.bytes.size() > 0xFFF0) {
      Error(sections[s].srcLine, "the template is larger than a section offset can reach");
      return false;
    }
  }
  out_.bytes.push_back(kEndOfTemplate);
  // A closing 0 cannot be mistaken for a listed offset, because each earlier section has written
  // at least one line.
  out_.sections.push_back(0);
  return ok_;
}

}  // namespace

bool CompileSource(const std::string& file, const std::string& text, Template& out,
                   Diagnostics& diag) {
  // Starts from an empty Template, so bytes and offsets left from an earlier use of out cannot mix
  // with the new ones.
  out = Template{};
  Compiler c(file, out, diag);
  return c.Run(text);
}

}  // namespace tplc

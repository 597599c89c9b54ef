// The screen compiler, run as the build runs it: good sources give the
// expected bytes, bad ones "file:line: message" and no output.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/screens/screen_def.h"

// Gives the compiled sample screen with this identifier, or null when there is none.
const ScreenSource* FindSampleScreenDef(const char* id);

namespace {

namespace fs = std::filesystem;

// Runs the compiler as a separate process in a fresh temporary directory for each test. Compile()
// writes the source and keeps the error output in err.txt; Read() and Exists() then look at what
// the run left behind, and TearDown() removes it all.
class ScreencTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/screenc_test.XXXXXX";
    // mkdtemp replaces the X characters in the array itself, so the pattern must be writable and
    // holds the real path afterwards.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes `source` as NAME.scr and compiles it; returns the exit status.
  int Compile(const std::string& name, const std::string& source) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the compiler opens it.
    std::ofstream(dir_ / (name + ".scr")) << source;
    // Changing into the directory first keeps the path out of the messages, which then begin with
    // plain bad.scr as the expected texts do.
    std::string cmd = "cd '" + dir_.string() + "' && '" RT_BINARY_DIR "/screenc' -o out.cpp " +
                      name + ".scr 2> err.txt";
    int status = std::system(cmd.c_str());
    // A run that did not exit normally gives -1, which matches neither the 0 of a good source nor
    // the 1 of a rejected one.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Read(const std::string& file) const {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(dir_ / file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Exists(const std::string& file) const { return fs::exists(dir_ / file); }

  // The numbers of the initializer that follows `name` in the generated code.
  std::vector<int> Numbers(const std::string& cpp, const std::string& name) const {
    std::vector<int> out;
    size_t at = cpp.find(name);
    // An unknown name gives an empty list, which then fails the comparison with the expected
    // bytes.
    if (at == std::string::npos) return out;
    size_t end = cpp.find("};", at);
    std::istringstream lines(cpp.substr(cpp.find('{', at) + 1, end - at));
    for (std::string line; std::getline(lines, line);) {
      // Trailing comments are cut off first, so numbers inside them are not taken for data.
      line = line.substr(0, line.find("//"));
      for (char& c : line)
        if (c == ',' || c == '{' || c == '}') c = ' ';
      std::istringstream words(line);
      for (int v; words >> v;) out.push_back(v);
    }
    return out;
  }

  fs::path dir_;
};

void AddText(std::vector<int>& bytes, const std::string& s) {
  // Going through unsigned char keeps bytes above 127 from turning negative where char is signed.
  for (char c : s) bytes.push_back(static_cast<unsigned char>(c));
}

// A screen with eight description and amount pairs and a computed total.
std::string OtherIncomeSource() {
  std::string s =
      "screen TSW020 group W020\n"
      "|TSW020     SCHEDULE OF OTHER INCOME\n"
      "|\n"
      "|\n"
      "|\n"
      "|NOTE:  Do not enter income subject to Self Employment tax here.  Such\n"
      "|       income must be entered on Schedule C or Schedule F.\n"
      "|\n"
      "|\n"
      "|\n";
  // The bar is not part of the picture and a bracket takes up a cell of its own. Eight blanks and
  // a bracket therefore put the description in column 9, and the amount begins in column 57. The
  // amount marker is ten cells: nine for the width and the final minus for the sign.
  for (int k = 1; k <= 8; ++k)
    s += "|        [d" + std::to_string(k) + "____________________________]" +
         std::string(16, ' ') + "[a" + std::to_string(k) + "#######-]\n";
  s += "|\n|                                                        [tot######-]\nfields\n";
  for (int k = 1; k <= 8; ++k) {
    // Descriptions lie end to end in the text area, 30 bytes each: the first at 31, the last at
    // 241.
    s += "  d" + std::to_string(k) + " text 30 pos " + std::to_string(1 + 30 * k) + " entry\n";
    s += "  a" + std::to_string(k) + " cents 9 val " + std::to_string(k - 1) + " entry\n";
  }
  // The total has no "entry" word, so its flags come out as 0.
  s += "  tot whole 9 val 15\nend\n";
  return s;
}

TEST_F(ScreencTest, EncodesTextPositionsAndFieldTable) {
  ASSERT_EQ(Compile("w020", OtherIncomeSource()), 0) << Read("err.txt");
  std::string cpp = Read("out.cpp");

  // Eight pairs and the total make 17 fields. The group name follows, padded with blanks to six
  // characters and closed by a zero byte.
  std::vector<int> def = {17};
  AddText(def, "W020  ");
  def.push_back(0);
  AddText(def, "TSW020");
  def.push_back(139);
  AddText(def, "SCHEDULE OF OTHER INCOME");
  def.insert(def.end(), {128, 212});
  AddText(def, "NOTE:");
  def.push_back(135);
  AddText(def, "Do not enter income subject to Self Employment tax here.");
  def.push_back(193);
  AddText(def, "Such");
  def.insert(def.end(), {135, 213});
  AddText(def, "income must be entered on Schedule C or Schedule F.");
  def.push_back(0);
  EXPECT_EQ(Numbers(cpp, "kDefTSW020[]"), def);

  std::vector<int> fields;
  for (int k = 1; k <= 8; ++k) {
    int pos = 1 + 30 * k;
    // Eight numbers per field: column, row, width, type, the value position as low and high byte,
    // check code and flags. For the third description the position is 91, giving 91 and 0.
    fields.insert(fields.end(), {9, 8 + k, 30, 0, pos & 255, pos >> 8, 0, 1});
    fields.insert(fields.end(), {57, 8 + k, 9, 12, k - 1, 0, 0, 1});
  }
  // The pairs take rows 9 to 16, one empty row follows, and the total lands on row 18.
  fields.insert(fields.end(), {57, 18, 9, 3, 15, 0, 0, 0});
  EXPECT_EQ(Numbers(cpp, "kFieldsTSW020[]"), fields);
  EXPECT_NE(cpp.find("const ScreenSource* FindScreenDef(const char* id)"), std::string::npos);
}

TEST_F(ScreencTest, SampleScreenIsCompiledIntoTheTests) {
  const ScreenSource* s = FindSampleScreenDef("TSX010");
  ASSERT_NE(s, nullptr);
  EXPECT_STREQ(s->id, "TSX010");
  // The field count is read from the definition bytes, not from the table, so the loop below
  // relies on the two agreeing.
  EXPECT_EQ(DefFieldCount(s->def), 11);
  EXPECT_STREQ(DefGroup(s->def), "X010  ");
  EXPECT_EQ(s->def[s->defSize - 1], 0);

  // Leader dots: a run of 22 and a run of 30 split as 24 + 6.
  std::vector<uint8_t> text(DefText(s->def), s->def + s->defSize);
  // Looks for a byte sequence anywhere in the text part, so the test need not spell out the whole
  // definition.
  auto has = [&](std::vector<uint8_t> seq) {
    return std::search(text.begin(), text.end(), seq.begin(), seq.end()) != text.end();
  };
  // A run of dots is one byte, 231 plus its length. 24 is the longest run a byte can hold, as 231
  // + 24 is 255, hence the split of 30 into 255 and 237.
  EXPECT_TRUE(has({'s', ' ', 231 + 22}));
  EXPECT_TRUE(has({' ', 255, 237, 0}));
  // "rows" below "Such" needs only a set-row byte.
  EXPECT_TRUE(has({'h', 213, 'r'}));

  // Field numbers count from 1 and fields 5 and 6 are left out, so n, not the place in this list,
  // selects the descriptor.
  struct {
    int n, col, row, width, type, index, check, flags;
  } const kExpected[] = {
      {1, 6, 6, 12, 0, 31, 0, 5}, {2, 39, 3, 9, 12, 0, 0, 1}, {3, 58, 3, 1, 8, 7, 0, 1},
      {4, 27, 6, 8, 5, 11, 0, 3}, {7, 16, 7, 3, 3, 1, 0, 1},  {8, 21, 7, 3, 3, 2, 2, 1},
      {9, 35, 7, 5, 13, 3, 0, 1}, {10, 0, 8, 3, 0, 27, 0, 0}, {11, 37, 9, 9, 3, 15, 0, 0},
  };
  for (const auto& e : kExpected) {
    const FieldDesc& f = s->fields[e.n - 1];
    SCOPED_TRACE(e.n);
    EXPECT_EQ(f.col, e.col);
    EXPECT_EQ(f.row, e.row);
    EXPECT_EQ(f.width, e.width);
    EXPECT_EQ(f.type, e.type);
    EXPECT_EQ(f.index(), e.index);
    EXPECT_EQ(f.check, e.check);
    EXPECT_EQ(f.flags, e.flags);
  }

  // A screen without fields has a null table, so code that walks the fields must go by the count.
  // A missing group name is stored as six blanks.
  const ScreenSource* notice = FindSampleScreenDef("TSX020");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(DefFieldCount(notice->def), 0);
  EXPECT_EQ(notice->fields, nullptr);
  EXPECT_STREQ(DefGroup(notice->def), "      ");
  EXPECT_EQ(FindSampleScreenDef("TSX030"), nullptr);
}

// A screen around one picture row and one field line.
std::string OneField(const std::string& row, const std::string& field) {
  return "screen TSZ010\n|TSZ010     BAD\n|\n|\n" + row + "\nfields\n  " + field + "\nend\n";
}

std::string TooManyFields() {
  std::string picture, table;
  int n = 0;
  // Twenty rows of 13 markers make 260 fields. Each marker is six cells with its brackets, so a
  // row takes 78 and fits the screen; the count alone is at fault.
  for (int row = 3; row < 23; ++row) {
    picture += "|";
    for (int k = 0; k < 13; ++k, ++n) {
      std::string name = "f" + std::to_string(n);
      picture += "[" + name + std::string(4 - name.size(), '_') + "]";
      table += "  " + name + " text 4 pos 1\n";
    }
    picture += "\n";
  }
  return "screen TSZ010\n|TSZ010\n|\n|\n" + picture + "fields\n" + table + "end\n";
}

struct BadCase {
  const char* what;
  std::string source;
  std::string error;  // expected on standard error
};

TEST_F(ScreencTest, RejectsWhatTheEncodingCannotHold) {
  const std::string r3 = "|  [a1____]";
  // Limits are tested one step beyond the last legal value. The first marker opens in column 69,
  // so its 11 cells run from 70 to 80, one past the last column, 79. Six bytes from position 508
  // end at 513, one past the text area. Where a marker and its table line disagree, the message
  // names the table line.
  const BadCase kCases[] = {
      {"field off the screen",
       OneField("|" + std::string(69, ' ') + "[a1########-]", "a1 whole 10 val 0"),
       "bad.scr:5: field a1 off the screen: its last cell is column 80"},
      {"text off the screen", OneField("|" + std::string(80, ' ') + "X", "a1 text 4 pos 1"),
       "bad.scr:5: text off the screen at column 80"},
      {"value index out of range", OneField("|  [a1#######-]", "a1 whole 9 val 130"),
       "bad.scr:7: field a1: value index 130 outside 0..129"},
      {"negative value index", OneField("|  [a1#######-]", "a1 whole 9 val -1"),
       "bad.scr:7: field a1: value index -1 outside 0..129"},
      {"text position out of range", OneField(r3, "a1 text 6 pos 508"),
       "bad.scr:7: field a1: text positions 508..513 outside 1..512"},
      {"text position zero", OneField(r3, "a1 text 6 pos 0"),
       "bad.scr:7: field a1: text positions 0..5 outside 1..512"},
      {"character outside 1..127",
       OneField("|Gr\xC3\xBC\xC3\x9F"
                "e  [a1____]",
                "a1 text 6 pos 1"),
       "bad.scr:5: character outside 1..127 (byte 0xC3) at column 2"},
      {"tab", OneField("|\t[a1____]", "a1 text 6 pos 1"),
       "bad.scr:5: tab in the picture; use blanks"},
      {"more fields than the count byte holds", TooManyFields(),
       "bad.scr:281: more than 255 fields"},
      {"width does not match the marker", OneField(r3, "a1 text 5 pos 1"),
       "bad.scr:7: field a1: width 5 does not match its marker, which is 6 wide"},
      {"numeric width does not match", OneField("|  [a1###-]", "a1 cents 6 pos 1"),
       "bad.scr:7: field a1: width 6 does not match its marker, which is 5 wide"},
      {"numeric type on a text marker", OneField(r3, "a1 whole 6 val 1"),
       "bad.scr:7: field a1: type whole is numeric: draw its marker as \"[a1###-]\""},
      {"text type on a numeric marker", OneField("|  [a1###-]", "a1 date 5 pos 1"),
       "bad.scr:7: field a1: type date is not numeric: draw its marker as \"[a1___]\""},
      {"pos on a numeric field", OneField("|  [a1###-]", "a1 whole 5 pos 1"),
       "bad.scr:7: field a1: a numeric field takes \"val\", not \"pos\""},
      {"numeric field wider than its picture", OneField("|  [a1##########-]", "a1 whole 12 val 1"),
       "bad.scr:7: field a1: width 12 too wide for type whole (at most 11)"},
      {"one field drawn on two places", OneField("|  [a1____]  [a1____]", "a1 text 6 pos 1"),
       "bad.scr:5: field a1 drawn twice"},
      {"field listed twice",
       "screen TSZ010\n|TSZ010\n|\n|\n|  [a1____]\nfields\n  a1 text 6 pos 1\n  a1 text 6 pos "
       "9\nend\n",
       "bad.scr:8: field a1 listed twice"},
      {"marker not in the table", OneField("|  [a1____]  [b2____]", "a1 text 6 pos 1"),
       "bad.scr:5: field b2 is not in the field table"},
      {"table entry without marker", OneField(r3, "b2 text 6 pos 1"),
       "bad.scr:7: field b2 has no marker in the picture"},
      {"marker not closed", OneField("|  [a1____", "a1 text 6 pos 1"),
       "bad.scr:5: field marker not closed with \"]\""},
      {"marker without a name", OneField("|  [____]", "a1 text 6 pos 1"),
       "bad.scr:5: field marker at column 3 has no name"},
      {"mixed fill", OneField("|  [a1__##]", "a1 text 6 pos 1"),
       "bad.scr:5: field a1: fill a marker with \"_\" for a text field or with \"#\" and a final "
       "\"-\" for a numeric one"},
      {"unknown type", OneField(r3, "a1 money 6 pos 1"),
       "bad.scr:7: field a1: unknown type \"money\""},
      {"unknown flag", OneField(r3, "a1 text 6 pos 1 visible"),
       "bad.scr:7: field a1: unknown word \"visible\""},
      {"check code out of range", OneField(r3, "a1 text 6 pos 1 check 200"),
       "bad.scr:7: field a1: check code must be 1..127"},
      {"row 23",
       [] {
         std::string s = "screen TSZ010\n|TSZ010\n";
         for (int k = 1; k < 24; ++k) s += "|\n";
         return s + "end\n";
       }(),
       "bad.scr:25: more than 23 picture rows: row 23 is the status line"},
      {"row 0 without the identifier", "screen TSZ010\n|TSZ011     TITLE\nend\n",
       "bad.scr:2: row 0 must begin with the screen identifier TSZ010"},
      {"text on the rule row", "screen TSZ010\n|TSZ010\n|==== X\nend\n",
       "bad.scr:3: row 1 is the rule: leave it empty or draw it with \"=\""},
      {"group name too long", "screen TSZ010 group ABCDEFG\n|TSZ010\nend\n",
       "bad.scr:1: record group name longer than 6 characters"},
      {"bad identifier", "screen tsz010\n|tsz010\nend\n",
       "bad.scr:1: screen identifier must be 1..15 capital letters and digits"},
      {"screen defined twice", "screen TSZ010\n|TSZ010\nend\nscreen TSZ010\n|TSZ010\nend\n",
       "bad.scr:4: screen TSZ010 already defined at bad.scr:1"},
      {"no end", "screen TSZ010\n|TSZ010\nfields\n", "bad.scr:3: screen TSZ010 has no \"end\""},
      {"stray line", "# comment\nhello\n", "bad.scr:2: expected \"screen\""},
      {"blank line in the picture", "screen TSZ010\n|TSZ010\n\n|\nend\n",
       "bad.scr:3: blank line in the picture; write \"|\" for an empty row"},
  };
  for (const BadCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // Output left by an earlier case would hide whether this run wrote any, so it is removed
    // first.
    fs::remove(dir_ / "out.cpp");
    EXPECT_EQ(Compile("bad", c.source), 1);
    std::string err = Read("err.txt");
    // The line end belongs to the match, so a message with extra words at its end fails, while
    // other lines may stand around it.
    EXPECT_NE(err.find(c.error + "\n"), std::string::npos) << err;
    // A rejected source must leave no output file, or a build could go on with a stale or partial
    // one.
    EXPECT_FALSE(Exists("out.cpp"));
  }
}

}  // namespace

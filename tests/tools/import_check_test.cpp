// txtool import refuses every file that would leave the store inconsistent
// or lose a record without being asked, and then writes nothing; a
// calculated store survives an export, an import into an empty store with
// its calculation, and an export unchanged.
#include <string>
#include <vector>

#include "tests/tools/tool_run.h"

namespace {

using tooltest::Result;

// Two returns already on file.
const char kBase[] = R"({
 "records": [
  {"key": "000010010  0000", "values": {"10": 2}, "text": "SMITH  NY2"},
  {"key": "00001W010  0000", "values": {"0": 5000000}, "text": "TC"},
  {"key": "000020010  0000", "values": {"10": 1}, "text": "JONES"},
  {"key": "00002C010 A0000", "values": {"0": 100}, "text": "SHOP"}
 ],
 "search": [{"key": "SMITH 00001", "ref": 1}, {"key": "JONES 00002", "ref": 2}],
 "preparers": [{"number": 4, "text": "Y SMALL FIRM"}]
})";

class ImportCheckTest : public tooltest::ToolTest {
 protected:
  // Each test starts from kBase: references 1 and 2 on file, each with its search entry, and
  // preparer 4. The cases depend on this, and on reference 3 being absent, so a failed import here
  // stops the test.
  void SetUp() override {
    ToolTest::SetUp();
    Init();
    Result r = Run("import '" + Write("base.json", kBase) + "'");
    ASSERT_EQ(r.status, 0) << r.err;
  }
  // A document holding only these records (JSON array members).
  static std::string Records(const std::string& members) {
    // The members are pasted in as they stand, so one string may hold several records separated by
    // commas, or deliberately bad JSON.
    return "{\"records\": [" + members + "]}";
  }
};

// The rows go from the JSON text through the members and keys to the rules that need the store.
// For those, what counts is the store and the file together: a search entry for reference 3 fails
// because its taxpayer is in neither, and a taxpayer renamed to SMYTH fails because the entry
// SMITH 00001 would stay on file.
TEST_F(ImportCheckTest, BadFilesAreRefusedAndChangeNoByte) {
  struct Case {
    const char* name;
    std::string json;
    const char* message;  // part of the line naming the problem
    // Empty unless a row needs it. The rows with --allow-erase show that consent to erase does not
    // lift the consistency rules: erasing both records of reference 2 still leaves its search
    // entry JONES 00002 behind, and erasing its taxpayer alone leaves the C010 record, the "1
    // other record" of the message.
    const char* options = "";
  } cases[] = {
      // The JSON itself.
      {"not json", "{\"records\": [\n  {\"key\": 1,}]}",
       "cannot parse the JSON at line 2, column 13"},
      {"empty file", "", "line 1, column 1"},
      {"not an object", "[]", "not a JSON object"},
      {"records not an array", R"({"records": {}})", "records: not an array"},
      // Unknown members at every level.
      {"document member", R"({"record": []})", "document: unknown member \"record\""},
      {"record member", Records(R"({"key": "00001W010  0000", "valeus": {"0": 1}})"),
       "record [00001W010  0000]: unknown member \"valeus\""},
      {"search member", R"({"search": [{"key": "SMITH 00001", "ref": 1, "name": "x"}]})",
       "search entry [SMITH 00001]: unknown member \"name\""},
      {"preparer member", R"({"preparers": [{"number": 2, "txt": "x"}]})",
       "unknown member \"txt\""},
      {"note not a text", Records(R"({"key": "00001W010  0000", "note": 5, "values": {"0": 1}})"),
       "record [00001W010  0000]: \"note\" is not a string"},
      // Duplicates.
      {"record twice", Records(R"({"key": "00001W010  0000", "values": {"0": 1}},
                                  {"key": "00001W010  0000", "values": {"0": 2}})"),
       "record [00001W010  0000]: appears twice in the file"},
      {"value index twice", Records(R"({"key": "00001W010  0000", "values": {"3": 1, "3": 2}})"),
       "record [00001W010  0000]: member \"3\" given twice"},
      {"member twice", Records(R"({"key": "00001W010  0000", "text": "A", "text": "B"})"),
       "member \"text\" given twice"},
      // In an object of many members names are looked up another way.
      {"value index twice among many",
       Records(R"({"key": "00001W010  0000", "values": {"0": 1, "1": 1, "2": 1, "3": 1, "4": 1,
          "5": 1, "6": 1, "7": 1, "8": 1, "9": 1, "10": 1, "11": 1, "12": 1, "13": 1, "14": 1,
          "15": 1, "16": 1, "17": 1, "18": 1, "4": 2, "19": 1}})"),
       "record [00001W010  0000]: member \"4\" given twice"},
      {"search twice",
       R"({"search": [{"key": "SMITH 00001", "ref": 1}, {"key": "SMITH 00001", "ref": 1}]})",
       "search entry [SMITH 00001]: appears twice"},
      {"preparer twice", R"({"preparers": [{"number": 2}, {"number": 2}]})",
       "preparer 2: appears twice"},
      // Record keys.
      {"short key", Records(R"({"key": "1W010", "values": {"0": 1}})"), "is not 15 characters"},
      {"reference 0", Records(R"({"key": "00000W010  0000", "values": {"0": 1}})"),
       "00001 to 99999"},
      {"reference letters", Records(R"({"key": "0001xW010  0000", "values": {"0": 1}})"),
       "00001 to 99999"},
      {"unknown id", Records(R"({"key": "00001W999  0000", "values": {"0": 1}})"),
       "record id \"W999  \" is not a record of the system"},
      {"lettered id without letter", Records(R"({"key": "00002C010  0000", "values": {"0": 1}})"),
       "C010 needs its instance letter (A to Z) in the sixth place"},
      {"letter on a single record", Records(R"({"key": "00001W010 A0000", "values": {"0": 1}})"),
       "W010 is a single record"},
      {"person form with A", Records(R"({"key": "000012106AA0000", "values": {"0": 1}})"),
       "2106A needs its instance letter (T or S)"},
      {"letter in fifth place", Records(R"({"key": "00002C010A 0000", "values": {"0": 1}})"),
       "is not a record of the system"},
      {"mod number", Records(R"({"key": "00001W010  0001", "values": {"0": 1}})"),
       "mod number \"0001\""},
      {"control character", Records(R"({"key": "00001W010\t 0000", "values": {"0": 1}})"),
       "key holds a control character"},
      // Values and texts.
      {"beyond 32 bits", Records(R"({"key": "00001W010  0000", "values": {"0": 4294967296}})"),
       "value 0 out of range of a 32-bit amount"},
      {"below 32 bits", Records(R"({"key": "00001W010  0000", "values": {"0": -2147483649}})"),
       "out of range of a 32-bit amount"},
      {"not an integer", Records(R"({"key": "00001W010  0000", "values": {"0": 1.5}})"),
       "not an integer"},
      {"index 130", Records(R"({"key": "00001W010  0000", "values": {"130": 1}})"),
       "value index 130 out of range"},
      {"taxpayer index 280",
       Records(R"({"key": "000010010  0000", "values": {"280": 1}, "text": "SMITH"})"),
       "value index 280 out of range"},
      {"index letters", Records(R"({"key": "00001W010  0000", "values": {"x1": 1}})"),
       "bad value index \"x1\""},
      {"text too long",
       Records(R"({"key": "00001W010  0000", "text": ")" + std::string(513, 'x') + "\"}"),
       "text longer than 512"},
      {"text above Latin-1", Records(R"({"key": "00001W010  0000", "text": "\u20ac"})"),
       "above U+00FF"},
      {"text marker byte", Records(R"({"key": "00001W010  0000", "text": "A\u00ffB"})"), "U+00FF"},
      {"text control", Records(R"({"key": "00001W010  0000", "text": "A\u001fB"})"), "U+001F"},
      {"search key form", R"({"search": [{"key": "SMITH 00002", "ref": 1}]})",
       "reference number 00001"},
      {"search key above ASCII", R"({"search": [{"key": "\u00c9MIL 00001", "ref": 1}]})",
       "key holds a character above U+007E"},
      {"preparer 21", R"({"preparers": [{"number": 21, "text": "X"}]})",
       "number out of range 1 to 20"},
      // Against the store.
      {"search without taxpayer", R"({"search": [{"key": "BROWN 00003", "ref": 3}]})",
       "search entry [BROWN 00003]: the taxpayer record of reference 00003 is neither on file nor "
       "in the file"},
      {"taxpayer without search",
       Records(R"({"key": "000030010  0000", "values": {"10": 1}, "text": "BROWN"})"),
       "record [000030010  0000]: the taxpayer has no search entry"},
      {"record without taxpayer", Records(R"({"key": "00003W010  0000", "values": {"0": 1}})"),
       "record [00003W010  0000]: the taxpayer record of reference 00003 is neither on file nor in "
       "the file"},
      {"search key differs", R"({"search": [{"key": "SMYTH 00001", "ref": 1}]})",
       "the taxpayer record has the search key [SMITH ]"},
      {"renamed taxpayer",
       Records(R"({"key": "000010010  0000", "values": {"10": 2}, "text": "SMYTH"})"),
       "search entry [SMITH 00001] does not match the search key [SMYTH ]"},
      {"empty record", Records(R"({"key": "00001W010  0000", "values": {"0": 0}, "text": "   "})"),
       "has no value and no text; importing it erases the stored record (--allow-erase allows it)"},
      {"empty new record", Records(R"({"key": "00001A010  0000"})"), "stores nothing"},
      {"taxpayer erased", Records(R"({"key": "000020010  0000"}, {"key": "00002C010 A0000"})"),
       "erases the taxpayer record while its search entry [JONES 00002] stays", "--allow-erase"},
      {"return left without taxpayer", Records(R"({"key": "000020010  0000"})"),
       "while 1 other record of the return stay", "--allow-erase"},
  };
  // Taken once for all the rows. Each row assumes the store as SetUp left it, so if one import did
  // write something, the rows after it would fail as well; look at the first failure.
  const auto before = Snapshot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = Write("bad.json", c.json);
    // With no options the command merely has two blanks in a row, which the shell takes as one
    // separator.
    Result r = Run(std::string("import ") + c.options + " '" + path + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Asked for beside the problem itself, so the user is told that the valid records of the file
    // were not stored either.
    EXPECT_NE(r.err.find("nothing imported"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    // Compared inside EXPECT_TRUE so that a failure does not print the contents of the data files.
    EXPECT_TRUE(Snapshot() == before);
  }
}

TEST_F(ImportCheckTest, EveryProblemOfAFileIsListed) {
  // Three records with one fault each: a misspelt member, an unknown record id and a mod number
  // other than 0000. The first and the third also have no values and no text, yet the total below
  // is 3, so a record already found faulty is not reported a second time as empty.
  Result r = Run("import '" + Write("bad.json", Records(R"({"key": "00001W010  0000", "valeus": {}},
      {"key": "00001W999  0000", "values": {"0": 1}}, {"key": "00001W010  0001"})")) +
                 "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("unknown member \"valeus\""), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("not a record of the system"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("mod number"), std::string::npos) << r.err;
  // The count shows that the import reads on after a faulty record instead of stopping at the
  // first.
  EXPECT_NE(r.err.find("3 problems, nothing imported"), std::string::npos) << r.err;
}

TEST_F(ImportCheckTest, SummaryDryRunAndErase) {
  // Against kBase, W010 of reference 1 is on file and is replaced, A010 is new, and C010 A of
  // reference 2 comes without values or text and is erased. That erasure is allowed because the
  // taxpayer of reference 2 stays. Of the preparers, 4 is replaced and 5 is new.
  const std::string change = R"({"records": [{"key": "00001W010  0000", "values": {"0": 1}},
      {"key": "00001A010  0000", "values": {"3": 7}},
      {"key": "00002C010 A0000"}],
    "preparers": [{"number": 4, "text": "N OTHER FIRM"}, {"number": 5, "text": "Y NEW FIRM"}]})";
  const auto before = Snapshot();
  // The dry run needs --allow-erase as well, since the file holds an erasure that is refused
  // without it.
  Result dry = Run("import --dry-run --allow-erase '" + Write("c.json", change) + "'");
  EXPECT_EQ(dry.status, 0) << dry.err;
  EXPECT_EQ(dry.out,
            "1 record new, 1 replaced, 1 erased; 0 search entries new; 1 preparer new, 1 replaced "
            "(dry run: nothing written)\n");
  // The same counts as a real import, but the files must not differ in a single byte.
  EXPECT_TRUE(Snapshot() == before);

  // This is the file written for the dry run, so both runs judge the same changes against the same
  // store.
  Result r = Run("import --allow-erase '" + dir_ + "/c.json'");
  EXPECT_EQ(r.status, 0) << r.err;
  // Only the first line is compared here, so the test does not depend on what a real import may
  // print after its summary.
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            "1 record new, 1 replaced, 1 erased; 0 search entries new; 1 preparer new, 1 replaced");
  std::string exported = Run("export").out;
  // The erased record must be gone from the export, not present with empty values.
  EXPECT_EQ(exported.find("00002C010 A0000"), std::string::npos);
  EXPECT_NE(exported.find("00001A010  0000"), std::string::npos);
  EXPECT_EQ(Run("check").status, 0);
}

TEST_F(ImportCheckTest, NewReturnWithItsSearchEntry) {
  // The taxpayer and the search entry are each refused when they come alone; in one file they
  // satisfy each other, whatever their order in it. BROWN is padded to six characters before
  // 00003. The notes, on the document and on a record, are accepted as strings and do not count as
  // data.
  Result r = Run("import '" + Write("n.json", R"({"note": "notes are for the reader", "records": [
      {"key": "000030010  0000", "note": "Mr Brown", "values": {"10": 1}, "text": "BROWN"},
      {"key": "00003S010 T0000", "values": {"1": 9}}],
    "search": [{"key": "BROWN 00003", "ref": 3}]})") +
                 "'");
  EXPECT_EQ(r.status, 0) << r.err;
  // One line shows both forms of the nouns: "1 search entry" in the singular, but "0 preparers"
  // and "2 records" in the plural.
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            "2 records new, 0 replaced, 0 erased; 1 search entry new; 0 preparers new, 0 replaced");
  EXPECT_EQ(Run("check").status, 0);
}

TEST_F(ImportCheckTest, ReadFailuresArePlain) {
  // On Linux a directory can be opened for reading and fails only when it is read, so this message
  // depends on the read being checked, not just the open.
  Result dir = Run("import '" + data_ + "'");
  EXPECT_EQ(dir.status, 1);
  EXPECT_EQ(dir.err, "txtool: cannot read " + data_ + ": Is a directory\n");
  Result missing = Run("import '" + dir_ + "/none.json'");
  EXPECT_EQ(missing.status, 1);
  // The exact comparison also means that no "nothing imported" line follows: the file never got as
  // far as being checked.
  EXPECT_EQ(missing.err, "txtool: cannot read " + dir_ + "/none.json: No such file or directory\n");
}

// An export imported into an empty store exports byte for byte the same.
TEST_F(ImportCheckTest, RoundTripIsByteIdentical) {
  // With a calculated sample return besides the two returns on file: every
  // kind of record, lettered and per person, and the calculation record.
  Result sample = Run("sample");
  ASSERT_EQ(sample.status, 0) << sample.err;
  // Calculated before the export, so that the first file already holds the results that the second
  // store has to arrive at again.
  ASSERT_EQ(Run("calc --all").status, 0);
  Result first = Run("export");
  ASSERT_EQ(first.status, 0);
  std::string empty = dir_ + "/empty";
  // Import adds to a store that exists, so the second one is made first, with no taxpayer in it.
  Init(empty);
  // Both variables name the second store; with either left at the first, the commands below could
  // read files of the store they are compared with.
  std::string env = "TXDATA='" + empty + "' TXPATH='" + empty + "'";
  // --calc calculates the returns again after they are stored. The exports can then agree only if
  // calculating from already calculated records changes nothing.
  Result imp = Run("import --calc '" + Write("x.json", first.out) + "'", env);
  ASSERT_EQ(imp.status, 0) << imp.err;
  // The text is compared whole, so the order of the records and the layout of the JSON have to
  // agree, not only the values.
  EXPECT_EQ(Run("export", env).out, first.out);
  // Equal exports do not prove the index and data files sound, so the new store is checked as
  // well.
  EXPECT_EQ(Run("check", env).status, 0);
}

}  // namespace

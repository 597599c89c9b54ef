// A taxpayer's life in the real rtedit, over three runs on one data
// directory made by `txtool init`: added through main-menu item 1, found
// by part of the search key and changed through item 2, erased through
// item 3. After every run `txtool check` passes and `txtool export` shows
// what the run left on file.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/entry/e2e_fixture.h"

namespace {

using nlohmann::json;

constexpr const char* kTaxpayerKey = "001230010  0000";
constexpr const char* kMenuTitle = "1987 TAX RETURN PREPARATION MENU";
constexpr const char* kWhichOne = "Which One:  __";

// The taxpayer screen's entry fields in the order Enter visits them, from
// the search key to the filing status.
const std::vector<std::string> kTyped = {
    "smith",                 // search key (shifted to upper case)
    "JOHN Q SMITH",          // name(s)
    "123-45-6789",           // social security number
    "12 ELM STREET",         // address
    "",                      // spouse's social security number
    "SPRINGFIELD IL 62701",  // city, state and ZIP code
    "",                      // campaign fund, self
    "",                      // campaign fund, spouse
    "JOHN Q SMITH",          // name on the card
    "CLERK",                 // occupation
    "",                      // spouse's name on the card
    "",                      // spouse's occupation
    "1",                     // filing status: single
};

class TaxpayerRoadTest : public TxtoolInitTest {
 protected:
  // At the screen prompt: "MM" opens the main menu.
  void OpenMainMenu() {
    ASSERT_TRUE(WaitFor("SCREEN or \"help\" _____")) << Screen();
    TypeLine("mm");
    ASSERT_TRUE(WaitFor(kWhichOne)) << Screen();
    EXPECT_NE(Line(0).find(kMenuTitle), std::string::npos) << Line(0);
  }
  // Back at the main menu: item 9 ends the program with status 0; the
  // files it leaves pass the check.
  void QuitThroughItem9() {
    ASSERT_TRUE(WaitFor(kWhichOne)) << Screen();
    TypeLine("9");
    EXPECT_EQ(WaitForStatus(), 0) << Screen();
    EXPECT_EQ(Stderr(), "");
    ExpectModesRestored();
    ExpectSound(data_);
  }

  // The records and the search entries on file.
  std::vector<std::string> RecordKeys(const json& doc) const {
    std::vector<std::string> keys;
    for (const json& r : doc["records"]) keys.push_back(r["key"]);
    return keys;
  }
  static std::vector<std::string> SearchKeys(const json& doc) {
    std::vector<std::string> keys;
    for (const json& s : doc["search"]) {
      keys.push_back(s["key"]);
      EXPECT_EQ(s["ref"], 123) << s.dump();
    }
    return keys;
  }
  // Text positions pos..pos+width-1 (1-based) of the exported record `key`.
  static std::string TextOf(const json& doc, const std::string& key, int pos, int width) {
    for (const json& r : doc["records"]) {
      if (r["key"] != key) continue;
      std::string text = r["text"];
      text.resize(std::max<size_t>(text.size(), static_cast<size_t>(pos - 1 + width)), ' ');
      return text.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(width));
    }
    ADD_FAILURE() << "no record " << key;
    return "";
  }
  static std::string Padded(std::string s, int width) {
    s.resize(static_cast<size_t>(width), ' ');
    return s;
  }
};

TEST_F(TaxpayerRoadTest, AddFindChangeAndEraseOverThreeRuns) {
  // Run 1: the sign-on screen, then item 1 adds taxpayer 123.
  ASSERT_NO_FATAL_FAILURE(Start(""));
  ASSERT_TRUE(WaitFor("SCREEN or \"help\" _____")) << Screen();
  ExpectRowStarts(0, "TSH010     1987 INDIVIDUAL INCOME TAX RETURN PREPARATION");
  ASSERT_NO_FATAL_FAILURE(OpenMainMenu());
  TypeLine("1");
  ASSERT_TRUE(WaitFor("ENTER KEY TAKES NEXT FREE NUMBER 00001, OR TYPE ANOTHER; F5 TO QUIT"))
      << Screen();
  ExpectRowStarts(0, "TS0010     TAXPAYER INFORMATION -- ADD");
  TypeLine("123");
  ASSERT_TRUE(WaitFor("F3=ACCEPT  F5=CANCEL")) << Screen();
  for (const std::string& text : kTyped) TypeLine(text);
  ASSERT_TRUE(WaitFor("Filing status  1")) << Screen();
  ExpectRowStarts(5, "  JOHN Q SMITH");
  Send("F3");
  ASSERT_TRUE(WaitFor("TAXPAYER 00123 ADDED")) << Screen();
  ASSERT_NO_FATAL_FAILURE(QuitThroughItem9());

  json doc = Export(data_);
  EXPECT_EQ(RecordKeys(doc), std::vector<std::string>{kTaxpayerKey});
  EXPECT_EQ(SearchKeys(doc), std::vector<std::string>{"SMITH 00123"});
  EXPECT_EQ(TextOf(doc, kTaxpayerKey, 1, 6), "SMITH ");
  EXPECT_EQ(TextOf(doc, kTaxpayerKey, 9, 1), "1");
  EXPECT_EQ(TextOf(doc, kTaxpayerKey, 31, 45), Padded("JOHN Q SMITH", 45));
  EXPECT_EQ(TextOf(doc, kTaxpayerKey, 76, 45), Padded("12 ELM STREET", 45));
  EXPECT_EQ(TextOf(doc, kTaxpayerKey, 156, 35), Padded("SPRINGFIELD IL 62701", 35));
  EXPECT_EQ(TextOf(doc, kTaxpayerKey, 191, 11), "123-45-6789");
  EXPECT_EQ(TextOf(doc, kTaxpayerKey, 331, 40), Padded("JOHN Q SMITH", 40));
  EXPECT_EQ(doc["records"][0]["values"]["10"], 1);  // summary 0, the filing status

  // Run 2, at screen menu 1: item 2 finds the taxpayer by "SMI" and the
  // address is changed.
  ASSERT_NO_FATAL_FAILURE(Start("-m"));
  ASSERT_TRUE(WaitFor("SCREEN or \"help\" _____")) << Screen();
  ExpectRowStarts(0, "TSH210");
  ASSERT_NO_FATAL_FAILURE(OpenMainMenu());
  TypeLine("2");
  ASSERT_TRUE(WaitFor("ENTER REFERENCE NUMBER, OR PRESS ENTER KEY FOR TAXPAYER ALPHABETIC SEARCH"))
      << Screen();
  TypeLine("");
  ASSERT_TRUE(WaitFor("ENTER PARTIAL OR FULL ALPHABETIC SEARCH KEY, OR PRESS ENTER KEY TO QUIT"))
      << Screen();
  TypeLine("smi");
  ASSERT_TRUE(WaitFor("F1,PGUP=PREVIOUS   F2,PGDN=NEXT   F3=ACCEPT   F4=REENTER")) << Screen();
  ExpectRowStarts(0, "TS0010     TAXPAYER INFORMATION -- DISPLAY/MODIFY");
  EXPECT_NE(Line(2).find("00123"), std::string::npos) << Line(2);
  EXPECT_NE(Line(2).find("SMITH"), std::string::npos) << Line(2);
  ExpectRowStarts(5, "  JOHN Q SMITH");
  ExpectRowStarts(7, "  12 ELM STREET");
  Send("F3");
  ASSERT_TRUE(WaitFor("F3=ACCEPT  F5=CANCEL")) << Screen();
  // Over the search key, the name and the number to the address.
  for (const char* text : {"", "", "", "34 OAK AVENUE"}) TypeLine(text);
  ASSERT_TRUE(WaitFor("  34 OAK AVENUE")) << Screen();
  Send("F3");
  ASSERT_NO_FATAL_FAILURE(QuitThroughItem9());

  doc = Export(data_);
  EXPECT_EQ(RecordKeys(doc), std::vector<std::string>{kTaxpayerKey});
  EXPECT_EQ(SearchKeys(doc), std::vector<std::string>{"SMITH 00123"});
  EXPECT_EQ(TextOf(doc, kTaxpayerKey, 76, 45), Padded("34 OAK AVENUE", 45));
  EXPECT_EQ(TextOf(doc, kTaxpayerKey, 31, 45), Padded("JOHN Q SMITH", 45));
  EXPECT_EQ(TextOf(doc, kTaxpayerKey, 191, 11), "123-45-6789");

  // A W-2 record of the return, so that erasing has more than the
  // taxpayer record to remove.
  std::ofstream(dir_ / "w2.json")
      << R"({"records": [{"key": "00123W010  0000", "values": {"0": 1500000}, "text": "T"}]})";
  e2e::ToolRun imported = Txtool("import " + e2e::Quote((dir_ / "w2.json").string()));
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(RecordKeys(Export(data_)), (std::vector<std::string>{kTaxpayerKey, "00123W010  0000"}));

  // Run 3: item 3 finds the taxpayer by number; F5 and "yes" erase the
  // return.
  ASSERT_NO_FATAL_FAILURE(Start(""));
  ASSERT_NO_FATAL_FAILURE(OpenMainMenu());
  TypeLine("3");
  ASSERT_TRUE(WaitFor("ENTER REFERENCE NUMBER, OR PRESS ENTER KEY FOR TAXPAYER ALPHABETIC SEARCH"))
      << Screen();
  TypeLine("123");
  ASSERT_TRUE(WaitFor("     F3=KEEP   F5=ERASE")) << Screen();
  ExpectRowStarts(0, "TS0010     TAXPAYER INFORMATION -- DELETE");
  ExpectRowStarts(5, "  JOHN Q SMITH");
  Send("F5");
  ASSERT_TRUE(WaitFor("IF YOU ARE SURE YOU WANT TO ERASE RETURN, TYPE \"YES\":")) << Screen();
  TypeLine("yes");
  ASSERT_NO_FATAL_FAILURE(QuitThroughItem9());

  doc = Export(data_);
  EXPECT_TRUE(doc["records"].empty()) << doc.dump(1);
  EXPECT_TRUE(doc["search"].empty()) << doc.dump(1);
}

}  // namespace

namespace {

// While rtedit sits at its menu the nightly jobs go on: export and check
// read what it committed, and a second writer is refused with rtedit and
// its process id named.
TEST_F(TaxpayerRoadTest, ReadersGoOnBesideAnOpenRtedit) {
  ASSERT_NO_FATAL_FAILURE(Start(""));
  ASSERT_NO_FATAL_FAILURE(OpenMainMenu());
  TypeLine("1");
  ASSERT_TRUE(WaitFor("ENTER KEY TAKES NEXT FREE NUMBER 00001, OR TYPE ANOTHER; F5 TO QUIT"))
      << Screen();
  TypeLine("123");
  ASSERT_TRUE(WaitFor("F3=ACCEPT  F5=CANCEL")) << Screen();
  for (const std::string& text : kTyped) TypeLine(text);
  ASSERT_TRUE(WaitFor("Filing status  1")) << Screen();
  Send("F3");
  ASSERT_TRUE(WaitFor(kWhichOne)) << Screen();

  json doc = Export(data_);  // rtedit still running
  EXPECT_EQ(RecordKeys(doc), std::vector<std::string>{kTaxpayerKey});
  EXPECT_EQ(TextOf(doc, kTaxpayerKey, 31, 45), Padded("JOHN Q SMITH", 45));
  ExpectSound(data_);

  std::ofstream(dir_ / "w2.json")
      << R"({"records": [{"key": "00123W010  0000", "values": {"0": 1500000}}]})";
  const std::string import = "import " + e2e::Quote((dir_ / "w2.json").string());
  e2e::ToolRun refused = Txtool(import);
  EXPECT_EQ(refused.status, 1);
  std::string pid = e2e::ReadText(dir_ / "pid");
  pid.erase(pid.find_last_not_of("\n") + 1);
  EXPECT_NE(refused.err.find("DATA FILES IN USE BY ANOTHER PROGRAM: rtedit (PID " + pid + ")"),
            std::string::npos)
      << refused.err;

  ASSERT_NO_FATAL_FAILURE(QuitThroughItem9());
  EXPECT_EQ(Txtool(import).status, 0);
}

}  // namespace

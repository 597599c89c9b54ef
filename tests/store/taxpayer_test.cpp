// The taxpayer directory: the taxpayer record and its saved state, the scan
// of the search file, the browse and lookup dialogues, and the erasure of a
// whole return.
#include "core/store/taxpayer.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/lookup/taxpayer_lookup.h"
#include "core/screens/screen_state.h"
#include "core/store/lio_check.h"
#include "core/store/search_file.h"
#include "store_fixture.h"

namespace {

// For a string of blanks find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
// string is erased and the result is empty.
std::string Trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Adds the screen and taxpayer state to the data files of StoreTest. That state is global and
// outlives a test, so it is reset at both ends. The helpers go through the same CurrentRef and
// TaxpayerRec as the code under test, and those that store records put CurrentRef back to 0, so a
// test has to choose its taxpayer again afterwards.
class TaxpayerTest : public StoreTest {
 protected:
  void SetUp() override {
    // Must come first: it installs the memory console and opens the data files before the screen
    // and taxpayer state are reset.
    StoreTest::SetUp();
    ScreenReset();
    TaxpayerReset();
    // The third and fourth bytes, 1 and 14, make up the attribute 0x1E (1 * 16 + 14) that
    // BrowseKeys expects on the search key.
    const uint8_t colours[6] = {0, 7, 1, 14, 7, 0};
    SetColours(colours);
    EchoOn();
    SetMessageObserver([this](const char* text) { messages.push_back(text); });
  }
  void TearDown() override {
    // The observer holds a pointer to this fixture, so it has to be gone before the fixture is
    // destroyed.
    SetMessageObserver(nullptr);
    TaxpayerReset();
    ScreenReset();
    StoreTest::TearDown();
  }

  static void PutText(RecBuf& rb, TpText field, const std::string& s) {
    std::string v = s;
    // Pads or cuts to the full width, so no rest of an older, longer text stays in the field:
    // "JONES" in the six-wide search key becomes "JONES ".
    v.resize(field.width, ' ');
    // Field positions count from 1, the text buffer from 0.
    memcpy(rb.text.data() + field.pos - 1, v.data(), v.size());
  }

  // Stores taxpayer `ref` with its search entry, as the taxpayer entry does.
  void AddTaxpayer(int32_t ref, const std::string& key, const std::string& name,
                   char calculated = '1') {
    // The reference comes first because records are read and stored under CurrentRef. LoadTaxpayer
    // must run even for a new taxpayer, since a record cannot be put before it has been read.
    CurrentRef() = ref;
    LoadTaxpayer();
    PutText(TaxpayerRec(), kTpSearchKey, key);
    PutText(TaxpayerRec(), kTpName, name);
    // Filing status "2" loads back as FilingStatusIndex() 1; a cleared record gives -1.
    PutText(TaxpayerRec(), kTpFilingStatus, "2");
    Summary(0) = 2;
    TaxpayerRec().text[kTpStatusChanged] = ' ';
    // With a blank here instead of '1', LoadTaxpayer marks the record as changed ('C') on the next
    // load.
    TaxpayerRec().text[kTpStatusCalculated] = calculated;
    SaveTaxpayer();
    // Needs CurrentRef still set, because the reference is the second half of the search entry:
    // "SMITH" of taxpayer 2 is filed as "SMITH 00002".
    PutSrch(key.c_str());
    CurrentRef() = 0;
    ClearTaxpayer();
  }

  // A screen record `id` of taxpayer `ref` with one value.
  void AddRecord(int32_t ref, const char* id) {
    CurrentRef() = ref;
    RecBuf rb;
    GetRec(rb, id, 0);
    // Some value must be nonzero, as an empty record is not stored at all.
    rb.num[3] = 1234;
    PutRec(rb, 1);
    CurrentRef() = 0;
  }

  // Every key of an index file, in order (lioNext repeats the last key).
  static std::vector<std::string> KeysOf(int slot) {
    std::vector<std::string> keys;
    char key[kLioMaxKey + 1] = {};
    // Two conditions end the walk: a value that is not positive, as on an empty file, and a key
    // equal to the one just collected, which means lioNext had nowhere further to go.
    for (int32_t v = lioFirst(slot, key); v > 0 && (keys.empty() || keys.back() != key);
         v = lioNext(slot, key))
      keys.push_back(key);
    return keys;
  }
  std::vector<std::string> RecordKeys() { return KeysOf(Files().ScKF); }
  std::vector<std::string> SearchKeys() { return KeysOf(Files().TpSF); }

  void ExpectFilesSound() {
    const DataFiles& f = Files();
    // Each problem is reported as a failure with its own text, and the returned count must be zero
    // as well.
    for (int slot : {f.TpSF, f.ScDF, f.ScKF, f.PrDF})
      EXPECT_EQ(lioCheck(slot, [](const std::string& what) { ADD_FAILURE() << what; }), 0);
  }

  // Key script for the memory console.
  void Keys(const std::string& script) { bios_.SetScript(script); }

  std::vector<std::string> messages;
};

// The three cases separate a calculated return, one never calculated and one not on file. The
// reference value is set in the record even when nothing was found.
TEST_F(TaxpayerTest, LoadTaxpayerSetsIndexReferenceAndChangedStatus) {
  AddTaxpayer(7, "SMITH", "JANE SMITH", '1');
  AddTaxpayer(8, "BROWN", "BOB BROWN", ' ');
  struct Case {
    int32_t ref;
    int found;
    char status;  // byte 412 after loading
    int index;
  } cases[] = {
      {7, 1, ' ', 1},   // calculated before: the status stays
      {8, 1, 'C', 1},   // never calculated: counts as changed
      {9, 0, 'C', -1},  // not on file: a cleared record
  };
  for (const Case& c : cases) {
    CurrentRef() = c.ref;
    EXPECT_EQ(LoadTaxpayer(), c.found) << c.ref;
    EXPECT_EQ(TaxpayerRec().text[kTpStatusChanged], c.status) << c.ref;
    EXPECT_EQ(FilingStatusIndex(), c.index) << c.ref;
    EXPECT_EQ(TaxpayerRec().num[kTpRefValue], c.ref);
  }
  CurrentRef() = 7;
  LoadTaxpayer();
  // The name comes back at its full width of 45: 10 characters and 35 blanks.
  EXPECT_EQ(TaxpayerName(), "JANE SMITH" + std::string(35, ' '));
}

// A difference counts in the summary values and in the text from byte 412 on. Byte 411 and values
// 1 and 9 lie outside the compared parts, so changing them alone must leave the file as it was.
TEST_F(TaxpayerTest, SaveTaxpayerIfChangedComparesSummaryAndStatusBytes) {
  AddTaxpayer(5, "JONES", "ANN JONES");
  struct Case {
    const char* what;
    void (*change)();
    bool written;
  } cases[] = {
      {"summary 0", [] { Summary(0) = 4; }, true},
      {"summary 269", [] { Summary(269) = -1; }, true},
      {"status byte 412", [] { TaxpayerRec().text[412] = 'C'; }, true},
      {"text byte 511", [] { TaxpayerRec().text[511] = 'X'; }, true},
      {"text byte 411", [] { TaxpayerRec().text[411] = 'X'; }, false},
      {"preparer value 1", [] { TaxpayerRec().num[1] = 3; }, false},
      {"value 9", [] { TaxpayerRec().num[9] = 3; }, false},
      {"nothing", [] {}, false},
  };
  for (const Case& c : cases) {
    CurrentRef() = 5;
    ASSERT_EQ(LoadTaxpayer(), 1);
    // Taken before the change, this copy is both what the file must still hold when nothing is
    // written and the source for restoring the record.
    RecBuf before = TaxpayerRec();
    c.change();
    SaveTaxpayerIfChanged();
    // A separate buffer reads the file itself, so the comparison does not rest on what TaxpayerRec
    // holds in memory.
    RecBuf stored(kTaxpayerValues);
    ASSERT_EQ(GetRec(stored, kTaxpayerRecordId, 0), 1);
    const RecBuf& want = c.written ? TaxpayerRec() : before;
    EXPECT_EQ(stored.num, want.num) << c.what;
    EXPECT_EQ(stored.text, want.text) << c.what;
    // Back to the original for the next case.
    TaxpayerRec().num = before.num;
    TaxpayerRec().text = before.text;
    SaveTaxpayer();
  }
  ExpectFilesSound();
}

TEST_F(TaxpayerTest, ClearTaxpayerRefreshesTheSavedState) {
  AddTaxpayer(5, "JONES", "ANN JONES");
  CurrentRef() = 5;
  LoadTaxpayer();
  // An unsaved change that the clearing throws away.
  Summary(3) = 100;
  ClearTaxpayer();
  // The cleared record is what was saved: nothing to write.
  SaveTaxpayerIfChanged();
  // CurrentRef is still 5 after ClearTaxpayer. Had the saved state not been refreshed, the blank
  // record would have counted as changed and been written over JONES.
  RecBuf stored(kTaxpayerValues);
  ASSERT_EQ(GetRec(stored, kTaxpayerRecordId, 0), 1);
  EXPECT_EQ(TaxpayerText(kTpSearchKey), "      ");
  EXPECT_EQ(std::string(stored.text.data(), 5), "JONES");
}

// Mode 0 finds the first entry at or above the typed text, mode 1 steps back and mode 2 forward
// from there. Equal search keys are ordered by reference, so the file reads ADAMS 9, JONES 3,
// JONES 5, SMITH 2.
TEST_F(TaxpayerTest, ScanTpWalksTheSearchFileInKeyOrder) {
  AddTaxpayer(2, "SMITH", "S2");
  AddTaxpayer(5, "JONES", "J5");
  AddTaxpayer(3, "JONES", "J3");
  AddTaxpayer(9, "ADAMS", "A9");
  struct Step {
    const char* typed;  // for mode 0
    int mode;
    const char* key;  // nullptr: none
  };
  // The steps of one walk depend on each other, as each starts where the last one stopped. "JONES
  // 00004" matches no entry and lands on JONES 5; "SMITI" sorts above "SMITH 00002" at its fifth
  // letter, so nothing is left to find.
  const std::vector<std::vector<Step>> walks = {
      {{"JON", 0, "JONES00003"}, {"", 2, "JONES00005"}, {"", 2, "SMITH00002"}, {"", 2, nullptr}},
      {{"SMI", 0, "SMITH00002"},
       {"", 1, "JONES00005"},
       {"", 1, "JONES00003"},
       {"", 1, "ADAMS00009"},
       {"", 1, nullptr}},
      {{"", 0, "ADAMS00009"}},     // empty text: from the first taxpayer
      {{" ", 0, "ADAMS00009"}},    // a blank alone likewise
      {{"  Q", 0, "ADAMS00009"}},  // no search key starts with a blank
      {{"JONES 00004", 0, "JONES00005"}},
      {{"SMITI", 0, nullptr}},  // above the last taxpayer
      {{"~", 0, nullptr}},
  };
  for (const auto& walk : walks) {
    for (const Step& s : walk) {
      if (s.mode == 0) strcpy(KeyedText(), s.typed);
      const char* key = ScanTp(s.mode);
      // Leaves out the sixth character, the padding of a five-letter search key: "JONES 00003"
      // becomes "JONES00003".
      std::string got = key ? std::string(key, 5) + std::string(key + 6, 5) : "(none)";
      std::string want = s.key ? s.key : "(none)";
      EXPECT_EQ(got, want) << "from \"" << walk[0].typed << "\" mode " << s.mode;
      if (key) {
        // The reference starts at offset 5 of the shortened key; atoi reads "00003" as decimal 3.
        EXPECT_EQ(CurrentRef(), atoi(want.c_str() + 5));
        EXPECT_EQ(TaxpayerText(kTpSearchKey).substr(0, 5), want.substr(0, 5));
      }
    }
  }
}

TEST_F(TaxpayerTest, LargeReferenceNumbersKeepFiveDigitKeys) {
  // The values lie on both sides of the signed 16-bit limit, just past the unsigned one, and at
  // the largest five-digit number.
  for (int32_t ref : {32767, 32768, 65536, 99999}) {
    AddTaxpayer(ref, "BIG", "BIG NUMBER");
    strcpy(KeyedText(), "BIG");
    const char* key = ScanTp(0);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(CurrentRef(), ref);
    char want[16];
    snprintf(want, sizeof want, "BIG   %05d", ref);
    EXPECT_STREQ(key, want);
    // Both the entry and the record must go before the next round, which uses the same search key:
    // a leftover "BIG   32767" sorts below "BIG   32768" and would be found first.
    EraSrch("BIG");
    EraTp();
    EXPECT_EQ(SearchKeys().size(), 2u) << ref;  // only the brackets
    EXPECT_TRUE(RecordKeys().empty()) << ref;
  }
  ExpectFilesSound();
}

// References 1 and 10 are both present to show that the erasure goes by the full five digits,
// "00001" against "00010".
TEST_F(TaxpayerTest, EraTpRemovesEveryRecordOfTheReturnOnly) {
  AddTaxpayer(1, "ONE", "FIRST");
  AddTaxpayer(2, "TWO", "SECOND");
  AddTaxpayer(10, "TEN", "TENTH");
  for (int32_t ref : {1, 2, 10}) {
    AddRecord(ref, "W010");
    AddRecord(ref, "C010 A");
    AddRecord(ref, "C010 B");
  }
  // A record longer than one sub-record.
  CurrentRef() = 1;
  RecBuf big;
  GetRec(big, "1040A", 0);
  // 60 values of 5 packed bytes make 300, more than the 242 payload bytes of one sub-record but
  // within two.
  for (int i = 0; i < 60; ++i) big.num[i] = 1000000 + i;
  PutRec(big, 1);
  ASSERT_GT(big.Nextp[1], 0);
  ASSERT_EQ(big.Nextp[2], 0);
  const int32_t inUse = lioCount(Files().ScDF);

  CurrentRef() = 1;
  ASSERT_EQ(LoadTaxpayer(), 1);
  EraTp();
  std::vector<std::string> left = RecordKeys();
  for (const std::string& k : left) EXPECT_NE(k.substr(0, 5), "00001") << k;
  // Taxpayers 2 and 10 keep four records each: the taxpayer record, W010 and the two C010
  // instances.
  EXPECT_EQ(left.size(), 8u);
  EXPECT_EQ(lioCount(Files().ScDF), inUse - 6);  // 4 single records and a double one
  EXPECT_EQ(TaxpayerText(kTpSearchKey), "      ");
  ExpectFilesSound();
}

TEST_F(TaxpayerTest, TaxpayerLineIsNumberAndName) {
  AddTaxpayer(123, "SMITH", "JOHN AND MARY SMITH");
  CurrentRef() = 123;
  LoadTaxpayer();
  TaxpayerLine(5);
  std::string want = "00123  JOHN AND MARY SMITH";
  want.resize(80, ' ');
  EXPECT_EQ(bios_.RowText(5), want);
}

// The browse with a show-procedure that notes which taxpayer it was shown.
std::vector<int32_t> shown;
// Browse takes a plain function here, so the list it fills lives outside the test. A 0 in the list
// means the procedure was called after the current taxpayer had been given up.
void NoteShown() {
  shown.push_back(CurrentRef());
}

// Giving up, by F4 or by running off either end, sets the reference to 0 and calls the
// show-procedure once more. An unknown key beeps and shows the same taxpayer again, so "x", Enter
// and F5 give three beeps. When the typed text finds nobody, as "T" does, nothing is shown.
TEST_F(TaxpayerTest, BrowseKeys) {
  AddTaxpayer(2, "SMITH", "S2");
  AddTaxpayer(5, "JONES", "J5");
  AddTaxpayer(3, "JONES", "J3");
  struct Case {
    const char* typed;
    const char* keys;
    int result;
    int32_t ref;  // current afterwards
    std::vector<int32_t> shown;
    std::vector<std::string> messages;
    int beeps;
  } cases[] = {
      {"JON", "<F3>", 1, 3, {3}, {}, 0},
      {"JON", "<F2><F3>", 1, 5, {3, 5}, {}, 0},
      {"JON", "<PGDN><PGDN><PGUP><F3>", 1, 5, {3, 5, 2, 5}, {}, 0},
      {"SMI", "<F2>\r", 0, 0, {2, 0}, {"PAST LAST TAXPAYER ON FILE"}, 1},
      {"A", "<F1>\r", 0, 0, {3, 0}, {"PAST FIRST TAXPAYER ON FILE"}, 1},
      {"JON", "<F4>", 0, 0, {3, 0}, {}, 0},
      {"JON", "x\r<F5><F3>", 1, 3, {3, 3, 3, 3}, {}, 3},
      {"T", "\r", 0, 0, {}, {"PAST LAST TAXPAYER ON FILE"}, 1},
  };
  for (const Case& c : cases) {
    shown.clear();
    messages.clear();
    ClrScr();
    CurrentRef() = 0;
    strcpy(KeyedText(), c.typed);
    Keys(c.keys);
    // The console's beep count runs on through all cases, so the difference is what belongs to
    // this one.
    const int beeps = bios_.Beeps();
    EXPECT_EQ(Browse(10, 4, NoteShown), c.result) << c.typed << " " << c.keys;
    EXPECT_EQ(CurrentRef(), c.ref) << c.keys;
    EXPECT_EQ(shown, c.shown) << c.keys;
    EXPECT_EQ(messages, c.messages) << c.keys;
    EXPECT_EQ(bios_.Beeps() - beeps, c.beeps) << c.keys;
    EXPECT_EQ(bios_.ScriptLeft(), 0u) << c.keys;
    // Without a match no key was put on the screen, so there is nothing to check there.
    if (c.shown.empty()) continue;
    // The key of the taxpayer shown stays on screen; blank after giving up.
    std::string key = c.result ? TaxpayerText(kTpSearchKey) : "      ";
    EXPECT_EQ(bios_.RowText(4).substr(10, 6), key) << c.keys;
    EXPECT_EQ(bios_.AttrAt(10, 4), 0x1E) << c.keys;
    if (c.result) {
      EXPECT_EQ(Trimmed(bios_.RowText(23)),
                "F1,PGUP=PREVIOUS   F2,PGDN=NEXT   F3=ACCEPT   F4=REENTER");
    }
  }
}

// An empty number leads to the search step, and an empty search key gives up. In the "7" case the
// four Enters end the number, dismiss the message, skip the number and leave the search. After F4
// or the past-last message the dialogue resumes at the search step, not at the number.
TEST_F(TaxpayerTest, LookupByNumberAndBySearchKey) {
  AddTaxpayer(2, "SMITH", "JOHN SMITH");
  AddTaxpayer(5, "JONES", "ANN JONES");
  struct Case {
    const char* keys;
    int result;
    int32_t ref;
    std::vector<std::string> messages;
  } cases[] = {
      {"5\r", 1, 5, {}},
      {"7\r\r\r\r", 0, 0, {"TAXPAYER NOT ON FILE"}},
      {"abc\r\r2\r", 1, 2, {"INVALID INTEGER"}},
      {"\rjon\r<F3>", 1, 5, {}},
      {"\rsmi\r<F2>\r\r", 0, 0, {"PAST LAST TAXPAYER ON FILE"}},
      {"\rsmi\r<F4>jo\r<F3>", 1, 5, {}},
      {"\r\r", 0, 0, {}},
  };
  for (const Case& c : cases) {
    messages.clear();
    CurrentRef() = 0;
    ClearTaxpayer();
    ClrScr();
    Keys(c.keys);
    EXPECT_EQ(TaxpayerLookup(), c.result) << c.keys;
    EXPECT_EQ(CurrentRef(), c.ref) << c.keys;
    EXPECT_EQ(messages, c.messages) << c.keys;
    EXPECT_EQ(bios_.ScriptLeft(), 0u) << c.keys;
    // The prompt row must be blank again whichever way the dialogue ended.
    EXPECT_EQ(bios_.RowText(22), std::string(80, ' ')) << c.keys;
    std::string banner;
    if (c.result) {
      banner = c.ref == 5 ? "00005  ANN JONES" : "00002  JOHN SMITH";
    }
    banner.resize(80, ' ');
    EXPECT_EQ(bios_.RowText(2), banner) << c.keys;
  }
}

TEST_F(TaxpayerTest, LookupPromptsOnRows22And23) {
  AddTaxpayer(5, "JONES", "ANN JONES");
  // Stop in the middle of the search step to see its prompt.
  Keys("\rJ");
  EXPECT_THROW(TaxpayerLookup(), ScriptExhausted);
  EXPECT_EQ(bios_.RowText(22).substr(0, 44), "TAXPAYER SEARCH -- REF:       SEARCH: J_____");
  EXPECT_EQ(Trimmed(bios_.RowText(23)),
            "ENTER PARTIAL OR FULL ALPHABETIC SEARCH KEY, OR PRESS ENTER KEY");
}

// A search entry that does not lead to its taxpayer ends the program, with
// the data files closed by the end procedure.
TEST_F(TaxpayerTest, DamagedSearchFileEndsTheBrowse) {
  struct Case {
    const char* what;
    void (*damage)();
  } cases[] = {
      {"entry without record",
       [] {
         CurrentRef() = 4;
         // Files "JONES 00004" with no taxpayer record 4 behind it.
         PutSrch("JONES");
       }},
      {"record with another search key",
       [] {
         CurrentRef() = 6;
         LoadTaxpayer();
         // The name fills the six-character search key exactly, so the record says KEMPER while
         // its entry says JONES.
         memcpy(TaxpayerRec().text.data(), "KEMPER", 6);
         SaveTaxpayer();
         PutSrch("JONES");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a new directory, since the damage of the one before would stay on file.
    TearDown();
    SetUp();
    AddTaxpayer(2, "JONES", "ANN JONES");
    c.damage();
    CurrentRef() = 0;
    bool closed = false;
    SetEndProcedure([&closed](int code) {
      CloseFiles();
      closed = true;
      throw ProgramExit{-code, ""};
    });
    // The search stops at the good entry, JONES 2; F2 then steps to the damaged one behind it, as
    // its reference is higher.
    Keys("\rJONES\r<F2>");
    std::string msg = EXIT_MESSAGE(TaxpayerLookup());
    // The procedure refers to the local `closed`, so it must be removed before this round of the
    // loop ends.
    SetEndProcedure(nullptr);
    EXPECT_EQ(msg, "Key Inconsistency in ScanTp()");
    EXPECT_TRUE(closed);
    EXPECT_EQ(bios_.RowText(22).substr(0, 29), "Key Inconsistency in ScanTp()");
    EXPECT_EQ(Files().TpSF, -1);
    EXPECT_EQ(Files().ScKF, -1);
    // Every file was flushed: they open again as sound files.
    OpenFiles();
    ExpectFilesSound();
  }
}

}  // namespace

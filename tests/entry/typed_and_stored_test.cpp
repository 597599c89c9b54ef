// A return typed screen by screen and the same entries stored bare, then
// put through the screens' leave events as an import does, give the same
// records and the same summary area. The screens chosen compute only when
// they are left or typed on (the calculation pass never visits them), and
// the W-2 row goes through a field check.
#include <string>
#include <vector>

#include "core/calc/leave_events.h"
#include "core/calc/module_protocol.h"
#include "entry/dialogue.h"
#include "entry/directory.h"
#include "entry/record_pages.h"
#include "tests/entry/support_fixture.h"

namespace {

struct Typed {
  const char* code;  // the screen typed on
  const char* id;    // its record
  std::string keys;  // what was typed, F2 leaving the screen
};

const Typed kTyped[] = {
    {"W2", "W010", "ACME CHAPEL\rs\rc\r1234.56\r250.00\r\r\r<F2>"},
    {"BI", "B010", "J DOE NOTE\r300\rCITY BONDS\r800\r500\r<F2>"},
    {"OI", "W020", "JURY DUTY\r120.00\rPRIZE\r75.50\r<F2>"},
    {"3903", "3903A", "100\r10\r2000\r500\r300\r100\r<F2>"},
};

class TypedAndStoredTest : public EntryStoreTest {
 protected:
  void SetUp() override {
    EntryStoreTest::SetUp();
    SetRecordPagesLookup(RecordPagesOf);
  }
  void TearDown() override {
    SetRecordPagesLookup(nullptr);
    EntryStoreTest::TearDown();
  }
  // Return `ref`, married filing jointly, nothing else on file.
  void Joint(int32_t ref) {
    SelectTaxpayer(ref);
    Summary(0) = 2;
    TaxpayerRec().text[8] = '2';
    SaveTaxpayer();
  }
  // What the preparer typed into `rb`: the values and texts of the entry
  // fields of the record's screens, everything else cleared.
  static RecBuf EntriesOf(const RecBuf& rb, const char* id) {
    RecBuf bare;
    char group[8];
    snprintf(group, sizeof group, "%-6.6s", id);
    for (const RecordPage& page : RecordPagesOf(group)) {
      const int n = DefFieldCount(page.screen->def);
      for (int i = 0; i < n; ++i) {
        const FieldDesc& f = page.screen->fields[i];
        if (!f.isEntry()) continue;
        if (f.isNumeric()) {
          bare.num[f.index()] = rb.num[f.index()];
        } else {
          std::copy_n(rb.text.begin() + f.index() - 1, f.width, bare.text.begin() + f.index() - 1);
        }
      }
    }
    return bare;
  }
};

TEST_F(TypedAndStoredTest, SameRecordsAndSummary) {
  Joint(1);
  for (const Typed& t : kTyped) {
    SCOPED_TRACE(t.code);
    Prog().current = FindCode(t.code);
    ASSERT_NE(Prog().current, nullptr);
    bios.SetScript(t.keys);
    ScreenDialogue();
    EXPECT_TRUE(messages.empty()) << messages.front();
  }
  std::vector<RecBuf> typed;
  for (const Typed& t : kTyped) {
    RecBuf rb;
    ASSERT_EQ(GetRec(rb, t.id, 0), 1) << t.id;
    typed.push_back(rb);
  }
  const RecBuf typedTaxpayer = TaxpayerRec();

  Joint(2);
  for (size_t i = 0; i < std::size(kTyped); ++i) {
    RecBuf bare = EntriesOf(typed[i], kTyped[i].id);
    GetRec(Mod().work, kTyped[i].id, 0);
    Mod().work.num = bare.num;
    Mod().work.text = bare.text;
    Mod().work.changed = 1;
    PutRec(Mod().work, 1);
    LeaveRefusal refusal;
    ASSERT_TRUE(RunLeaveEvents(kTyped[i].id, &refusal)) << refusal.message;
  }
  for (size_t i = 0; i < std::size(kTyped); ++i) {
    SCOPED_TRACE(kTyped[i].id);
    RecBuf stored;
    ASSERT_EQ(GetRec(stored, kTyped[i].id, 0), 1);
    EXPECT_EQ(stored.num, typed[i].num);
    EXPECT_EQ(stored.text, typed[i].text);
  }
  const RecBuf& tp = TaxpayerRec();
  for (int k = 10; k < kTaxpayerValues; ++k) EXPECT_EQ(tp.num[k], typedTaxpayer.num[k]) << k;
  // The other income's description, kept in the taxpayer record.
  EXPECT_EQ(std::string(tp.text.data() + 481, 21),
            std::string(typedTaxpayer.text.data() + 481, 21));
}

// A value the screen's own check refuses when typed is refused when it
// arrives stored: the record, the field and the module's message.
TEST_F(TypedAndStoredTest, ACheckRefusesAStoredValue) {
  Joint(1);
  GetRec(Mod().work, "W010", 0);
  Mod().work.num[0] = 100000;
  Mod().work.text[0] = 'T';
  Mod().work.text[1] = 'X';  // neither church nor government
  Mod().work.changed = 1;
  PutRec(Mod().work, 1);
  LeaveRefusal refusal;
  EXPECT_FALSE(RunLeaveEvents("W010", &refusal));
  EXPECT_EQ(refusal.screen, "TSW010");
  EXPECT_EQ(refusal.field, 3);
  EXPECT_EQ(refusal.message, "MUST BE \"C\", \"G\" or BLANK");
}

}  // namespace

// Leaving a data screen: paging and the screen-code prompt save the record
// on the way out; a refused save or a failed lookup keeps the screen.
#include "tests/entry/dialogue_fixture.h"

namespace dialogue_test {
namespace {

struct LeaveCase {
  const char* script;
  const char* chosen;  // code of the entry current afterwards
};

TEST_F(DialogueTest, PagingAndThePromptSaveAndLeave) {
  const LeaveCase kCases[] = {
      {"12\r<F2>", "H4"},     {"12\r<PGDN>", "H4"},   {"12\r<F1>", "H2"}, {"12\r<PGUP>", "H2"},
      {"12\r<F3>h5\r", "H5"}, {"12\r<F4>H5\r", "H5"},  // one record per screen: F4 is the
                                                       // screen-code prompt
  };
  for (const LeaveCase& c : kCases) {
    SCOPED_TRACE(c.script);
    Events().clear();
    Run(kWorksheet, c.script);
    EXPECT_EQ(Prog().current, FindCode(c.chosen));
    auto [found, rec] = Stored("X010");
    ASSERT_TRUE(found);
    EXPECT_EQ(rec.num[0], 12);
    EXPECT_EQ(rec.num[2], 12);  // the total computed after the entry
    ASSERT_GE(Events().size(), 2u);
    EXPECT_EQ(Events()[Events().size() - 2], Seen{kEventCheckSave});
    EXPECT_EQ(Events().back(), Seen{kEventSaved});
    // The changed return is written with the record.
    auto [tpFound, tp] = Stored("0010");
    EXPECT_EQ(tp.text[412], 'C');
  }
}

struct LookupCase {
  const DirEntry* entry;
  const char* script;
  const char* row23;  // the message left of the screen-code prompt
};

TEST_F(DialogueTest, AFailedLookupAsksForACodeAndEnterAloneStays) {
  const LookupCase kCases[] = {
      {&kWorksheetFirst, "<F1>", "NO LAST SCREEN, PRESS ENTER KEY"},
      {&kWorksheet, "<F3>ZZ\r", "NO SUCH SCREEN"},
  };
  for (const LookupCase& c : kCases) {
    SCOPED_TRACE(c.script);
    RunUntilWaiting(*c.entry, c.script);
    EXPECT_EQ(Row(23).substr(0, std::strlen(c.row23)), c.row23);
    EXPECT_EQ(Cells(57, 23, 16), "SCREEN or \"help\"");

    RunUntilWaiting(*c.entry, (std::string(c.script) + "\r").c_str());
    EXPECT_EQ(Row(23), kStatusLine);
    EXPECT_EQ(Prog().current, c.entry);
    EXPECT_EQ(Count(kEventCheckSave), 0);
  }
  EXPECT_FALSE(Stored("X010").first);
}

TEST_F(DialogueTest, ARefusedSaveKeepsTheScreenUntilTheModuleAgrees) {
  RunUntilWaiting(kWorksheet, "5-\r<F2>");
  EXPECT_EQ(Row(23), std::string(kRefuseSave) + ", PRESS ENTER KEY");
  EXPECT_FALSE(Stored("X010").first);

  // After the refusal the chosen screen stays current: the next F2 pages
  // on from H4, and the successful save leaves for the entry after it.
  Events().clear();
  messages.clear();
  Run(kWorksheet, "5-\r<F2>\r<HOME>5\r<F2>");
  EXPECT_EQ(messages, std::vector<std::string>{kRefuseSave});
  EXPECT_EQ(Count(kEventCheckSave), 2);
  EXPECT_EQ(Count(kEventSaved), 1);
  EXPECT_EQ(Prog().current, FindCode("H4B"));
  EXPECT_EQ(Stored("X010").second.num[0], 5);
}

// F6 on a screen as it was opened has nothing to put back.
TEST_F(DialogueTest, EscapeOnlyBeepsAndF6OnAnUnchangedScreenDoesNothing) {
  RunUntilWaiting(kWorksheet, "<F6><ESC>");
  EXPECT_EQ(bios.Beeps(), 1);
  EXPECT_EQ(Row(23), kStatusLine);
  EXPECT_EQ(Prog().current, &kWorksheet);
  EXPECT_EQ(Count(kEventCheckSave), 0);
  EXPECT_EQ(Scr().curField, 1);
}

}  // namespace
}  // namespace dialogue_test

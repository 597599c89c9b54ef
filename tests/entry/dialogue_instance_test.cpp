// Multi-instance screens: the instance selection, the record key with the
// instance letter, the next page of the group and F4.
#include "tests/entry/dialogue_fixture.h"

namespace dialogue_test {
namespace {

TEST_F(DialogueTest, WithoutASelectorTheInstanceIsChosenFirst) {
  RunUntilWaiting(kInstancePage1, "");
  EXPECT_EQ(Row(23), std::string(kSelectLine) + "   NONE ON FILE YET");
  EXPECT_EQ(Events(), (std::vector<Seen>{{kEventOpen}, {kEventSelect}}));
}

// The selection shows the letters already on file, here A and C after two
// instances were stored.
TEST_F(DialogueTest, TheSelectionListsTheInstancesOnFile) {
  Run(kInstancePage1, "c\r5\r<F2>");
  Prog().selector = ' ';
  Run(kInstancePage1, "a\r6\r<F2>");
  Prog().selector = ' ';
  RunUntilWaiting(kInstancePage1, "");
  EXPECT_EQ(Row(23), std::string(kSelectLine) + "   ON FILE: A C");
}

TEST_F(DialogueTest, TheLetterChosenKeysTheRecordAndCarriesToTheNextPage) {
  Run(kInstancePage1, "b\r42\r<F2>");
  EXPECT_EQ(Prog().selector, 'B');
  EXPECT_EQ(Prog().current, FindCode("H4"));
  auto [found, rec] = Stored("Y010 B");
  ASSERT_TRUE(found);
  EXPECT_EQ(rec.num[0], 42);
  EXPECT_EQ(rec.text[0], 'B');
  EXPECT_EQ(RecordKey(1, Mod().recordKey, 0), "00001Y010 B0000");

  // The main loop keeps the letter for the next screen of the group, which
  // opens on the same record without asking.
  Events().clear();
  RunUntilWaiting(kInstancePage2, "");
  EXPECT_EQ(Events().front(), Seen{kEventOpen});
  EXPECT_EQ(Count(kEventSelect), 0);
  EXPECT_EQ(std::string(Mod().recordKey), "Y010 B");
  EXPECT_EQ(ExistsMarker(), 'R');
  EXPECT_EQ(Cells(20, 3, 1), "B");
  EXPECT_EQ(Row(23), kStatusLine);
}

TEST_F(DialogueTest, LeavingTheSelectionForAnotherScreenReadsNothing) {
  Run(kInstancePage1, "<F6><F2>");
  EXPECT_EQ(bios.Beeps(), 1);
  EXPECT_EQ(Prog().current, FindCode("H4"));
  EXPECT_EQ(Prog().selector, ' ');
  EXPECT_EQ(Events(), (std::vector<Seen>{{kEventOpen}, {kEventSelect}, {kEventSelect}}));
}

TEST_F(DialogueTest, F4SavesAndChoosesAnotherInstance) {
  Prog().selector = 'A';
  RunUntilWaiting(kInstancePage1, "7\r<F4>c\r");
  EXPECT_EQ(Stored("Y010 A").second.num[0], 7);
  EXPECT_EQ(std::string(Mod().recordKey), "Y010 C");
  EXPECT_EQ(Prog().selector, 'C');
  EXPECT_EQ(Prog().current, &kInstancePage1);
  const std::vector<Seen> firstOpen(Events().begin(), Events().begin() + 3);
  EXPECT_EQ(firstOpen, (std::vector<Seen>{{kEventOpen}, {kEventLoaded}, {kEventCalc}}));
  EXPECT_EQ(Count(kEventSaved), 1);
  EXPECT_EQ(Count(kEventSelect), 1);
  EXPECT_EQ(ExistsMarker(), ' ');
  EXPECT_EQ(Cells(20, 3, 1), "C");
}

}  // namespace
}  // namespace dialogue_test

#include "core/screens/cursor.h"

#include "core/console/console.h"
#include "tests/screens/screen_fixture.h"

namespace {

// Field layout (number at column, row; "-" marks fields the cursor skips):
//
//   row 3:   1 (5)                                            -10 (60)
//   row 5:   2 (10)                   3 (40)
//   row 7:   4 (10)       5 (30)                  6 (50)
//   row 9:                7 (20)                                        -8 (60)
//   row 11:                                 9 (38)  11 (42)
//
// Field 1 lies below the field base of 1; field 11 follows field 9 in table
// order, at the same distance from column 40.
class CursorTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    UseFields({Fd(5, 3, 3, 0, 1), Fd(10, 5, 3, 0, 1), Fd(40, 5, 3, 0, 1), Fd(10, 7, 3, 0, 1),
               Fd(30, 7, 3, 0, 1), Fd(50, 7, 3, 0, 1), Fd(20, 9, 3, 0, 1), Fd(60, 9, 3, 0, 1, 0, 0),
               Fd(38, 11, 3, 0, 1), Fd(60, 3, 3, 0, 1, 0, 0), Fd(42, 11, 3, 0, 1)});
    Scr().fieldBase = 1;
  }
};

TEST_F(CursorTest, FirstAndLastFieldSkipTheBaseAndNonEntryFields) {
  FirstField();
  EXPECT_EQ(Scr().curField, 2);
  EXPECT_EQ(Scr().goalCol, 10);
  LastField();
  EXPECT_EQ(Scr().curField, 11);
  EXPECT_EQ(Scr().goalCol, 42);
}

TEST_F(CursorTest, NextAndPrevWrapAroundTheTable) {
  Scr().curField = 7;
  NextField();
  EXPECT_EQ(Scr().curField, 9);  // 8 is not an entry field
  Scr().curField = 11;
  NextField();
  EXPECT_EQ(Scr().curField, 2);  // past the last: the first after the base
  PrevField();
  EXPECT_EQ(Scr().curField, 11);
  Scr().curField = 9;
  PrevField();
  EXPECT_EQ(Scr().curField, 7);
}

struct MoveCase {
  int from;
  int goal;
  int key;
  int to;
  int goalAfter;
};

const MoveCase kMoves[] = {
    // Enter: next field, goal follows.
    {5, 0, kKeyEnter, 6, 50},
    {11, 42, kKeyEnter, 2, 10},
    // Down: nearest row below, nearest the goal; ties go to table order.
    {3, 40, kKeyDown, 5, 40},  // 5 (30) and 6 (50) are 10 away: 5 first
    {5, 40, kKeyDown, 7, 40},  // 8 is not an entry field
    {7, 40, kKeyDown, 9, 40},  // 9 (38) and 11 (42): 9 first
    {9, 40, kKeyDown, 3, 40},  // wraps to the top row (2 and 3), nearest 40
    {6, 50, kKeyF8, 7, 50},
    // Up: nearest row above; from the top row to the bottom row.
    {9, 40, kKeyUp, 7, 40},
    {7, 22, kKeyUp, 5, 22},
    {3, 43, kKeyUp, 11, 43},
    {2, 0, kKeyF7, 9, 0},
    // Left: the field to the left on the row, else the rightmost of the row
    // above, else the last field.
    {6, 50, kKeyLeft, 5, 30},
    {4, 10, kKeyLeft, 3, 40},
    {2, 10, kKeyF9, 11, 42},
    // Right: the field to the right on the row, else the leftmost of the row
    // below, else the first field.
    {4, 10, kKeyRight, 5, 30},
    {3, 40, kKeyRight, 4, 10},
    {11, 42, kKeyF10, 2, 10},
    {9, 38, kKeyRight, 11, 42},
    // Home and End.
    {7, 20, kKeyHome, 2, 10},
    {4, 10, kKeyEnd, 11, 42},
};

TEST_F(CursorTest, CursorKeysMoveByTheLayout) {
  for (const MoveCase& m : kMoves) {
    SCOPED_TRACE("from " + std::to_string(m.from) + " goal " + std::to_string(m.goal) + " key " +
                 std::to_string(m.key));
    Scr().curField = m.from;
    Scr().goalCol = m.goal;
    EXPECT_EQ(MoveCursor(m.key), 1);
    EXPECT_EQ(Scr().curField, m.to);
    EXPECT_EQ(Scr().goalCol, m.goalAfter);
  }
}

TEST_F(CursorTest, DownAndUpKeepAimingAtTheStartingColumn) {
  Scr().curField = 3;
  Scr().goalCol = 40;
  int path[5];
  for (int& n : path) {
    MoveCursor(kKeyDown);
    n = Scr().curField;
  }
  EXPECT_EQ(std::vector<int>(path, path + 5), (std::vector<int>{5, 7, 9, 3, 5}));
  EXPECT_EQ(Scr().goalCol, 40);
}

TEST_F(CursorTest, OtherKeysAreNotCursorKeys) {
  Scr().curField = 4;
  Scr().goalCol = 33;
  for (int key : {int(kKeyF1), int(kKeyF2), int(kKeyF3), int(kKeyF5), int(kKeyPgUp), int(kKeyPgDn),
                  int('A')}) {
    EXPECT_EQ(MoveCursor(key), 0) << key;
    EXPECT_EQ(Scr().curField, 4);
    EXPECT_EQ(Scr().goalCol, 33);
  }
}

TEST_F(CursorTest, AVerticalMoveWithNoOtherRowStays) {
  UseFields({Fd(10, 5, 3, 0, 1), Fd(30, 5, 3, 0, 1)});
  Scr().fieldBase = 0;
  Scr().curField = 1;
  EXPECT_EQ(MoveCursor(kKeyUp), 1);
  EXPECT_EQ(Scr().curField, 1);
  EXPECT_EQ(MoveCursor(kKeyDown), 1);
  EXPECT_EQ(Scr().curField, 1);
}

}  // namespace

// The message list of the calculation pass: kept without repeats in the
// order first raised, shown from row 3, full at 20 with later codes shown on
// row 22 only; nothing happens outside a pass.
#include "core/calc/calc_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/console/console.h"
#include "core/console/memory_bios.h"

namespace {

class CalcMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBios(&bios_);
    ConsoleReset();
    MessagesReset();
  }
  void TearDown() override {
    MessagesReset();
    SetBios(nullptr);
  }
  std::vector<int> Codes() const {
    return std::vector<int>(CalcMessageCodes(), CalcMessageCodes() + CalcMessageCount());
  }
  // The text of message `code` as a screen row shows it.
  static std::string Row(int code) {
    std::string t = CalcMessageText(code);
    t.resize(80, ' ');
    return t;
  }
  MemoryBios bios_;
};

TEST_F(CalcMessagesTest, KeptOnceInOrderOfFirstOccurrence) {
  StartMessages();
  for (int code : {11, 3, 11, 7, 3}) NoteMessage(code);
  EXPECT_EQ(Codes(), (std::vector<int>{11, 3, 7}));
  EXPECT_EQ(bios_.RowText(3), Row(11));
  EXPECT_EQ(bios_.RowText(4), Row(3));
  EXPECT_EQ(bios_.RowText(5), Row(7));
  EXPECT_EQ(bios_.RowText(6), std::string(80, ' '));
}

TEST_F(CalcMessagesTest, NothingOutsideAPass) {
  NoteMessage(4);
  EXPECT_EQ(CalcMessageCount(), 0);
  EXPECT_EQ(bios_.RowText(3), std::string(80, ' '));

  StartMessages();
  NoteMessage(4);
  EndMessages();
  NoteMessage(6);  // after the pass: the list stays as the pass left it
  EXPECT_EQ(Codes(), std::vector<int>{4});
  EXPECT_EQ(bios_.RowText(4), std::string(80, ' '));

  StartMessages();  // a new pass starts empty
  EXPECT_EQ(CalcMessageCount(), 0);
}

TEST_F(CalcMessagesTest, FullListShowsFurtherCodesOnRow22) {
  StartMessages();
  for (int code = 1; code <= 19; ++code) NoteMessage(code);
  NoteMessage(40);  // the 20th fills the list, on row 22
  EXPECT_EQ(bios_.RowText(22), Row(40));
  NoteMessage(41);  // the 21st is shown over it and not kept
  EXPECT_EQ(bios_.RowText(22), Row(41));
  EXPECT_EQ(bios_.RowText(21), Row(19));
  ASSERT_EQ(CalcMessageCount(), kMaxCalcMessages);
  EXPECT_EQ(CalcMessageCodes()[19], 40);
  NoteMessage(5);  // a repeat of a kept code shows nothing
  EXPECT_EQ(bios_.RowText(22), Row(41));
  EXPECT_EQ(bios_.RowText(7), Row(5));
}

}  // namespace

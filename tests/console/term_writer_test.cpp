// The terminal writer with the xterm-256color description, writing into a
// pipe: after the first full drawing, each update sends only the cells that
// changed, a move only where writing does not put the cursor, and only the
// part of the attribute that changes.
#include "core/console/term_writer.h"

#include <curses.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <term.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace {

// Looks as the terminal backend makes them on a 16-colour terminal for the
// attributes used here.
constexpr uint8_t kWhiteOnBlack = 0x07, kBlackOnGrey = 0x70, kYellowOnBlue = 0x1E;

class TermWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe(fds_), 0);
    fcntl(fds_[0], F_SETFL, O_NONBLOCK);
    StartOn("xterm-256color");
  }
  // Starts the writer on the description `term` and draws the blank grid.
  void StartOn(const char* term) {
    // The description set up before this one is let go.
    if (cur_term != nullptr) del_curterm(cur_term);
    int err = 0;
    ASSERT_EQ(setupterm(term, fds_[1], &err), OK) << "no " << term << " description";
    writer_.Start(fds_[1]);
    writer_.SetLook(kWhiteOnBlack, {false, false, 7, 0});
    writer_.SetLook(kBlackOnGrey, {false, false, 0, 7});
    writer_.SetLook(kYellowOnBlue, {true, false, 3, 4});
    for (auto& row : grid_)
      for (TermCell& c : row) c = {' ', kWhiteOnBlack};
    Update(0, 0);
    Written();  // the first drawing: everything
  }
  void TearDown() override {
    close(fds_[0]);
    close(fds_[1]);
  }
  void Put(int col, int row, const char* text, uint8_t attr) {
    for (int n = 0; text[n]; ++n) {
      grid_[row][col + n] = {static_cast<uint8_t>(text[n]), attr};
      dirty_[row].Mark(col + n, col + n);
    }
  }
  void Update(int col, int row) {
    writer_.Update(grid_, dirty_, kScreenRows, kScreenCols, col, row);
  }
  std::string Written() {
    std::string out;
    char buf[65536];
    for (ssize_t n; (n = read(fds_[0], buf, sizeof buf)) > 0;)
      out.append(buf, static_cast<size_t>(n));
    return out;
  }

  int fds_[2] = {-1, -1};
  TermWriter writer_;
  TermCell grid_[kScreenRows][kScreenCols];
  TermSpan dirty_[kScreenRows];
};

TEST_F(TermWriterTest, SendsOnlyWhatChanged) {
  // An entry field of five cells at (10, 5), the cursor at its start: its
  // colour goes out with the cursor, before anything is typed.
  Put(10, 5, "_____", kBlackOnGrey);
  Update(10, 5);
  EXPECT_EQ(Written(), "\033[6;11H\033[30m\033[47m_____\033[6;11H");

  struct Step {
    const char* what;
    int col, row;
    const char* text;
    uint8_t attr;
    int cursorCol;  // the cursor after the update
    const char* bytes;
  } steps[] = {
      // Typed characters: the character alone, the cursor moved by it.
      {"typed at the cursor", 10, 5, "1", kBlackOnGrey, 11, "1"},
      {"the next one", 11, 5, "2", kBlackOnGrey, 12, "2"},
      // The same cell written again with the same content sends nothing.
      {"unchanged", 11, 5, "2", kBlackOnGrey, 12, ""},
      // Away from the cursor: a move, and back after it.
      {"elsewhere", 40, 5, "X", kBlackOnGrey, 12, "\033[6;41HX\033[6;13H"},
      // Bold on needs no reset; back at the field, bold must go off, which
      // only a reset does, the colours after it.
      {"bold yellow on blue", 0, 23, "MSG", kYellowOnBlue, 12,
       "\033[24;1H\033[1m\033[33m\033[44mMSG\033[6;13H\033(B\033[m\033[30m\033[47m"},
      // The field's colour is in force: a cell of that colour needs none.
      {"field colour in force", 0, 23, "M", kBlackOnGrey, 12, "\033[24;1HM\033[6;13H"},
      // Writing the last column leaves the cursor where the margin rules
      // put it: the next move is absolute even to the next cell.
      {"last column", 79, 6, "Z", kBlackOnGrey, 12, "\033[7;80HZ\033[6;13H"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Put(s.col, s.row, s.text, s.attr);
    Update(s.cursorCol, 5);
    EXPECT_EQ(Written(), s.bytes);
  }
}

TEST_F(TermWriterTest, ForgettingDrawsEverythingAgain) {
  Put(0, 0, "A", kBlackOnGrey);
  Update(1, 0);
  Written();
  writer_.Forget();
  Update(1, 0);
  const std::string all = Written();
  // Cleared, then every cell that is not the cleared colour's blank.
  EXPECT_NE(all.find("\033[H\033[2J"), std::string::npos) << all;
  EXPECT_NE(all.find("A"), std::string::npos) << all;
  Update(1, 0);
  EXPECT_EQ(Written(), "");
}

// vt100's description asks for padding ("$<5>" after cup, "$<2>" after
// sgr0, bold and rev): delays for a serial line, never bytes to send.
TEST_F(TermWriterTest, SendsNoPaddingOfTheDescription) {
  StartOn("vt100");
  // As on a terminal without colours: entry fields reversed, data bold.
  writer_.SetLook(kBlackOnGrey, {false, true, -1, -1});
  writer_.SetLook(kYellowOnBlue, {true, false, -1, -1});
  writer_.Forget();
  Put(10, 5, "_____", kBlackOnGrey);
  Put(0, 23, "MSG", kYellowOnBlue);
  Update(10, 5);
  const std::string all = Written();
  EXPECT_EQ(all.find("$<"), std::string::npos) << all;
  EXPECT_NE(all.find("\033[7m_____"), std::string::npos) << all;
  EXPECT_NE(all.find("\033[1mMSG"), std::string::npos) << all;
  Put(10, 5, "1", kBlackOnGrey);
  Put(0, 23, "X", kYellowOnBlue);
  Update(11, 5);
  EXPECT_EQ(Written(), "1\033[24;1H\033[m\017\033[1mX\033[6;12H\033[m\017\033[7m");
}

}  // namespace

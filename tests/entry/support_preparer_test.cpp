// The preparer screen: choosing a preparer by number, adding, changing and
// deleting one.
#include "entry/support.h"
#include "tests/entry/support_fixture.h"

namespace {

// Shown again after each refusal, so a refused number leaves this prompt in the messages both
// before and after its own text.
constexpr const char* kNumberPrompt = "ENTER PREPARER NUMBER, OR PRESS ENTER KEY TO QUIT";

class SupportPreparerTest : public EntryStoreTest {
 protected:
  // Mode 1 adds, 2 displays and modifies, 3 deletes. The script must be used up exactly: a
  // leftover key means the screen ended sooner than expected.
  void Entry(int mode, const char* script) {
    messages.clear();
    bios.SetScript(script);
    PreparerEntry(mode);
    EXPECT_EQ(bios.ScriptLeft(), 0u);
  }
  // Preparer `n` as stored: whether the slot holds it, and its text.
  std::pair<bool, std::string> Slot(int n) {
    // Reading goes through the shared preparer record and requested number, so each call
    // overwrites both; the text is returned as a copy.
    RequestedPreparer() = n;
    bool found = GetPrp() == 1;
    return {found, std::string(Preparer().text, kPreparerText - 1)};
  }
  // Positions count from 1: position 115, the name, is offset 114 of the text.
  static std::string At(const std::string& text, int pos, int len) {
    return text.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(len));
  }
};

struct NumberCase {
  const char* typed;
  const char* message;
};

TEST_F(SupportPreparerTest, NumbersOutside1To20AreRefused) {
  const NumberCase kCases[] = {
      {"0", "PREPARER NUMBER OUT OF RANGE"},
      {"21", "PREPARER NUMBER OUT OF RANGE"},
      {"abc", "INVALID INTEGER"},
      {"-3", "PREPARER NUMBER OUT OF RANGE"},
  };
  for (const NumberCase& c : kCases) {
    SCOPED_TRACE(c.typed);
    // The first Enter submits the number, the second answers the refusal, and the third, on an
    // empty number, quits.
    Entry(1, (std::string(c.typed) + "\r\r\r").c_str());
    EXPECT_EQ(messages, (std::vector<std::string>{kNumberPrompt, c.message, kNumberPrompt}));
  }
}

TEST_F(SupportPreparerTest, AddChangeAndDelete) {
  // The "y" is typed in lower case and expected back as "Y".
  Entry(1, "5\rJANE ROE\r123-45-6789\ry\rROE TAX SERVICE\r<F3>");
  EXPECT_EQ(Row(0).substr(0, 38), "TS0050     PREPARER INFORMATION -- ADD");
  auto [found, text] = Slot(5);
  ASSERT_TRUE(found);
  EXPECT_EQ(At(text, 115, 25), "JANE ROE                 ");
  EXPECT_EQ(At(text, 140, 12), "123-45-6789 ");
  EXPECT_EQ(At(text, 1, 1), "Y");
  EXPECT_EQ(At(text, 3, 30), "ROE TAX SERVICE               ");

  Entry(1, "5\r\r\r");
  EXPECT_EQ(messages,
            (std::vector<std::string>{kNumberPrompt, "PREPARER ALREADY ON FILE", kNumberPrompt}));

  // Display and modify shows the stored preparer and keeps what is not typed.
  Entry(2, "5\rJOHN ROE\r<F3>");
  EXPECT_EQ(Row(0).substr(0, 49), "TS0050     PREPARER INFORMATION -- DISPLAY/MODIFY");
  EXPECT_EQ(Cells(41, 6, 11), "123-45-6789");
  std::tie(found, text) = Slot(5);
  EXPECT_EQ(At(text, 115, 8), "JOHN ROE");
  EXPECT_EQ(At(text, 3, 15), "ROE TAX SERVICE");

  // F5 cancels: nothing is written.
  Entry(2, "5\rSOMEONE ELSE\r<F5>");
  EXPECT_EQ(At(Slot(5).second, 115, 8), "JOHN ROE");

  // Deleting asks about the preparer; anything but YES keeps it.
  Entry(3, "5\r<F5>NO\r\r<F3>");
  // The Enter after NO answers the message; F3 then leaves with the preparer still on file.
  EXPECT_EQ(messages, (std::vector<std::string>{
                          kNumberPrompt, "3-LETTER \"YES\" NOT TYPED, PREPARER NOT ERASED"}));
  EXPECT_TRUE(Slot(5).first);
  // The script stops at the question, so PreparerEntry runs out of keys and throws, leaving the
  // prompt on row 23 to be read. Entry would let that exception escape.
  bios.SetScript("5\r<F5>");
  try {
    PreparerEntry(3);
  } catch (...) {
  }
  EXPECT_NE(Row(23).find("IF YOU ARE SURE YOU WANT TO ERASE PREPARER, TYPE \"YES\""),
            std::string::npos)
      << Row(23);
  Entry(3, "5\r<F5>YES\r");
  EXPECT_FALSE(Slot(5).first);
  Entry(3, "5\r\r\r");
  EXPECT_EQ(messages,
            (std::vector<std::string>{kNumberPrompt, "PREPARER NOT ON FILE", kNumberPrompt}));
}

TEST_F(SupportPreparerTest, AcceptingWithoutTypingWritesNothing) {
  // F3 stores an addition only once something was typed, so slot 6 stays empty.
  Entry(1, "6\r<F3>");
  EXPECT_FALSE(Slot(6).first);
}

}  // namespace

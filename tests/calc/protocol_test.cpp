// The module side of the form-module protocol: the common selector handler
// of the multi-instance modules and the selector test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/module_protocol.h"
#include "core/calc/selector_handler.h"
#include "core/console/bios.h"
#include "core/console/console.h"
#include "core/console/memory_bios.h"
#include "core/screens/screen_state.h"
#include "core/store/taxpayer.h"

namespace {

// The script test reads the accepted letter back from the screen at this column and row, so the
// selector field must be drawn here.
constexpr int kSelCol = 20;
constexpr int kSelRow = 3;

// The console, screen, module and taxpayer state is shared by the whole process, so it is reset
// both before and after each test.
class SelectorTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    ConsoleReset();
    ScreenReset();
    ModuleReset();
    TaxpayerReset();
    SetBios(&bios);
    EchoOn();
    // Field 1, the selector, as a screen source draws it: an entry field of
    // the yes/no kind the handler turns into a text field.
    FieldDesc sel{kSelCol, kSelRow, 1, kTypeYesNo, 0, 0, 0, kFlagEntry | kFlagUpper};
    sel.setIndex(1);
    // This second entry field is the control: opening must lock the selector and leave this one
    // open for typing.
    FieldDesc amount{40, 5, 9, kTypeWhole, 0, 0, 0, kFlagEntry};
    const FieldDesc fields[] = {sel, amount};
    SetFieldTable(fields, 2);
    MakeCurrent(Mod().work);
    SetMessageObserver([this](const char* text) { messages.push_back(text); });
  }
  void TearDown() override {
    // Detaches the console from `bios` before the fixture, which owns it, is destroyed.
    SetBios(nullptr);
    ConsoleReset();
    ScreenReset();
    ModuleReset();
    TaxpayerReset();
  }

  MemoryBios bios;
  std::vector<std::string> messages;
};

using SelectorHandlerTest = SelectorTestBase;

TEST_F(SelectorHandlerTest, OpenMakesFieldOneAPlainTextFieldAndAnswersMultiInstance) {
  EXPECT_EQ(SelectorHandler(kEventOpen, kSelectAnyLetter), kMultiInstance);
  const FieldDesc* f = FieldAt(1);
  EXPECT_EQ(f->type, kTypeText);
  EXPECT_FALSE(f->isEntry());
  EXPECT_EQ(f->flags & kFlagUpper, kFlagUpper);  // other flags stay
  EXPECT_TRUE(FieldAt(2)->isEntry());
}

// An answer of 1 means a letter was accepted; 0 means an exit key ended the prompt, and the
// selector is then blank.
struct SelectCase {
  int mode;
  const char* script;
  uint16_t answer;
  char selector;
  std::vector<std::string> messages;
};

// A refused entry raises a message and the prompt reads again. In "1\r\rc\r" the digit and then
// the empty entry are refused, giving two messages, and "c" is accepted as 'C'.
TEST_F(SelectorHandlerTest, SelectReadsALetterTheModeAccepts) {
  const SelectCase kCases[] = {
      {kSelectAnyLetter, "b\r", 1, 'B', {}},
      {kSelectAnyLetter, "Z\r", 1, 'Z', {}},
      {kSelectAnyLetter, "1\r\rc\r", 1, 'C', {"MUST BE A LETTER", "MUST BE A LETTER"}},
      {kSelectAnyLetter, "<F2>", 0, ' ', {}},
      {kSelectAnyLetter, "?\r<F1>", 0, ' ', {"MUST BE A LETTER"}},
      {kSelectTaxpayerSpouse, "t\r", 1, 'T', {}},
      {kSelectTaxpayerSpouse, "a\rs\r", 1, 'S', {"MUST BE T OR S"}},
      {kSelectTaxpayerSpouse, "<F3>", 0, ' ', {}},
  };
  for (const SelectCase& c : kCases) {
    SCOPED_TRACE(c.script);
    messages.clear();
    // No case expects 'Q', so a selector left over from before the call would show, above all
    // where an exit key must blank it.
    SetRecordSelector('Q');
    ExitKeyScope keys(kDataScreenExitKeys);
    bios.SetScript(c.script);
    EXPECT_EQ(SelectorHandler(kEventSelect, c.mode), c.answer);
    EXPECT_EQ(RecordSelector(), c.selector);
    EXPECT_EQ(messages, c.messages);
    // Nothing may remain unread, which shows the prompt went on exactly as long as the script did.
    EXPECT_EQ(bios.ScriptLeft(), 0u);
    if (c.answer == 1) {
      EXPECT_EQ(bios.CharAt(kSelCol, kSelRow), c.selector);
    }
  }
}

TEST_F(SelectorHandlerTest, LoadedPutsTheSelectorIntoTextByteZero) {
  RecBuf other;
  // Making a record other than the work buffer current shows which of the two the handler writes
  // to.
  MakeCurrent(other);
  SetRecordSelector('K');
  EXPECT_EQ(SelectorHandler(kEventLoaded, kSelectAnyLetter), 1);
  EXPECT_EQ(other.text[0], 'K');
  EXPECT_EQ(Mod().work.text[0], ' ');  // only the current record
}

TEST_F(SelectorHandlerTest, OtherEventsAnswerOne) {
  for (uint16_t event :
       {kEventCalc, kEventCheckField, kEventCheckSave, kEventShowField, kEventSaved, uint16_t{42}})
    EXPECT_EQ(SelectorHandler(event, kSelectTaxpayerSpouse), 1) << event;
  // The field keeps its yes/no type because only the open event converts it.
  EXPECT_EQ(FieldAt(1)->type, kTypeYesNo);
}

struct SpouseCase {
  char letter;
  int32_t filingStatus;
  int result;
  bool spouseInstance;
};

// The result and the flag differ: 'S' in either case gives 1 whatever the filing status, but the
// flag also needs a status other than 2, joint. So 'S' with status 2 gives 1 and false.
TEST(SelectorTestTest, SpouseInstanceOfAReturnThatIsNotJoint) {
  TaxpayerReset();
  ModuleReset();
  const SpouseCase kCases[] = {
      {'S', 1, 1, true},  {'s', 3, 1, true},  {'S', 2, 1, false},
      {'T', 1, 0, false}, {'A', 3, 0, false},
  };
  for (const SpouseCase& c : kCases) {
    SCOPED_TRACE(std::string(1, c.letter) + " status " + std::to_string(c.filingStatus));
    Mod().spouseInstance = !c.spouseInstance;  // must be set either way
    Summary(0) = c.filingStatus;
    EXPECT_EQ(SelectorTest(c.letter), c.result);
    EXPECT_EQ(Mod().spouseInstance, c.spouseInstance);
  }
  TaxpayerReset();
}

}  // namespace

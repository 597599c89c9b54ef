// Small data screens of the dialogue tests, with screen procedures that
// record the events they receive, and a fixture with taxpayer 1 selected.
//
// The test entries borrow the first code of a help entry ("H3", "H1"), so
// that GoScreen, which pages through the real directory from the entry
// carrying the current entry's first code, moves to that entry's
// neighbours: F1 from "H3" is "H2", F2 is "H4".
#pragma once
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/module_protocol.h"
#include "core/calc/selector_handler.h"
#include "core/screens/screen_def.h"
#include "core/store/records.h"
#include "entry/dialogue.h"
#include "entry/dialogue_screen.h"
#include "entry/directory.h"
#include "tests/entry/support_fixture.h"

namespace dialogue_test {

// One event as a procedure saw it; `field` is the current field number for
// events 4 and 7, else 0.
struct Seen {
  int event;
  int field = 0;
  bool operator==(const Seen& o) const { return event == o.event && field == o.field; }
};
inline std::ostream& operator<<(std::ostream& os, const Seen& s) {
  os << s.event;
  if (s.field) os << "/f" << s.field;
  return os;
}
inline std::vector<Seen>& Events() {
  static std::vector<Seen> events;
  return events;
}
inline void Record(uint16_t event) {
  const bool perField = event == kEventCheckField || event == kEventShowField;
  Events().push_back({event, perField ? CurrentFieldNumber() : 0});
}

// A screen definition: the field count, the record group name, and each
// (row, text) written from column 0 of its row.
inline std::vector<uint8_t> MakeDef(int fields, const char* group,
                                    const std::vector<std::pair<int, std::string>>& rows) {
  std::vector<uint8_t> def(1 + kDefGroupSize, ' ');
  def[0] = static_cast<uint8_t>(fields);
  std::memcpy(def.data() + 1, group, std::strlen(group));
  def[kDefGroupSize] = 0;
  for (const auto& [row, text] : rows) {
    def.push_back(static_cast<uint8_t>(kTextSetRow + row));
    def.insert(def.end(), text.begin(), text.end());
  }
  def.push_back(kTextEnd);
  return def;
}

inline FieldDesc Field(int col, int row, int width, int type, int index, int check, int flags) {
  FieldDesc f{static_cast<int8_t>(col),
              static_cast<int8_t>(row),
              static_cast<int8_t>(width),
              static_cast<int8_t>(type),
              0,
              0,
              static_cast<int8_t>(check),
              static_cast<uint8_t>(flags)};
  f.setIndex(static_cast<int16_t>(index));
  return f;
}

// "TSX010", a worksheet of record "X010": lines 1 and 2 entered, line 3 their
// total (computed, check code 2, so each drawing is announced with event
// 7), and a note (check code 1) the procedure refuses when it reads "BAD".
// The procedure refuses the save while line 1 is negative.
constexpr int kAmountCol = 40;
constexpr const char* kRefuseSave = "LINE 1 MAY NOT BE NEGATIVE";
constexpr const char* kRefuseNote = "NOT ACCEPTED";

inline uint16_t WorksheetProc(uint16_t event) {
  Record(event);
  RecBuf& r = CurrentRecord();
  switch (event) {
    case kEventOpen:
      Mod().eraseTitle = "ERASE TEST WORKSHEET";
      break;
    case kEventCalc:
      r.num[2] = r.num[0] + r.num[1];
      break;
    case kEventCheckField:
      if (std::strcmp(Scr().typed, "BAD") == 0) SetCheckMessage(kRefuseNote);
      break;
    case kEventCheckSave:
      if (r.num[0] < 0) SetCheckMessage(kRefuseSave);
      break;
    default:
      break;
  }
  return 1;
}

// "TSX020" and "TSX022", two pages of the multi-instance record "Y010":
// field 1 the instance letter, field 2 one amount per page.
inline uint16_t InstanceProc(uint16_t event) {
  Record(event);
  if (event == kEventOpen) Mod().selectorField = 1;
  return SelectorHandler(event, kSelectAnyLetter);
}

struct TestScreens {
  TestScreens()
      : worksheetDef(MakeDef(4, "X010",
                             {{0, "TSX010     TEST WORKSHEET"},
                              {4, "  1  Line one ......................"},
                              {5, "  2  Line two ......................"},
                              {6, "  3  Total ........................."},
                              {7, "  4  Note"}})),
        page1Def(MakeDef(
            2, "Y010",
            {{0, "TSX020     TEST INSTANCES, PAGE 1"}, {3, "  Instance"}, {5, "  Amount one"}})),
        page2Def(MakeDef(
            2, "Y010",
            {{0, "TSX022     TEST INSTANCES, PAGE 2"}, {3, "  Instance"}, {5, "  Amount two"}})) {
    worksheetFields = {Field(kAmountCol, 4, 9, kTypeWhole, 0, 0, kFlagEntry),
                       Field(kAmountCol, 5, 9, kTypeWhole, 1, 0, kFlagEntry),
                       Field(kAmountCol, 6, 9, kTypeWhole, 2, 2, 0),
                       Field(kAmountCol, 7, 10, kTypeText, 10, 1, kFlagEntry)};
    page1Fields = {Field(20, 3, 1, kTypeText, 1, 0, kFlagEntry),
                   Field(kAmountCol, 5, 9, kTypeWhole, 0, 0, kFlagEntry)};
    page2Fields = {Field(20, 3, 1, kTypeText, 1, 0, kFlagEntry),
                   Field(kAmountCol, 5, 9, kTypeWhole, 1, 0, kFlagEntry)};
    worksheet = {"TSX010", worksheetDef.data(), worksheetDef.size(), worksheetFields.data()};
    page1 = {"TSX020", page1Def.data(), page1Def.size(), page1Fields.data()};
    page2 = {"TSX022", page2Def.data(), page2Def.size(), page2Fields.data()};
  }
  const ScreenSource* Find(const char* id) const {
    for (const ScreenSource* s : {&worksheet, &page1, &page2})
      if (std::strcmp(s->id, id) == 0) return s;
    return nullptr;
  }

  std::vector<uint8_t> worksheetDef, page1Def, page2Def;
  std::vector<FieldDesc> worksheetFields, page1Fields, page2Fields;
  ScreenSource worksheet{}, page1{}, page2{};
};

// Entries: the worksheet borrowing "H3" (F1 leads to H2, F2 to H4) and
// "H1" (nothing before it to page to); the instance pages "H3" and "H4".
inline const DirEntry kWorksheet{"TSX010", WorksheetProc, "SXH3   "};
inline const DirEntry kWorksheetFirst{"TSX010", WorksheetProc, "SXH1   "};
inline const DirEntry kInstancePage1{"TSX020", InstanceProc, "SYH3   "};
inline const DirEntry kInstancePage2{"TSX022", InstanceProc, "SYH4   "};

constexpr const char* kStatusLine =
    "F1=LAST F2=NEXT F3=SELECT F4=(RE-)SEL F5=ERASE ^R=UNDO FIELD F6=UNDO SCREEN";
constexpr const char* kSelectLine = "F1,PGUP=LAST  F2,PGDN=NEXT  F3=SELECT";

class DialogueTest : public EntryStoreTest {
 protected:
  void SetUp() override {
    EntryStoreTest::SetUp();
    Events().clear();
    SelectTaxpayer(1);
    SetDialogueScreenLookup([this](const DirEntry& e) {
      return DialogueScreen{screens.Find(e.screenId), 0};
    });
  }

  // Runs the dialogue on `entry` to its end with `script`.
  void Run(const DirEntry& entry, const char* script) {
    Prog().current = &entry;
    bios.SetScript(script);
    ScreenDialogue();
    EXPECT_EQ(bios.ScriptLeft(), 0u) << "the dialogue ended before the script";
  }
  // Runs the dialogue on `entry` until it waits for a key `script` lacks.
  void RunUntilWaiting(const DirEntry& entry, const char* script) {
    Prog().current = &entry;
    RunUntilInput(script, [] { ScreenDialogue(); });
  }

  // Stores record `id` of taxpayer 1 with the given values.
  void Store(const char* id, std::vector<int32_t> values, const char* text = "") {
    RecBuf r;
    GetRec(r, id, 0);
    for (size_t i = 0; i < values.size(); ++i) r.num[i] = values[i];
    std::memcpy(r.text.data(), text, std::strlen(text));
    r.changed = 1;
    PutRec(r, 0);
  }
  // Record `id` as stored, and whether it is on file.
  std::pair<bool, RecBuf> Stored(const char* id) {
    RecBuf r;
    bool found = GetRec(r, id, 0) == 1;
    return {found, r};
  }

  void Erase(const char* id) {
    RecBuf r;
    if (GetRec(r, id, 0)) EraRec(r);
  }

  char ExistsMarker() const { return static_cast<char>(bios.CharAt(71, 0)); }
  char ChangedMarker() const { return static_cast<char>(bios.CharAt(72, 0)); }
  int Count(int event) const {
    int n = 0;
    for (const Seen& s : Events()) n += s.event == event;
    return n;
  }

  TestScreens screens;
};

}  // namespace dialogue_test

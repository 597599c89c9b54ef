// Opening and leaving the screens of a stored record without a terminal;
// see leave_events.h. The steps are those of the data screen dialogue, in
// its order, with the typing left out: the record already holds what was
// typed, so every field with a check code that holds something is checked
// as if it had just been entered.
#include "core/calc/leave_events.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>

#include "core/calc/module_protocol.h"
#include "core/screens/screen_state.h"
#include "core/store/records.h"

namespace {

RecordPagesLookup& Lookup() {
  static RecordPagesLookup lookup = nullptr;
  return lookup;
}

// The pages of each group as the lookup gave them, asked once: the screen
// directory does not change while a program runs, a lookup walks all of
// it, and a batch leaves the same few groups' screens for every return. A
// deque keeps each list in place while later ones are added.
struct GroupPages {
  char group[kRecordKeySize];
  std::vector<RecordPage> pages;
};
std::deque<GroupPages>& PagesCache() {
  static std::deque<GroupPages> cache;
  return cache;
}

const std::vector<RecordPage>& PagesOf(const char* group) {
  for (const GroupPages& g : PagesCache()) {
    if (memcmp(g.group, group, kRecordKeySize) == 0) return g.pages;
  }
  GroupPages& g = PagesCache().emplace_back();
  memcpy(g.group, group, kRecordKeySize);
  if (Lookup()) g.pages = Lookup()(group);
  return g.pages;
}

// The text a preparer would have typed into field `f` to leave the value
// it holds now; empty when the field is blank (never typed).
std::string TypedText(const RecBuf& rb, const FieldDesc& f) {
  const int index = f.index();
  if (f.isNumeric()) {
    if (index < 0 || index >= static_cast<int>(rb.num.size()) || rb.num[index] == 0) return "";
    return std::to_string(rb.num[index]);
  }
  if (index < 1 || index - 1 >= static_cast<int>(rb.text.size())) return "";
  const size_t at = static_cast<size_t>(index - 1);
  size_t len = std::min<size_t>(static_cast<size_t>(f.width), rb.text.size() - 1 - at);
  while (len > 0 && (rb.text[at + len - 1] == ' ' || rb.text[at + len - 1] == '\0')) --len;
  return std::string(rb.text.data() + at, len);
}

// Event 4 for every field of the current screen with a check code and a
// value; the number of the first field refused, 0 when none is.
int CheckFields(const RecBuf& rb, EntryProc proc) {
  ScreenState& s = Scr();
  for (int n = 1; n <= s.N; ++n) {
    const FieldDesc* f = FieldAt(n);
    if (!f || f->check == 0) continue;
    const std::string typed = TypedText(rb, *f);
    if (typed.empty()) continue;
    LoadField(n);
    snprintf(s.typed, sizeof s.typed, "%s", typed.c_str());
    s.entered = true;
    s.enteredValue = f->isNumeric() ? rb.num[f->index()] : 0;
    s.checkMsg = nullptr;
    proc(kEventCheckField);
    if (s.checkMsg) return n;
  }
  return 0;
}

bool Differs(const RecBuf& rb) {
  return !std::equal(rb.num.begin(), rb.num.end(), rb.numCopy.begin()) ||
         !std::equal(rb.text.begin(), rb.text.end(), rb.textCopy.begin());
}

// One visit of one screen of the record `key` (its group with the selector
// in place). `page.screen` may be null: the module alone.
bool VisitPage(const RecordPage& page, const char* key, LeaveRefusal* refusal) {
  ModuleState& m = Mod();
  RecBuf& work = m.work;
  MakeCurrent(work);
  if (page.screen) {
    SetScreen(*page.screen);
  } else {
    SetFieldTable(nullptr, 0);
  }
  memcpy(m.recordKey, key, kRecordKeySize);
  m.pageIndex = page.pageIndex;
  m.eraseTitle.clear();
  m.selectorField = 0;
  m.instanceFlag = page.proc(kEventOpen);
  const int found = GetRec(work, m.recordKey, 0);
  const char letter = RecordSelector();
  if (letter == 'T' || letter == 'S') SelectorTest(letter);
  page.proc(kEventLoaded);
  if (found) {
    std::copy(work.num.begin(), work.num.end(), work.numCopy.begin());
    std::copy(work.text.begin(), work.text.end(), work.textCopy.begin());
  }
  page.proc(kEventCalc);
  if (found && Differs(work)) work.changed = 1;

  const char* why = nullptr;
  int field = CheckFields(work, page.proc);
  if (field != 0) {
    why = Scr().checkMsg;
  } else {
    Scr().checkMsg = nullptr;
    page.proc(kEventCheckSave);
    why = Scr().checkMsg;
  }
  if (why) {
    refusal->screen = page.screen ? page.screen->id : key;
    refusal->field = field;
    refusal->message = why;
    return false;
  }
  PutRec(work, 0);
  page.proc(kEventSaved);
  return true;
}

}  // namespace

void SetRecordPagesLookup(RecordPagesLookup lookup) {
  Lookup() = lookup;
  PagesCache().clear();
}

bool RunLeaveEvents(const char* id, LeaveRefusal* refusal) {
  char key[kRecordKeySize];
  // "%-6.6s" of the id, written out: a batch leaves a dozen records a return.
  const size_t idLen = strnlen(id, 6);
  memcpy(key, id, idLen);
  memset(key + idLen, ' ', 6 - idLen);
  key[6] = '\0';
  char group[kRecordKeySize];
  memcpy(group, key, sizeof group);
  const bool lettered = strlen(id) == 6;
  if (lettered) group[kSelectorPosition] = ' ';

  // Without screens, the module alone (as on a screen with no fields).
  RecordPage modulePage;
  const std::vector<RecordPage>& screens = PagesOf(group);
  const RecordPage* first = screens.data();
  const RecordPage* last = first + screens.size();
  if (screens.empty()) {
    modulePage = RecordPage{nullptr, ModuleFor(group), 0};
    if (!modulePage.proc) return true;
    first = &modulePage;
    last = first + 1;
  }

  ModuleState& m = Mod();
  RecBuf* const current = m.current;
  char savedKey[kRecordKeySize];
  memcpy(savedKey, m.recordKey, sizeof savedKey);
  const int savedPage = m.pageIndex;
  const std::string savedTitle = m.eraseTitle;
  const int savedInstance = m.instanceFlag;
  const int savedSelectorField = m.selectorField;
  // The screen state is kept aside in one object that lives on, so that
  // its buffers are reused rather than made anew at every call; a call
  // made from within another (none is now) keeps its own.
  static ScreenState kept;
  static int depth = 0;
  ScreenState nested;
  ScreenState& savedScreen = depth == 0 ? kept : nested;
  CopyScreenState(savedScreen, Scr());
  ++depth;

  bool ok = true;
  for (const RecordPage* page = first; page != last; ++page) {
    if (!page->proc) continue;
    if (!VisitPage(*page, key, refusal)) {
      ok = false;
      break;
    }
  }

  --depth;
  CopyScreenState(Scr(), savedScreen);
  memcpy(m.recordKey, savedKey, sizeof savedKey);
  m.pageIndex = savedPage;
  m.eraseTitle = savedTitle;
  m.instanceFlag = savedInstance;
  m.selectorField = savedSelectorField;
  if (current) MakeCurrent(*current);
  return ok;
}

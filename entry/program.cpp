// The program state, the main loop over the screen directory, and the one
// end procedure of the data-entry program.
#include "entry/program.h"

#include "core/console/console.h"
#include "core/console/debug_log.h"
#include "core/console/program_exit.h"
#include "core/lookup/taxpayer_lookup.h"
#include "core/screens/draw.h"
#include "core/screens/screen_registry.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"
#include "entry/dialogue.h"

namespace {

// No return is selected any more: the banner disappears and every data
// screen asks for a taxpayer first.
void Deselect() {
  CurrentRef() = 0;
  ClearTaxpayer();
}

void ShowText(const DirEntry& entry) {
  if (const ScreenSource* src = entry.screen()) DrawScreen(DefText(src->def), 0);
}

// Runs the current entry once. Returns true when the loop has to ask for
// the next screen code, false when the current entry (possibly a new one)
// is to be dispatched.
bool Dispatch() {
  ProgramState& p = Prog();
  const DirEntry* cur = p.current;
  switch (cur->type()) {
    case 'M':
      Deselect();
      if (cur->proc) cur->proc(0);
      p.previous = p.current = p.home;
      return false;
    case 'N':
      ShowText(*cur);
      Deselect();
      TaxpayerLookup();
      return true;
    case 'H':
      // The help loop chooses the next entry.
      p.previous = cur;
      if (cur->proc) cur->proc(0);
      return false;
    case 'S':
    case 'C':
      if (CurrentRef() == 0) TaxpayerLookup();
      if (CurrentRef() != 0) {
        if (cur->type() == 'C') {
          // The calculation; a screen chosen from its messages comes next.
          return !(cur->proc && cur->proc(0) == 1);
        }
        p.previous = cur;
        ScreenDialogue();
        return false;
      }
      // Still no taxpayer: back to the screen shown before, or home when
      // this screen was the first one asked for.
      if (p.current != p.previous)
        p.current = p.previous;
      else
        p.previous = p.current = p.home;
      return false;
    default:
      // Actions: the end of the program or the start of the print program,
      // where coming back means the action did not take place; or the list
      // of returns, which names the entry to go on with.
      if (cur->proc) cur->proc(0);
      return p.current == cur;
  }
}

// Dispatch, where an update that does not fit the data files (a
// calculation pass on a full directory) is refused with its message and
// the program goes on at the screen-code prompt; the update left nothing.
bool DispatchRefusingFull() {
  try {
    return Dispatch();
  } catch (const DataFilesFull& full) {
    // The taxpayer record in memory may name sub-records the abandoned
    // update took; it is read again as the file still has it.
    if (CurrentRef() != 0 && !LoadTaxpayer()) ClearTaxpayer();
    ShowMsg(full.message, 1);
    return true;
  }
}

}  // namespace

ProgramState& Prog() {
  static ProgramState state;
  return state;
}

void ProgramReset() {
  Prog() = ProgramState{};
}

void EndPgm(int code) {
  CloseFiles();
  if (DebugLevel() != 0) CloseDebugLog();
  SetCur(0, 23);
  if (code > 0) {
    CurrentRef() = 0;
    if (const ScreenSource* notice = FindScreenDef("TSH090")) DrawScreen(DefText(notice->def), 0);
    SetCur(0, 23);
  }
  EchoOff();
  if (code > 0) throw ProgramExit{0, ""};
  if (code < 0) throw ProgramExit{-code, ""};
}

void WarnIfNearlyFull() {
  if (Prog().warnedNearlyFull || !DataFilesNearlyFull()) return;
  Prog().warnedNearlyFull = true;
  ShowMsg("DATA FILES NEARLY FULL, START A NEW DATA DIRECTORY SOON", 1);
}

void RunScreens(bool prompt) {
  ProgramState& p = Prog();
  if (!p.home) p.home = FindCode("M1");
  p.selector = ' ';
  bool typed = !prompt;
  for (;;) {
    // Find the screen: the code already in the input buffer the first time,
    // the screen-code prompt after that. An empty answer keeps the current
    // entry, which is dispatched again.
    GoScreen(typed ? GoHow::kTyped : GoHow::kPrompt);
    typed = false;
    if (!p.current) p.current = p.home;
    if (!p.current) ErrExit("No home screen in RunScreens()");
    p.previous = p.current;
    do {
      // Screens of another group have instances of their own.
      if (p.current->group() != p.previous->group()) p.selector = ' ';
    } while (!DispatchRefusingFull());
  }
}

// The main menu, the support functions menu and the menu loop.
#include "entry/menus.h"

#include <cstring>

#include "core/console/console.h"
#include "core/lookup/taxpayer_lookup.h"
#include "core/screens/picture.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"
#include "entry/program.h"
#include "entry/return_list.h"
#include "entry/support.h"
#include "entry/taxpayer_entry.h"

namespace {

// The column where the version text ends at the right edge of row 0.
int VersionColumn() {
  // A version of 5 characters starts at column 74 and ends at column 78, where the 79-character
  // rule of MenuHeader ends too.
  return 79 - static_cast<int>(std::strlen(kProgramVersion));
}

void TaxpayerItem(uint16_t mode) {
  TaxpayerEntry(mode);
}
void PrintItem(uint16_t) {
  StartPrint();
}
void SupportItem(uint16_t) {
  // The support menu runs inside the main menu's RunMenu call. When a return is chosen there, both
  // loops see leaveMenus and return in turn.
  RunMenu(SupportMenu());
}
void ChangeDirItem(uint16_t) {
  ChangeDir();
}
void CopyFilesItem(uint16_t) {
  CopyFiles();
}
void QuitItem(uint16_t) {
  // EndPgm(1) throws ProgramExit, so control does not come back to the menu loop.
  EndPgm(1);
}
// The list of returns; a taxpayer chosen there is worked on at once, so
// the menus are left.
void ReturnListItem(uint16_t) {
  if (ReturnList()) Prog().leaveMenus = true;
}
void PreparerItem(uint16_t mode) {
  PreparerEntry(mode);
}
void ListPreparersItem(uint16_t) {
  ListPreparers();
}
void OptionsItem(uint16_t) {
  OptionsScreen();
}

// Item numbers come from the position in the list, so moving an item renumbers the menu. The steps
// add up to 15 here, which puts the prompt on row 18, clear of the notice on row 21.
const MenuItem kMainItems[] = {
    {TaxpayerItem, 1, 1, "Taxpayer Information -- Add"},
    {TaxpayerItem, 1, 2, "Taxpayer Information -- Display and Modify"},
    {TaxpayerItem, 2, 3, "Taxpayer Information -- Delete"},
    {LeaveMenu, 1, 0, "Tax Return Preparation (leave menu)"},
    {PrintItem, 2, 0, "Tax Return Print Menu"},
    {SupportItem, 1, 0, "Support Functions Menu"},
    {ChangeDirItem, 1, 0, "Change Diskettes / Change Directory"},
    {CopyFilesItem, 2, 0, "Copy Files to Other Disk/Directory"},
    {QuitItem, 2, 0, "Quit (Exit to DOS)"},
    {ReturnListItem, 2, 0, "List of Returns (choose one to work on)"},
    {nullptr, 0, 0, nullptr},
};

const MenuItem kSupportItems[] = {
    {ReturnListItem, 2, 0, "Display Taxpayers on File"},
    {PreparerItem, 1, 1, "Preparer Information -- Add"},
    {PreparerItem, 1, 2, "Preparer Information -- Display and Modify"},
    {PreparerItem, 1, 3, "Preparer Information -- Delete"},
    {ListPreparersItem, 2, 0, "Display Preparers on File"},
    {OptionsItem, 2, 0, "Basic Options"},
    {nullptr, 0, 0, nullptr},
};

const Menu kMainMenu{"1987 TAX RETURN PREPARATION MENU", kMainItems,
                     "Returns for the 1987 tax year are due April 15, 1988"};
const Menu kSupportMenu{"TAX RETURN SUPPORT FUNCTIONS", kSupportItems, nullptr};

int ItemCount(const Menu& menu) {
  int n = 0;
  while (menu.items[n].handler) ++n;
  return n;
}

// The number made of the leading digits of `text` (0 when there are none);
// large enough answers stay large rather than wrap.
int LeadingNumber(const char* text) {
  // Reading stops at the first character that is no digit: "12" gives 12, "1A" gives 1 and "A"
  // gives 0, which RunMenu refuses.
  int n = 0;
  for (; *text >= '0' && *text <= '9'; ++text)
    if (n < 1000) n = n * 10 + (*text - '0');
  return n;
}

// Draws the menu; the row of the "Which One" prompt.
int DrawMenu(const Menu& menu) {
  MenuHeader(menu.title);
  if (CurrentRef() != 0) {
    TaxpayerLine(2);
    ColDesc();
  }
  int row = 3;
  for (int k = 0; menu.items[k].handler; ++k) {
    PutAt(11, row, Picture("#0.  ", k + 1), 0);
    PutStr(menu.items[k].text);
    row += menu.items[k].step;
  }
  if (menu.notice) {
    int len = static_cast<int>(std::strlen(menu.notice));
    // The notice of the main menu has 52 characters, so it starts at column 39 - 26 = 13.
    PutAt(39 - len / 2, 21, menu.notice, 0);
  }
  // The two underscores fall on columns 28 and 29, where RunMenu reads the answer; moving this
  // text means changing the column there as well.
  PutAt(16, row, "Which One:  __", 0);
  PutStr("  (Press <ENTER> to leave menu)");
  return row;
}

}  // namespace

// Empty because RunMenu recognises this handler by its address and returns without calling it.
void LeaveMenu(uint16_t) {}

const Menu& MainMenu() {
  return kMainMenu;
}
const Menu& SupportMenu() {
  return kSupportMenu;
}

void MenuHeader(const char* title) {
  ClrScr();
  ColDesc();
  int len = static_cast<int>(std::strlen(title));
  PutAt(38 - len / 2, 0, title, 0);
  PutAt(VersionColumn(), 0, kProgramVersion, 0);
  SetCur(0, 1);
  for (int k = 0; k < 79; ++k) PutChr('=');
  SetCur(0, 2);
}

void RunMenu(const Menu& menu) {
  const int count = ItemCount(menu);
  for (;;) {
    const int row = DrawMenu(menu);
    // Shown after DrawMenu, which clears the screen, and then emptied so that it appears once.
    if (!Prog().notice.empty()) {
      ShowMsg(Prog().notice.c_str(), 2);
      Prog().notice.clear();
    }
    const MenuItem* chosen = nullptr;
    while (!chosen) {
      char answer[3];
      KeyIn(28, row, answer, 2, "u");
      if (!answer[0]) return;
      int n = LeadingNumber(answer);
      // A number outside the list beeps and is asked for again without redrawing the menu.
      if (n >= 1 && n <= count)
        chosen = &menu.items[n - 1];
      else
        Beep();
    }
    if (chosen->handler == LeaveMenu) return;
    chosen->handler(chosen->arg);
    // The flag stays set here so that an enclosing RunMenu sees it too; otherwise the menu is
    // drawn afresh over whatever the handler left on the screen.
    if (Prog().leaveMenus) return;
  }
}

uint16_t MainMenuProc(uint16_t) {
  RunMenu(MainMenu());
  // Reset once all nested menus have returned. Left set, it would end the next main menu after its
  // first item.
  Prog().leaveMenus = false;
  return 1;
}

// The numbered menus of the data-entry program and the header shared by
// menus and listings.
#pragma once
#include <cstdint>

// One item: the handler called with `arg`, the number of rows from this item
// to the next (1 or 2), and the text after the item number. The item list
// ends with an item without handler.
struct MenuItem {
  void (*handler)(uint16_t arg);
  int step;
  uint16_t arg;
  const char* text;
};

struct Menu {
  const char* title;
  const MenuItem* items;
  const char* notice;  // centred on row 21, or nullptr
};

// The handler of the item that leaves its menu.
void LeaveMenu(uint16_t);

// "1987 TAX RETURN PREPARATION MENU" and "TAX RETURN SUPPORT FUNCTIONS".
const Menu& MainMenu();
const Menu& SupportMenu();

// Clears the screen; the title centred on row 0, the version at the right
// of row 0, a rule of "=" on row 1; the cursor at (0, 2).
void MenuHeader(const char* title);
// Runs `menu` until the operator leaves it.
void RunMenu(const Menu& menu);
// The screen procedure of the main-menu entry: runs the main menu.
uint16_t MainMenuProc(uint16_t event);

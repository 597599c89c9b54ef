// The screen directory: every screen and action the operator can reach, in
// paging order, with its type letter, group letter and typable codes.
#pragma once
#include <cstdint>

#include "core/screens/screen_def.h"

using EntryProc = uint16_t (*)(uint16_t event);

struct DirEntry {
  const char* screenId;  // identifier of the screen definition ("TSW010"), or nullptr
  EntryProc proc;        // screen procedure, or nullptr
  // Type letter, group letter, then one to three 5-character codes,
  // blank-padded ("SAE    1040A1040 "); "" ends the directory.
  const char* codes;

  char type() const { return codes[0]; }
  char group() const { return codes[0] ? codes[1] : ' '; }
  // The compiled screen of the entry, or nullptr.
  const ScreenSource* screen() const;
};

// The directory in paging order, ended by an entry with empty codes.
const DirEntry* Directory();
// The entries never found by a code.
const DirEntry& TaxpayerScreenEntry();  // "TS0010"
const DirEntry& PreparerScreenEntry();  // "TS0050"
const DirEntry& OptionsScreenEntry();   // "TS0100"

// The first entry with `code` among its codes (padded and cut to 5), or nullptr.
const DirEntry* FindCode(const char* code);

// How GoScreen finds the next screen.
enum class GoHow { kPrompt, kTyped, kPrevious, kNext };
// Makes the entry found the current entry; 1 when a screen was chosen, 0
// when the operator gave up with an empty answer.
int GoScreen(GoHow how);

// The screen-code prompt on row 23 ("SCREEN or \"help\" _____" at column
// 57); the answer goes to Prog().input, shifted to upper case. A "?" typed
// first widens the input over the prompt's text for words ("?child care").
// Input ends on Enter or a key of the exit-key set in force.
void ScreenCodePrompt();

// The number of directly preceding entries naming the same procedure.
int PageIndexOf(const DirEntry* entry);

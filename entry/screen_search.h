// Screens found by words: "?mortgage" at the screen-code prompt lists the
// data screens whose title or captions hold every word typed, or whose line
// on a screen menu does, to choose one with the cursor.
#pragma once
#include <string>
#include <vector>

#include "entry/directory.h"

// The data-entry screens holding every blank-separated word of `words`
// (case does not matter), in directory order.
std::vector<const DirEntry*> ScreensHolding(const std::string& words);

// The title of a data screen's entry (row 0 after the identifier).
std::string ScreenTitle(const DirEntry& entry);

// Lists the screens holding `words` over rows 3 to 23 and lets the operator
// choose one; the entry chosen, or nullptr when the list was left or no
// screen holds the words ("NO SCREEN HOLDS \"...\"" is shown then).
const DirEntry* ChooseScreenByWords(const std::string& words);

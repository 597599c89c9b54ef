// The help-screen loop for the directory's type "H" entries.
#pragma once
#include <cstdint>

// Shows the current entry's help screen and pages or looks up codes until
// another entry has been chosen (it is then the current entry).
void HelpLoop();
// The screen procedure of the help entries: runs HelpLoop.
uint16_t HelpProc(uint16_t event);

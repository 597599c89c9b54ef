// The dialogue on a data-entry screen.
#pragma once

// Runs the dialogue for the current entry; returns when the operator has
// chosen another screen (the current entry names it) or left the instance
// selection without choosing.
void ScreenDialogue();
int SelectLoop();
int EnterField();
int SaveScreen();
void EraseScreen();

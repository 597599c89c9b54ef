// Where printed output goes: printer, null device, screen or a print file.
#pragma once
#include <cstdio>

// Asks on row 23 and opens the output. Returns 'P', 'F', 'S', or 0 when the
// operator cancelled or the output could not be opened.
int SelectOutput();
// Closes the output file if SelectOutput opened one.
void CloseOutput();
// The stream chosen by the last SelectOutput, or nullptr.
FILE* OutputStream();
// The path of the print file the last SelectOutput opened ("F"), else "".
const char* OutputFileName();

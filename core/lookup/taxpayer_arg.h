// The taxpayer handed from one program to the other on the command line
// ("-tN" or "-t N"), so that rtedit and rtprint never ask for the return
// the preparer is already working on.
#pragma once
#include <cstdint>
#include <string>

// When argv[i] is "-tN" or "-t" (with N in argv[i + 1], then i is moved past
// it), stores N in `ref` and returns true. A number that is not 1..99999
// stores 0.
bool ParseTaxpayerArg(int argc, const char* const* argv, int& i, int32_t& ref);

// The argument passing `ref` on ("-t123"), or "" when ref is 0.
std::string TaxpayerArg(int32_t ref);

// Replaces this program by `name` ("rtedit" or "rtprint") started with
// "-m", "-w" in diskette mode, and the current taxpayer.
[[noreturn]] void HandOver(const char* name, bool diskette);

// Makes `ref` the current taxpayer with its record loaded; a number not on
// file (or 0) leaves no taxpayer selected. 1 when one is selected.
int SelectReturn(int32_t ref);

// The complete calculation pass "TSCALC": recomputes a stored return in a
// fixed order, keeps the calculation status, and leaves the messages it
// raised in the record "CALC".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/store/records.h"

// Runs the pass over the selected taxpayer's return (the data files open,
// the taxpayer record loaded). Called as a screen procedure: the event is
// ignored. Returns the number of calculation messages kept; with no
// taxpayer selected it does nothing and returns 0.
uint16_t CalcPass(uint16_t event);
// The same pass without a word on the screen: no pass screen, no message
// texts, no result (the data screen dialogue runs it when a screen is left).
uint16_t CalcPassQuiet();

// The bottom line of a return with balance `balance` (summary value 38) as
// the CALC screen says it: "REFUND, FORM 1040 LINE 63 ..." with the
// amount, "AMOUNT YOU OWE, FORM 1040 LINE 65 ..." or "NO REFUND AND
// NOTHING OWED".
std::string BottomLine(int32_t balance);
// The short form for what the last complete calculation left: "REFUND
// 6,150", "AMOUNT YOU OWE 4,373", "NO REFUND AND NOTHING OWED".
std::string ShortBottomLine(int32_t balance);

// The two buffers of the pass besides the work buffer: the Form 1040
// buffer holds "1040A" and then "1040B"; the second form buffer holds
// "W010" and then "D030".
RecBuf& Form1040Buffer();
RecBuf& SecondFormBuffer();

// What the last pass read and wrote (the taxpayer record aside).
struct CalcPassStats {
  int reads = 0;                     // records read
  std::vector<std::string> written;  // ids of the records written (or removed), in order
};
const CalcPassStats& LastCalcPassStats();

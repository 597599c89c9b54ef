// The list of returns: every return on file, one row each, to choose the
// taxpayer to work on. Reached from the main menu, the support menu and
// the screen code "LIST".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One row of the list, read from the taxpayer record.
struct ReturnRow {
  int32_t ref = 0;
  std::string searchKey;
  std::string name;
  char filingStatus = ' ';  // "1" to "5", blank when not entered
  std::string state;        // "NEW" never calculated, "CHANGED" since the last calculation, "CALC"
  int32_t balance = 0;      // Form 1040: > 0 owed, < 0 refund (once calculated)
  std::string changed;      // date of the last change, "MM/DD/YY", or blank
};

// Every return on file in search-key order, through the taxpayer scan;
// leaves no taxpayer selected.
std::vector<ReturnRow> ReadReturns();

// The row as the list shows it (79 characters).
std::string ReturnLine(const ReturnRow& row);

// Runs the list; 1 when a taxpayer was chosen (selected, record loaded),
// 0 when the list was left, the taxpayer selected before being selected
// again.
int ReturnList();

// The "LIST" entry of the screen directory: a taxpayer chosen leads to
// screen menu 1, leaving the list back to the screen it was called from.
uint16_t ReturnListProc(uint16_t event);

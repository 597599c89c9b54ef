// A print run: the entries of a print list through their page routines to
// the output device, and the interactive run of a print-menu item.
#pragma once
#include <cstdio>
#include <string>

#include "print/print_list.h"
#include "print/print_state.h"

// Starts a run on `device`: printer bytes go to `stream` (printer, file or
// PDF), the quit flag, the screen paging and the page counter are reset.
// For a PDF, false when the document cannot be started.
bool BeginRun(Device device, FILE* stream, bool irsForms);
// Runs one print-list entry (nothing once the quit flag is set).
void RunEntry(const PrintEntry& entry);
// Every entry of the list in order.
void RunPrintList(const PrintList& list);
// Finishes the PDF document of the run, if any; the device is then none.
void EndRun();

// The interactive run of print-menu item `item` (1..29): taxpayer lookup
// when none is selected, calculate-first question, output device, IRS or
// proof forms, the pass, then the pages.
void PrintRun(int item);

// The question asked when a listed page needs calculation and the return
// has changed since its last complete pass: 1 when the run is to
// calculate first, 0 when it does not need to, -1 when the operator said no.
int CalculateFirst(const PrintList& list);

// What a run that printed nothing says.
inline constexpr char kNothingToPrint[] = "NOTHING TO PRINT FOR THIS TAXPAYER";
// "3 PAGES WRITTEN TO path" ("1 PAGE ..."), cut to fit row 23 by keeping
// the end of a long path.
std::string PagesWritten(int pages, const std::string& path);
// Leaves in the print state what the run just ended did, for the menu to
// show: the pages written into a print file or PDF, a file that could not
// be written, or that nothing printed. Nothing after a quit.
void NoteRun(Device device, bool writeFailed);
// Shows the note of the last run on row 23 (once), beeping for a refusal.
void ShowRunNote();

// True when the name ends in ".pdf", in any case.
bool IsPdfName(const char* name);

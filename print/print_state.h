// The one state of the print program: the variable areas of the page being
// printed, the print-list entry in force, the interpreter's cursor and
// picture, the output device and its paging state, and what lives from run
// to run (the last printed taxpayer, the selector lists). Reset by tests.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "print/page_api.h"
#include "print/page_table.h"
#include "print/preview_pager.h"
#include "print/template_def.h"

// Where a run's lines go.
enum class Device {
  kNone,     // no run in progress
  kPrinter,  // the printer or the null device: printer bytes, form-mount prompt
  kFile,     // a print file: printer bytes
  kPdf,      // a print file whose name ends in ".pdf"
  kScreen,   // the screen preview
};

// One entry of the print list.
struct PrintEntry {
  PageId page;
  char selector;  // blank for a single-instance page
};

struct PrintState {
  PrintState();

  PrintAreas areas;

  // The entry being printed.
  PageId page = kPageCount;  // kPageCount: none
  const PrintTemplate* tpl = nullptr;
  char selector = ' ';
  bool irsForms = false;  // the operator chose IRS forms for this run
  bool irsPage = false;   // this entry prints in IRS mode
  bool ffFirst = false;   // the page-break rule in force: form feed first
  bool quit = false;
  bool printed = false;  // the page routine called PrintSection

  // Interpreter.
  const unsigned char* cursor = nullptr;
  char picture[kTemplatePicture + 1] = {};
  int lineCount = 0;  // lines of the current form (parity: underline)
  int pageCount = 0;  // pages of the run

  // Output.
  Device device = Device::kNone;
  FILE* stream = nullptr;  // printer bytes go here (printer, file)
  int margin = 5;
  PreviewPages preview;  // the pages of a screen run, for the preview

  // Printer sequences, converted from caret notation at start-up.
  char startUnderline[16] = {};
  char stopUnderline[16] = {};
  char startBold[16] = {};
  char stopBold[16] = {};

  // What the last run did ("3 PAGES WRITTEN TO ..."), shown under the
  // print menu when it is drawn again; a refusal beeps.
  std::string note;
  bool noteBeeps = false;

  // From run to run.
  int32_t lastPrinted = 0;  // the taxpayer of the last run, 0 none
  SelectorGroup groups[kGroupCount];
  bool withGroup[kPageCount] = {};  // "printed with its group"
  int32_t schETotals[5] = {};
  char date[9] = "00/00/00";
  bool forceFormFeedFirst = false;  // "-f"
};

PrintState& Prt();
// Back to the start-of-program state (tests).
void PrintReset();
// The work text blank, the work numerics zero, the page header blank.
void ClearWorkAreas();

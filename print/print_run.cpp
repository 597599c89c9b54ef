/*
 * Takes a print-menu choice from the taxpayer check to finished output. PrintRun builds the list,
 * settles calculation and device, then brackets the pages between BeginRun and EndRun, and closes
 * the output last because EndRun may still write to it. RunEntry sets up the shared print state
 * for one page, and the page routine prints from that state. The quit flag in the same state stops
 * the remaining entries. NoteRun leaves a message there that ShowRunNote displays later.
 */
#include "print/print_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "core/calc/calc_pass.h"
#include "core/console/console.h"
#include "core/console/output.h"
#include "core/console/program_exit.h"
#include "core/lookup/taxpayer_lookup.h"
#include "core/store/options.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"
#include "print/module_call.h"
#include "print/pdf_writer.h"
#include "print/print_output.h"

void FillPageHeader();  // page_api.cpp

namespace {

constexpr int kPromptRow = 23;
constexpr int kProgressRow = 22;

int Upper(int c) {
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// A blank status means unchanged; any other character counts as changed.
bool ReturnChanged() {
  return TaxpayerRec().text[kTpStatusChanged] != ' ';
}

// "MOUNT FORM ..." before a page on the printer; false when the operator
// quits.
bool MountForm() {
  ClrLin(0, kPromptRow);
  Beep();
  PutAt(0, kPromptRow, "MOUNT FORM IN PRINTER, THEN PRESS ENTER KEY, OR \"Q\" TO QUIT:  _\b", 0);
  int key = Upper(GetKey());
  ClrLin(0, kPromptRow);
  return key != 'Q';
}

// "I=IRS, P=PROOF FORMS": true for IRS forms.
bool AskIrsForms() {
  for (;;) {
    ClrLin(0, kPromptRow);
    PutAt(0, kPromptRow, "I=IRS, P=PROOF FORMS:  _\b", 0);
    int key = Upper(GetKey());
    if (key == 'I' || key == 'P') {
      ClrLin(0, kPromptRow);
      return key == 'I';
    }
    Beep();
  }
}

// A path as the operator can find it again: from the root.
std::string FullPath(const char* name) {
  if (name[0] == '/') return name;
  char cwd[4096];
  // Without a readable current directory the name is shown as it was given.
  if (!getcwd(cwd, sizeof cwd)) return name;
  std::string dir = cwd;
  // The test for a closing slash keeps a run started in the root from showing "//NAME".
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

}  // namespace

std::string PagesWritten(int pages, const std::string& path) {
  std::string text = std::to_string(pages) + (pages == 1 ? " PAGE" : " PAGES") + " WRITTEN TO ";
  // Row 23 holds 79 characters: a long path keeps its end.
  const size_t room = 79 - text.size();
  // For 3 pages the text takes 19 characters, which leaves room for 60. A path of 70 is then shown
  // as "..." and its last 57 characters, 79 in all.
  return text + (path.size() <= room ? path : "..." + path.substr(path.size() - (room - 3)));
}

// The order of the tests sets the priority: a quit leaves no note, and a failed file write is
// reported even when no page was counted. A printer or screen run that produced pages leaves the
// note empty.
void NoteRun(Device device, bool writeFailed) {
  PrintState& p = Prt();
  p.note.clear();
  p.noteBeeps = false;
  if (p.quit) return;
  const bool file = device == Device::kFile || device == Device::kPdf;
  if (file && writeFailed) {
    p.note = "ERROR WRITING PRINT FILE \"" + std::string(OutputFileName()) + "\"";
    p.noteBeeps = true;
  } else if (p.pageCount == 0) {
    p.note = kNothingToPrint;
    p.noteBeeps = true;
  } else if (file) {
    p.note = PagesWritten(p.pageCount, FullPath(OutputFileName()));
  }
}

void ShowRunNote() {
  PrintState& p = Prt();
  if (p.note.empty()) return;
  if (p.noteBeeps) Beep();
  ClrLin(0, kPromptRow);
  ColMsg();
  PutAt(0, kPromptRow, p.note.c_str(), 0);
  ColDesc();
  p.note.clear();
}

bool IsPdfName(const char* name) {
  size_t n = std::strlen(name);
  if (n < 4) return false;
  const char* ext = name + n - 4;
  return ext[0] == '.' && Upper(ext[1]) == 'P' && Upper(ext[2]) == 'D' && Upper(ext[3]) == 'F';
}

// The device is set before the PDF is started and goes back to none if that fails. The stream
// stays the caller's to close.
bool BeginRun(Device device, FILE* stream, bool irsForms) {
  PrintState& p = Prt();
  p.device = device;
  p.stream = stream;
  p.irsForms = irsForms;
  p.quit = false;
  p.preview.clear();
  p.pageCount = 0;
  if (device == Device::kPdf && !PdfBegin(stream, PaperOfOptions())) {
    p.device = Device::kNone;
    return false;
  }
  return true;
}

void EndRun() {
  PrintState& p = Prt();
  // The PDF is finished before the flush, so that what it still writes to the stream is flushed
  // too.
  if (p.device == Device::kPdf) PdfEnd();
  if (p.stream) std::fflush(p.stream);
  PreviewPages().swap(p.preview);  // the pages of a screen run were read
  p.device = Device::kNone;
  p.stream = nullptr;
}

// Resets what belongs to one page before its routine runs, so margin, line count and work areas do
// not carry over from the entry before.
void RunEntry(const PrintEntry& entry) {
  PrintState& p = Prt();
  if (p.quit) return;
  const PageDesc& d = Page(entry.page);
  p.page = entry.page;
  p.selector = entry.selector;
  p.lineCount = 0;
  p.margin = 5;
  ClearWorkAreas();
  // IRS mode needs both the operator's choice for the run and a page that supports it; in an IRS
  // run the other pages still print as proofs.
  p.irsPage = p.irsForms && (d.flags & kIrsCapable);
  p.ffFirst = OptionsBlock()[kOptFormFeedFirst] == 1;
  if (p.device == Device::kPrinter && (OptionsBlock()[kOptPause] == 1 || p.irsPage)) {
    // The operator has just put in a fresh form, so no leading form feed is wanted; with the flag
    // off, the page break follows the page instead.
    p.ffFirst = false;
    if (!MountForm()) {
      p.quit = true;
      return;
    }
  }
  FillPageHeader();
  // Cleared before the routine runs, because the flag decides below whether there is a page to
  // eject and flush.
  p.printed = false;
  p.tpl = nullptr;
  // An entry without a page routine ends here with no template and no output.
  if (!d.routine) return;
  p.tpl = FindTemplate(d.templateName);
  if (!p.tpl) {
    std::string text = std::string("Print template ") + d.templateName + " not found in RunEntry()";
    ErrExit(text.c_str());
  }
  d.routine();
  if (p.printed) {
    // With form feed first in force, no break is added after the page.
    if (!p.ffFirst) PageBreak();
    FlushPrintOutput();
  }
}

void RunPrintList(const PrintList& list) {
  // The loop does not test for a quit; RunEntry returns at once for the entries that remain.
  for (const PrintEntry& e : list.entries) RunEntry(e);
}

int CalculateFirst(const PrintList& list) {
  // The question appears only if the list needs calculation and the return has changed; otherwise
  // the run goes straight on.
  if (!list.needsCalc || !ReturnChanged()) return 0;
  return AskYN(0, kPromptRow, "MUST CALCULATE, DO IT AND THEN PRINT (Y/N)?") ? 1 : -1;
}

void PrintRun(int item) {
  PrintState& p = Prt();
  MakeCurrentRecord(Areas().form);
  if (CurrentRef() == 0 && !TaxpayerLookup()) return;
  if (CurrentRef() == 0) return;
  TakePrintTaxpayer();
  PrintList list = BuildPrintList(PrintMenuItem(item).pages);

  // Asked before an output is chosen, so a refusal returns with nothing to close.
  int calc = CalculateFirst(list);
  if (calc < 0) return;

  ClrLin(0, kPromptRow);
  int result = SelectOutput();
  if (result == 0) return;
  Device device = result == 'S'   ? Device::kScreen
                  : result == 'P' ? Device::kPrinter
                                  : Device::kFile;
  if (device == Device::kFile && IsPdfName(OutputFileName())) {
    device = Device::kPdf;
    // A second PDF document after the first would leave a file no reader
    // shows whole: a PDF is only ever written into an empty file.
    struct stat st {};
    // The size is read from the open stream, and the test comes before BeginRun so that nothing is
    // added to the existing file.
    if (fstat(fileno(OutputStream()), &st) == 0 && st.st_size > 0) {
      std::string text = std::string("CAN'T APPEND TO PDF FILE \"") + OutputFileName() + "\"";
      ShowMsg(text.c_str(), 1);
      CloseOutput();
      return;
    }
  }
  // The tests run left to right, so the operator is not asked on a screen run or when the list has
  // no IRS page.
  bool irs = device != Device::kScreen && list.irsCapable && AskIrsForms();

  if (!BeginRun(device, device == Device::kScreen ? nullptr : OutputStream(), irs)) {
    std::string text = std::string("CAN'T OPEN PRINTER FILE \"") + OutputFileName() + "\"";
    ShowMsg(text.c_str(), 1);
    CloseOutput();
    return;
  }

  if (calc > 0) {
    try {
      // The messages of the pass stay on the screen until the operator
      // goes on to the preview.
      if (CalcPass(0) != 0) PreviewPause();
    } catch (const DataFilesFull& full) {
      // The pass did not fit the data files and wrote nothing; the
      // taxpayer record is read again as the file has it.
      if (!LoadTaxpayer()) ClearTaxpayer();
      ShowMsg(full.message, 1);
      // BeginRun has already succeeded here, so each early return ends the run before closing the
      // output.
      EndRun();
      CloseOutput();
      return;
    }
    MakeCurrentRecord(Areas().form);
    // A return still marked as changed after the pass is not printed, nor is one where the
    // operator quit at the pause.
    if (p.quit || ReturnChanged()) {
      EndRun();
      CloseOutput();
      return;
    }
  }

  PutAt(0, kProgressRow, "                       PRINTING NOW IN PROGRESS", 0);
  ClrLin(0, kPromptRow);
  RunPrintList(list);
  if (device == Device::kScreen) ShowPreview();
  // Flushing first brings out errors still held in the buffer. The error flag of the stream also
  // keeps failures of earlier writes, whose results are ignored line by line. Both must be read
  // before EndRun drops the stream.
  const bool writeFailed = p.stream && (std::fflush(p.stream) != 0 || std::ferror(p.stream));
  NoteRun(device, writeFailed);
  EndRun();
  CloseOutput();
}

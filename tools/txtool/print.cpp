// txtool print REF ITEM [--irs] [--calc] [--paper letter|a4] [-o FILE]:
// the print run of a print-menu item without a terminal, through the same
// page routines and output layer as a print file: printer bytes, or a PDF
// when FILE ends in ".pdf", on standard output without -o. It never asks a
// question. --paper chooses the sheet of a PDF for this run in place of
// the options file's choice.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/calc/calc_pass.h"
#include "core/console/safe_file.h"
#include "core/console/stamps.h"
#include "core/store/options.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"
#include "print/module_call.h"
#include "print/page_table.h"
#include "print/print_list.h"
#include "print/print_output.h"
#include "print/print_run.h"
#include "tools/txtool/txtool.h"

namespace {

const char kMustCalculate[] = "MUST CALCULATE, DO IT AND THEN PRINT (Y/N)?";

int Usage() {
  fprintf(stderr, "usage: txtool print REF ITEM [--irs] [--calc] [--paper letter|a4] [-o FILE]\n");
  return 2;
}

bool ParseItem(const std::string& text, int* item) {
  if (text.empty() || text.size() > 2) return false;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  *item = n;
  return n >= 1 && n < kSelectTaxpayerItem;
}

}  // namespace

int CmdPrint(const std::vector<std::string>& args) {
  std::string refArg, itemArg, output, paper;
  bool irs = false, calc = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--irs") {
      irs = true;
    } else if (args[i] == "--calc") {
      calc = true;
    } else if (args[i] == "-o" && i + 1 < args.size()) {
      output = args[++i];
    } else if (args[i] == "--paper" && i + 1 < args.size()) {
      paper = args[++i];
      if (paper != "letter" && paper != "a4") return Usage();
    } else if (!args[i].empty() && args[i][0] == '-') {
      return Usage();
    } else if (refArg.empty()) {
      refArg = args[i];
    } else if (itemArg.empty()) {
      itemArg = args[i];
    } else {
      return Usage();
    }
  }
  if (refArg.empty() || itemArg.empty()) return Usage();
  long ref = 0;
  if (!ParseRef(refArg, &ref)) {
    fprintf(stderr, "txtool: not a reference number: %s\n", refArg.c_str());
    return 1;
  }
  int item = 0;
  if (!ParseItem(itemArg, &item)) {
    fprintf(stderr, "txtool: no such print item: %s (1 to 29)\n", itemArg.c_str());
    return 1;
  }

  SetStamps();
  std::snprintf(Prt().date, sizeof Prt().date, "%s", DateStamp());
  ReadOptions();
  if (!paper.empty()) OptionsBlock()[kOptPaperA4] = paper == "a4";  // this run only
  ConvertPrinterSequences();
  // Printing reads the data files; only the calculation pass asked for
  // with --calc writes them.
  if (calc) {
    OpenDataFiles();
  } else {
    OpenFilesRead();
  }
  CurrentRef() = static_cast<int32_t>(ref);
  if (LoadTaxpayer() != 1) {
    fprintf(stderr, "txtool: TAXPAYER NOT ON FILE: %05ld\n", ref);
    CurrentRef() = 0;
    ClearTaxpayer();
    return 1;
  }
  MakeCurrentRecord(Areas().form);
  TakePrintTaxpayer();
  PrintList list = BuildPrintList(PrintMenuItem(item).pages);
  const bool changed = TaxpayerRec().text[kTpStatusChanged] != ' ';
  if (list.needsCalc && changed) {
    if (!calc) {
      fprintf(stderr, "txtool: %s (use --calc)\n", kMustCalculate);
      return 1;
    }
    CalcPassQuiet();
    MakeCurrentRecord(Areas().form);
    if (TaxpayerRec().text[kTpStatusChanged] != ' ') {
      fprintf(stderr, "txtool: the calculation did not complete; nothing printed\n");
      return 1;
    }
  }

  FILE* out = stdout;
  std::string temp;
  if (!output.empty()) {
    // Print files hold social security numbers: written 0600 under a
    // fresh name and renamed over the file named, never through a link.
    out = OpenReplacement(output, &temp);
    if (!out) {
      fprintf(stderr, "txtool: CAN'T OPEN PRINTER FILE \"%s\"\n", output.c_str());
      return 1;
    }
  }
  Device device = !output.empty() && IsPdfName(output.c_str()) ? Device::kPdf : Device::kFile;
  if (!BeginRun(device, out, irs)) {
    fprintf(stderr, "txtool: cannot start the PDF document\n");
    if (out != stdout) CloseReplacement(out, temp, output, false);
    return 1;
  }
  RunPrintList(list);
  EndRun();
  int status = 0;
  if (out != stdout) {
    if (!CloseReplacement(out, temp, output, true)) status = 1;
  } else if (fflush(stdout) != 0) {
    status = 1;
  }
  if (status) fprintf(stderr, "txtool: write error on the print output\n");
  return status;
}

// txtool: command-line administration of the return data files.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/calc/leave_events.h"
#include "core/console/bios.h"
#include "core/console/console.h"
#include "core/console/memory_bios.h"
#include "core/console/printable.h"
#include "core/console/program_exit.h"
#include "core/screens/version.h"
#include "core/store/lio.h"
#include "core/store/records.h"
#include "entry/record_pages.h"
#include "tools/txtool/import_check.h"
#include "tools/txtool/txtool.h"

namespace {

// Goes to standard output with status 0 when help is asked for, and to standard error with status
// 2 when no command is given. The text is kept by hand beside the tests in Run, so a command or
// option changed there has to be changed here too; the item range 1-29 is also repeated in an
// error message of CmdPrint.
const char kUsage[] =
    "Usage: txtool COMMAND [ARGUMENT]\n"
    "Administration of the 1987 return data files.\n"
    "\n"
    "Commands:\n"
    "  init DIR       create empty data files and default options in DIR\n"
    "  check          verify the data files found along TXDATA (exit 1 on problems,\n"
    "                 2 when they cannot be checked)\n"
    "  repair         mend the data files (a backup of what changes is kept beside them)\n"
    "  dump FILE      print the B-tree of an index file (found along TXDATA)\n"
    "  export [--with-preparers] [REF] [-o FILE]\n"
    "                 write the returns (or return REF) as JSON to standard output\n"
    "                 or into FILE (mode 0600); damaged records are named and skipped;\n"
    "                 the preparers' social security numbers only with --with-preparers\n"
    "  import [--dry-run] [--allow-erase] [--calc] FILE\n"
    "                 store the returns of a JSON file made by export (- = stdin);\n"
    "                 the whole file is checked first; each record is computed as\n"
    "                 leaving its screens computes it, and each return is marked as\n"
    "                 needing calculation; --dry-run only reports what it would do,\n"
    "                 --allow-erase lets empty records erase stored ones, --calc\n"
    "                 runs the complete calculation of each return imported\n"
    "  calc REF... | calc --all\n"
    "                 run the complete calculation of each return (every return), print\n"
    "                 its messages (with several, each line after the return's number)\n"
    "  sample [DIR]   add the sample return (search key SAMPLE), calculated; DIR is\n"
    "                 made with the data files first when it holds none\n"
    "  batch [-i FILE] [-o FILE] [OPTIONS]\n"
    "                 compute a stream of returns, one per input line (CSV with a\n"
    "                 header, or JSON lines of records), without a data directory;\n"
    "                 OPTIONS: --format csv|jsonl, --marginal VAR[:DOLLARS][,...],\n"
    "                 --lines LIST, --records, -j N\n"
    "  print REF ITEM [--irs] [--calc] [--paper letter|a4] [-o FILE]\n"
    "                 print menu item ITEM (1-29) of return REF: printer bytes, a PDF\n"
    "                 when FILE ends in .pdf, standard output without -o\n"
    "\n"
    "Options:\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "The data files are found along TXDATA and the options file along TXPATH\n"
    "(directories separated by \";\"), else in the current directory; an options\n"
    "file on no directory of TXPATH is taken from beside the data files.\n";

// Picks the command by its name and, for some, its argument count, and returns the exit status. A
// known command with a wrong count matches no test and drops to the end, where it is reported like
// an unknown one with status 2: "init" without DIR and "check x" both end there.
int Run(int argc, char** argv) {
  std::string cmd = argc > 1 ? argv[1] : "";
  std::string arg = argc > 2 ? argv[2] : "";
  if (cmd == "--help" || cmd == "-h" || cmd == "help") {
    fputs(kUsage, stdout);
    return 0;
  }
  if (cmd == "--version") {
    printf("txtool %s\n", kProgramVersion);
    return 0;
  }
  if (cmd == "init" && argc == 3) return CmdInit(arg);
  // A nonempty cmd means argc is at least 2, so argv + 2 never passes argv + argc, and a bare
  // "batch" hands over an empty list. The same holds for export and print below.
  if (cmd == "batch") return CmdBatch(std::vector<std::string>(argv + 2, argv + argc));
  // Without DIR an empty string is passed on. A word that starts with a dash is not taken for a
  // directory, so "sample --help" ends in the error below.
  if (cmd == "sample" && argc <= 3 && (arg.empty() || arg[0] != '-')) return CmdSample(arg);
  if (cmd == "check" && argc == 2) return CmdCheck();
  if (cmd == "repair" && argc == 2) return CmdRepair();
  if (cmd == "dump" && argc == 3) return CmdDump(arg);
  if (cmd == "export") return CmdExport(std::vector<std::string>(argv + 2, argv + argc));
  if (cmd == "import") {
    ImportOptions options;
    std::vector<std::string> files;
    for (int i = 2; i < argc; ++i) {
      std::string a = argv[i];
      if (a == "--dry-run") {
        options.dryRun = true;
      } else if (a == "--allow-erase") {
        options.allowErase = true;
      } else if (a == "--calc") {
        options.calc = true;
      } else {
        // Options may stand before or after the file name. An unknown word lands here too: a
        // misspelt "--dryrun" is then refused by the test below, either as a second file or for
        // its two dashes, so it cannot start a real import by mistake.
        files.push_back(a);
      }
    }
    if (files.size() == 1 && (files[0] == "-" || files[0].compare(0, 2, "--") != 0))
      return CmdImport(files[0], options);
  }
  if (cmd == "calc" && argc >= 3) return CmdCalc(std::vector<std::string>(argv + 2, argv + argc));
  if (cmd == "print") return CmdPrint(std::vector<std::string>(argv + 2, argv + argc));
  if (cmd.empty()) {
    fputs(kUsage, stderr);
  } else {
    fprintf(stderr, "txtool: unknown command or wrong arguments: %s\n", cmd.c_str());
    fputs("Try 'txtool --help'.\n", stderr);
  }
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // No terminal: the screen is kept in memory only, every wait for a key is
  // answered with Enter, and messages go to standard error.
  MemoryBios bios;
  bios.SetEnterWhenExhausted(true);
  SetBios(&bios);
  // Standard output may be carrying the result itself, such as the printer bytes of print, so
  // messages must stay out of it.
  SetMessageObserver(
      [](const char* text) { fprintf(stderr, "txtool: %s\n", Printable(text).c_str()); });
  lioInit();
  // Records that arrive without typing go through the screens of the
  // directory as a preparer's would.
  SetRecordPagesLookup(RecordPagesOf);
  int status;
  try {
    status = Run(argc, argv);
    // An exception thrown in Run skips this call, which is why both handlers close the files
    // themselves.
    CloseFiles();
  } catch (const ProgramExit& e) {
    if (!e.message.empty()) fprintf(stderr, "txtool: %s\n", Printable(e.message).c_str());
    CloseFiles();
    // The exception carries the exit status, so code deep inside a command can end the program
    // with its own status and still pass through the cleanup here.
    status = e.status;
  } catch (const DataFilesFull& full) {
    // A calculation pass that needs more sub-records than are left (or a
    // damaged free chain): its update was abandoned whole.
    fprintf(stderr, "txtool: %s; nothing was written\n", full.message);
    CloseFiles();
    status = 1;
  }
  // bios is a local object of main, so its registered pointer is withdrawn before the object is
  // destroyed.
  SetBios(nullptr);
  return status;
}

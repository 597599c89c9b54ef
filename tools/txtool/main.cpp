// txtool: command-line administration of the return data files.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/console/bios.h"
#include "core/console/memory_bios.h"
#include "core/console/console.h"
#include "core/console/program_exit.h"
#include "core/screens/version.h"
#include "core/store/lio.h"
#include "core/store/records.h"
#include "tools/txtool/txtool.h"

namespace {

const char kUsage[] =
    "Usage: txtool COMMAND [ARGUMENT]\n"
    "Administration of the 1987 return data files.\n"
    "\n"
    "Commands:\n"
    "  init DIR       create empty data files and default options in DIR\n"
    "  check          verify the data files found along TXDATA (exit 1 on problems)\n"
    "  repair         mend the data files (a backup of what changes is kept beside them)\n"
    "  dump FILE      print the B-tree of an index file\n"
    "  export [REF] [-o FILE]\n"
    "                 write the returns (or return REF) as JSON to standard output\n"
    "                 or into FILE (mode 0600); damaged records are named and skipped\n"
    "  import FILE    store the returns of a JSON file made by export (- = stdin)\n"
    "  calc REF... | calc --all\n"
    "                 run the complete calculation of each return (every return), print\n"
    "                 its messages (with several, each line after the return's number)\n"
    "  print REF ITEM [--irs] [--calc] [-o FILE]\n"
    "                 print menu item ITEM (1-29) of return REF: printer bytes, a PDF\n"
    "                 when FILE ends in .pdf, standard output without -o\n"
    "\n"
    "Options:\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "The data files are found along TXDATA and the options file along TXPATH\n"
    "(directories separated by \";\"), else in the current directory.\n";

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
  if (cmd == "check" && argc == 2) return CmdCheck();
  if (cmd == "repair" && argc == 2) return CmdRepair();
  if (cmd == "dump" && argc == 3) return CmdDump(arg);
  if (cmd == "export") return CmdExport(std::vector<std::string>(argv + 2, argv + argc));
  if (cmd == "import" && argc == 3) return CmdImport(arg);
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
  SetMessageObserver([](const char* text) { fprintf(stderr, "txtool: %s\n", text); });
  lioInit();
  int status;
  try {
    status = Run(argc, argv);
    CloseFiles();
  } catch (const ProgramExit& e) {
    if (!e.message.empty()) fprintf(stderr, "txtool: %s\n", e.message.c_str());
    CloseFiles();
    status = e.status;
  } catch (const DataFilesFull&) {
    // A calculation pass that needs more sub-records than are left: its
    // update was abandoned whole.
    fprintf(stderr, "txtool: %s; nothing was written\n", kDataFilesFull);
    CloseFiles();
    status = 1;
  }
  SetBios(nullptr);
  return status;
}

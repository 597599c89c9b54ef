// txtool: administration of the data files (init, check, dump, export,
// import), the calculation of a stored return (calc) and its print runs
// (print). Each command
// returns the process exit status.
#pragma once
#include <string>
#include <vector>

int CmdInit(const std::string& dir);
int CmdCheck();
int CmdDump(const std::string& file);
// export [REF] [-o FILE]; the arguments after "export".
int CmdExport(const std::vector<std::string>& args);
int CmdImport(const std::string& file);
int CmdCalc(const std::vector<std::string>& args);
int CmdRepair();
// print REF ITEM [--irs] [--calc] [-o FILE]; the arguments after "print".
int CmdPrint(const std::vector<std::string>& args);

// Opens the four data files found along TXDATA, as the programs do; a
// failure ends through ErrExit (ProgramExit).
void OpenDataFiles();
// The number of numeric values of the record with this 6-character id.
int ValueCountFor(const std::string& id);
// Parses a reference number argument; false when it is not 1..99999.
bool ParseRef(const std::string& text, long* ref);

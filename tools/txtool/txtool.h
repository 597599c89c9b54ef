// txtool: administration of the data files (init, check, dump, export,
// import), the calculation of a stored return (calc) and its print runs
// (print). Each command
// returns the process exit status.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

int CmdInit(const std::string& dir);
int CmdCheck();
int CmdDump(const std::string& file);
// export [--with-preparers] [REF] [-o FILE]; the arguments after "export".
int CmdExport(const std::vector<std::string>& args);
struct ImportOptions;
// import [--dry-run] [--allow-erase] FILE
int CmdImport(const std::string& file, const ImportOptions& options);
// calc REF... | calc --all; the arguments after "calc".
int CmdCalc(const std::vector<std::string>& args);
int CmdRepair();
// sample [DIR]
int CmdSample(const std::string& dir);
// batch [-i FILE] [-o FILE] [--format csv|jsonl] ...; the arguments after "batch".
int CmdBatch(const std::vector<std::string>& args);
// print REF ITEM [--irs] [--calc] [-o FILE]; the arguments after "print".
int CmdPrint(const std::vector<std::string>& args);

// Opens the four data files found along TXDATA, as the programs do; a
// failure ends through ErrExit (ProgramExit).
void OpenDataFiles();
// False, after "txtool: cannot read PATH: REASON", when PATH is missing, a
// directory or unreadable.
bool Readable(const std::string& path);
// The number of numeric values of the record with this 6-character id.
int ValueCountFor(std::string_view id);
// True when `s` is one or more of the digits 0 to 9.
bool AllDigits(std::string_view s);
// The number the digits of `s` write (AllDigits(s), at most 9 of them).
long DigitsValue(std::string_view s);
// Parses a reference number argument; false when it is not 1..99999.
bool ParseRef(const std::string& text, long* ref);

// The whole records of the open lio file `slot` of `recordSize` bytes.
int32_t WholeRecords(int slot, int recordSize);
// Reports each problem of the slots of the open preparer file `slot`: not
// exactly 20 of them, one that cannot be read, one that holds another
// preparer's number.
void CheckPreparerSlots(int slot, const std::function<void(const std::string&)>& report);
// Whether a taxpayer record's search key (text positions 1-6) can have a
// search entry: printable characters, the first neither a blank nor "~",
// so that the entry sorts between the two bracketing entries.
bool SearchableKey(const std::string& key);
// What is wrong with the options file at `path` ("" when nothing is).
std::string OptionsProblem(const std::string& path);

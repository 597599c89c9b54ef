// The checks txtool import runs before it writes anything (import_check_doc,
// import_check_ids and import_check_store.cpp): the file is read
// with a parser that sees duplicate members, every member, key, value and
// text is checked against what the record layer can hold, and the records
// are checked against the store so that the import cannot leave a return
// without its taxpayer record or search entry. Every problem is printed on
// standard error as one line naming the record; nothing is written when
// there is any.
#pragma once
#include <string>
#include <vector>

#include "tools/txtool/import_doc.h"

struct ImportOptions {
  bool allowErase = false;  // records without values and text erase stored ones
  bool dryRun = false;      // check and report, write nothing
  bool calc = false;        // the complete calculation of each return imported
};

// What a checked import will do to the screen records.
struct ImportSummary {
  int recordsNew = 0;
  int recordsReplaced = 0;
  int recordsErased = 0;
  int searchNew = 0;
  int preparersNew = 0;
  int preparersReplaced = 0;
};

// Reads FILE ("-" = standard input) and parses it into *doc, then checks
// the document on its own (names, keys, values, texts, duplicates). The
// problems are printed; false when there was any.
bool ReadImportFile(const std::string& file, ImportDoc* doc);

// The same for a text already read, the problems returned rather than
// printed.
std::vector<std::string> CheckImportText(const std::string& text, ImportDoc* doc);

// With the data files open: the checks against the store (taxpayer records
// and search entries on file and in the document, records that would be
// erased) and the summary of what the import will do. Problems are printed
// on standard error, the summary on standard output; false on problems.
bool CheckImportAgainstStore(const std::string& file, const ImportDoc& doc,
                             const ImportOptions& options, ImportSummary* summary);

// The import of a document that passed the checks above (ReadImportFile
// or CheckImportText), which it relies on and does not repeat: the checks
// against the store, then the records, search entries and preparers
// written; `file` names the source in messages. The exit status.
int ImportDocument(const std::string& file, const ImportDoc& doc, const ImportOptions& options);

// "3 records new, 1 replaced, 0 erased; 1 search entry new; 0 preparers new,
// 0 replaced".
std::string ImportSummaryText(const ImportSummary& s);

// The record ids of the system: true when `id` (6 characters) names a
// record of some screen, the taxpayer record or the calculation record,
// with an instance letter in the sixth place exactly where the screen keeps
// one instance per letter. *why says what is wrong otherwise.
bool ValidRecordId(const std::string& id, std::string* why);

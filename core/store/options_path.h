// Where the options file TOPTN.DAT is found. Every program looks for it the
// same way: in the directories of TXPATH (the current directory when TXPATH
// is not set), then beside the data files found along TXDATA, so that a data
// directory made by "txtool init" serves with TXDATA alone.
#pragma once
#include <string>
#include <vector>

struct OptionsLookup {
  std::string path;                   // the file found, or where a new one belongs
  bool found = false;                 // the file exists at `path`
  std::vector<std::string> searched;  // the directories of TXPATH looked in, in order
  std::string dataDir;                // then the data files' directory ("" when among them)
};

// The options file as the lookup above finds it. When it is nowhere, `path`
// is the place along TXPATH (under its last directory, or the current
// directory), where a new file is written.
OptionsLookup FindOptionsFile();

// "NOT IN a, b OR BESIDE THE DATA FILES IN c; TXPATH=a;b": the directories a
// lookup searched and the value of TXPATH, for the message of a missing file.
std::string SearchedText(const OptionsLookup& lookup);

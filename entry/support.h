// The support functions: listings, preparers, basic options, diskettes,
// directories, copying the data files and starting the print program.
#pragma once
#include <string>

void ListPreparers();
void PreparerEntry(int mode);
void OptionsScreen();
void ChangeDir();
void CopyFiles();
// Closes the files and replaces rtedit by rtprint; when the print program
// cannot be started the program ends with its message and status 1.
void StartPrint();
std::string JoinPath(const std::string& dir, const std::string& name);

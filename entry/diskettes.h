// Copying the data files between directories (or diskettes).
#pragma once
#include <string>

// Copies `name` from directory `src` to directory `dst` (either may be
// empty: the current directory). 0 on success; 1 after the "CAN'T COPY"
// message when either file cannot be opened, read, written or closed, or
// when both paths name the same file.
int CopyFile(const std::string& src, const std::string& dst, const char* name);

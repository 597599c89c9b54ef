// Whether the data directories and files may be trusted with the
// preparer's data: each must belong to this user and be writable by no one
// else, and the journal and the lock file must be regular files, or another
// user could read a return, change it, or have a planted journal rolled
// back into the files.
#pragma once
#include <string>
#include <vector>

// What is wrong, one message per directory or file, each saying what to
// change; empty when everything may be used. Files that are not there are
// left to the opening to report.
std::vector<std::string> DataAccessProblems(const std::vector<std::string>& dataPaths);

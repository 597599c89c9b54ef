// Entries of the taxpayer search file T87PT.SCH: key = the 6-character
// search key and the reference number as five digits, value = the
// reference number.
#pragma once
#include <string>

// The search-file key of `searchKey` for the current reference number.
std::string SearchEntryKey(const char* searchKey);
void PutSrch(const char* searchKey);
void EraSrch(const char* searchKey);

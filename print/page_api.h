// What a page routine works with: the record buffers and variable areas its
// template prints from, the entry being printed, the marks, and
// PrintSection. Every page routine of print/pages_*.cpp is written against
// this header alone.
//
// A page routine takes no argument and returns nothing. It runs with the
// print-list entry's selector letter in force, the page header filled with
// the taxpayer's name and number, the work text blank and the work numerics
// zero. It reads its records with LoadPageRecord, may change values in the
// buffers (never written back), fills the work areas, and calls
// PrintSection(k): 0 starts a new page and prints section 0, -1 only starts
// a new page, k > 0 prints section k on the current page.
#pragma once
#include <cstdint>

#include "core/store/records.h"

// The variable areas of the templates, by letter.
struct PrintAreas {
  RecBuf form{kScreenValues, kRecordText};    // f / F
  RecBuf second{kScreenValues, kRecordText};  // g / G
  RecBuf third{kScreenValues, kRecordText};   // h / H
  char header[76];                            // n: 10..20 number, 21..75 name
  char work[200];                             // w
  int32_t workNum[128];                       // W
};
PrintAreas& Areas();

// The selector letter of the entry being printed (blank for a
// single-instance page; the group letter on Schedule E page 1).
char PageSelector();
// True while the page prints in IRS mode (data only).
bool IrsMode();
// Today's date as "MM/DD/YY".
const char* PrintDate();

// Reads record `id` (mode 0) into `rb`; a lettered record's id is made by
// InstanceId. Returns 1 when it is on file, 0 when not (rb is then cleared).
int LoadPageRecord(RecBuf& rb, const char* id);
// The id of instance `letter` of the multi-instance record `screenCode`:
// the code cut to five characters, blank-padded, with the letter sixth
// ("E010 A", "2106AT"). `out` holds at least 7 bytes.
void InstanceId(char* out, const char* screenCode, char letter);

// The page header for a taxpayer/spouse form: 'S' the spouse's number and
// own name, any other letter the taxpayer's.
void OwnerHeader(char owner);

// Marks into the work text.
void XMark(int k, char byte);    // w[k] = 'X' when byte is 'Y', else blank
void YesNoPair(int k, char byte);  // w[k] = 'X' for 'Y', w[k+1] = 'X' for 'N'
void Answer(int k, char byte);   // w[k..k+2] = "YES", "NO " or blanks
// The value formatted with `picture` as written, copied to w[k] without
// its terminator; returns the number of characters copied.
int AmountNote(int k, const char* picture, int32_t value);

// Prints section k of the current page's template (see above). Does
// nothing while the quit flag is set.
void PrintSection(int k);

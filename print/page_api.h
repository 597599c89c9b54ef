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
#include "print/template_def.h"

// The variable areas of the templates, by letter.
struct PrintAreas {
  RecBuf form{kScreenValues, kRecordText};    // f / F
  RecBuf second{kScreenValues, kRecordText};  // g / G
  RecBuf third{kScreenValues, kRecordText};   // h / H
  char header[kAreaHeaderText];               // n: 10..20 number, 21..75 name
  char work[kAreaWorkText];                   // w
  int32_t workNum[kAreaWorkValues];           // W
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
void XMark(int k, char byte);      // w[k] = 'X' when byte is 'Y', else blank
void YesNoPair(int k, char byte);  // w[k] = 'X' for 'Y', w[k+1] = 'X' for 'N'
void Answer(int k, char byte);     // w[k..k+2] = "YES", "NO " or blanks
// The value formatted with `picture` as written, copied to w[k] without
// its terminator; returns the number of characters copied.
int AmountNote(int k, const char* picture, int32_t value);

// The five Schedule E totals (numerics 1, 2, 9, 21 and 22 of every
// property), added up when the Schedule E group letters were computed.
const int32_t* ScheduleETotals();

// Prints section k of the current page's template (see above). Does
// nothing while the quit flag is set.
void PrintSection(int k);

// The page routines, one per printed page (print/pages_*.cpp). The page
// table (print/page_table.cpp) names each with its template.
//
//   template   routine            page
//   F1040P1    PageF1040P1        Form 1040 page 1 (also the proof-only copy)
//   F1040P2    PageF1040P2        Form 1040 page 2 (also the proof-only copy)
//   SCHA       PageSchA           Schedule A
//   SCHB       PageSchB           Schedule B
//   SCHC1      PageSchC1          Schedule C page 1
//   SCHC2      PageSchC2          Schedule C page 2
//   SCHD1      PageSchD1          Schedule D page 1
//   SCHD2      PageSchD2          Schedule D page 2
//   SCHE1      PageSchE1          Schedule E page 1
//   SCHE2      PageSchE2          Schedule E page 2
//   SCHF1      PageSchF1          Schedule F page 1
//   SCHF2      PageSchF2          Schedule F page 2
//   SCHR1      PageSchR1          Schedule R page 1
//   SCHR2      PageSchR2          Schedule R page 2
//   SCHSE      PageSchSE          Schedule SE
//   F2106P1    PageF2106P1        Form 2106 page 1
//   F2106P2    PageF2106P2        Form 2106 page 2
//   F2119      PageF2119          Form 2119
//   F2210P1    PageF2210P1        Form 2210 page 1
//   F2210P2    PageF2210P2        Form 2210 page 2 (the penalty table)
//   F2441      PageF2441          Form 2441
//   F3903      PageF3903          Form 3903
//   F4137      PageF4137          Form 4137
//   F4562P1    PageF4562P1        Form 4562 page 1
//   F4562P2    PageF4562P2        Form 4562 page 2
//   F5695      PageF5695          Form 5695
//   F6251      PageF6251          Form 6251
//   F8606      PageF8606          Form 8606
//   W2WS       PageW2Worksheet    W-2 wage worksheet
//   OTHINC     PageOtherIncome    schedule of other income
//   EICWS      PageEicWorksheet   earned income credit worksheet
//   PENSS      PagePensionSs      pension and social security worksheets
//   IRAWS      PageIraWorksheet   IRA worksheet
//   SUPPL      PageSupplemental   supplemental schedule
//   INVOICE    PageInvoice        client invoice
//   EXCEPT     PageException      exception report
void PageF1040P1();
void PageF1040P2();
void PageSchA();
void PageSchB();
void PageSchC1();
void PageSchC2();
void PageSchD1();
void PageSchD2();
void PageSchE1();
void PageSchE2();
void PageSchF1();
void PageSchF2();
void PageSchR1();
void PageSchR2();
void PageSchSE();
void PageF2106P1();
void PageF2106P2();
void PageF2119();
void PageF2210P1();
void PageF2210P2();
void PageF2441();
void PageF3903();
void PageF4137();
void PageF4562P1();
void PageF4562P2();
void PageF5695();
void PageF6251();
void PageF8606();
void PageW2Worksheet();
void PageOtherIncome();
void PageEicWorksheet();
void PagePensionSs();
void PageIraWorksheet();
void PageSupplemental();
void PageInvoice();
void PageException();

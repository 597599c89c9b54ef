// Taxpayer information: add (1), display and modify (2), delete (3), and
// the record edit loop shared with the preparer screen.
#pragma once

void TaxpayerEntry(int mode);
// The edit loop over the current screen's entry fields with `statusLine`
// on row 23; 1 when something was typed and accepted with F3.
int EditRecord(const char* statusLine);
// F3 keeps, F5 and "YES" erase; 1 when the erase was confirmed.
int KeepOrErase(const char* what = "RETURN", const char* notErased = "TAX RETURN NOT ERASED");

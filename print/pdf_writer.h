// The PDF form of a print run: one PDF page per printed page, 80 monospaced
// columns at 10 characters per inch and 6 lines per inch on US Letter,
// data characters bold and every other line underlined as the options ask.
#pragma once
#include <cstdio>

// Starts a PDF document written to `f` (which the caller closes after
// PdfEnd). False when the PDF surface cannot be made.
bool PdfBegin(FILE* f);
// One line (80-column line buffer, data with the high bit set).
void PdfLine(const unsigned char* line, int len);
// Ends the page in progress (nothing when it has no line yet).
void PdfPageBreak();
// Ends the page in progress and the document.
void PdfEnd();

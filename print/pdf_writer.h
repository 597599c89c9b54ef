// The PDF form of a print run: one PDF page per printed page, 80 monospaced
// columns at 10 characters per inch and 6 lines per inch, centred on US
// Letter or A4, data characters bold and every other line underlined as
// the options ask.
#pragma once
#include <cstdio>

enum class PdfPaper { kLetter, kA4 };

// The paper the options file names for PDF print files (US Letter unless
// it asks for A4).
PdfPaper PaperOfOptions();

// Starts a PDF document on `paper` written to `f` (which the caller closes
// after PdfEnd). False when the PDF surface cannot be made.
bool PdfBegin(FILE* f, PdfPaper paper);
// One line (80-column line buffer, data with the high bit set).
void PdfLine(const unsigned char* line, int len);
// Ends the page in progress (nothing when it has no line yet).
void PdfPageBreak();
// Ends the page in progress and the document.
void PdfEnd();

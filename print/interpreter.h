// The template interpreter: decodes the lines of a template section into
// the 80-column line buffer, with data characters marked by their high bit,
// and hands each line to the output layer.
#pragma once

constexpr int kLineColumns = 80;

// Decodes the line at the template cursor and outputs it; 0 when its
// section has ended (a '|' line was printed, or the end of the template was
// met), else 1. Ends the program on a code it does not know.
int PrintLine();

// The line PrintLine assembled last: up to 80 bytes and a terminator,
// trailing blanks removed (tests).
const unsigned char* LastLine();

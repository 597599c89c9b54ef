// Print templates: the constant data every printed page is drawn from. The
// template compiler (tools/tplc) writes them from the readable sources in
// print/templates/*.tpl; this header states both forms, for the compiler,
// for the interpreter and for whoever writes a page.
//
// Encoded template (byte string):
//
//   a sequence of lines, each a sequence of print codes ended by a byte 0;
//   the byte 0x7F in place of a line ends the template. Every operand byte
//   is its value plus 32.
//
//   code      operands           meaning
//   0                            end of line
//   ' '       n                  n blanks (IRS mode: advance n columns)
//   '*'       n                  n asterisks (IRS mode: advance)
//   '.'       n                  n periods (IRS mode: advance)
//   '$'       n, n bytes         form text (IRS mode: advance, skip bytes)
//   '#'       n, n bytes         current picture := bytes, first '-' -> '>'
//   '+'       k                  add 64 * k to the next variable's index
//   '@'                          print the next numeric even when it is 0
//   '|'                          this line is the last of its section
//   'a'..'z'  len, off           text variable: len bytes of area at off
//   'A'..'Z'  idx                numeric variable idx of area, current picture
//
//   Sections: section 0 starts at byte 0; the section table lists the byte
//   offsets of sections 1, 2, ... and ends with 0.
//
// Template source (print/templates/NAME.tpl, one page per file):
//
//   # comment                  a line starting with '#' is ignored
//   template NAME              first non-comment line: the page's name
//   section                    starts the next section (the first is 0);
//                              every line belongs to a section
//   |TEXT                      one printed line: TEXT exactly as it prints,
//                              from column 0, at most 74 columns; each run
//                              of '~' marks where variables print
//     VAR VAR ...              (indented, right after a '|' line) the
//                              variables of that line, left to right, that
//                              fill its '~' runs exactly
//
//   VAR is one of
//     [@]Lidx[=PICTURE]        numeric: upper-case letter L, value idx;
//                              '@' forces a zero to print; '=PICTURE' emits
//                              the picture (as written, e.g. ##,###,##0.-)
//                              before it. Its width is the length of the
//                              picture in force (the last one given earlier
//                              in the same section; the first numeric of a
//                              section must give one).
//     loff.len                 text: lower-case letter l, offset, length;
//                              its width is len.
//   An index or offset of 64 or more gets its '+' code automatically.
//
//   Form text becomes codes this way: a run of 5 or more blanks a ' ' code,
//   a run of 3 or more periods a '.' code, a run of 3 or more asterisks a
//   '*' code, everything else '$' text; trailing blanks are dropped. The
//   last line of every section but the last gets the '|' code before its 0;
//   the template ends with 0x7F after the last section (which may be empty).
//
//   Example, the exception report:
//
//     template EXCEPT
//     section
//     |                         EXCEPTION REPORT                           1987
//     |                      (Keep for Your Records)
//     |
//     |~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ SSN ~~~~~~~~~~~
//       n21.55 n10.11
//     |*************************************************************************
//     |
//     section
//     |~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
//       w10.72
//     section
//     |
//     |*************************************************************************
#pragma once
#include <cstddef>
#include <cstdint>

// The longest printed line of a source, and the longest picture a '#' code
// may give (the interpreter's picture buffer holds it and a terminator).
constexpr int kTemplateColumns = 74;
constexpr int kTemplatePicture = 39;

// The variable areas a template prints from, by letter: the text bytes of
// a lower-case letter, the values of an upper-case one; 0 for a letter that
// names no area. The compiler refuses a variable that reaches beyond its
// area; the interpreter's buffers (page_api.h) are of these sizes.
constexpr int kAreaHeaderText = 76;   // n: page header
constexpr int kAreaWorkText = 200;    // w: work text
constexpr int kAreaWorkValues = 128;  // W: work numerics
constexpr int TemplateAreaSize(char letter) {
  switch (letter) {
    case 'a':
      return 512;  // taxpayer record text
    case 'b':
      return 100;  // taxpayer record text from byte 412
    case 'c':
      return 131;  // options block from byte 140
    case 'd':
      return 175;  // preparer text
    case 'f':
    case 'g':
    case 'h':
      return 512;  // the page's screen records
    case 'n':
      return kAreaHeaderText;
    case 'w':
      return kAreaWorkText;
    case 'A':
      return 280;  // taxpayer record values
    case 'B':
      return 270;  // summary area
    case 'D':
      return 4;  // preparer values
    case 'F':
    case 'G':
    case 'H':
      return 130;
    case 'W':
      return kAreaWorkValues;
    default:
      return 0;
  }
}

// One compiled page template.
struct PrintTemplate {
  const char* name;            // the NAME of its source
  const unsigned char* bytes;  // the encoded template, ending in 0x7F
  size_t size;
  const uint16_t* sections;  // offsets of sections 1, 2, ...; ends with 0
};

// The compiled template named `name`, or nullptr when there is none.
const PrintTemplate* FindTemplate(const char* name);

// Every compiled template, in name order; *count receives their number.
const PrintTemplate* TemplateList(int* count);

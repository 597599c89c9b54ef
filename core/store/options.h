// The options block (271 bytes) and its scrambled file TOPTN.DAT.
//
//   offset  size  content
//   0       6     colour pairs: description, non-entry, entry (bg, fg each)
//   6       1     1 = shift entered data to upper case
//   7       1     1 = form feed first (printing option 2)
//   8       1     1 = underline every other line
//   9       1     1 = print data fields bold
//   10      1     1 = pause before printing (printing option 1)
//   11      1     1 = PDF print files on A4 paper, otherwise US Letter
//   12      1     1 = do not recalculate the return when a data screen is
//                 left; any other value (0 in every file made before) = do
//   13      49    not used; written back as read
//   62      15    printer sequence: start underlining (caret notation, blank-padded)
//   77      15    stop underlining
//   92      15    start bold
//   107     15    stop bold
//   122     10    not used; written back as read
//   132     8     format tag "1040-1.0"
//   140     131   options area reachable from print templates
#pragma once
#include <cstdint>
#include <string>

constexpr int kOptionsSize = 271;
constexpr int kOptUpperCase = 6;
constexpr int kOptFormFeedFirst = 7;
constexpr int kOptUnderline = 8;
constexpr int kOptBold = 9;
constexpr int kOptPause = 10;
constexpr int kOptPaperA4 = 11;
constexpr int kOptNoRecalc = 12;
constexpr int kOptStartUnderline = 62;
constexpr int kOptStopUnderline = 77;
constexpr int kOptStartBold = 92;
constexpr int kOptStopBold = 107;
constexpr int kOptSequenceWidth = 15;
constexpr int kOptTag = 132;
constexpr int kOptArea = 140;
extern const char kOptionsTag[9];  // "1040-1.0"
extern const char* const kOptionsFileName;

// The options block of this run.
uint8_t* OptionsBlock();

// The options of a new installation.
void DefaultOptions(uint8_t* block);

// In-place scrambling of a 271-byte block (file image <-> plain block).
void ScrambleOptions(uint8_t* block);
void UnscrambleOptions(uint8_t* block);

// Loads the options block from TOPTN.DAT found along TXPATH; ends the
// program through ErrExit when the file is missing or malformed.
void ReadOptions();
// Stores the options block; ends the program through ErrExit on failure.
void WriteOptions();
// Writes `block` (plain) scrambled to `path`; false with errno set on failure.
bool WriteOptionsFile(const std::string& path, const uint8_t* block);

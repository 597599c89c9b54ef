// Screen definitions and field descriptors: the constant data every screen
// of the system is drawn from. The screen compiler (tools/screenc) writes
// both from the screen sources; this header is the one place that states
// their byte layout, for the compiler and for the code that reads them.
//
// Screen definition (byte array):
//
//   offset  size  content
//   0       1     number of fields N
//   1       7     record group name: 6 characters, blank-padded, then 0
//                 (all blanks for screens that belong to no screen record)
//   8       var   screen text, ended by a zero byte
//
// Screen text, one byte at a time:
//
//   0          end of text
//   1..127     a character to write
//   128..207   set column: column = byte - 128 (0..79), row kept
//   208..231   set row: row = byte - 208 (0..23), column := the last
//              set-column value (0 at the start)
//   232..255   a run of byte - 231 leader dots (1..24)
//
// Field descriptor (8 bytes, numbered from 1 in table order):
//
//   offset  size  content
//   0       1     column (signed, 0..79)
//   1       1     row (signed, 0..23)
//   2       1     width in cells of the displayed value (signed); a numeric
//                 field shows one more cell, its sign
//   3       1     field type (signed, kType* below)
//   4       2     value index, signed 16-bit little-endian: for numeric
//                 fields the 0-based position in the numeric area, for the
//                 others the 1-based position of the first text byte
//   6       1     check code (signed): 0 none; else the screen procedure is
//                 asked to check each entry (event 4) and each display
//                 (event 7) of the field
//   7       1     flags: kFlagEntry, kFlagRequired, kFlagUpper,
//                 kFlagNotNegative, kFlagCount
#pragma once
#include <cstddef>
#include <cstdint>

// Field types.
constexpr int kTypeText = 0;
constexpr int kTypeWhole = 3;      // whole amount
constexpr int kTypeDate = 5;       // MM/DD/YY
constexpr int kTypeDateText = 6;   // a date as type 5, or free text
constexpr int kTypeYesNo = 8;      // "Y", "N" or blank
constexpr int kTypeTaxSpouse = 9;  // "T", "S" or blank
constexpr int kTypeDecimal0 = 10;  // 10..19: number with type - 10 decimals
constexpr int kTypeCents = 12;
constexpr int kTypeDecimal9 = 19;

// Field flags.
constexpr uint8_t kFlagEntry = 1;        // the cursor stops here; entry colour
constexpr uint8_t kFlagRequired = 2;     // an all-blank date is still checked
constexpr uint8_t kFlagUpper = 4;        // input shifted to upper case
constexpr uint8_t kFlagNotNegative = 8;  // a negative number is refused
constexpr uint8_t kFlagCount = 16;       // a count of people: 0 to 99

// Screen text bytes.
constexpr uint8_t kTextEnd = 0;
constexpr uint8_t kTextSetCol = 128;  // + column
constexpr uint8_t kTextSetRow = 208;  // + row
constexpr uint8_t kTextDots = 231;    // + number of dots
constexpr int kTextMaxCol = 79;
constexpr int kTextMaxRow = 23;
constexpr int kTextMaxDots = 24;

// Offsets inside a definition.
constexpr int kDefGroupOffset = 1;
constexpr int kDefGroupSize = 7;  // 6 characters and a zero byte
constexpr int kDefTextOffset = 8;
constexpr int kMaxFields = 255;  // the count is one byte

inline bool IsNumericType(int type) {
  return type == kTypeWhole || (type >= kTypeDecimal0 && type <= kTypeDecimal9);
}

// Decimal places of a numeric type (0 for type 3).
inline int DecimalsOf(int type) {
  return type >= kTypeDecimal0 ? type - kTypeDecimal0 : 0;
}

// One 8-byte field descriptor, laid out exactly as in the table above so that
// a descriptor table is an array of these.
struct FieldDesc {
  int8_t col;
  int8_t row;
  int8_t width;
  int8_t type;
  uint8_t indexLo;
  uint8_t indexHi;
  int8_t check;
  uint8_t flags;

  int16_t index() const { return static_cast<int16_t>(indexLo | (indexHi << 8)); }
  void setIndex(int16_t v) {
    indexLo = static_cast<uint8_t>(static_cast<uint16_t>(v) & 0xFF);
    indexHi = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
  }
  bool isNumeric() const { return IsNumericType(type); }
  bool isEntry() const { return (flags & kFlagEntry) != 0; }
  // Cells the displayed value takes: the width, plus the sign for numbers.
  int cells() const { return width + (isNumeric() ? 1 : 0); }
};
static_assert(sizeof(FieldDesc) == 8, "a field descriptor is 8 bytes");

// A compiled screen: its identifier ("TSW020"), its definition bytes and its
// field table of def[0] descriptors (null when there are none).
struct ScreenSource {
  const char* id;
  const uint8_t* def;
  size_t defSize;
  const FieldDesc* fields;
};

inline int DefFieldCount(const uint8_t* def) {
  return def[0];
}
// The record group name: 6 characters, blank-padded, zero-terminated.
inline const char* DefGroup(const uint8_t* def) {
  return reinterpret_cast<const char*>(def + kDefGroupOffset);
}
inline const uint8_t* DefText(const uint8_t* def) {
  return def + kDefTextOffset;
}

// Form 2210, underpayment of estimated tax ("2210A", screens TS2210A to
// TS2210D): the screen procedure, and the penalty table that its
// calculation leaves for the print program (page 2 of the form prints it).
#pragma once
#include <cstdint>

#include "core/calc/form_lines.h"

uint16_t Form2210(uint16_t event);

extern const char kErase2210[];  // "ERASE ALL OF FORM 2210"

// Values of "2210A", by line. The lines of the installment columns (a) to
// (d) are four values each from the one named (lines 16 to 18, which have
// no column (a), three, for columns (b) to (d)).
namespace form2210 {
enum : int {
  kLH = 0,  // the 1986 tax
  kL1 = 1,
  kL2 = 2,
  kL3 = 3,
  kL7 = 4,
  kL8 = 5,
  kL10 = 6,
  kL11 = 7,
  kL12 = 8,
  kL13 = 9,
  kL2SelfEmployment = 10,  // the other taxes of line 2: 10..16
  kL2Amt = 11,
  kL2Recapture = 12,
  kL2Parachute = 15,
  kL2AdvanceEic = 16,
  kL4 = 17,
  kL5 = 18,
  kL6 = 19,
  kL9 = 20,
  kLA = 21,
  kLB = 22,
  kLC = 23,
  kLG = 24,
  kLBFirst = 25,  // the parts of line B: 25..31
  kLBLast = 31,
  kLD = 32,
  kLF = 34,
  kL15 = 35,  // estimated tax paid
  kL14 = 39,  // required installment
  kL16 = 43,  // columns (b) to (d)
  kL17 = 46,
  kL18 = 49,
  kL19 = 52,
  kL20 = 56,
  kL21 = 60,      // underpayment
  kL22 = 64,      // overpayment
  kPenalty = 69,  // line 32 less the amount waived, to Form 1040
  // Lines 24 to 26: column c, period p has its days at kL24Days + 2c + 6p
  // and its penalty in the value after; column (d) only in period 3.
  kL24Days = 70,
  kL24Penalty = 71,
  kL26PenaltyLast = 89,
  kL27 = 90,
  kL28 = 91,
  kL29 = 92,
  kL30 = 93,
  kL31 = 94,
  kL32 = 95,
  kL15Withholding = 96,  // the withholding assigned to the columns
  kPaymentAmount = 100,  // the eight estimated payments: 100..107
  kWaived = 109,
};
// The lines of "2210A" that are one amount, by name (the installment
// columns of lines 14 to 26 are not).
inline constexpr FormLine kLines[] = {
    {"H", kLH},   {"1", kL1},   {"2", kL2},   {"3", kL3},   {"4", kL4},   {"5", kL5},
    {"6", kL6},   {"7", kL7},   {"8", kL8},   {"9", kL9},   {"10", kL10}, {"11", kL11},
    {"12", kL12}, {"13", kL13}, {"A", kLA},   {"B", kLB},   {"C", kLC},   {"D", kLD},
    {"F", kLF},   {"G", kLG},   {"27", kL27}, {"28", kL28}, {"29", kL29}, {"30", kL30},
    {"31", kL31}, {"32", kL32},
};
}  // namespace form2210

// One part of the penalty: interest on one amount of underpayment of one
// installment column for the days it stayed unpaid within one rate period.
struct PenaltyPart {
  int period;  // 0: 9%, 1: 10%, 2: 11%
  int column;  // installment 0..3
  int32_t days;
  int32_t penalty;
  uint8_t shown;  // two bits the print program sets as it prints the part
};

// The largest table that can arise: 4 columns x 3 periods x (11 payments
// and the rest still unpaid at the end of the period).
constexpr int kMaxPenaltyParts = 4 * 3 * 12;

// The parts greater than 0 of the last Form 2210 calculation, in the order
// computed; emptied at the start of each calculation.
int PenaltyPartCount();
PenaltyPart* PenaltyParts();

// The day number of a date "MM/DD/YY": the days since the end of 1979
// (1988 and the other years divisible by 4 with 29 February). Eight blanks,
// and anything that is not such a date, give 32,000, later than every date
// of the form.
int32_t DayNumber(const char* date);
constexpr int32_t kNoDate = 32000;

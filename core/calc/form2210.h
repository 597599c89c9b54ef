// Form 2210, underpayment of estimated tax ("2210A", screens TS2210A to
// TS2210D): the screen procedure, and the penalty table that its
// calculation leaves for the print program (page 2 of the form prints it).
#pragma once
#include <cstdint>

uint16_t Form2210(uint16_t event);

extern const char kErase2210[];  // "ERASE ALL OF FORM 2210"

// One part of the penalty: interest on one amount of underpayment of one
// installment column for the days it stayed unpaid within one rate period.
struct PenaltyPart {
  int period;       // 0: 9%, 1: 10%, 2: 11%
  int column;       // installment 0..3
  int32_t days;
  int32_t penalty;
  uint8_t shown;    // two bits the print program sets as it prints the part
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

// The 1987 standard deduction (Form 1040 line 33b): the amount by filing
// status and the number of line 32a boxes (65 or over, blind), and the
// limit for a taxpayer someone else can claim as a dependent.
#pragma once
#include <cstdint>

// Most boxes that count for filing status 1..5: 2 for single and head of
// household (they have no spouse boxes), 4 for the others.
int MaxDeductionBoxes(int filingStatus);

// The table amount for `boxes` checked boxes and filing status 1..5. Boxes
// are limited to 0..MaxDeductionBoxes; a status outside 1..5 is taken as
// single.
int32_t StdDeductionTable(int boxes, int filingStatus);

// The additional amount per box for filing status 1..5.
int32_t StdDeductionPerBox(int filingStatus);

// The standard deduction for filing status 1..5 and `boxes` boxes. For a
// dependent (line 32b checked) the basic amount is limited to the larger of
// `earned` and $500, and each box adds its additional amount, never beyond
// the table amount.
int32_t StandardDeduction(int filingStatus, int boxes, bool dependent, int32_t earned);

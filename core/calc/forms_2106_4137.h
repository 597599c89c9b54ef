// Five forms of the return, each one screen record with one screen
// procedure working on the current record:
//
//   2106A+T/S  Form2106  employee business expenses, per taxpayer or spouse
//   2119A      Form2119  sale or exchange of a principal residence
//   2441A      Form2441  credit for child and dependent care expenses
//   3903A      Form3903  moving expenses
//   4137A+T/S  Form4137  social security tax on unreported tip income
//
// Each computes its record on event 3 and posts its results to the summary
// area (summary.h); none checks fields or writes other records. The record
// layouts are given at the top of each source (core/calc/form*.cpp).
#pragma once
#include <cstdint>

uint16_t Form2106(uint16_t event);
uint16_t Form2119(uint16_t event);
uint16_t Form2441(uint16_t event);
uint16_t Form3903(uint16_t event);
uint16_t Form4137(uint16_t event);

// Erase titles.
extern const char kErase2106[];  // "ERASE ALL OF THIS FORM 2106"
extern const char kErase2119[];  // "ERASE ALL OF FORM 2119"
extern const char kErase2441[];  // "ERASE ALL OF FORM 2441"
extern const char kErase3903[];  // "ERASE ALL OF FORM 3903"

// The 1987 social security wage base (Form 4137 line 6).
constexpr int32_t kWageBase1987 = 43800;

// Schedules E, F, R and SE: the screen procedures of their records, all
// working on the current record.
//
//   E010 +letter  SchedERental      Part I, one rental or royalty property
//   E020          SchedETotals      Part I lines 25 to 29
//   E030          SchedEPartII      Part II partnerships and S corporations
//   E040          SchedEPartIII     Part III estates and trusts
//   E050          SchedEPartIVtoVI  Parts IV to VI
//   F010 +letter  SchedF            one farm (cash or accrual method)
//   R010          SchedR            credit for the elderly or the disabled
//   S010 +T/S     SchedSE           self-employment tax of one person
//
// Every Schedule E module ends by recomputing the Schedule E total (Form
// 1040 line 17, summary 65) and its own bit of the Schedule E present bits
// (summary 59).
#pragma once
#include <cstdint>

uint16_t SchedERental(uint16_t event);
uint16_t SchedETotals(uint16_t event);
uint16_t SchedEPartII(uint16_t event);
uint16_t SchedEPartIII(uint16_t event);
uint16_t SchedEPartIVtoVI(uint16_t event);
uint16_t SchedF(uint16_t event);
uint16_t SchedR(uint16_t event);
uint16_t SchedSE(uint16_t event);

// Whether the return files Schedule C, D, E or F: any Schedule C or F
// total, the Schedule E total, or a Schedule D page present.
bool FilesScheduleCDEF();

// Schedule E present bits (summary 59): bit k for property 'A' + k, and
// the single records.
constexpr int kSchedEBitE020 = 27;
constexpr int kSchedEBitE030 = 28;
constexpr int kSchedEBitE040 = 29;
constexpr int kSchedEBitE050 = 30;

// Text positions of a property's five line-19 "other" descriptions (the
// first 15 characters wide, the others 22); they belong to the group of
// three properties printed on one page and are typed on one of them.
constexpr int kSchedEOtherText[5] = {44, 66, 88, 110, 132};
constexpr int kSchedEOtherWidth[5] = {15, 22, 22, 22, 22};

// Messages.
extern const char kMsgMustBePS[];     // "MUST BE \"P\", \"S\" or BLANK"
extern const char kMsgMustBe1To9[];   // "MUST BE 1 thru 9"
// Check codes the modules give their checked fields.
constexpr int kCheckPartnerKind = 1;  // E030 P/S fields
constexpr int kCheckBox = 1;          // R010 Part I box number

// Erase titles.
extern const char kEraseSchedF[];   // "ERASE ALL OF THIS SCHEDULE F"
extern const char kEraseSchedR[];   // "ERASE ALL OF SCHEDULE R"
extern const char kEraseSchedSE[];  // "ERASE ALL OF THIS SCHEDULE SE"

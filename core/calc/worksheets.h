// The worksheets: screen records that feed Form 1040 and the schedules or
// serve the preparer. Each record has one screen procedure (its form
// module), all working on the current record:
//
//   W010  W2Worksheet              wages and withholding from the Forms W-2
//   W020  OtherIncomeWorksheet     other income, Form 1040 line 21
//   W030  EicWorksheet             earned income credit (questions, worksheet)
//   W040  PensionWorksheet         taxable pensions and annuities
//   W050  SocialSecurityWorksheet  taxable social security benefits
//   W060  IraWorksheet             IRA deduction, worksheet 1 or 2
//   W080  ClientInvoice            invoice and 1988 estimated tax
//   W090  SupplementalSchedule     lettered supplemental schedules A to Z
//
// Amounts of W010, W020 and W090 are dollars and cents; every total they
// post is whole dollars, converted by CentsToDollars.
#pragma once
#include <cstdint>

#include "core/calc/form_lines.h"

uint16_t W2Worksheet(uint16_t event);
uint16_t OtherIncomeWorksheet(uint16_t event);
uint16_t EicWorksheet(uint16_t event);
uint16_t PensionWorksheet(uint16_t event);
uint16_t SocialSecurityWorksheet(uint16_t event);
uint16_t IraWorksheet(uint16_t event);
uint16_t ClientInvoice(uint16_t event);
uint16_t SupplementalSchedule(uint16_t event);

// What the last calculations of the worksheets leave for their readers.
struct WorksheetState {
  // Set by the W-2 worksheet: some employer row is the spouse's on a return
  // that is not joint (the pass raises message 12 when W010 is present).
  bool w2Spouse = false;
  // Set by the other-income worksheet: the line 21 description reads
  // "SCHEDULE ATTACHED" (the schedule is printed with the return).
  bool otherIncomeAttached = false;
};
WorksheetState& Worksheets();
// Back to the start-of-program state (tests).
void WorksheetsReset();

// A total in cents as whole dollars: (x + 50) div 100, truncating toward
// zero, so -1.49 gives 0 and 100.50 gives 101.
int32_t CentsToDollars(int32_t cents);

// The earned income credit table: the credit in whole dollars for an
// earned income or adjusted gross income of x dollars.
int32_t EicCredit(int32_t x);

// The check message of the W-2 worksheet's church/government field.
extern const char kMsgChurchOrGov[];  // "MUST BE \"C\", \"G\" or BLANK"
// The check code the W-2 worksheet gives that field.
constexpr int kCheckChurchOrGov = 1;

// The parts of the worksheet records that their printed pages read too.
namespace w010 {
constexpr int kRows = 8;           // employer rows: text 2r the owner, 2r + 1 the mark
constexpr int kEmployerText = 20;  // row r's employer name (20) at 20 + 20r
}  // namespace w010
namespace w050 {
constexpr int kTxBoxA = 1;  // the filing status boxes A to D, 'Y' the chosen one
}  // namespace w050
namespace w060 {
constexpr int kWorksheet = 0;     // value: the worksheet chosen, 1 or 2 (0: none)
constexpr int kTxCovered = 0;     // covered by a retirement plan at work (Y/N)
constexpr int kTxNonWorking = 1;  // spouse treated as having no compensation
}  // namespace w060
namespace w090 {
constexpr int kRows = 18;  // row r: amount in cents value r, description below
constexpr int kRowText = 62;
constexpr int kRowWidth = 25;
constexpr int kTotal = 20;  // value: the total in whole dollars
}  // namespace w090

// Erase titles.
extern const char kEraseEic[];  // "ERASE ALL OF EIC WORKSHEET"
extern const char kEraseIra[];  // "ERASE ALL OF IRA WORKSHEET"

// Taxpayer text bytes the worksheets use.
constexpr int kTpIraWorksheet = 422;  // '0', '1' or '2', written by W060
constexpr int kTpOptionalSeT = 423;   // 'Y': taxpayer used an optional SE method
constexpr int kTpOptionalSeS = 424;   // the same for the spouse

// The lines of "W030" and "W050" by name (core/calc/form_lines.h).
FormLines EicWorksheetLines();
FormLines SocialSecurityWorksheetLines();

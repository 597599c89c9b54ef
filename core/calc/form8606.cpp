// Form 8606, nondeductible IRA contributions ("8606A" plus T or S, screen
// TS8606A). Text 0 the owner; 1..35 the home address and 36..70 city, state
// and ZIP code (the form is filed on its own when there is no return).
// The values are named by line in forms_4562_8606.h: lines 1a to 1c (the
// IRAs at the end of 1987), 4, 6 and 9 and the rollovers outstanding at the
// end of 1987 are typed; line 3 comes from the IRA worksheet; line 11 is in
// hundredths (shown as a decimal with two places); the taxable
// distributions go to the pension worksheet.
#include <cstring>

#include "core/calc/arith.h"
#include "core/calc/forms_4562_8606.h"
#include "core/calc/forms_present.h"
#include "core/calc/module_protocol.h"
#include "core/calc/selector_handler.h"
#include "core/calc/summary.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"

const char kErase8606[] = "ERASE ALL OF FORM 8606";

namespace {

using namespace form8606;

constexpr int32_t kWholeBasis = 100;  // line 11 at most 1.00

// Whether the other person's Form 8606 is on file: the bit says that a
// Form 8606 of the return is present, whichever person's it is.
bool OtherOnFile(int s) {
  char letters[32] = {};
  SelectorList(letters, "8606A");
  return std::strchr(letters, s ? 'T' : 'S') != nullptr;
}

void Calculate() {
  RecBuf& rec = CurrentRecord();
  int32_t* v = rec.num.data();
  const int s = rec.text[kTxOwner] == 'S' ? 1 : 0;
  v[kL2] = SumLines(v, kL1a, kL1c);
  v[kL3] = Summary(kSumNonDeductible + s);
  v[kL5] = FloorZero(Sub32(v[kL3], v[kL4]));
  v[kL7] = Add32(v[kL5], v[kL6]);
  if (v[kL9] > 0) {
    v[kL8] = v[kL2];
    v[kL8Rollovers] = Add32(v[kL2], v[kRollovers]);
    v[kL10] = Add32(v[kL8Rollovers], v[kL9]);
    // The nontaxable part cannot exceed what was distributed: a basis
    // larger than line 10 makes the whole distribution nontaxable.
    v[kL11] = Smaller(ScaledProduct(100, v[kL7], v[kL10], v[kL10] / 2), kWholeBasis);
    v[kL12] = ScaledProduct(v[kL9], v[kL11], 100, 50);
  } else {
    v[kL12] = v[kL8Rollovers] = v[kL10] = v[kL11] = v[kL8] = 0;
  }
  v[kL13] = Sub32(v[kL7], v[kL12]);
  v[kTaxable] = Sub32(v[kL9], v[kL12]);
  Summary(kSum8606Ira + s) = v[kL9];
  Summary(kSum8606TaxableIra + s) = v[kTaxable];
  SetPresentBit(kPresentForm8606, CurrentPresent() || OtherOnFile(s));
}

}  // namespace

uint16_t Form8606(uint16_t event) {
  const uint16_t answer = SelectorHandler(event, kSelectTaxpayerSpouse);
  if (event == kEventOpen) Mod().eraseTitle = kErase8606;
  if (event == kEventCalc) Calculate();
  return answer;
}

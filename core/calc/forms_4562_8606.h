// Depreciation, the energy credit carryforward, the alternative minimum tax
// and nondeductible IRA contributions: the screen procedures of their
// records.
//
//   4562A  Form4562Front     Form 4562 Part I (section 179), Part II and
//                            amortization; screens TS4562A to TS4562C
//   4562B  Form4562Listed    Part III section A, listed property (TS4562D);
//                            once saved it posts its totals to 4562A
//   4562C  Form4562Vehicles  Part III section B, vehicles 1 to 6 (TS4562E)
//   5695A  Form5695          residential energy credit carryforward
//   6251A  Form6251          alternative minimum tax (TS6251A to TS6251C)
//   8606A  Form8606          nondeductible IRA contributions, T or S
//
// Form 4562 is kept per asset group A to Z (the same letter on its three
// records); Form 8606 per person.
#pragma once
#include <cstdint>

uint16_t Form4562Front(uint16_t event);
uint16_t Form4562Listed(uint16_t event);
uint16_t Form4562Vehicles(uint16_t event);
uint16_t Form5695(uint16_t event);
uint16_t Form6251(uint16_t event);
uint16_t Form8606(uint16_t event);

// Erase titles.
extern const char kErase4562[];  // "ERASE FRONT OF THIS FORM 4562"
extern const char kErase6251[];  // "ERASE ALL OF FORM 6251"
extern const char kErase8606[];  // "ERASE ALL OF FORM 8606"

// Form 4562 limits: the section 179 deduction and the cost above which it
// is reduced dollar for dollar.
constexpr int32_t kSection179Limit = 10000;
constexpr int32_t kSection179CostThreshold = 200000;

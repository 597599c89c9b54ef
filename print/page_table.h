// The printable pages, the selector groups of the multi-instance forms and
// the items of the print menu.
#pragma once
#include <cstdint>

using PageRoutine = void (*)();

// Every printable page, in the order of the page table.
enum PageId : int {
  kPageF1040P1,
  kPageF1040P2,
  kPageSchA,
  kPageSchB,
  kPageSchC1,
  kPageSchC2,
  kPageSchD1,
  kPageSchD2,
  kPageSchE1,
  kPageSchE2,
  kPageSchF1,
  kPageSchF2,
  kPageSchR1,
  kPageSchR2,
  kPageSchSE,
  kPageF2106P1,
  kPageF2106P2,
  kPageF2119,
  kPageF2210P1,
  kPageF2210P2,
  kPageF2441,
  kPageF3903,
  kPageF4137,
  kPageF4562P1,
  kPageF4562P2,
  kPageF5695,
  kPageF6251,
  kPageF8606,
  kPageW2Worksheet,
  kPageOtherIncome,
  kPageEicWorksheet,
  kPagePensionSs,
  kPageIraWorksheet,
  kPageSupplemental,
  kPageInvoice,
  kPageException,
  kPageF1040P1Proof,
  kPageF1040P2Proof,  // the proof-only copies of the complete return
  kPageCount
};

// Page flags.
constexpr uint8_t kNeedsCalc = 1;   // the return must be calculated first
constexpr uint8_t kIrsCapable = 2;  // can print data only on the IRS form

// The selector groups of the multi-instance forms.
enum GroupId : int {
  kGroupNone = -1,
  kGroupSchC,
  kGroupSchE,
  kGroupSchF,
  kGroupSchSE,
  kGroupF2106,
  kGroupF4137,
  kGroupF4562,
  kGroupF8606,
  kGroupSuppl,
  kGroupCount
};

// How a group's letters are listed.
enum GroupOption : uint8_t {
  kPlainLetters = 0,    // the stored instance letters in key order
  kThreePerPage = 1,    // Schedule E: one group letter per three properties
  kTaxpayerSpouse = 2,  // "ST" is printed as "TS": the taxpayer first
};

struct SelectorGroup {
  const char* screenCode;  // record group name of the form's first screen
  uint8_t options;
  bool known = false;  // letters hold the current taxpayer's list
  char letters[27] = {};
};

struct PageDesc {
  const char* templateName;
  PageRoutine routine;  // prints the page; nullptr prints nothing
  GroupId group;
  uint8_t flags;
};

const PageDesc& Page(PageId id);
// The nine groups as they start (no letters known).
SelectorGroup InitialGroup(GroupId id);

// The print menu.
constexpr int kMenuItems = 30;
constexpr int kSelectTaxpayerItem = 30;
struct MenuItem {
  const char* label;
  int step;             // rows to advance after it; 9 starts the second column
  const PageId* pages;  // ends with kPageCount; nullptr for item 30
};
// Item `number`, 1..30.
const MenuItem& PrintMenuItem(int number);

// The screen directory and the lookup and paging rules of the screen-code
// prompt.
#include "entry/directory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/calc/calc_pass.h"
#include "core/calc/form1040.h"
#include "core/calc/form2210.h"
#include "core/calc/forms_2106_4137.h"
#include "core/calc/forms_4562_8606.h"
#include "core/calc/sched_a_b.h"
#include "core/calc/sched_c.h"
#include "core/calc/sched_d.h"
#include "core/calc/sched_e_f_r_se.h"
#include "core/calc/worksheets.h"
#include "core/console/console.h"
#include "core/screens/screen_registry.h"
#include "entry/calc_screen.h"
#include "entry/help.h"
#include "entry/menus.h"
#include "entry/options_screen.h"
#include "entry/program.h"
#include "entry/return_list.h"
#include "entry/screen_search.h"
#include "entry/support.h"
#include "entry/taxpayer_screen.h"

namespace {

constexpr int kCodeWidth = 5;
constexpr int kCodesOffset = 2;  // after the type and group letters

// Procedures of the non-screen entries.
uint16_t QuitProc(uint16_t) {
  EndPgm(1);
  return 1;
}

uint16_t PrintProc(uint16_t) {
  StartPrint();
  return 1;
}

// Codes texts: type letter, group letter, then each typable code padded to
// five characters.
const DirEntry kDirectory[] = {
    // ---- Actions and menus.
    {nullptr, MainMenuProc, "M MM   "},
    {nullptr, QuitProc, "  BYE  EXIT QUIT "},
    {nullptr, PrintProc, "  PR   "},
    {nullptr, ReturnListProc, "  LIST "},
    {"TSN010", nullptr, "N NT   "},
    {nullptr, CalcScreen, "C CALC "},

    // ---- Help and screen-menu screens.
    {"TSH010", HelpProc, "H H1   "},
    {"TSH210", HelpProc, "H M1   HELP ?    "},
    {"TSH220", HelpProc, "H M2   "},
    {"TSH230", HelpProc, "H M3   "},
    {"TSH020", HelpProc, "H H2   "},
    {"TSH030", HelpProc, "H H3   "},
    {"TSH040", HelpProc, "H H4   H4A  "},
    {"TSH042", HelpProc, "H H4B  "},
    {"TSH050", HelpProc, "H H5   "},
    {"TSH110", HelpProc, "H N1   "},

    // ---- Data-entry screens (type "S"), one line per screen in paging
    // order, each with its form module as procedure; consecutive screens of
    // one module are its pages.

    // Worksheets, group A.
    {"TSW010", W2Worksheet, "SAW2   "},
    {"TSW020", OtherIncomeWorksheet, "SAOI   "},
    {"TSW030", EicWorksheet, "SAEIC  "},
    {"TSW032", EicWorksheet, "SAEICC "},
    {"TSW040", PensionWorksheet, "SAWP   "},
    {"TSW050", SocialSecurityWorksheet, "SAWS   "},
    {"TSW060", IraWorksheet, "SAWI   IRA  "},
    {"TSW062", IraWorksheet, "SAWI1  "},
    {"TSW064", IraWorksheet, "SAWI2  "},
    {"TSW066", IraWorksheet, "SAWI2N "},

    // Form 1040, group A: front page (record 1040A) and back page (1040B).
    {"TS1040A", Form1040Front, "SAE    1040A1040 "},
    {"TS1040B", Form1040Front, "SAI    1040B"},
    {"TS1040C", Form1040Front, "SAA    1040C"},
    {"TS1040D", Form1040Back, "SAT    1040D"},
    {"TS1040E", Form1040Back, "SAC    1040E"},
    {"TS1040F", Form1040Back, "SAO    1040F"},
    {"TS1040G", Form1040Back, "SAP    1040G"},

    // The schedules and forms join here, each at its place in this order:
    //   Schedules A and B, group A: AM/AT AI AC AO BI BD BF
    //   Schedule C, group C: CN CI CD CC
    //   Schedule D, group A: DS DSC DL DLC DA DC DR
    //   Schedule E: ER (group E), ET EP EE ES (group A)
    //   Schedule F, group F: FN FI FD FA
    //   Schedule R, group A: RQ RC RW
    //   Schedule SE, group T: SE SO ST SG
    //   Form 2106, group T: 2106A/2106 2106B 2106C 2106D 2106E
    //   Forms 2119, 2210, 2441, 3903, group A: 2119A/2119 2119B 2119C
    //     2210A/2210 2210B 2210C 2210D 2441A/2441 2441B 3903A/3903 3903B 3903C
    //   Form 4137, group T: 4137A/4137
    //   Form 4562, group 4: 4562A/4562 4562B 4562C 4562D 4562E
    //   Forms 5695 and 6251, group A: 5695A/5695 6251A/6251 6251B 6251C
    //   Form 8606, group T: 8606A/8606

    // Schedules A and B, group A: A010 on four screens, then the three
    // records of Schedule B.
    {"TSA010", ScheduleA, "SAAM   AT   "},
    {"TSA012", ScheduleA, "SAAI   "},
    {"TSA014", ScheduleA, "SAAC   "},
    {"TSA016", ScheduleA, "SAAO   "},
    {"TSB010", ScheduleBInterest, "SABI   "},
    {"TSB020", ScheduleBDividends, "SABD   "},
    {"TSB030", ScheduleBForeign, "SABF   "},

    // Schedule C, group C: one record "C010 " + letter per business.
    {"TSC010", ScheduleC, "SCCN   "},
    {"TSC012", ScheduleC, "SCCI   "},
    {"TSC014", ScheduleC, "SCCD   "},
    {"TSC016", ScheduleC, "SCCC   "},

    // Schedule D, group A: short-term (D010), long-term (D020), back page (D030).
    {"TSD010", SchedDShortTerm, "SADS   "},
    {"TSD012", SchedDShortTerm, "SADSC  "},
    {"TSD020", SchedDLongTerm, "SADL   "},
    {"TSD022", SchedDLongTerm, "SADLC  "},
    {"TSD030", SchedDBack, "SADA   "},
    {"TSD032", SchedDBack, "SADC   "},
    {"TSD034", SchedDBack, "SADR   "},
    // Schedule E: the properties, group E; the single records, group A.
    {"TSE010", SchedERental, "SEER   "},
    {"TSE020", SchedETotals, "SAET   "},
    {"TSE030", SchedEPartII, "SAEP   "},
    {"TSE040", SchedEPartIII, "SAEE   "},
    {"TSE050", SchedEPartIVtoVI, "SAES   "},

    // Schedule F, group F: one farm per letter.
    {"TSF010", SchedF, "SFFN   "},
    {"TSF012", SchedF, "SFFI   "},
    {"TSF014", SchedF, "SFFD   "},
    {"TSF016", SchedF, "SFFA   "},

    // Schedule R, group A.
    {"TSR010", SchedR, "SARQ   "},
    {"TSR012", SchedR, "SARC   "},
    {"TSR014", SchedR, "SARW   "},

    // Schedule SE, group T: taxpayer and spouse.
    {"TSS010", SchedSE, "STSE   "},
    {"TSS012", SchedSE, "STSO   "},
    {"TSS014", SchedSE, "STST   "},
    {"TSS016", SchedSE, "STSG   "},

    // Form 2106, group T.
    {"TS2106A", Form2106, "ST2106A2106 "},
    {"TS2106B", Form2106, "ST2106B"},
    {"TS2106C", Form2106, "ST2106C"},
    {"TS2106D", Form2106, "ST2106D"},
    {"TS2106E", Form2106, "ST2106E"},
    // Forms 2119, 2210, 2441 and 3903, group A.
    {"TS2119A", Form2119, "SA2119A2119 "},
    {"TS2119B", Form2119, "SA2119B"},
    {"TS2119C", Form2119, "SA2119C"},
    {"TS2210A", Form2210, "SA2210A2210 "},
    {"TS2210B", Form2210, "SA2210B"},
    {"TS2210C", Form2210, "SA2210C"},
    {"TS2210D", Form2210, "SA2210D"},
    {"TS2441A", Form2441, "SA2441A2441 "},
    {"TS2441B", Form2441, "SA2441B"},
    {"TS3903A", Form3903, "SA3903A3903 "},
    {"TS3903B", Form3903, "SA3903B"},
    {"TS3903C", Form3903, "SA3903C"},
    // Form 4137, group T.
    {"TS4137A", Form4137, "ST4137A4137 "},

    // Form 4562, group 4: the front record 4562A on three screens, then
    // 4562B and 4562C.
    {"TS4562A", Form4562Front, "S44562A4562 "},
    {"TS4562B", Form4562Front, "S44562B"},
    {"TS4562C", Form4562Front, "S44562C"},
    {"TS4562D", Form4562Listed, "S44562D"},
    {"TS4562E", Form4562Vehicles, "S44562E"},

    // Forms 5695 and 6251, group A.
    {"TS5695A", Form5695, "SA5695A5695 "},
    {"TS6251A", Form6251, "SA6251A6251 "},
    {"TS6251B", Form6251, "SA6251B"},
    {"TS6251C", Form6251, "SA6251C"},

    // Form 8606, group T.
    {"TS8606A", Form8606, "ST8606A8606 "},

    // The supplemental schedules, group S, and the client invoice, group A,
    // the last screen of all.
    {"TSW090", SupplementalSchedule, "SSSS   "},
    {"TSW080", ClientInvoice, "SAINV  "},

    // ---- End of the directory.
    {nullptr, nullptr, ""},
};

// The screens reached through the main menu, never by a code.
const DirEntry kTaxpayerScreen{"TS0010", TaxpayerScreenProc, ""};
const DirEntry kPreparerScreen{"TS0050", nullptr, ""};
const DirEntry kOptionsScreen{"TS0100", OptionsScreenProc, ""};

constexpr int kEntries = sizeof kDirectory / sizeof kDirectory[0];

// `code` padded with blanks and cut to five characters.
void PadCode(const char* code, char out[kCodeWidth + 1]) {
  size_t n = code ? std::strlen(code) : 0;
  for (int k = 0; k < kCodeWidth; ++k) out[k] = k < static_cast<int>(n) ? code[k] : ' ';
  out[kCodeWidth] = '\0';
}

bool HasCode(const DirEntry& e, const char* padded) {
  size_t len = std::strlen(e.codes);
  for (size_t at = kCodesOffset; at + kCodeWidth <= len; at += kCodeWidth)
    if (std::memcmp(e.codes + at, padded, kCodeWidth) == 0) return true;
  return false;
}

bool AllBlank(const char* padded) {
  for (int k = 0; k < kCodeWidth; ++k)
    if (padded[k] != ' ') return false;
  return true;
}

bool InDirectory(const DirEntry* e) {
  return e >= kDirectory && e < kDirectory + kEntries;
}

// Row 23: the message of a failed lookup, left of the prompt.
void ShowLookupError(const char* message) {
  Beep();
  ColMsg();
  PutAt(0, 23, message, 0);
  ColDesc();
}

}  // namespace

const ScreenSource* DirEntry::screen() const {
  return screenId ? FindScreenDef(screenId) : nullptr;
}

const DirEntry* Directory() {
  return kDirectory;
}

const DirEntry& TaxpayerScreenEntry() {
  return kTaxpayerScreen;
}
const DirEntry& PreparerScreenEntry() {
  return kPreparerScreen;
}
const DirEntry& OptionsScreenEntry() {
  return kOptionsScreen;
}

const DirEntry* FindCode(const char* code) {
  char padded[kCodeWidth + 1];
  PadCode(code, padded);
  if (AllBlank(padded)) return nullptr;
  for (const DirEntry* e = kDirectory; e->codes[0]; ++e)
    if (HasCode(*e, padded)) return e;
  return nullptr;
}

int GoScreen(GoHow how) {
  ProgramState& p = Prog();
  bool prompt = how == GoHow::kPrompt;
  if (how == GoHow::kPrevious || how == GoHow::kNext) {
    // The lookup starts from the current entry's first code.
    const char* codes = p.current ? p.current->codes : "";
    if (std::strlen(codes) >= kCodesOffset + kCodeWidth) {
      std::memcpy(p.input, codes + kCodesOffset, kCodeWidth);
      p.input[kCodeWidth] = '\0';
    } else {
      p.input[0] = '\0';
    }
  }
  int keep = 0;  // columns of row 23 holding a message to keep
  for (;;) {
    if (!prompt) {
      const char* error = nullptr;
      if (p.input[0] == '?' && std::strspn(p.input + 1, " ") < std::strlen(p.input + 1)) {
        // Words: the screens that hold them, to choose from.
        if (const DirEntry* chosen = ChooseScreenByWords(p.input + 1)) {
          ClrLin(0, 23);
          p.current = chosen;
          return 1;
        }
        if (p.redraw) p.redraw();
        prompt = true;
        continue;
      }
      const DirEntry* result = FindCode(p.input);
      if (!result) {
        error = "NO SUCH SCREEN";
      } else if (how == GoHow::kPrevious) {
        // Paging back stops at the first data or help screen: the entry
        // before the sign-on screen is the calculation.
        if (result == kDirectory || (result[-1].type() != 'H' && result[-1].type() != 'S'))
          error = "NO LAST SCREEN, PRESS ENTER KEY";
        else
          --result;
      } else if (how == GoHow::kNext) {
        if (!result[1].codes[0])
          error = "NO NEXT SCREEN, PRESS ENTER KEY";
        else
          ++result;
      }
      ClrLin(0, 23);
      if (!error) {
        p.current = result;
        return 1;
      }
      ShowLookupError(error);
      keep = static_cast<int>(std::strlen(error));
    }
    // The prompt, on a row cleared of what stood there before (the status
    // line of the last screen) but the lookup's message; an answer is looked
    // up as typed.
    ClrLin(keep, 23);
    keep = 0;
    ScreenCodePrompt();
    if (!p.input[0]) {
      ClrLin(0, 23);
      return 0;
    }
    how = GoHow::kTyped;
    prompt = false;
  }
}

void ScreenCodePrompt() {
  constexpr int kLabelCol = 57;
  constexpr int kCodeCol = 74;
  constexpr int kWordsWidth = 80 - kLabelCol - 1;  // "?" and words, to column 78
  std::string in;
  // The code field after the label, or the words over the label.
  auto draw = [&](char pad) {
    const bool words = !in.empty() && in[0] == '?';
    ColMsg();
    if (!words) PutAt(kLabelCol, 23, "SCREEN or \"help\" ", 0);
    const int col = words ? kLabelCol : kCodeCol;
    const int width = words ? kWordsWidth : kCodeWidth;
    std::string shown = in;
    shown.resize(static_cast<size_t>(width), pad);
    ColEnt();
    PutAt(col, 23, shown.c_str(), 0);
    SetCur(col + std::min(static_cast<int>(in.size()), width), 23);
  };
  for (;;) {
    draw('_');
    const int key = GetKey();
    if (key == kKeyEnter) break;
    const bool words = !in.empty() && in[0] == '?';
    if (key == kKeyBackspace || key == kKeyDel) {
      if (!in.empty()) in.pop_back();
    } else if (key == kKeyCtrlX) {
      in.clear();
    } else if (key >= 32 && key <= 126 &&
               static_cast<int>(in.size()) <
                   (words || (in.empty() && key == '?') ? kWordsWidth : kCodeWidth)) {
      in += static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key);
    } else {
      Beep();
    }
  }
  draw(' ');
  ColDesc();
  std::snprintf(Prog().input, sizeof Prog().input, "%s", in.c_str());
}

int PageIndexOf(const DirEntry* entry) {
  if (!InDirectory(entry) || !entry->proc) return 0;
  int index = 0;
  for (const DirEntry* e = entry; e > kDirectory && e[-1].proc == entry->proc; --e) ++index;
  return index;
}

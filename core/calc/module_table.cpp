// The table of form modules. Each form adds one line per module: the
// record group name and the screen procedure declared in the form's header.
#include "core/calc/module_table.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/form1040.h"
#include "core/calc/form2210.h"
#include "core/calc/forms_2106_4137.h"
#include "core/calc/forms_4562_8606.h"
#include "core/calc/sched_a_b.h"
#include "core/calc/sched_c.h"
#include "core/calc/sched_d.h"
#include "core/calc/sched_e_f_r_se.h"
#include "core/calc/worksheets.h"

namespace {

struct ModuleEntry {
  std::string_view group;  // a view, so that a lookup compares lengths first
  EntryProc proc;
};

const ModuleEntry kModules[] = {
    {"", nullptr},  // keeps the table non-empty; matches no group
    {"1040A", Form1040Front},
    {"1040B", Form1040Back},
    {"W010", W2Worksheet},
    {"W020", OtherIncomeWorksheet},
    {"W030", EicWorksheet},
    {"W040", PensionWorksheet},
    {"W050", SocialSecurityWorksheet},
    {"W060", IraWorksheet},
    {"W080", ClientInvoice},
    {"W090", SupplementalSchedule},
    {"A010", ScheduleA},
    {"B010", ScheduleBInterest},
    {"B020", ScheduleBDividends},
    {"C010", ScheduleC},
    {"D010", SchedDShortTerm},
    {"D020", SchedDLongTerm},
    {"D030", SchedDBack},
    {"E010", SchedERental},
    {"E020", SchedETotals},
    {"E030", SchedEPartII},
    {"E040", SchedEPartIII},
    {"E050", SchedEPartIVtoVI},
    {"F010", SchedF},
    {"R010", SchedR},
    {"S010", SchedSE},
    {"2106A", Form2106},
    {"2119A", Form2119},
    {"2441A", Form2441},
    {"3903A", Form3903},
    {"4137A", Form4137},
    {"2210A", Form2210},
    {"4562A", Form4562Front},
    {"4562B", Form4562Listed},
    {"4562C", Form4562Vehicles},
    {"5695A", Form5695},
    {"6251A", Form6251},
    {"8606A", Form8606},
};

struct Override {
  std::string group;
  EntryProc proc;
};
std::vector<Override> overrides;

// The group name as compared: at most five characters, trailing blanks off.
std::string GroupName(const char* group) {
  std::string g(group, strnlen(group, 5));
  while (!g.empty() && g.back() == ' ') g.pop_back();
  return g;
}

}  // namespace

namespace {

// The answers already given, by group name: a pass and the leave steps ask
// for the same two dozen names over and over. Overrides empty it.
struct Remembered {
  uint64_t name;  // the name's characters, zeros after it: one compare
  EntryProc proc;
};
std::vector<Remembered> remembered;

EntryProc Look(std::string_view g) {
  for (const Override& o : overrides) {
    if (o.group == g) return o.proc;
  }
  for (const ModuleEntry& m : kModules) {
    if (g == m.group) return m.proc;
  }
  return nullptr;
}

}  // namespace

EntryProc ModuleFor(const char* group) {
  size_t n = strnlen(group, 5);
  while (n > 0 && group[n - 1] == ' ') --n;
  if (n == 0) return nullptr;
  uint64_t name = 0;
  memcpy(&name, group, n);
  for (const Remembered& r : remembered) {
    if (r.name == name) return r.proc;
  }
  Remembered r{name, Look(std::string_view(group, n))};
  remembered.push_back(r);
  return r.proc;
}

void OverrideModule(const char* group, EntryProc proc) {
  std::string g = GroupName(group);
  for (Override& o : overrides) {
    if (o.group == g) {
      o.proc = proc;
      remembered.clear();
      return;
    }
  }
  overrides.push_back({g, proc});
  remembered.clear();
}

void ClearModuleOverrides() {
  overrides.clear();
  remembered.clear();
}

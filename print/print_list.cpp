/*
 * Turns a menu choice into an ordered list of page entries and keeps the taxpayer state that list
 * depends on. BuildPrintList takes the selector letters from GroupLetters, which caches them in
 * the shared print state. TakePrintTaxpayer drops that cache when the taxpayer reference changes,
 * so it has to run before a list is built for another taxpayer.
 */
#include "print/print_list.h"

#include <cstring>

#include "core/store/preparers.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"
#include "print/page_api.h"

namespace {

// Schedule E: one page per three properties, so the letters A..C give the
// group letter A, D..F the letter D, and so on. The five totals of every
// property are added up on the way for the last group page.
void ScheduleEGroups(SelectorGroup& g) {
  char letters[27] = {};
  SelectorList(letters, g.screenCode);
  int32_t* totals = Prt().schETotals;
  std::memset(totals, 0, sizeof Prt().schETotals);
  static const int kTotalValues[5] = {1, 2, 9, 21, 22};
  RecBuf& form = Areas().form;
  char out[27] = {};
  int n = 0;
  for (const char* c = letters; *c; ++c) {
    char id[7];
    InstanceId(id, g.screenCode, *c);
    // Each property is read into the shared form buffer, so whatever page record was there is
    // overwritten.
    LoadPageRecord(form, id);
    // Unsigned addition lets an overflowing total wrap, where signed overflow would be undefined.
    for (int k = 0; k < 5; ++k)
      totals[k] = static_cast<int32_t>(static_cast<uint32_t>(totals[k]) +
                                       static_cast<uint32_t>(form.num[kTotalValues[k]]));
    char group = static_cast<char>('A' + 3 * ((*c - 'A') / 3));
    // Comparing with the last letter alone is enough when the letters come in order: A, B, E map
    // to A, A, D and are stored as "AD".
    if (n == 0 || out[n - 1] != group) out[n++] = group;
  }
  out[n] = '\0';
  // With no property listed, a nonzero summary value still produces one page, under letter A.
  if (n == 0 && Summary(54) != 0) std::strcpy(out, "A");
  std::memcpy(g.letters, out, sizeof out);
}

}  // namespace

const char* GroupLetters(GroupId id) {
  SelectorGroup& g = Prt().groups[id];
  if (g.known) return g.letters;
  if (g.options == kThreePerPage) {
    ScheduleEGroups(g);
  } else {
    SelectorList(g.letters, g.screenCode);
    if (g.options == kTaxpayerSpouse && std::strcmp(g.letters, "ST") == 0)
      std::strcpy(g.letters, "TS");
  }
  g.known = true;
  return g.letters;
}

PrintList BuildPrintList(const PageId* pages) {
  PrintState& p = Prt();
  PrintList list;
  auto add = [&](PageId id, char letter) {
    list.entries.push_back(PrintEntry{id, letter});
    if (Page(id).flags & kNeedsCalc) list.needsCalc = true;
    if (Page(id).flags & kIrsCapable) list.irsCapable = true;
  };
  for (int i = 0; pages[i] != kPageCount; ++i) {
    const PageDesc& d = Page(pages[i]);
    if (d.group == kGroupNone) {
      add(pages[i], ' ');
      continue;
    }
    if (p.withGroup[pages[i]]) continue;  // printed through the page before it
    for (const char* c = GroupLetters(d.group); *c; ++c) {
      add(pages[i], *c);
      // Only the pages of the same group that directly follow are taken along. Two such pages with
      // letters A and B list as first A, second A, first B, second B; the mark keeps the outer
      // loop from listing the second page again.
      for (int j = i + 1; pages[j] != kPageCount && Page(pages[j]).group == d.group; ++j) {
        p.withGroup[pages[j]] = true;
        add(pages[j], *c);
      }
    }
  }
  return list;
}

void TakePrintTaxpayer() {
  PrintState& p = Prt();
  if (CurrentRef() == p.lastPrinted) return;
  p.lastPrinted = CurrentRef();
  for (SelectorGroup& g : p.groups) g.known = false;
  RequestedPreparer() = TaxpayerRec().num[kTpPreparerValue];
  if (RequestedPreparer() == 0)
    ClearPrp(Preparer());
  else
    GetPrp();
}

void ForgetPrintTaxpayer() {
  // Zero stands for no taxpayer, so the next nonzero reference differs and its letters and
  // preparer are read afresh.
  Prt().lastPrinted = 0;
}

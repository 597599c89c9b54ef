#include "entry/record_pages.h"

#include <cstring>

#include "entry/directory.h"

std::vector<RecordPage> RecordPagesOf(const char* group) {
  std::vector<RecordPage> pages;
  for (const DirEntry* e = Directory(); e->codes[0]; ++e) {
    if (e->type() != 'S' || !e->proc) continue;
    const ScreenSource* src = e->screen();
    if (!src || !src->def) continue;
    // The definition's group has the selector place blank, as `group` has.
    if (std::strncmp(DefGroup(src->def), group, kDefGroupSize - 1) != 0) continue;
    // A screen the directory lists twice is one page.
    bool seen = false;
    for (const RecordPage& p : pages) seen = seen || p.screen == src;
    if (!seen) pages.push_back(RecordPage{src, e->proc, PageIndexOf(e)});
  }
  return pages;
}

// The screens of each record group, from the screen directory: what a
// record reaching the files without typing is put through (leave_events.h).
#pragma once
#include <vector>

#include "core/calc/leave_events.h"

// The data screens whose record group is `group` (6 characters, the
// selector place blank), in paging order, with their procedures and page
// indexes.
std::vector<RecordPage> RecordPagesOf(const char* group);

// What leaving a record's screens does to it, for records that reach the
// files without being typed (import, batch, the sample return): each
// screen of the record is opened, computed, checked and left the way the
// data screen dialogue does it, so the stored record holds what a preparer
// typing the same entries would have stored. Some modules compute only
// then (Schedule B interest, other income, Schedule E totals, Forms 2106,
// 3903 and 4562); the calculation pass never visits their records.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/calc/module_table.h"
#include "core/screens/screen_def.h"

// One screen of a record group as the data-entry program shows it: its
// compiled screen, its screen procedure and its page index.
struct RecordPage {
  const ScreenSource* screen = nullptr;
  EntryProc proc = nullptr;
  int pageIndex = 0;
};

// The screens of record group `group` (6 characters, blank-padded, the
// selector place blank) in paging order. The program that knows the screen
// directory registers it; without one a record is computed through its
// module alone, as on a screen with no fields.
using RecordPagesLookup = std::vector<RecordPage> (*)(const char* group);
void SetRecordPagesLookup(RecordPagesLookup lookup);

// Why a record was refused: the screen, the field (1-based) and the
// module's message.
struct LeaveRefusal {
  std::string screen;
  int field = 0;
  std::string message;
};

// Runs, on the stored record `id` ("W010", "C010 A", "8606AT") of the
// selected taxpayer (data files open, taxpayer record loaded), for each of
// its screens in turn: open (event 0), read, loaded (2), calculate (3), the
// module's check (4) of every field with a check code that holds a value,
// the save check (5), the write of a changed record, saved (9). The
// summary area in the taxpayer record gets what the modules post; saving
// the taxpayer record is the caller's. Returns false, with `refusal`
// filled and the rest of the record's screens not run, when a check or
// the save check refuses; what was written before stays in the caller's
// update to abandon. The module state (current record, record key, page
// index) and the screen state are put back as they were.
bool RunLeaveEvents(const char* id, LeaveRefusal* refusal);

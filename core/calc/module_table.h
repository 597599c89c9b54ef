// The form modules by record group name: the calculation pass finds the
// screen procedure of every record it visits here.
#pragma once
#include <cstdint>

using EntryProc = uint16_t (*)(uint16_t event);

// The screen procedure of the module owning record group `group` ("W010",
// "4137A"; compared on its first five characters, trailing blanks ignored),
// or nullptr when no module computes that record.
EntryProc ModuleFor(const char* group);

// Tests: let `proc` stand for the module of `group` (nullptr: no module)
// until ClearModuleOverrides.
void OverrideModule(const char* group, EntryProc proc);
void ClearModuleOverrides();

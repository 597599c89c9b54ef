// Schedule C, profit or (loss) from business: the lettered record "C010 "
// plus A..Z, one per business, on the screens TSC010 to TSC016. Its module
// keeps the Schedule C instance table at summary 120 (instance_table.h),
// from which Form 1040 line 13 and Schedule SE take their amounts.
#pragma once
#include <cstdint>

uint16_t ScheduleC(uint16_t event);

extern const char kEraseSchedC[];  // "ERASE ALL OF THIS SCHEDULE C"

// Date and time stamps taken once at program start.
#pragma once

#include <ctime>

void SetStamps();
// The stamps of the local time `t` (tests, and tools that fix the date).
void SetStampsFrom(std::time_t t);
const char* DateStamp();  // "MM/DD/YY"
const char* TimeStamp();  // "HH:MM"

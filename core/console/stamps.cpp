#include "core/console/stamps.h"

#include <cstdio>

#include "core/console/console_reset.h"

namespace {

struct StampState {
  // Room beyond the 8 and 5 characters keeps the formatter's worst case
  // inside the buffers; the values written are always in range.
  char date[16] = "";
  char time[16] = "";
};

StampState& State() {
  static StampState state;
  return state;
}

}  // namespace

void ResetStampsState() {
  State() = StampState{};
}

void SetStamps() {
  SetStampsFrom(std::time(nullptr));
}

void SetStampsFrom(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  StampState& s = State();
  // The stamp holds a two-digit year, so 2026 gives "26" and the date stays
  // eight characters after 1999.
  std::snprintf(s.date, sizeof s.date, "%02d/%02d/%02d", (local.tm_mon + 1) % 100,
                local.tm_mday % 100, local.tm_year % 100);
  std::snprintf(s.time, sizeof s.time, "%02d:%02d", local.tm_hour % 100, local.tm_min % 100);
}

const char* DateStamp() {
  return State().date;
}
const char* TimeStamp() {
  return State().time;
}

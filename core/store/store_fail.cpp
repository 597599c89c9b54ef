/*
 * Builds the message for a failed library call and ends the program through ErrExit.
 */
#include "core/store/store_fail.h"

#include <cstdio>
#include <string>

#include "core/console/program_exit.h"
#include "core/store/lio.h"

void StoreFail(const char* format, int code) {
  char text[200];
  snprintf(text, sizeof text, format, code);
  std::string message = text;
  // Appended outside the 200-byte buffer, so snprintf cannot cut this detail.
  if (code == LIO_EDAMAGED && !lioDamage().empty()) message += ": " + lioDamage();
  if (code == LIO_EWRITE) message += std::string(": ") + lioWriteError() + ", update rolled back";
  ErrExit(message.c_str());
}

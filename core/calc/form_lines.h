// The lines of a paper form by name, for the readers that ask for a form's
// line rather than a record value (txtool batch --lines): the line as the
// paper numbers it ("16B", "37") and the record value that holds it. A
// line the form makes of several values that add up to it (Form 1040 line
// 37's three boxes) names the first and the last value of the run. Each
// form keeps its table next to the enum that names its values.
#pragma once
#include <span>

struct FormLine {
  const char* line;
  int value;
  int last = -1;  // the last value of the run; -1: the line is `value` alone
};
using FormLines = std::span<const FormLine>;

// Text read from a file, made safe to write to a terminal: a byte that is
// a control character (below 0x20, or DEL) or above 0x7E is shown as \xNN,
// so that a key holding an escape sequence cannot retitle, clear or
// reprogram the operator's terminal.
#pragma once
#include <string>
#include <string_view>

std::string Printable(std::string_view text);

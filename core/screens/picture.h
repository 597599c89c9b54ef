// Numeric pictures: the one number formatter of the system, used by screen
// fields, menus, lists and print templates.
//
// Picture characters, applied from the last character to the first while the
// digits of |value| are used up from the units digit on:
//   0   always a digit
//   #   a digit while digits of the value remain, else blank
//   ,   stays while digits remain to its left, else blank
//   -   sign position: blank, or "-" for a negative value; left of digit
//       positions it floats right to just before the first digit
//   >   as "-" (writing ">"), and a "<" goes into the blank just before the
//       first non-blank character of the result
//   $   blank, with "$" written just before the first non-blank character
//       to its right
//   any other character is copied.
#pragma once
#include <cstdint>

// Formats `value` through `picture` into `out` (room for strlen(picture) + 1
// bytes); returns true on overflow, when digits of the value were left over.
bool PictureTo(char* out, const char* picture, int32_t value);

// The same into the shared picture buffer, which the next call overwrites;
// sets Scr().pictureOverflow. Pictures are cut at 127 characters.
const char* Picture(const char* picture, int32_t value);

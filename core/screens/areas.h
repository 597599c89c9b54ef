// The areas of a record buffer as the current areas of the screen routines.
#pragma once
#include "core/screens/screen_state.h"
#include "core/store/records.h"

inline Areas AreasOf(RecBuf& rb) {
  Areas a;
  a.num = rb.num.data();
  a.numCount = rb.numCount();
  a.numCopy = rb.numCopy.size() >= rb.num.size() ? rb.numCopy.data() : nullptr;
  a.text = rb.text.data();
  a.textSize = rb.textSize();
  a.textCopy = rb.textCopy.size() >= rb.text.size() ? rb.textCopy.data() : nullptr;
  return a;
}

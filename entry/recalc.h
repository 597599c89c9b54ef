// Keeping the figures current: with the option "recalculate when a screen
// is left" (on unless the options say otherwise), the complete calculation
// runs without a word on the screen whenever a data screen is left or
// opened while the return is marked as changed, so no screen shows a
// figure the calculation would change. With the option off, row 0 of a
// data screen says "NOT CALCULATED" while the return is marked so.
#pragma once

// Whether the option is on.
bool RecalcWhenLeft();

// With the option on and the selected return marked as changed, runs the
// complete calculation quietly. A pass that cannot be written (the data
// files full) is abandoned whole: the return, the record buffers and the
// screen state are put back as they were, "DATA FILES FULL" is shown (the
// operator presses Enter) and the answer is false.
bool RecalcIfChanged();

// Whether the selected return's figures are to be marked "NOT CALCULATED":
// it is marked as changed and the option is off, or the last quiet pass
// could not be written.
bool FiguresNotCalculated();

extern const char kMsgNotCalculated[];  // "NOT CALCULATED"

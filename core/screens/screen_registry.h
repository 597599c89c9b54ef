// The compiled screens of the program, by identifier. The definition of
// FindScreenDef is generated at build time from entry/screens/*.scr (see
// cmake/screens.cmake); link the target screens_generated to get it.
#pragma once
#include "core/screens/screen_def.h"

// The screen named `id` ("TSW020", "TS0010"), or nullptr.
const ScreenSource* FindScreenDef(const char* id);

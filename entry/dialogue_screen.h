// Where the data screen dialogue takes the screen of a directory entry from:
// its compiled definition and field table, and its page index. By default
// both come from the screen directory; the dialogue's own tests put small
// screens of their own in their place.
#pragma once
#include <functional>

#include "core/screens/screen_def.h"
#include "entry/directory.h"

struct DialogueScreen {
  const ScreenSource* source = nullptr;
  int pageIndex = 0;
};
using DialogueScreenLookup = std::function<DialogueScreen(const DirEntry& entry)>;

// Replaces the lookup; an empty function restores the directory's own.
void SetDialogueScreenLookup(DialogueScreenLookup lookup);
DialogueScreen DialogueScreenOf(const DirEntry& entry);

// Reset hooks of the console services, called by ConsoleReset. Internal to
// core/console.
#pragma once

void ResetProgramExitState();
void ResetOutputState();
void ResetDebugLogState();
void ResetStampsState();

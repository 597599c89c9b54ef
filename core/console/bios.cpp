#include "core/console/bios.h"

#include "core/console/memory_bios.h"

namespace {

struct BiosState {
  Bios* installed = nullptr;
};

BiosState& State() {
  static BiosState state;
  return state;
}

// Used until a program installs its terminal: an empty script, so a stray
// read fails loudly instead of waiting for a keyboard that is not there.
MemoryBios& DefaultBios() {
  static MemoryBios bios;
  return bios;
}

}  // namespace

Bios& TheBios() {
  Bios* b = State().installed;
  return b ? *b : DefaultBios();
}

void SetBios(Bios* bios) {
  State().installed = bios;
}

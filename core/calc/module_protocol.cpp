#include "core/calc/module_protocol.h"

#include "core/screens/areas.h"
#include "core/store/taxpayer.h"

namespace {

constexpr int32_t kFilingJoint = 2;

}  // namespace

namespace {
// At namespace scope rather than inside Mod(): a module asks for it at
// every step, and a function's own static is checked for its
// construction on each call.
ModuleState moduleState;
}  // namespace

ModuleState& Mod() {
  return moduleState;
}

void ModuleReset() {
  ModuleState& m = Mod();
  m = ModuleState{};
}

void MakeCurrent(RecBuf& rb) {
  Mod().current = &rb;
  SetAreas(AreasOf(rb));
}

RecBuf& CurrentRecord() {
  ModuleState& m = Mod();
  return m.current ? *m.current : m.work;
}

void SetFieldType(int field, int type) {
  if (FieldDesc* f = FieldAt(field)) f->type = static_cast<int8_t>(type);
}

void SetFieldCheck(int field, int check) {
  if (FieldDesc* f = FieldAt(field)) f->check = static_cast<int8_t>(check);
}

void SetFieldFlags(int field, uint8_t bits) {
  if (FieldDesc* f = FieldAt(field)) f->flags = static_cast<uint8_t>(f->flags | bits);
}

void ClearFieldFlags(int field, uint8_t bits) {
  if (FieldDesc* f = FieldAt(field)) f->flags = static_cast<uint8_t>(f->flags & ~bits);
}

void ClearEntryFlag(int field) {
  ClearFieldFlags(field, kFlagEntry);
}

int SelectorTest(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  const bool spouse = letter == 'S';
  Mod().spouseInstance = spouse && Summary(0) != kFilingJoint;
  return spouse ? 1 : 0;
}

bool WorkPresent() {
  const RecBuf& w = Mod().work;
  return w.exists != 0 || w.changed != 0;
}

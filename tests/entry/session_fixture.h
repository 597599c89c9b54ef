// Sessions through the main loop that run form modules and calculations:
// the modules' state, the worksheets' and the message list start fresh and
// are left fresh, so the sessions run in any order in one process.
#pragma once
#include "core/calc/calc_messages.h"
#include "core/calc/module_protocol.h"
#include "core/calc/worksheets.h"
#include "tests/entry/shell_fixture.h"

class SessionTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ResetCalculation();
  }
  void TearDown() override {
    ResetCalculation();
    ShellTest::TearDown();
  }
  static void ResetCalculation() {
    ModuleReset();
    WorksheetsReset();
    MessagesReset();
  }
};

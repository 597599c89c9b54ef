// A worksheet record as the current record, a cleared taxpayer record whose
// summary area the test fills, and the console on the memory backend so
// that messages noted during a simulated pass can be shown.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/calc/calc_messages.h"
#include "core/calc/module_protocol.h"
#include "core/calc/worksheets.h"
#include "core/console/bios.h"
#include "core/console/console.h"
#include "core/console/memory_bios.h"
#include "core/screens/screen_state.h"
#include "core/store/taxpayer.h"

class WorksheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBios(&bios);
    ConsoleReset();
    Fresh();
  }
  void TearDown() override {
    EndMessages();
    MessagesReset();
    WorksheetsReset();
    ModuleReset();
    TaxpayerReset();
    ScreenReset();
    SetBios(nullptr);
  }

  // A blank record and taxpayer record, single filer (table-driven tests
  // start each case from here).
  void Fresh() {
    EndMessages();
    MessagesReset();
    WorksheetsReset();
    ScreenReset();
    TaxpayerReset();
    ModuleReset();
    rec = RecBuf();
    MakeCurrent(rec);
    Summary(0) = 1;
  }

  // Event 3 as the calculation pass sends it; the codes it noted.
  std::vector<int> PassCalc(uint16_t (*module)(uint16_t)) {
    StartMessages();
    module(kEventCalc);
    EndMessages();
    return std::vector<int>(CalcMessageCodes(), CalcMessageCodes() + CalcMessageCount());
  }

  int32_t& V(int k) { return rec.num[k]; }
  void SetText(int at, const std::string& s) {
    std::memcpy(rec.text.data() + at, s.data(), s.size());
  }
  std::string Text(int at, int width) const { return std::string(rec.text.data() + at, width); }
  char& TpText(int at) { return TaxpayerRec().text[at]; }

  MemoryBios bios;
  RecBuf rec;
};

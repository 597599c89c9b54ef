// A Form 1040 page as the current record, with a cleared taxpayer record
// whose summary area the test fills before running the page's event 3.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/calc/form1040.h"
#include "core/calc/module_protocol.h"
#include "core/screens/screen_state.h"
#include "core/store/taxpayer.h"

class Form1040Page : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  // A blank page and taxpayer record, single filer (table-driven tests start
  // each case from here).
  void Fresh() {
    ScreenReset();
    TaxpayerReset();
    ModuleReset();
    page = RecBuf();
    MakeCurrent(page);
    Summary(0) = 1;
  }
  void TearDown() override {
    ModuleReset();
    TaxpayerReset();
    ScreenReset();
  }

  int32_t& V(int k) { return page.num[k]; }
  void SetText(int at, const char* s) { std::memcpy(page.text.data() + at, s, std::strlen(s)); }
  std::string Text(int at, int width) const { return std::string(page.text.data() + at, width); }
  char& TpText(int at) { return TaxpayerRec().text[at]; }

  RecBuf page;
};

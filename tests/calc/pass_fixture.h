// A fresh data directory with the four data files open, the console on the
// memory backend, one taxpayer selected, and every module of the pass
// replaced by "no module" so that a test installs only the modules it needs.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/calc/calc_messages.h"
#include "core/calc/calc_pass.h"
#include "core/calc/module_protocol.h"
#include "core/calc/module_table.h"
#include "core/calc/worksheets.h"
#include "core/console/console.h"
#include "core/console/debug_log.h"
#include "core/console/memory_bios.h"
#include "core/store/lio.h"
#include "core/store/new_files.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"

// Every record group whose module the pass runs.
inline const char* const kPassGroups[] = {
    "C010",  "E010",  "F010", "1040A", "W010", "4137A", "S010",  "B020",  "2119A",
    "D010",  "D020",  "D030", "W040",  "W050", "W060",  "8606A", "1040B", "A010",
    "6251A", "2441A", "R010", "5695A", "W030", "2210A", "W080",
};

class PassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/rtcalc-XXXXXX";
    dir_ = mkdtemp(tmpl);
    setenv("TXDATA", dir_.c_str(), 1);
    setenv("TXPATH", dir_.c_str(), 1);
    SetBios(&bios_);
    ConsoleReset();
    SetDebugLevel(0);
    lioInit();
    ModuleReset();
    TaxpayerReset();
    MessagesReset();
    WorksheetsReset();
    ClearModuleOverrides();
    for (const char* g : kPassGroups) OverrideModule(g, nullptr);
    std::string error;
    ASSERT_TRUE(CreateDataFiles(dir_, &error)) << error;
    OpenFiles();
  }
  void TearDown() override {
    CloseFiles();
    ClearModuleOverrides();
    TaxpayerReset();
    ModuleReset();
    SetBios(nullptr);
    std::filesystem::remove_all(dir_);
  }

 public:
  // Stores taxpayer `ref` with filing status `filing` and selects it.
  void NewReturn(int32_t ref, int filing) {
    CurrentRef() = ref;
    RecBuf& tp = TaxpayerRec();
    GetRec(tp, kTaxpayerRecordId, 0);
    memcpy(tp.text.data(), "SMITH ", 6);
    tp.text[8] = static_cast<char>('0' + filing);
    Summary(0) = filing;
    SaveTaxpayer();
    ASSERT_EQ(LoadTaxpayer(), 1);
  }
  // A new filing status, as the taxpayer screen leaves it.
  void SetFiling(int filing) {
    TaxpayerRec().text[8] = static_cast<char>('0' + filing);
    Summary(0) = filing;
  }

  // Stores record `id` of the current taxpayer with the values and text given.
  void Store(const char* id, std::initializer_list<std::pair<int, int32_t>> values,
             const std::string& text = "") {
    RecBuf rb;
    GetRec(rb, id, 0);
    for (auto [k, v] : values) rb.num[k] = v;
    memcpy(rb.text.data(), text.data(), text.size());
    rb.changed = 1;
    PutRec(rb, 0);
  }
  // Record `id` as stored; `found` tells whether it is on file.
  RecBuf Load(const char* id, int* found = nullptr) {
    RecBuf rb;
    int f = GetRec(rb, id, 0);
    if (found) *found = f;
    return rb;
  }
  bool OnFile(const char* id) {
    int found = 0;
    Load(id, &found);
    return found == 1;
  }

  std::string FileBytes(const char* name) {
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }

  std::string dir_;
  MemoryBios bios_;
};

// A fresh data directory per test (the four data files and TOPTN.DAT, found
// along TXDATA and TXPATH), the data files open, the console on a memory
// screen and every ShowMsg text recorded.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/module_protocol.h"
#include "core/console/bios.h"
#include "core/console/console.h"
#include "core/console/debug_log.h"
#include "core/console/memory_bios.h"
#include "core/console/program_exit.h"
#include "core/screens/screen_state.h"
#include "core/store/lio.h"
#include "core/store/new_files.h"
#include "core/store/options.h"
#include "core/store/preparers.h"
#include "core/store/records.h"
#include "core/store/search_file.h"
#include "core/store/taxpayer.h"
#include "entry/dialogue_screen.h"
#include "entry/program.h"

class EntryStoreTest : public ::testing::Test {
 protected:
  // Description 0/7, non-entry 1/14, entry 7/0.
  static constexpr uint8_t kDescAttr = 0x07;
  static constexpr uint8_t kNentAttr = 0x1E;
  static constexpr uint8_t kEntAttr = 0x70;

  void SetUp() override {
    char pattern[] = "/tmp/rtentry-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    SaveEnv("TXDATA");
    SaveEnv("TXPATH");
    setenv("TXDATA", dir.c_str(), 1);
    setenv("TXPATH", dir.c_str(), 1);

    ResetAll();
    SetBios(&bios);
    SetDebugLevel(0);
    lioInit();
    std::string error;
    ASSERT_TRUE(CreateDataFiles(dir, &error)) << error;
    ReadOptions();
    const uint8_t colours[6] = {0, 7, 1, 14, 7, 0};
    std::memcpy(OptionsBlock(), colours, 6);
    OptionsBlock()[kOptUpperCase] = 0;
    // These tests drive one screen at a time, often over a summary area
    // set by hand: a complete calculation on leaving would recompute it
    // from the (nearly empty) return. Tests of that option turn it on.
    OptionsBlock()[kOptNoRecalc] = 1;
    SetColours(colours);
    EchoOn();
    OpenFiles();
    SetMessageObserver([this](const char* text) { messages.push_back(text); });
  }

  void TearDown() override {
    CloseFiles();
    ResetAll();
    SetBios(nullptr);
    for (auto& [name, value] : savedEnv) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Selects taxpayer `ref` with a calculated return (status byte 412 blank)
  // stored on file.
  void SelectTaxpayer(int32_t ref, const char* searchKey = "DOE", const char* name = "JOHN DOE",
                      const char* ssn = "123-45-6789") {
    CurrentRef() = ref;
    LoadTaxpayer();
    RecBuf& tp = TaxpayerRec();
    PutTpText(1, 6, searchKey);
    PutTpText(31, 45, name);
    PutTpText(191, 11, ssn);
    tp.text[412] = ' ';
    tp.text[415] = '1';
    SaveTaxpayer();
    PutSrch(searchKey);
  }

  void PutTpText(int pos, int width, const char* text) {
    RecBuf& tp = TaxpayerRec();
    size_t n = std::strlen(text);
    for (int k = 0; k < width; ++k)
      tp.text[static_cast<size_t>(pos - 1 + k)] = k < static_cast<int>(n) ? text[k] : ' ';
  }

  // The row as text, trailing blanks removed.
  std::string Row(int row) const {
    std::string text = bios.RowText(row);
    size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
  }
  std::string Cells(int col, int row, int len) const { return bios.RowText(row).substr(col, len); }

  // Runs `action` with `script`; the action is expected to stop for a key
  // the script does not have (the screen is then read as it stands).
  template <typename Action>
  void RunUntilInput(const char* script, Action action) {
    bios.SetScript(script);
    EXPECT_THROW(action(), ScriptExhausted);
  }

  std::string dir;
  MemoryBios bios;
  std::vector<std::string> messages;

 private:
  void ResetAll() {
    ConsoleReset();
    ScreenReset();
    ModuleReset();
    TaxpayerReset();
    ProgramReset();
    SetDialogueScreenLookup({});
  }
  void SaveEnv(const char* name) {
    const char* v = std::getenv(name);
    savedEnv.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> savedEnv;
};

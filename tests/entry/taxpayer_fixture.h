// Sessions on the taxpayer screen: a fresh data directory per test with the
// data files open, the console on a memory screen, every ShowMsg text
// recorded, and the four data files checked with lioCheck after the test.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/console/bios.h"
#include "core/console/console.h"
#include "core/console/memory_bios.h"
#include "core/console/program_exit.h"
#include "core/screens/screen_state.h"
#include "core/store/lio.h"
#include "core/store/lio_check.h"
#include "core/store/new_files.h"
#include "core/store/options.h"
#include "core/store/preparers.h"
#include "core/store/records.h"
#include "core/store/search_file.h"
#include "core/store/taxpayer.h"
#include "entry/taxpayer_entry.h"

class TaxpayerSession : public ::testing::Test {
 protected:
  // Description 0/7, non-entry 1/14, entry 7/0.
  static constexpr uint8_t kNentAttr = 0x1E;
  static constexpr uint8_t kEntAttr = 0x70;

  void SetUp() override {
    char pattern[] = "/tmp/rttaxpayer-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    setenv("TXDATA", dir.c_str(), 1);
    setenv("TXPATH", dir.c_str(), 1);
    Reset();
    SetBios(&bios);
    lioInit();
    std::string error;
    ASSERT_TRUE(CreateDataFiles(dir, &error)) << error;
    const uint8_t colours[6] = {0, 7, 1, 14, 7, 0};
    std::memcpy(OptionsBlock(), colours, 6);
    OptionsBlock()[kOptUpperCase] = 0;
    SetColours(colours);
    EchoOn();
    OpenFiles();
    SetMessageObserver([this](const char* text) { messages.push_back(text); });
  }

  void TearDown() override {
    // Whatever the session did, it left sound files behind.
    const DataFiles& f = Files();
    for (int slot : {f.TpSF, f.ScDF, f.ScKF, f.PrDF}) {
      if (slot >= 0) {
        EXPECT_EQ(lioCheck(slot, [](const std::string& what) { ADD_FAILURE() << what; }), 0);
      }
    }
    CloseFiles();
    Reset();
    SetBios(nullptr);
    std::filesystem::remove_all(dir);
  }

  // Runs the taxpayer entry in `mode` on `script`, which it must use up.
  void Entry(int mode, const std::string& script) {
    messages.clear();
    bios.SetScript(script);
    TaxpayerEntry(mode);
    EXPECT_EQ(bios.ScriptLeft(), 0u) << script;
    EXPECT_EQ(CurrentRef(), 0) << script;
  }
  // Runs it until it waits for a key the script does not have, so that the
  // screen can be read as it stands.
  void EntryUntilInput(int mode, const std::string& script) {
    messages.clear();
    bios.SetScript(script);
    EXPECT_THROW(TaxpayerEntry(mode), ScriptExhausted) << script;
  }

  // The keys that type `typed` into the screen's entry fields (numbered as
  // in its field table) from field 3 through field 19, Enter after each.
  static std::string Fill(const std::map<int, std::string>& typed) {
    std::string keys;
    for (int n = 3; n <= 19; ++n) {
      auto it = typed.find(n);
      if (it != typed.end()) keys += it->second;
      keys += "\r";
    }
    return keys;
  }
  // The fields every taxpayer needs.
  static std::map<int, std::string> Required() {
    return {{3, "jones"}, {4, "ANN JONES"}, {5, "123-45-6789"}, {11, "ANN B JONES"}, {15, "1"}};
  }

  // Stores taxpayer `ref` with its search entry, as an earlier session would.
  void AddTaxpayer(int32_t ref, const std::string& key, const std::string& name,
                   int32_t preparer = 0) {
    CurrentRef() = ref;
    LoadTaxpayer();
    PutText(kTpSearchKey, key);
    PutText(kTpName, name);
    PutText(kTpSsn, "987-65-4321");
    PutText(kTpCardName, name);
    PutText(kTpFilingStatus, "1");
    Summary(0) = 1;
    TaxpayerRec().num[kTpPreparerValue] = preparer;
    SaveTaxpayer();
    PutSrch(key.c_str());
    CurrentRef() = 0;
    ClearTaxpayer();
  }
  static void PutText(TpText field, std::string s) {
    s.resize(field.width, ' ');
    std::memcpy(TaxpayerRec().text.data() + field.pos - 1, s.data(), s.size());
  }
  // A screen record `id` of taxpayer `ref`.
  static void AddRecord(int32_t ref, const char* id) {
    CurrentRef() = ref;
    RecBuf rb;
    GetRec(rb, id, 0);
    rb.num[0] = 500;
    PutRec(rb, 1);
    CurrentRef() = 0;
  }
  static void AddPreparer(int n, const std::string& name) {
    ClearPrp(Preparer());
    Preparer().num[0] = n;
    std::memcpy(Preparer().text + 114, name.data(), name.size());
    RequestedPreparer() = n;
    PutPrp();
    ClearPrp(Preparer());
  }

  // Taxpayer `ref` as stored (loaded into the taxpayer record), or false.
  static bool Stored(int32_t ref) {
    CurrentRef() = ref;
    bool found = LoadTaxpayer() == 1;
    CurrentRef() = 0;
    return found;
  }

  // Every key of an index file in order (lioNext repeats the last key).
  static std::vector<std::string> KeysOf(int slot) {
    std::vector<std::string> keys;
    char key[kLioMaxKey + 1] = {};
    for (int32_t v = lioFirst(slot, key); v > 0 && (keys.empty() || keys.back() != key);
         v = lioNext(slot, key))
      keys.push_back(key);
    return keys;
  }
  // The taxpayers of the search file, without the bracketing entries.
  static std::vector<std::string> SearchEntries() {
    std::vector<std::string> keys = KeysOf(Files().TpSF);
    return std::vector<std::string>(keys.begin() + 1, keys.end() - 1);
  }
  static std::vector<std::string> RecordKeys() { return KeysOf(Files().ScKF); }

  // The messages shown, without the prompts of the number and search steps.
  std::vector<std::string> Refusals() const {
    std::vector<std::string> out;
    for (const std::string& m : messages)
      if (m.rfind("ENTER ", 0) != 0) out.push_back(m);
    return out;
  }

  // The row as text, trailing blanks removed.
  std::string Row(int row) const {
    std::string text = bios.RowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  std::string Cells(int col, int row, int len) const { return bios.RowText(row).substr(col, len); }

  std::string dir;
  MemoryBios bios;
  std::vector<std::string> messages;

 private:
  static void Reset() {
    ConsoleReset();
    ScreenReset();
    TaxpayerReset();
    ClearPrp(Preparer());
    RequestedPreparer() = 0;
  }
};

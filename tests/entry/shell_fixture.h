// The program shell on a memory screen: a fresh data directory (also the
// current directory, where the debug log goes) with the four data files
// open, the program's hooks installed, and helpers that run a scripted
// session until it ends or waits for a key the script does not have.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "core/console/console.h"
#include "core/console/debug_log.h"
#include "core/console/memory_bios.h"
#include "core/console/program_exit.h"
#include "core/screens/screen_state.h"
#include "core/store/lio.h"
#include "core/store/new_files.h"
#include "core/store/options.h"
#include "core/store/records.h"
#include "core/store/search_file.h"
#include "core/store/taxpayer.h"
#include "entry/directory.h"
#include "entry/program.h"
#include "entry/startup.h"

// How a scripted session ended.
struct Outcome {
  bool waiting = false;       // it asked for a key the script did not have
  std::optional<int> status;  // it ended the program with this status
  std::string message;        // the ErrExit text of that end
};

class ShellTest : public ::testing::Test {
 protected:
  // Description 0/7, non-entry 1/14, entry 7/0.
  static constexpr uint8_t kDesc = 0x07;
  static constexpr uint8_t kNent = 0x1E;
  static constexpr uint8_t kEnt = 0x70;

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "rtshell-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    oldCwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    SaveEnv("TXDATA");
    SaveEnv("TXPATH");
    setenv("TXDATA", dir_.c_str(), 1);
    setenv("TXPATH", dir_.c_str(), 1);

    ResetAll();
    SetBios(&bios);
    std::string error;
    ASSERT_TRUE(CreateDataFiles(dir_, &error)) << error;
    const uint8_t colours[6] = {0, 7, 1, 14, 7, 0};
    SetColours(colours);
    OptionsBlock()[kOptUpperCase] = 0;
    EchoOn();
    lioInit();
    OpenFiles();
    InstallProgramHooks();
    Prog().home = FindCode("M1");
  }

  void TearDown() override {
    CloseFiles();
    ResetAll();
    SetBios(nullptr);
    std::error_code ec;
    std::filesystem::current_path(oldCwd_, ec);
    std::filesystem::remove_all(dir_, ec);
    for (auto& [name, value] : savedEnv_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

  static void ResetAll() {
    ConsoleReset();
    ScreenReset();
    ProgramReset();
    TaxpayerReset();
    SetDebugLevel(0);
  }

  // Runs `body` on `script` until it ends the program or runs out of keys.
  Outcome Run(const std::string& script, const std::function<void()>& body) {
    bios.SetScript(script);
    Outcome out;
    try {
      body();
    } catch (const ScriptExhausted&) {
      out.waiting = true;
    } catch (const ProgramExit& e) {
      out.status = e.status;
      out.message = e.message;
    }
    return out;
  }

  // The main loop from the code `first` (as at start-up).
  Outcome RunFrom(const char* first, const std::string& script) {
    std::strcpy(Prog().input, first);
    return Run(script, [] { RunScreens(false); });
  }

  // A row with trailing blanks removed.
  std::string Row(int row) const {
    std::string text = bios.RowText(row);
    size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
  }
  // The identifier at the left of row 0.
  std::string ScreenId() const {
    std::string row = Row(0);
    return row.substr(0, row.find(' '));
  }
  // The first code of the current entry, blanks removed.
  static std::string CurrentCode() {
    const DirEntry* e = Prog().current;
    if (!e || std::strlen(e->codes) < 7) return "";
    std::string code(e->codes + 2, 5);
    return code.substr(0, code.find(' '));
  }

  // Files a taxpayer with `searchKey` and `name` under `ref`; nothing stays
  // selected.
  static void AddTaxpayer(int32_t ref, const char* searchKey, const char* name) {
    CurrentRef() = ref;
    LoadTaxpayer();
    std::vector<char>& text = TaxpayerRec().text;
    std::memcpy(text.data(), searchKey, std::strlen(searchKey));
    std::memcpy(text.data() + 30, name, std::strlen(name));
    SaveTaxpayer();
    PutSrch(searchKey);
    CurrentRef() = 0;
    ClearTaxpayer();
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  MemoryBios bios;
  std::string dir_;

 private:
  void SaveEnv(const char* name) {
    const char* v = getenv(name);
    savedEnv_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
  }
  std::filesystem::path oldCwd_;
  std::vector<std::pair<std::string, std::optional<std::string>>> savedEnv_;
};

// Shared fixtures of the console tests: a memory screen installed as the
// BIOS, a fresh temporary directory that is also the current directory, and
// environment variables restored after each test.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "core/console/bios.h"
#include "core/console/console.h"
#include "core/console/memory_bios.h"

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
 public:
  EnvGuard() = default;
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;
  ~EnvGuard() {
    for (auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }
  // nullptr unsets the variable.
  void Set(const std::string& name, const char* value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      setenv(name.c_str(), value, 1);
    else
      unsetenv(name.c_str());
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

// A fresh directory under the system's temporary directory, made the
// current directory for the life of the object.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rtcon-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
  std::filesystem::path old_;
};

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The text of a row with trailing blanks removed.
inline std::string Trimmed(const std::string& row) {
  size_t end = row.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : row.substr(0, end + 1);
}

// Every console test starts from the start-of-program state on a memory
// screen of its own.
class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConsoleReset();
    SetBios(&bios);
  }
  void TearDown() override {
    ConsoleReset();
    SetBios(nullptr);
  }
  std::string Row(int row) const { return Trimmed(bios.RowText(row)); }
  // Colours used by most tests: description 1/7, non-entry 2/14, entry 4/15.
  void UseTestColours() {
    const uint8_t colours[6] = {1, 7, 2, 14, 4, 15};
    SetColours(colours);
  }
  static constexpr uint8_t kDescAttr = 0x17;
  static constexpr uint8_t kNentAttr = 0x2E;
  static constexpr uint8_t kEntAttr = 0x4F;

  MemoryBios bios;
};

// Runs the txtool binary of the build on a data directory made in a fresh
// temporary directory, and reads back what it printed and the files' bytes.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "core/console/console.h"
#include "core/console/memory_bios.h"
#include "core/store/dir_lock.h"
#include "core/store/lio.h"
#include "core/store/records.h"
#include "tests/run_command.h"

namespace tooltest {

struct Result {
  int status;
  std::string out;
  std::string err;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

class ToolTest : public ::testing::Test {
 public:
  void SetUp() override {
    char tmpl[] = "/tmp/rttool-XXXXXX";
    dir_ = mkdtemp(tmpl);
    data_ = dir_ + "/data";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // `env` goes before the command ("TXPATH=x"); by default TXDATA and
  // TXPATH name the data directory.
  Result Run(const std::string& args, const std::string& env = "") {
    std::string e = env.empty() ? "TXDATA='" + data_ + "' TXPATH='" + data_ + "'" : env;
    std::string cmd = "cd '" + dir_ + "' && env " + e + " " RT_BINARY_DIR "/txtool " + args +
                      " 2>'" + dir_ + "/err' </dev/null";
    auto [status, out] = RunCommand(cmd);
    return {status, out, ReadBytes(dir_ + "/err")};
  }
  void Init(const std::string& dir = "") {
    Result r = Run("init '" + (dir.empty() ? data_ : dir) + "'");
    ASSERT_EQ(r.status, 0) << r.err;
  }
  std::string Write(const std::string& name, const std::string& text) {
    std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::string File(const char* name) const { return data_ + "/" + name; }
  // Patches bytes of a data file in place.
  void Patch(const char* name, long offset, const std::string& bytes) {
    FILE* f = fopen(File(name).c_str(), "r+b");
    ASSERT_TRUE(f);
    fseek(f, offset, SEEK_SET);
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
  }
  // Works on the data directory through the library, in this process.
  void WithFiles(const std::function<void()>& body) {
    MemoryBios bios;
    SetBios(&bios);
    setenv("TXDATA", data_.c_str(), 1);
    lioInit();
    OpenFiles();
    body();
    CloseFiles();
    SetBios(nullptr);
  }
  // Every file of the data directory with its bytes.
  std::map<std::string, std::string> Snapshot() {
    std::map<std::string, std::string> files;
    // The lock file holds who has the files open, not data.
    for (const auto& e : std::filesystem::directory_iterator(data_)) {
      if (e.path().filename() != kLockFileName)
        files[e.path().filename().string()] = ReadBytes(e.path().string());
    }
    return files;
  }

  std::string dir_, data_;
};

}  // namespace tooltest

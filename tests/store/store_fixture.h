// A fresh data directory per test with the four data files open, and the
// console on the memory backend.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/console/console.h"
#include "core/console/debug_log.h"
#include "core/console/memory_bios.h"
#include "core/console/program_exit.h"
#include "core/store/lio.h"
#include "core/store/new_files.h"
#include "core/store/records.h"

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/rtstore-XXXXXX";
    dir_ = mkdtemp(tmpl);
    setenv("TXDATA", dir_.c_str(), 1);
    setenv("TXPATH", dir_.c_str(), 1);
    SetBios(&bios_);
    ConsoleReset();
    SetDebugLevel(0);
    lioInit();
    CurrentRef() = 0;
    std::string error;
    ASSERT_TRUE(CreateDataFiles(dir_, &error)) << error;
    OpenFiles();
  }
  void TearDown() override {
    CloseFiles();
    SetBios(nullptr);
    std::filesystem::remove_all(dir_);
  }
  std::string Path(const char* name) const { return dir_ + "/" + name; }

  // A raw record of a data file.
  std::vector<uint8_t> Raw(int slot, int32_t rec, int size) {
    std::vector<uint8_t> buf(size);
    EXPECT_EQ(lioRead(slot, rec, buf.data()), 0);
    return buf;
  }

  std::string dir_;
  MemoryBios bios_;
};

// The ErrExit message `statement` ends with, or "(no exit)".
#define EXIT_MESSAGE(statement)      \
  ([&]() -> std::string {            \
    try {                            \
      statement;                     \
    } catch (const ProgramExit& e) { \
      return e.message;              \
    }                                \
    return "(no exit)";              \
  }())

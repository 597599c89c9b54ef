// Print tests: a fresh data directory with the four data files open, the
// console on the memory backend, default options, a clean print state, and
// printer bytes collected in memory.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/calc/calc_messages.h"
#include "core/console/console.h"
#include "core/console/debug_log.h"
#include "core/console/memory_bios.h"
#include "core/console/program_exit.h"
#include "core/store/lio.h"
#include "core/store/new_files.h"
#include "core/store/options.h"
#include "core/store/preparers.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"
#include "print/print_output.h"
#include "print/print_run.h"
#include "print/print_state.h"
#include "tools/tplc/tplc.h"

class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/rtprint-XXXXXX";
    dir_ = mkdtemp(tmpl);
    setenv("TXDATA", dir_.c_str(), 1);
    setenv("TXPATH", dir_.c_str(), 1);
    unsetenv("TXPRINT");
    SetBios(&bios_);
    ConsoleReset();
    SetDebugLevel(0);
    lioInit();
    TaxpayerReset();
    MessagesReset();
    PrintReset();
    ClearPrp(Preparer());
    std::string error;
    ASSERT_TRUE(CreateDataFiles(dir_, &error)) << error;
    OpenFiles();
    DefaultOptions(OptionsBlock());
    ConvertPrinterSequences();
  }
  void TearDown() override {
    EndRun();
    if (out_) std::fclose(out_);
    free(buf_);
    CloseFiles();
    TaxpayerReset();
    PrintReset();
    SetBios(nullptr);
    std::filesystem::remove_all(dir_);
  }

 public:
  // Stores taxpayer `ref` (name, number, calculated unless `changed`) and
  // selects it.
  void NewReturn(int32_t ref, bool changed = false) {
    CurrentRef() = ref;
    RecBuf& tp = TaxpayerRec();
    GetRec(tp, kTaxpayerRecordId, 0);
    std::memcpy(tp.text.data(), "SMITH ", 6);
    tp.text[8] = '1';
    Summary(0) = 1;
    std::memcpy(tp.text.data() + 30, "JOHN Q SMITH", 12);
    std::memcpy(tp.text.data() + 190, "123-45-6789", 11);
    tp.text[kTpStatusChanged] = changed ? 'C' : ' ';
    tp.text[kTpStatusCalculated] = '1';
    SaveTaxpayer();
    ASSERT_EQ(LoadTaxpayer(), 1);
  }
  // Stores record `id` of the current taxpayer with the given values.
  void Store(const char* id, std::vector<std::pair<int, int32_t>> values, const char* text = "") {
    RecBuf rb;
    GetRec(rb, id, 0);
    for (auto [k, v] : values) rb.num[k] = v;
    std::memcpy(rb.text.data(), text, std::strlen(text));
    rb.changed = 1;
    PutRec(rb, 1);
  }
  // A run to an in-memory print file.
  void BeginFileRun(bool irs = false, Device device = Device::kFile) {
    out_ = open_memstream(&buf_, &size_);
    ASSERT_TRUE(BeginRun(device, out_, irs));
  }
  // The bytes written so far.
  std::string Printed() {
    std::fflush(out_);
    return std::string(buf_, size_);
  }
  static std::string ReadFile(const std::string& path) {
    std::string out;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
      char buf[4096];
      size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
      std::fclose(f);
    }
    return out;
  }
  // Compiles a template source written in the test; fails the test on
  // errors.
  const PrintTemplate* Compile(const std::string& source) {
    tplc::Diagnostics diag;
    EXPECT_TRUE(tplc::CompileSource("test.tpl", source, compiled_, diag))
        << (diag.messages.empty() ? "" : diag.messages[0]);
    tpl_ = PrintTemplate{"TEST", compiled_.bytes.data(), compiled_.bytes.size(),
                         compiled_.sections.data()};
    return &tpl_;
  }

  std::string dir_;
  MemoryBios bios_;
  FILE* out_ = nullptr;
  char* buf_ = nullptr;
  size_t size_ = 0;
  tplc::Template compiled_;
  PrintTemplate tpl_{};
};

// The ErrExit message `statement` ends with, or "(no exit)".
#define PRINT_EXIT_MESSAGE(statement) \
  ([&]() -> std::string {             \
    try {                             \
      statement;                      \
    } catch (const ProgramExit& e) {  \
      return e.message;               \
    }                                 \
    return "(no exit)";               \
  }())

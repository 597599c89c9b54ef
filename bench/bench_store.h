// The store the benchmarks work on: empty data files in a new temporary
// directory (TXDATA names it), opened as the programs open them, with a
// memory console that answers every prompt with Enter. Closed and removed
// at the end.
#pragma once
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/console/console.h"
#include "core/console/memory_bios.h"
#include "core/store/lio.h"
#include "core/store/new_files.h"
#include "core/store/records.h"

struct BenchStore {
  // `base` is the directory name without the six X of mkdtemp.
  explicit BenchStore(const std::string& base) {
    std::string tmpl = base + "-XXXXXX";
    if (mkdtemp(tmpl.data()) == nullptr) std::abort();
    dir = tmpl;
    setenv("TXDATA", dir.c_str(), 1);
    bios.SetEnterWhenExhausted(true);
    SetBios(&bios);
    lioInit();
    std::string error;
    if (!CreateDataFiles(dir, &error)) std::abort();
    OpenFiles();
  }
  ~BenchStore() {
    CloseFiles();
    SetBios(nullptr);
    std::filesystem::remove_all(dir);
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;

  std::string dir;
  MemoryBios bios;
};

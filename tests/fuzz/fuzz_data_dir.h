// The damaged data directories of the export and repair fuzzers: a
// directory of 40 returns (a key index of several levels, records of one
// and of two sub-records, search entries, two preparers, the options file)
// made once, with one of its files replaced by the input. Input byte 0
// picks the file, the rest of the input is its bytes.
#pragma once
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "core/console/memory_bios.h"
#include "core/console/program_exit.h"
#include "core/store/lio.h"
#include "core/store/new_files.h"
#include "core/store/options.h"
#include "core/store/preparers.h"
#include "core/store/records.h"
#include "core/store/search_file.h"

namespace fuzzdir {

inline const char* const kNames[] = {"T87PT.SCH", "T87SC.DAT", "T87SC.KEY", "T87PR.DAT",
                                     "TOPTN.DAT"};

inline std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Base {
  std::string dir;                           // where each input is laid out
  std::map<std::string, std::string> files;  // the intact files' bytes
};

inline Base& TheBase() {
  static Base base = [] {
    Base b;
    char tmpl[] = "/tmp/rtfuzzdir-XXXXXX";
    b.dir = mkdtemp(tmpl);
    const std::string make = b.dir + "/base";
    std::filesystem::create_directory(make);
    static MemoryBios bios;
    bios.SetEnterWhenExhausted(true);
    SetBios(&bios);
    lioInit();
    std::string error;
    if (!CreateDataFiles(make, &error)) abort();
    setenv("TXDATA", make.c_str(), 1);
    OpenFiles();
    for (int ref = 1; ref <= 40; ++ref) {
      CurrentRef() = ref;
      RecBuf tp(kTaxpayerValues);
      GetRec(tp, "0010", 0);
      char key[8];
      snprintf(key, sizeof key, "S%05d", ref);
      memcpy(tp.text.data(), key, 6);
      tp.num[10] = 1 + ref % 5;
      PutRec(tp, 1);
      PutSrch(key);
      RecBuf w2;
      GetRec(w2, "W010", 0);
      w2.num[0] = ref * 100;
      memcpy(w2.text.data(), "EMPLOYER", 8);
      PutRec(w2, 1);
      if (ref % 8 == 0) {
        RecBuf a;
        GetRec(a, "A010", 0);
        for (int i = 0; i < 60; ++i) a.num[i] = ref * 1000 + i;
        PutRec(a, 1);
      }
    }
    for (int n : {1, 5}) {
      ClearPrp(Preparer());
      Preparer().num[0] = n;
      memcpy(Preparer().text, "Y A FIRM", 8);
      RequestedPreparer() = n;
      PutPrp();
    }
    CurrentRef() = 0;
    CloseFiles();
    for (const char* name : kNames) b.files[name] = Bytes(make + "/" + name);
    std::filesystem::remove_all(make);
    return b;
  }();
  return base;
}

// Lays out the directory of this input at TheBase().dir + "/data" (made
// afresh) and points TXDATA and TXPATH at it.
inline std::string LayOut(const uint8_t* data, size_t size) {
  Base& b = TheBase();
  const std::string dir = b.dir + "/data";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directory(dir);
  const std::string damaged = size > 0 ? kNames[data[0] % 5] : "";
  for (const char* name : kNames) {
    std::ofstream out(dir + "/" + name, std::ios::binary);
    if (name == damaged) {
      out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    } else {
      out << b.files[name];
    }
  }
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
  setenv("TXDATA", dir.c_str(), 1);
  setenv("TXPATH", dir.c_str(), 1);
  return dir;
}

}  // namespace fuzzdir

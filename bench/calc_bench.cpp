// The complete calculation pass over 300 stored returns of realistic size:
// the taxpayer record, a W-2 worksheet with three employers, both pages of
// Form 1040, Schedules A, B (Parts I and II), C, D, E (three properties),
// F, R and SE, the pension, social security, IRA and invoice worksheets,
// Forms 2106 and 4137 of the taxpayer, Forms 2119, 2441 and 3903, and
// Forms 2210, 4562, 5695, 6251 and 8606. Each iteration selects the next
// return, marks it changed as an edit would, and runs the pass: as the
// calculation screen runs it (drawing the pass screen, its messages and
// result) or quiet, as txtool and the recalculation on leaving a screen
// run it. The commits do not sync (TXSYNC off): this is the pass's own
// cost; durability_bench has it with the syncs.
//
// Counters per pass: records read and written by the pass, and the read
// and write system calls of the process (from /proc/self/io), which are the
// file reads and writes of the data files.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

#include "bench/bench_store.h"
#include "core/calc/calc_pass.h"
#include "core/calc/module_protocol.h"
#include "core/console/console.h"
#include "core/console/memory_bios.h"
#include "core/store/lio.h"
#include "core/store/new_files.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"

namespace {

// A return with every form takes about 100 of the 32,767 sub-records a data
// file can hold.
constexpr int kReturns = 300;

struct IoCounts {
  long long reads = 0;
  long long writes = 0;
};

IoCounts ProcessIo() {
  IoCounts c;
  std::ifstream in("/proc/self/io");
  std::string name;
  long long value;
  while (in >> name >> value) {
    if (name == "syscr:") c.reads = value;
    if (name == "syscw:") c.writes = value;
  }
  return c;
}

void Put(const char* id, std::initializer_list<std::pair<int, int32_t>> values,
         std::initializer_list<std::pair<int, const char*>> texts = {}) {
  RecBuf rb;
  GetRec(rb, id, 0);
  for (auto [k, v] : values) rb.num[k] = v;
  for (auto [pos, t] : texts) memcpy(rb.text.data() + pos, t, strlen(t));
  rb.changed = 1;
  PutRec(rb, 0);
}

// One return; amounts vary with the reference number.
void StoreReturn(int32_t ref) {
  CurrentRef() = ref;
  const int32_t v = 1000 + ref * 7;
  RecBuf& tp = TaxpayerRec();
  GetRec(tp, kTaxpayerRecordId, 0);
  char search[8];
  snprintf(search, sizeof search, "T%05d", ref);
  memcpy(tp.text.data(), search, 6);
  const int filing = 1 + ref % 5;
  tp.text[8] = static_cast<char>('0' + filing);
  const char* name = "JOHN Q AND MARY R TAXPAYER                   ";
  memcpy(tp.text.data() + 30, name, strlen(name));
  memcpy(tp.text.data() + 75, "1234 ELM STREET             SPRINGFIELD IL 62701", 48);
  Summary(0) = filing;
  SaveTaxpayer();

  Put("W010",
      {{0, 3215075 + v},
       {1, 1840000},
       {2, 250000},
       {15, 215000},
       {16, 128800},
       {17, 17500},
       {30, 412000},
       {31, 215000},
       {32, 12000},
       {45, 98000},
       {46, 51000}},
      {{0, "T"},
       {2, "S"},
       {4, "T"},
       {16, "ACME MANUFACTURING  "},
       {36, "SPRINGFIELD SCHOOLS "},
       {56, "CORNER HARDWARE     "}});
  Put("1040A", {{4, 320}, {12, 1200}, {16, 150}, {52, 2}, {27, 35}},
      {{0, "Y"},
       {1, "Y"},
       {10, "SUSAN TAXPAYER   123-45-6789DAUGHTER12  "},
       {50, "PAUL TAXPAYER    123-45-6790SON     12  "}});
  Put("1040B", {{30, 4500}, {31, 1200}, {40, 0}}, {{0, "Y"}});
  Put("A010",
      {{1, 2400 + ref},
       {2, 180},
       {9, 1850},
       {10, 90},
       {14, 6200},
       {18, 450},
       {24, 1200},
       {30, 300},
       {38, 220}},
      {{10, "EYEGLASSES"}, {180, "TAX PREPARE"}});
  Put("B010", {{1, 1100}, {2, 340}, {3, 125}, {23, 125}, {19, 1565}, {20, 1440}, {39, 125}},
      {{0, "J DOE MORTGAGE NOTE"}, {35, "FIRST NATIONAL BANK"}, {70, "CITY OF SPRINGFIELD BONDS"}});
  Put("B020", {{1, 340}, {2, 125}, {3, 890}, {22, 40}},
      {{0, "AMERICAN TEL & TEL"}, {35, "GENERAL MOTORS"}, {70, "EXXON CORP"}});
  Put("C010 A", {{1, 48000 + ref}, {2, 1200}, {10, 3400}, {12, 800}, {20, 2200}, {25, 650}},
      {{0, "A"}, {1, "T"}, {10, "CONSULTING SERVICES"}});
  Put("D010", {{0, 12000}, {1, 5000}, {2, 4200}, {10, 7000}, {11, 6100}, {68, 5000}},
      {{0, "100 SH XYZ CORP"}, {40, "50 SH ABC INC"}});
  Put("D020", {{1, 7000}, {2, 5200}, {68, 7000}}, {{0, "200 SH LMN CO"}});
  Put("W040", {{0, 12000}, {3, 9600}}, {{0, "ACME PENS"}});
  Put("W050", {{0, 7800}, {1, 3400}});
  Put("W060", {{11, 2000}, {41, 2000}}, {{0, "N"}});
  Put("W080", {{20, 150}, {21, 25}}, {{0, "THANK YOU FOR YOUR BUSINESS"}});
  // Schedules E (three properties, Part II, the totals), F, R and SE.
  Put("E010 A", {{1, 9600 + ref}, {3, 300}, {9, 4200}, {14, 850}, {22, 2100}},
      {{0, "A"}, {1, "N"}, {2, "Y"}, {10, "DUPLEX 12 MAIN ST SPRINGFIELD"}});
  Put("E010 B", {{1, 6000}, {9, 5200}, {14, 1200}, {22, 1800}, {25, 1500}},
      {{0, "B"}, {2, "Y"}, {10, "CONDO 4B LAKE SHORE DR"}, {44, "PEST CONTROL"}});
  Put("E010 D", {{2, 1400}, {16, 40}}, {{0, "D"}, {10, "OIL ROYALTY TEXAS"}});
  Put("E020", {{4, 350}});
  Put("E030", {{7, 2500}, {13, 400}}, {{0, "P"}, {20, "SMITH AND JONES PARTNERS"}});
  Put("F010 A", {{2, 18000 + ref}, {13, 5000}, {14, 3000}, {21, 1200}, {26, 4100}, {29, 900}},
      {{0, "A"}, {1, "S"}, {2, "Y"}, {20, "GREEN ACRES"}, {70, "CORN"}});
  Put("R010", {{1, 3}, {6, 1200}});
  Put("S010 T", {{4, 500}}, {{0, "T"}});
  Put("2106AT", {{2, 240}, {3, 1800}, {5, 600}, {11, 1000}, {41, 18000}, {42, 9000 + ref}},
      {{0, "T"}, {60, "SALES REPRESENTATIVE"}});
  Put("2119A", {{8, 180000 + ref}, {9, 9000}, {11, 95000}, {15, 1200}, {17, 160000}},
      {{11, "Y"}, {20, "06/15/87"}});
  Put("2441A", {{1, 2}, {16, 3600 + ref}});
  Put("3903A", {{1, 60}, {2, 12}, {5, 2400}, {10, 300}, {11, 120}, {20, 450}, {40, 1800}});
  Put("4137AT", {{1, 2600 + ref}, {2, 900}}, {{0, "T"}, {1, "CORNER DINER"}});
  // Forms 2210, 4562 (not visited by the pass), 5695, 6251 and 8606.
  Put("2210A", {{21, 9000}, {100, 1500}, {101, 1500}, {102, 1000}},
      {{20, "04/15/87"}, {28, "06/16/87"}, {36, "10/01/87"}});
  Put("4562AA", {{3, 4000}, {8, 4000}, {10, 12000}, {20, 2400}, {33, 1800}}, {{0, "A"}});
  Put("5695A", {{0, 350}});
  Put("6251A", {{10, 1200}, {31, 800}});
  Put("8606AT", {{20, 6000}, {14, 1500}, {25, 1000}}, {{0, "T"}});
}

struct Returns : BenchStore {
  Returns() : BenchStore("/tmp/rtcalcbench") {
    for (int32_t ref = 1; ref <= kReturns; ++ref) StoreReturn(ref);
    // Two passes over each: the stored returns are then calculated ones,
    // and the lines that feed back through later forms (social security
    // benefits through the adjusted gross income) have settled.
    for (int pass = 0; pass < 2; ++pass) {
      for (int32_t ref = 1; ref <= kReturns; ++ref) {
        CurrentRef() = ref;
        LoadTaxpayer();
        CalcPass(0);
      }
    }
  }
};

Returns& TheReturns() {
  setenv("TXSYNC", "off", 1);
  static Returns r;
  return r;
}

// range(0) 1: every pass is the return's first (Schedules C, E, F and
// Form 2119 included); 0: a later pass after an edit. range(1) 1: the
// quiet pass; 0: the one that draws its screen. Only the pass is timed;
// selecting the return and saving the edit are not.
void BM_CalcPass(benchmark::State& state) {
  TheReturns();
  const bool first = state.range(0) == 1;
  const bool quiet = state.range(1) == 1;
  // What reading /proc/self/io costs in system calls itself.
  const IoCounts p0 = ProcessIo(), p1 = ProcessIo();
  const IoCounts probe{p1.reads - p0.reads, p1.writes - p0.writes};
  int32_t ref = 0;
  long long recordsRead = 0, recordsWritten = 0, fileReads = 0, fileWrites = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ref = ref % kReturns + 1;
    CurrentRef() = ref;
    LoadTaxpayer();
    RecBuf& tp = TaxpayerRec();
    tp.text[kTpStatusChanged] = 'C';
    if (first) {
      // As on a return never calculated: no completed pass and no filing
      // status of one, so Form 2119 is visited too.
      tp.text[kTpStatusCalculated] = ' ';
      tp.text[kTpStatusLastFiling] = ' ';
    }
    SaveTaxpayer();
    const IoCounts before = ProcessIo();
    state.ResumeTiming();

    benchmark::DoNotOptimize(quiet ? CalcPassQuiet() : CalcPass(0));

    state.PauseTiming();
    const IoCounts after = ProcessIo();
    fileReads += after.reads - before.reads - probe.reads;
    fileWrites += after.writes - before.writes - probe.writes;
    recordsRead += LastCalcPassStats().reads;
    recordsWritten += static_cast<long long>(LastCalcPassStats().written.size());
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["records_read"] = static_cast<double>(recordsRead) / n;
  state.counters["records_written"] = static_cast<double>(recordsWritten) / n;
  state.counters["file_reads"] = static_cast<double>(fileReads) / n;
  state.counters["file_writes"] = static_cast<double>(fileWrites) / n;
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalcPass)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"first", "quiet"})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kReturns);

}  // namespace

BENCHMARK_MAIN();

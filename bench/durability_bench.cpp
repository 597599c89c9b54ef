// What syncing every commit costs: PutRec, a complete calculation pass and
// an import of 1,000 records (one update, as txtool import makes it), each
// with the syncs of the default (range 1) and with TXSYNC=off (range 0).
// The data directory is made under /var/tmp, which is on disk: on a memory
// file system a sync costs nothing.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "bench/bench_store.h"
#include "core/calc/calc_pass.h"
#include "core/console/memory_bios.h"
#include "core/store/lio.h"
#include "core/store/new_files.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"

namespace {

struct Store : BenchStore {
  Store() : BenchStore("/var/tmp/rtsyncbench") {}
  ~Store() { unsetenv("TXSYNC"); }
};

void Syncs(const benchmark::State& state) {
  if (state.range(0) == 1)
    unsetenv("TXSYNC");
  else
    setenv("TXSYNC", "off", 1);
}

// A record of typical size: a few dozen amounts and a line of text.
void Put(int32_t ref, const char* id, int32_t seed) {
  CurrentRef() = ref;
  RecBuf rb;
  GetRec(rb, id, 0);
  for (int i = 0; i < 30; ++i) rb.num[(i * 7 + seed) % kScreenValues] = seed * 31 + i;
  const char line[] = "ACME MANUFACTURING CO      123 MAIN ST    SPRINGFIELD";
  memcpy(rb.text.data() + seed % 100, line, sizeof line - 1);
  PutRec(rb, 1);
}

void StoreReturn(int32_t ref) {
  CurrentRef() = ref;
  RecBuf& tp = TaxpayerRec();
  GetRec(tp, kTaxpayerRecordId, 0);
  char search[8];
  snprintf(search, sizeof search, "T%05d", ref);
  memcpy(tp.text.data(), search, 6);
  tp.text[8] = '1';
  Summary(0) = 1;
  SaveTaxpayer();
  for (const char* id : {"W010", "1040A", "1040B", "A010", "B020"}) Put(ref, id, ref);
}

void BM_PutRec(benchmark::State& state) {
  Syncs(state);  // before the files are opened, which takes TXSYNC
  Store store;
  {
    StoreUnit unit("setup");
    for (int i = 1; i <= 1000; ++i) Put(i, "W010", i);
    unit.Commit();
  }
  int i = 0;
  for (auto _ : state) {
    i = i % 1000 + 1;
    Put(i, "W010", i + 7);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PutRec)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_CalcPass(benchmark::State& state) {
  Syncs(state);
  Store store;
  constexpr int kReturns = 100;
  {
    StoreUnit unit("setup");
    for (int ref = 1; ref <= kReturns; ++ref) StoreReturn(ref);
    unit.Commit();
  }
  int ref = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ref = ref % kReturns + 1;
    CurrentRef() = ref;
    LoadTaxpayer();
    state.ResumeTiming();
    benchmark::DoNotOptimize(CalcPass(0));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalcPass)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Import1000(benchmark::State& state) {
  Syncs(state);
  for (auto _ : state) {
    state.PauseTiming();
    {
      Syncs(state);  // the last Store's end unset it
      Store store;
      state.ResumeTiming();
      StoreUnit unit("import");
      for (int i = 1; i <= 1000; ++i) Put(1 + i / 5, i % 2 ? "W010" : "A010", i);
      unit.Commit();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Import1000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

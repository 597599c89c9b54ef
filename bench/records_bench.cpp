// GetRec and PutRec of 10,000 screen records of typical size (a few dozen
// amounts and a line or two of text: one or two sub-records each), each
// its own update and all as one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "bench/bench_store.h"
#include "core/console/memory_bios.h"
#include "core/store/lio.h"
#include "core/store/new_files.h"
#include "core/store/records.h"

namespace {

constexpr int kRecords = 10000;
const char* const kIds[] = {"W010", "A010", "1040A", "1040B", "C010 A"};

struct Store : BenchStore {
  Store() : BenchStore("/tmp/rtbench") {}
};

void Fill(RecBuf& rb, std::mt19937& rng) {
  int values = 10 + rng() % 40;
  for (int i = 0; i < values; ++i)
    rb.num[rng() % kScreenValues] = static_cast<int32_t>(rng() % 10000000);
  const char line[] = "ACME MANUFACTURING CO      123 MAIN ST    SPRINGFIELD";
  memcpy(rb.text.data() + rng() % 200, line, sizeof line - 1);
}

// Reads and stores the kRecords records, each its own update unless one
// is open.
void StoreRecords(std::mt19937& rng) {
  for (int i = 0; i < kRecords; ++i) {
    CurrentRef() = 1 + i / 5;
    RecBuf rb;
    GetRec(rb, kIds[i % 5], 0);
    Fill(rb, rng);
    PutRec(rb, 1);
  }
}

void BM_PutRec(benchmark::State& state) {
  Store store;
  std::mt19937 rng(1);
  for (auto _ : state) StoreRecords(rng);
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_PutRec)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same records as one update, as txtool import stores a file: the cost
// of the record layer and the indexed files per record, without a commit
// each.
void BM_PutRecInOneUpdate(benchmark::State& state) {
  std::mt19937 rng(1);
  for (auto _ : state) {
    state.PauseTiming();
    {
      Store store;
      state.ResumeTiming();
      StoreUnit unit("bench");
      StoreRecords(rng);
      unit.Commit();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_PutRecInOneUpdate)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GetRec(benchmark::State& state) {
  Store store;
  std::mt19937 rng(2);
  StoreRecords(rng);
  for (auto _ : state) {
    for (int i = 0; i < kRecords; ++i) {
      CurrentRef() = 1 + i / 5;
      RecBuf rb;
      benchmark::DoNotOptimize(GetRec(rb, kIds[i % 5], 0));
    }
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_GetRec)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

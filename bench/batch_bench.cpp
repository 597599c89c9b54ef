// txtool batch's CSV path per return: reading the line, making the
// records, leaving their screens and the calculation pass in memory,
// writing the result line. The rows are drawn at random over the columns researchers
// use (fixed seed), so the branches of the forms are taken in the mix a
// survey file gives. Reported: returns per second on one core, and the
// process's peak resident memory after the run (flat in the number of
// returns: compare the counts of the two sizes).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <random>
#include <string>
#include <vector>

#include "core/calc/leave_events.h"
#include "core/console/bios.h"
#include "core/console/memory_bios.h"
#include "entry/record_pages.h"
#include "tools/txtool/batch.h"

namespace {

const char kHeader[] =
    "taxsimid,year,mstat,page,sage,depx,dep13,pwages,swages,dividends,intrec,stcg,ltcg,otherprop,"
    "nonprop,pensions,gssi,ui,proptax,otheritem,childcare,mortgage,psemp,statetax,fedwh";

std::vector<std::string> Rows(int n) {
  std::mt19937 rng(1987);
  auto amount = [&](int chance, int max) {
    return static_cast<int>(rng() % 100) < chance ? static_cast<int>(rng() % max) : 0;
  };
  const int statuses[] = {1, 2, 2, 6, 8};
  std::vector<std::string> rows;
  for (int i = 0; i < n; ++i) {
    const int mstat = statuses[rng() % 5];
    const bool joint = mstat == 2;
    const int depx = mstat == 8 ? 0 : static_cast<int>(rng() % 4);
    std::string r = std::to_string(i + 1) + ",1987," + std::to_string(mstat) + ",";
    r += std::to_string(20 + rng() % 60) + "," + (joint ? std::to_string(20 + rng() % 60) : "0");
    r += "," + std::to_string(depx) + "," + std::to_string(depx > 0 ? rng() % (depx + 1) : 0);
    for (int v :
         {amount(90, 120000), joint ? amount(60, 60000) : 0, amount(30, 8000), amount(60, 5000),
          amount(10, 20000) - amount(5, 6000), amount(10, 40000) - amount(5, 10000),
          amount(10, 20000) - amount(5, 8000), amount(10, 5000), amount(15, 30000),
          amount(15, 14000), amount(5, 6000), amount(40, 4000), amount(20, 5000), amount(10, 6000),
          amount(40, 12000), amount(10, 50000), amount(40, 5000), amount(70, 15000)})
      r += "," + std::to_string(v);
    rows.push_back(r);
  }
  return rows;
}

void BM_BatchCsv(benchmark::State& state) {
  MemoryBios bios;
  bios.SetEnterWhenExhausted(true);
  SetBios(&bios);
  SetRecordPagesLookup(RecordPagesOf);
  const std::vector<std::string> rows = Rows(static_cast<int>(state.range(0)));
  batch::Options options;
  batch::Engine engine(options, nullptr);
  std::string out, err;
  engine.Header(kHeader, &err);
  long returns = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < rows.size(); ++i) {
      engine.Line(rows[i], static_cast<long>(i + 2), &out, &err);
      if (out.size() > (1 << 16)) out.clear();
    }
    returns += static_cast<long>(rows.size());
  }
  if (!err.empty()) state.SkipWithError(err.substr(0, 200).c_str());
  state.SetItemsProcessed(returns);
  struct rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  state.counters["peak_rss_kib"] = static_cast<double>(ru.ru_maxrss);
  SetBios(nullptr);
}
BENCHMARK(BM_BatchCsv)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

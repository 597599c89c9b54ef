// The lio index against SQLite held to the same guarantees, side by side
// in one run: random 15-character keys with values 1.., inserted, searched,
// scanned in order (locate, then next step by step, against a statement per
// step), walked in order (first, then next, against one statement stepped
// through: SQLite's cursor) and deleted, on files of 100,000 keys (and
// 1,000,000 with --big).
//
// The guarantees are lio's: each insert and delete is an update of its own,
// committed through a rollback journal (SQLite: journal_mode=DELETE, one
// autocommit statement per operation), and the data directory is held
// exclusively (lio's directory lock; SQLite locking_mode=EXCLUSIVE). Syncs
// at commit follow TXSYNC on both sides (SQLite synchronous=FULL or OFF);
// by default they are off, since with them each commit costs the disk's
// sync time on both sides alike, which the "commit" runs measure: 1,000
// inserts of one commit each into the full file, syncs on.
//
// Prints per-operation times and the lio/SQLite ratio of each operation.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/store/dir_lock.h"
#include "core/store/journal.h"
#include "core/store/lio.h"

namespace {

int kKeys = 100000;
constexpr int kCommits = 1000;  // the synced commits of the "commit" runs

// Distinct random keys of 15 upper-case letters, and a second random order
// of the same keys for searches and deletes.
struct Workload {
  std::vector<std::string> keys;
  std::vector<int> order;
  std::vector<std::string> extra;
  std::string dir;

  Workload() {
    std::mt19937 rng(87);
    std::set<std::string> seen;
    while (keys.size() < static_cast<size_t>(kKeys)) {
      std::string k(15, ' ');
      for (char& c : k) c = static_cast<char>('A' + rng() % 26);
      if (seen.insert(k).second) keys.push_back(k);
    }
    for (int i = 0; i < kKeys; ++i) order.push_back(i);
    // Keys for the synced commits, none of them in the file.
    while (extra.size() < kCommits) {
      std::string k(15, ' ');
      for (char& c : k) c = static_cast<char>('a' + rng() % 26);
      extra.push_back(k);
    }
    std::shuffle(order.begin(), order.end(), rng);
    char tmpl[] = "/tmp/liobench-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) throw std::runtime_error("mkdtemp");
    dir = tmpl;
  }
  ~Workload() { std::filesystem::remove_all(dir); }
  std::string path(const char* name) const { return dir + "/" + name; }
};

Workload& W() {
  static Workload w;
  return w;
}

void Fail(const char* what) {
  std::fprintf(stderr, "lio_bench: %s\n", what);
  std::abort();
}

void SetPerOp(benchmark::State& state, int ops = kKeys) {
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * ops);
  state.counters["per_op"] = benchmark::Counter(
      ops, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Puts a file's bytes on the disk, so that the synced commits that follow
// do not pay for the unsynced writes that filled it.
void SyncFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0 || ::fsync(fd) != 0) Fail("fsync");
  ::close(fd);
}

// Syncs at commit on for the lifetime of the object (both sides read it;
// lio when it opens a file).
struct SyncsOn {
  std::string saved;
  bool had;
  SyncsOn() : had(std::getenv("TXSYNC") != nullptr) {
    if (had) saved = std::getenv("TXSYNC");
    setenv("TXSYNC", "on", 1);
  }
  ~SyncsOn() {
    if (had) {
      setenv("TXSYNC", saved.c_str(), 1);
    } else {
      unsetenv("TXSYNC");
    }
  }
};

// --- lio --------------------------------------------------------------------

// A fresh index at `path` holding every key; returns it open.
// Every lio file is opened with its directory locked, as the programs do.
int LioFresh(const std::string& path, bool fill) {
  lioInit();
  std::filesystem::remove(path);
  if (!LockDataDirs({path}, true)) Fail("LockDataDirs");
  if (lioCreate(path.c_str(), 15, kLioIndexKind) != 0) Fail("lioCreate");
  int slot = lioOpen(path.c_str());
  if (slot < 0) Fail("lioOpen");
  if (fill) {
    lioBegin();
    for (int i = 0; i < kKeys; ++i) {
      if (lioInsert(slot, W().keys[static_cast<size_t>(i)].c_str(), i + 1) != i + 1)
        Fail("lioInsert");
    }
    if (lioFlush(slot) != 0 || lioEnd() != 0) Fail("lioEnd");
  }
  return slot;
}

void LioDone(int slot) {
  lioClose(slot);
  UnlockDataDirs();
}

// One update of its own, as the record layer makes every change.
void LioCommit(int slot) {
  if (lioFlush(slot) != 0 || lioEnd() != 0) Fail("lioEnd");
}

void LioInsert(benchmark::State& state) {
  const std::string path = W().path("insert.key");
  for (auto _ : state) {
    state.PauseTiming();
    int slot = LioFresh(path, false);
    state.ResumeTiming();
    for (int i = 0; i < kKeys; ++i) {
      lioBegin();
      if (lioInsert(slot, W().keys[static_cast<size_t>(i)].c_str(), i + 1) != i + 1)
        Fail("lioInsert");
      LioCommit(slot);
    }
    state.PauseTiming();
    LioDone(slot);
    state.ResumeTiming();
  }
  SetPerOp(state);
}

void LioSearch(benchmark::State& state) {
  int slot = LioFresh(W().path("search.key"), true);
  for (auto _ : state) {
    for (int i : W().order) {
      if (lioSearch(slot, W().keys[static_cast<size_t>(i)].c_str()) != i + 1) Fail("lioSearch");
    }
  }
  LioDone(slot);
  SetPerOp(state);
}

void LioScan(benchmark::State& state) {
  int slot = LioFresh(W().path("scan.key"), true);
  char key[kLioMaxKey + 1];
  for (auto _ : state) {
    int32_t sum = lioLocate(slot, "", key);
    for (int i = 1; i < kKeys; ++i) sum += lioNext(slot, key);
    benchmark::DoNotOptimize(sum);
  }
  LioDone(slot);
  SetPerOp(state);
}

// The ordered walk: lioFirst, then lioNext to the last key.
void LioWalk(benchmark::State& state) {
  int slot = LioFresh(W().path("walk.key"), true);
  char key[kLioMaxKey + 1];
  for (auto _ : state) {
    int32_t sum = lioFirst(slot, key);
    for (int i = 1; i < kKeys; ++i) sum += lioNext(slot, key);
    benchmark::DoNotOptimize(sum);
  }
  LioDone(slot);
  SetPerOp(state);
}

void LioDelete(benchmark::State& state) {
  const std::string path = W().path("delete.key");
  for (auto _ : state) {
    state.PauseTiming();
    int slot = LioFresh(path, true);
    state.ResumeTiming();
    for (int i : W().order) {
      lioBegin();
      if (lioDelete(slot, W().keys[static_cast<size_t>(i)].c_str()) != i + 1) Fail("lioDelete");
      LioCommit(slot);
    }
    state.PauseTiming();
    LioDone(slot);
    state.ResumeTiming();
  }
  SetPerOp(state);
}

// kCommits inserts into the full file, each its own update, syncs on.
void LioCommitSynced(benchmark::State& state) {
  const std::string path = W().path("commit.key");
  for (auto _ : state) {
    state.PauseTiming();
    SyncsOn syncs;  // before the open, which takes TXSYNC
    int slot = LioFresh(path, true);
    SyncFile(path);
    state.ResumeTiming();
    for (int i = 0; i < kCommits; ++i) {
      lioBegin();
      if (lioInsert(slot, W().extra[static_cast<size_t>(i)].c_str(), kKeys + i + 1) !=
          kKeys + i + 1)
        Fail("lioInsert");
      LioCommit(slot);
    }
    state.PauseTiming();
    LioDone(slot);
    state.ResumeTiming();
  }
  SetPerOp(state, kCommits);
}

// --- SQLite -----------------------------------------------------------------------

struct Db {
  sqlite3* db = nullptr;
  explicit Db(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) Fail("sqlite3_open");
    // lio's guarantees: a rollback journal, the file ours alone, syncs at
    // commit as TXSYNC says.
    Exec("PRAGMA journal_mode=DELETE");
    Exec("PRAGMA locking_mode=EXCLUSIVE");
    Exec(SyncsEnabled() ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF");
    Exec("CREATE TABLE IF NOT EXISTS t(key TEXT PRIMARY KEY, value INTEGER) WITHOUT ROWID");
  }
  ~Db() { sqlite3_close(db); }
  void Exec(const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sqlite3_errmsg(db));
  }
};

struct Stmt {
  sqlite3_stmt* st = nullptr;
  Stmt(Db& d, const char* sql) {
    if (sqlite3_prepare_v2(d.db, sql, -1, &st, nullptr) != SQLITE_OK) Fail(sqlite3_errmsg(d.db));
  }
  ~Stmt() { sqlite3_finalize(st); }
  // Binds the key (and a value), runs the statement once; the first column
  // of the row it gives, 0 for none.
  int64_t Run(const std::string& key, int64_t value = -1) {
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value >= 0) sqlite3_bind_int64(st, 2, value);
    int rc = sqlite3_step(st);
    int64_t result = 0;
    if (rc == SQLITE_ROW) {
      result = sqlite3_column_int64(st, 0);
    } else if (rc != SQLITE_DONE) {
      Fail(sqlite3_errmsg(sqlite3_db_handle(st)));
    }
    sqlite3_reset(st);
    return result;
  }
};

// A database at `path` holding every key (built in one transaction).
void SqlFill(const std::string& path) {
  std::filesystem::remove(path);
  Db d(path);
  d.Exec("BEGIN");
  Stmt ins(d, "INSERT INTO t VALUES(?, ?)");
  for (int i = 0; i < kKeys; ++i) ins.Run(W().keys[static_cast<size_t>(i)], i + 1);
  d.Exec("COMMIT");
}

void SqlInsert(benchmark::State& state) {
  const std::string path = W().path("insert.db");
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(path);
    {
      Db d(path);
      Stmt ins(d, "INSERT INTO t VALUES(?, ?)");
      state.ResumeTiming();
      for (int i = 0; i < kKeys; ++i) ins.Run(W().keys[static_cast<size_t>(i)], i + 1);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  SetPerOp(state);
}

void SqlSearch(benchmark::State& state) {
  const std::string path = W().path("search.db");
  SqlFill(path);
  Db d(path);
  Stmt sel(d, "SELECT value FROM t WHERE key = ?");
  for (auto _ : state) {
    for (int i : W().order) {
      if (sel.Run(W().keys[static_cast<size_t>(i)]) != i + 1) Fail("SELECT");
    }
  }
  SetPerOp(state);
}

void SqlScan(benchmark::State& state) {
  const std::string path = W().path("scan.db");
  SqlFill(path);
  Db d(path);
  // Like lioLocate and lioNext: each step is a statement of its own that
  // seeks from the key the previous step returned.
  Stmt locate(d, "SELECT key, value FROM t WHERE key >= ? ORDER BY key LIMIT 1");
  Stmt next(d, "SELECT key, value FROM t WHERE key > ? ORDER BY key LIMIT 1");
  auto step = [](Stmt& s, std::string& key) {
    sqlite3_bind_text(s.st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int64_t value = 0;
    if (sqlite3_step(s.st) == SQLITE_ROW) {
      key.assign(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0)));
      value = sqlite3_column_int64(s.st, 1);
    }
    sqlite3_reset(s.st);
    return value;
  };
  for (auto _ : state) {
    std::string key;
    int64_t sum = step(locate, key);
    for (int i = 1; i < kKeys; ++i) sum += step(next, key);
    benchmark::DoNotOptimize(sum);
  }
  SetPerOp(state);
}

// The same walk on SQLite's cursor: one statement over the keys in order,
// stepped row by row, each row's key and value read.
void SqlWalk(benchmark::State& state) {
  const std::string path = W().path("walk.db");
  SqlFill(path);
  Db d(path);
  Stmt all(d, "SELECT key, value FROM t ORDER BY key");
  std::string key;
  for (auto _ : state) {
    int64_t sum = 0;
    while (sqlite3_step(all.st) == SQLITE_ROW) {
      key.assign(reinterpret_cast<const char*>(sqlite3_column_text(all.st, 0)));
      sum += sqlite3_column_int64(all.st, 1);
    }
    sqlite3_reset(all.st);
    benchmark::DoNotOptimize(sum);
  }
  SetPerOp(state);
}

void SqlDelete(benchmark::State& state) {
  const std::string path = W().path("delete.db");
  for (auto _ : state) {
    state.PauseTiming();
    SqlFill(path);
    {
      Db d(path);
      Stmt del(d, "DELETE FROM t WHERE key = ?");
      state.ResumeTiming();
      for (int i : W().order) del.Run(W().keys[static_cast<size_t>(i)]);
      state.PauseTiming();
      Stmt count(d, "SELECT count(*) FROM t WHERE key >= ?");
      if (count.Run("") != 0) Fail("DELETE");
    }
    state.ResumeTiming();
  }
  SetPerOp(state);
}

void SqlCommitSynced(benchmark::State& state) {
  const std::string path = W().path("commit.db");
  for (auto _ : state) {
    state.PauseTiming();
    SqlFill(path);
    SyncFile(path);
    {
      SyncsOn syncs;
      Db d(path);
      Stmt ins(d, "INSERT INTO t VALUES(?, ?)");
      state.ResumeTiming();
      for (int i = 0; i < kCommits; ++i) ins.Run(W().extra[static_cast<size_t>(i)], kKeys + i + 1);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  SetPerOp(state, kCommits);
}

// Keeps the time per operation of every run for the summary.
class Collector : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> perOp;  // seconds, by benchmark name
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.iterations > 0) {
        std::string name = r.benchmark_name();
        name = name.substr(0, name.find("/iterations"));
        const int ops = name.find("commit") != std::string::npos ? kCommits : kKeys;
        perOp[name] = r.real_accumulated_time / static_cast<double>(r.iterations) / ops;
      }
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  // --big: the files hold 1,000,000 keys instead of 100,000.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--big") {
      kKeys = 1000000;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  // Syncs off unless TXSYNC asks for them (the programs sync by default).
  setenv("TXSYNC", "off", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const int iterations = kKeys > 100000 ? 1 : 3;
  struct Entry {
    const char* op;
    void (*lio)(benchmark::State&);
    void (*sql)(benchmark::State&);
  } entries[] = {{"insert", LioInsert, SqlInsert}, {"search", LioSearch, SqlSearch},
                 {"scan", LioScan, SqlScan},       {"walk", LioWalk, SqlWalk},
                 {"delete", LioDelete, SqlDelete}, {"commit", LioCommitSynced, SqlCommitSynced}};
  for (const Entry& e : entries) {
    benchmark::RegisterBenchmark((std::string("lio/") + e.op).c_str(), e.lio)
        ->Iterations(iterations)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("sqlite/") + e.op).c_str(), e.sql)
        ->Iterations(iterations)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
  Collector reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%d keys, syncs at commit %s (commit: %d inserts, syncs on)\n", kKeys,
              SyncsEnabled() ? "on" : "off", kCommits);
  std::printf("%-8s %14s %14s %12s\n", "op", "lio us/op", "sqlite us/op", "lio/sqlite");
  for (const Entry& e : entries) {
    auto lio = reporter.perOp.find(std::string("lio/") + e.op);
    auto sql = reporter.perOp.find(std::string("sqlite/") + e.op);
    if (lio == reporter.perOp.end() || sql == reporter.perOp.end()) continue;
    std::printf("%-8s %14.3f %14.3f %12.2f\n", e.op, lio->second * 1e6, sql->second * 1e6,
                lio->second / sql->second);
  }
  benchmark::Shutdown();
  return 0;
}

// Keystrokes on a data screen: what one typed character and one Enter cost
// the data-entry program, on the memory console and on a real terminal (a
// pty of 80 x 25 with TERM=xterm-256color, read from its other side).
//
// The session is rtedit's main loop from the screen code "W2" with a
// taxpayer selected: the W-2 worksheet is drawn, then the first W-2 is
// typed into it, field by field. Counters per key (the drawing of the
// screen left out): the time of a typed character and of an Enter, and on
// the pty the bytes each wrote to the terminal.
//
// Instructions per key come from callgrind: bench/keystroke_costs.sh runs
// this program under it with a profile dumped at every key.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <pty.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_store.h"
#include "core/console/console.h"
#include "core/console/console_reset.h"
#include "core/console/curses_bios.h"
#include "core/console/debug_log.h"
#include "core/console/memory_bios.h"
#include "core/screens/screen_state.h"
#include "core/store/options.h"
#include "core/store/search_file.h"
#include "core/store/taxpayer.h"
#include "entry/directory.h"
#include "entry/program.h"
#include "entry/startup.h"

// The end of a key's handling, one function per kind of key, so that
// callgrind's --dump-before names what the dump before it holds.
extern "C" {
__attribute__((noinline)) void KeystrokeAfterStart() {
  asm volatile("");
}
__attribute__((noinline)) void KeystrokeAfterTypedCharacter() {
  asm volatile("");
}
__attribute__((noinline)) void KeystrokeAfterEnter() {
  asm volatile("");
}
}

namespace {

enum KeyKind { kStart, kTyped, kEnter, kKinds };

// The session's keys: the first W-2 of the worksheet, field by field
// (employer, taxpayer or spouse, church or government employee, wages,
// FICA, federal and state tax withheld), each ended with Enter.
std::vector<char> SessionKeys() {
  std::vector<char> keys;
  for (const char* field : {"ACME TOOLS", "T", "", "31250", "2234", "4100", "950"}) {
    for (const char* c = field; *c; ++c) keys.push_back(*c);
    keys.push_back('\r');
  }
  return keys;
}

struct SessionEnd {};

// Hands the session's keys to the backend under it one at a time and
// measures, at each key read, what the previous key cost: its time and
// the bytes that reached the terminal.
class CountingBios : public Bios {
 public:
  CountingBios(Bios& inner, MemoryBios* memory, CursesBios* terminal, int master)
      : inner_(inner), memory_(memory), terminal_(terminal), master_(master) {}

  void SetMode() override { inner_.SetMode(); }
  void WriteCells(int col, int row, uint8_t ch, uint8_t attr, int count) override {
    inner_.WriteCells(col, row, ch, attr, count);
  }
  void WriteText(int col, int row, const uint8_t* chars, uint8_t attr, int count) override {
    inner_.WriteText(col, row, chars, attr, count);
  }
  void SetCursor(int col, int row) override { inner_.SetCursor(col, row); }
  void Bell() override { inner_.Bell(); }
  void ScrollUp(int top, int bottom, uint8_t fill) override { inner_.ScrollUp(top, bottom, fill); }
  void SetBorder(uint8_t colour) override { inner_.SetBorder(colour); }

  void Begin() {
    keys_ = SessionKeys();
    next_ = 0;
    last_ = kStart;
    Drain();
    began_ = std::chrono::steady_clock::now();
  }

  uint16_t ReadKey() override {
    if (terminal_) terminal_->Refresh();
    const auto now = std::chrono::steady_clock::now();
    const long long bytes = Drain();
    switch (last_) {
      case kStart:
        KeystrokeAfterStart();
        break;
      case kTyped:
        KeystrokeAfterTypedCharacter();
        break;
      default:
        KeystrokeAfterEnter();
        break;
    }
    if (last_ != kStart) {
      ns[last_] += std::chrono::duration<double, std::nano>(now - began_).count();
      bytesOf[last_] += bytes;
      ++count[last_];
    }
    if (next_ == keys_.size()) throw SessionEnd{};
    const char key = keys_[next_++];
    last_ = key == '\r' ? kEnter : kTyped;
    began_ = std::chrono::steady_clock::now();
    if (memory_) {
      memory_->SetScript(std::string(1, key));
    } else if (::write(master_, &key, 1) != 1) {
      std::abort();
    }
    return inner_.ReadKey();
  }

  double ns[kKinds] = {};
  long long bytesOf[kKinds] = {};
  long long count[kKinds] = {};

 private:
  // Reads what the terminal got since the last time.
  long long Drain() {
    if (master_ < 0) return 0;
    long long total = 0;
    char buf[8192];
    for (;;) {
      ssize_t n = ::read(master_, buf, sizeof buf);
      if (n <= 0) break;
      total += n;
    }
    return total;
  }

  Bios& inner_;
  MemoryBios* memory_;
  CursesBios* terminal_;
  int master_;
  std::vector<char> keys_;
  size_t next_ = 0;
  KeyKind last_ = kStart;
  std::chrono::steady_clock::time_point began_;
};

// A pty of 80 x 25 whose far side the benchmark reads.
struct Pty {
  int master = -1, slave = -1;
  FILE* out = nullptr;
  FILE* in = nullptr;
  Pty() {
    winsize ws{};
    ws.ws_row = kScreenRows;
    ws.ws_col = kScreenCols;
    if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) std::abort();
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    out = ::fdopen(::dup(slave), "w");
    in = ::fdopen(::dup(slave), "r");
  }
  ~Pty() {
    std::fclose(out);
    std::fclose(in);
    ::close(slave);
    ::close(master);
  }
};

// The program as rtedit sets it up, taxpayer 1 selected, on `bios`.
void StartProgram(Bios& bios) {
  ConsoleReset();
  ScreenReset();
  ProgramReset();
  TaxpayerReset();
  SetDebugLevel(0);
  SetBios(&bios);
  const uint8_t colours[6] = {0, 7, 1, 14, 7, 0};
  SetColours(colours);
  OptionsBlock()[kOptUpperCase] = 0;
  EchoOn();
  InstallProgramHooks();
  Prog().home = FindCode("M1");
  CurrentRef() = 1;
  LoadTaxpayer();
}

void AddTaxpayer() {
  CurrentRef() = 1;
  LoadTaxpayer();
  std::memcpy(TaxpayerRec().text.data(), "SMITH ", 6);
  std::memcpy(TaxpayerRec().text.data() + 30, "JOHN Q SMITH", 12);
  SaveTaxpayer();
  PutSrch("SMITH ");
}

// range(0) 0: the memory console; 1: the terminal on a pty.
void BM_DataScreenKeys(benchmark::State& state) {
  BenchStore store("/tmp/rtkeysbench");
  AddTaxpayer();
  const bool pty = state.range(0) == 1;
  std::unique_ptr<Pty> p;
  std::unique_ptr<CursesBios> terminal;
  MemoryBios memory;
  if (pty) {
    setenv("TERM", "xterm-256color", 1);
    p = std::make_unique<Pty>();
    terminal = std::make_unique<CursesBios>(p->out, p->in);
  }
  Bios& inner = pty ? static_cast<Bios&>(*terminal) : memory;
  CountingBios counting(inner, pty ? nullptr : &memory, terminal.get(), pty ? p->master : -1);
  StartProgram(counting);
  VidInit();
  for (auto _ : state) {
    StartProgram(counting);
    counting.Begin();
    std::strcpy(Prog().input, "W2");
    try {
      RunScreens(false);
    } catch (const SessionEnd&) {
    }
  }
  if (terminal) terminal->Shutdown();
  SetBios(&store.bios);
  state.counters["typed_ns"] = counting.ns[kTyped] / static_cast<double>(counting.count[kTyped]);
  state.counters["enter_ns"] = counting.ns[kEnter] / static_cast<double>(counting.count[kEnter]);
  if (pty) {
    state.counters["typed_bytes"] =
        static_cast<double>(counting.bytesOf[kTyped]) / static_cast<double>(counting.count[kTyped]);
    state.counters["enter_bytes"] =
        static_cast<double>(counting.bytesOf[kEnter]) / static_cast<double>(counting.count[kEnter]);
  }
}
BENCHMARK(BM_DataScreenKeys)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Printing the complete proof return (print-menu item 29) of a full return
// into a print file and into a PDF: the print list with its selector
// groups, every page routine and template, and the output writer. The
// return has Form 1040, the W-2, pension, social security, IRA and invoice
// worksheets, Schedules A, B, C (two businesses), D and E (three
// properties), a supplemental schedule and an exception report; it is
// calculated once before timing.
//
// Counters per return: bytes written and pages printed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "bench/bench_store.h"
#include "core/calc/calc_pass.h"
#include "core/console/console.h"
#include "core/console/memory_bios.h"
#include "core/store/lio.h"
#include "core/store/new_files.h"
#include "core/store/options.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"
#include "print/module_call.h"
#include "print/print_list.h"
#include "print/print_output.h"
#include "print/print_run.h"

namespace {

void Put(const char* id, std::initializer_list<std::pair<int, int32_t>> values,
         std::initializer_list<std::pair<int, const char*>> texts = {}) {
  RecBuf rb;
  GetRec(rb, id, 0);
  for (auto [k, v] : values) rb.num[k] = v;
  for (auto [pos, t] : texts) memcpy(rb.text.data() + pos, t, strlen(t));
  rb.changed = 1;
  PutRec(rb, 0);
}

void StoreReturn() {
  CurrentRef() = 1;
  RecBuf& tp = TaxpayerRec();
  GetRec(tp, kTaxpayerRecordId, 0);
  memcpy(tp.text.data(), "TAXPAY", 6);
  tp.text[8] = '2';
  const char* name = "JOHN Q AND MARY R TAXPAYER";
  memcpy(tp.text.data() + 30, name, strlen(name));
  memcpy(tp.text.data() + 75, "1234 ELM STREET             SPRINGFIELD IL 62701", 48);
  memcpy(tp.text.data() + 190, "123-45-6789", 11);
  memcpy(tp.text.data() + 201, "987-65-4321", 11);
  Summary(0) = 2;
  SaveTaxpayer();
  Put("W010",
      {{0, 3215075},
       {1, 1840000},
       {2, 250000},
       {15, 215000},
       {16, 128800},
       {30, 412000},
       {31, 215000},
       {45, 98000}},
      {{0, "T"},
       {2, "S"},
       {4, "T"},
       {16, "ACME MANUFACTURING  "},
       {36, "SPRINGFIELD SCHOOLS "},
       {56, "CORNER HARDWARE     "}});
  Put("1040A", {{4, 320}, {12, 1200}, {16, 150}, {52, 2}, {27, 35}},
      {{0, "Y"}, {1, "Y"}, {10, "SUSAN TAXPAYER   123-45-6789DAUGHTER12  "}});
  Put("1040B", {{30, 4500}, {31, 1200}}, {{0, "Y"}});
  Put("A010", {{1, 2400}, {5, 1850}, {6, 900}, {9, 6200}, {11, 450}, {14, 1200}, {18, 300}});
  Put("B020", {{0, 340}, {1, 125}, {2, 890}, {20, 1355}},
      {{0, "AMERICAN TEL & TEL"}, {40, "GENERAL MOTORS"}, {80, "EXXON CORP"}});
  Put("C010 A", {{1, 48000}, {2, 1200}, {10, 3400}, {12, 800}, {20, 2200}, {25, 650}},
      {{0, "A"}, {1, "T"}, {10, "CONSULTING SERVICES"}});
  Put("C010 B", {{1, 12000}, {10, 900}}, {{0, "B"}, {1, "S"}, {10, "CATERING"}});
  Put("D010", {{0, 12000}, {1, 5000}, {2, 4200}, {10, 7000}, {11, 6100}, {68, 5000}},
      {{0, "100 SH XYZ CORP"}, {40, "50 SH ABC INC"}});
  Put("D020", {{1, 7000}, {2, 5200}, {68, 7000}}, {{0, "200 SH LMN CO"}});
  for (const char* id : {"E010 A", "E010 B", "E010 C"})
    Put(id, {{1, 9600}, {2, 1200}, {9, 3100}}, {{44, "DUPLEX, 12 OAK STREET "}});
  Put("W040", {{0, 12000}, {3, 9600}}, {{0, "ACME PENS"}});
  Put("W050", {{0, 7800}, {1, 3400}});
  Put("W060", {{11, 2000}, {41, 2000}}, {{0, "N"}});
  Put("W080", {{20, 150}, {21, 25}}, {{0, "THANK YOU FOR YOUR BUSINESS"}});
  Put("W090 A", {{0, 1200}, {1, 800}, {2, 350}},
      {{62, "STATE TAX REFUND         "}, {87, "JURY DUTY                "}});
}

struct Fixture : BenchStore {
  Fixture() : BenchStore("/tmp/rtprintbench") {
    DefaultOptions(OptionsBlock());
    OptionsBlock()[kOptBold] = 1;
    OptionsBlock()[kOptUnderline] = 1;
    memcpy(OptionsBlock() + kOptStartUnderline, "^[-1           ^[-0           ^[E", 33);
    memcpy(OptionsBlock() + kOptStopBold, "^[F", 3);
    ConvertPrinterSequences();
    StoreReturn();
    CurrentRef() = 1;
    LoadTaxpayer();
    CalcPass(0);
    CalcPass(0);
    MakeCurrentRecord(Areas().form);
  }
};

Fixture& TheFixture() {
  static Fixture f;
  return f;
}

// range(0) 0: a print file of printer bytes; 1: a PDF.
void BM_PrintCompleteProofReturn(benchmark::State& state) {
  Fixture& fx = TheFixture();
  const bool pdf = state.range(0) == 1;
  const std::string path = fx.dir + (pdf ? "/return.pdf" : "/return.prn");
  long long bytes = 0, pages = 0;
  for (auto _ : state) {
    // A new file each time: a file truncated and written again makes ext4
    // start its write-back when it is closed (its guard for files rewritten
    // in place), 2 to 3 ms of the file system's that hid the printing.
    ::unlink(path.c_str());
    FILE* f = ::fdopen(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600), "wb");
    // Another taxpayer each time, as after item 30: the selector lists and
    // the Schedule E totals are computed again.
    ForgetPrintTaxpayer();
    TakePrintTaxpayer();
    PrintList list = BuildPrintList(PrintMenuItem(29).pages);
    BeginRun(pdf ? Device::kPdf : Device::kFile, f, false);
    RunPrintList(list);
    pages += Prt().pageCount;
    EndRun();
    bytes += std::ftell(f);
    std::fclose(f);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["bytes"] = static_cast<double>(bytes) / n;
  state.counters["pages"] = static_cast<double>(pages) / n;
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrintCompleteProofReturn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

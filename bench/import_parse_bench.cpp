// Where the time of txtool import goes before anything is stored: the JSON
// library's own reading of the document (with a handler that does nothing,
// the least any import through it can cost), import's reading into its
// flat array of values, and the library's tree of maps (how import read it
// before). The document is the one bench/import_export.sh imports: 3,000
// returns of ten screen records each and their search entries.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/txtool/import_doc.h"

namespace {

using json = nlohmann::json;

std::string Document(int returns) {
  static const char* const kIds[] = {"W010  ", "1040A ", "1040B ", "A010  ", "B010  ",
                                     "D010  ", "W040  ", "W080  ", "C010 A"};
  std::string out = "{\"records\": [\n";
  char line[512];
  for (int r = 1; r <= returns; ++r) {
    snprintf(line, sizeof line,
             "%s{\"key\": \"%05d0010  0000\", \"values\": {\"10\": %d, \"11\": %d}, "
             "\"text\": \"T%05d  1 JOHN Q TAXPAYER %d\"}",
             r > 1 ? ",\n" : "", r, 1 + r % 5, 3 + r % 4, r, r);
    out += line;
    for (int i = 1; i <= 9; ++i) {
      snprintf(
          line, sizeof line,
          ",\n{\"key\": \"%05d%s0000\", \"values\": {\"0\": %d, \"1\": %d, \"5\": %d, "
          "\"12\": 77, \"40\": 12345}, \"text\": \"RECORD %s OF RETURN %d    WITH SOME TEXT\"}",
          r, kIds[i - 1], 1000 + r, 250 * i, r * i, kIds[i - 1], r);
      out += line;
    }
  }
  out += "],\n\"search\": [\n";
  for (int r = 1; r <= returns; ++r) {
    snprintf(line, sizeof line, "%s{\"key\": \"T%05d%05d\", \"ref\": %d}", r > 1 ? ",\n" : "", r, r,
             r);
    out += line;
  }
  out += "]}\n";
  return out;
}

const std::string& Text() {
  static const std::string text = Document(3000);
  return text;
}

// Every event accepted, nothing kept.
struct Nothing {
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(json::number_integer_t) { return true; }
  bool number_unsigned(json::number_unsigned_t) { return true; }
  bool number_float(json::number_float_t, const std::string&) { return true; }
  bool string(std::string&) { return true; }
  bool binary(json::binary_t&) { return true; }
  bool start_object(std::size_t) { return true; }
  bool key(std::string&) { return true; }
  bool end_object() { return true; }
  bool start_array(std::size_t) { return true; }
  bool end_array() { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }
};

void SetBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(Text().size()));
}

void BM_LibraryReadsOnly(benchmark::State& state) {
  for (auto _ : state) {
    Nothing n;
    benchmark::DoNotOptimize(json::sax_parse(Text(), &n));
  }
  SetBytes(state);
}
BENCHMARK(BM_LibraryReadsOnly)->Unit(benchmark::kMillisecond);

void BM_ImportDoc(benchmark::State& state) {
  for (auto _ : state) {
    ImportDoc doc;
    std::string error;
    benchmark::DoNotOptimize(doc.Parse(Text(), &error));
  }
  SetBytes(state);
}
BENCHMARK(BM_ImportDoc)->Unit(benchmark::kMillisecond);

void BM_LibraryTree(benchmark::State& state) {
  for (auto _ : state) {
    json doc = json::parse(Text());
    benchmark::DoNotOptimize(doc.size());
  }
  SetBytes(state);
}
BENCHMARK(BM_LibraryTree)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

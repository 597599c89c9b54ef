// txtool batch: the complete calculation of a stream of returns, one input
// line per return, one result line per return in the input's order, with
// no data directory (the records live in memory and are forgotten after
// each return).
//
//   batch_input.cpp    reading a CSV line into the columns' amounts
//   batch_map.cpp      the columns, and the records and lines they fill
//   batch_calc.cpp     one return computed in memory, and its marginal rates
//   batch_output.cpp   the result figures and how a result line is written
//   batch_driver.cpp   the command: options, the stream, the workers of -j
//   batch_json.cpp     a JSON line of records read with import's checks
//                      (in txtool only: the other files also make batch_lib
//                      for the tests and the benchmark)
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/leave_events.h"
#include "core/store/memory_records.h"

namespace batch {

// How a column's text is read.
enum class Kind {
  kId,      // the return's identifier, echoed in the result
  kCode,    // a whole number with a meaning of its own (year, state, mstat)
  kCount,   // a whole number of persons, 0 or more
  kAge,     // years, 0 or more
  kFlag,    // 0 or 1
  kAmount,  // dollars, with up to two decimals; never negative
  kSigned,  // dollars, with up to two decimals; a loss may be negative
  kIgnored  // accepted as an amount and not used (state calculations only)
};

// One input column: its header name, how it is read, and for the manual
// the record and value it fills and the form line it means.
struct Column {
  const char* name;
  Kind kind;
  const char* record;  // "1040B text 0", "W010 value 0 (cents)", ...
  const char* line;    // "Form 1040 line 32a, you 65 or over"
};

// Every column batch reads, in the order of the manual's table.
const std::vector<Column>& Columns();
// The index of the column named `name` in Columns(), -1 when there is none.
int ColumnIndex(std::string_view name);

// One input line read: for every column of Columns() its value (amounts in
// cents, other kinds as they are) and whether the line has it.
struct Row {
  std::string id;
  std::vector<int64_t> value;
  std::vector<bool> given;
  int64_t Get(int column) const { return given[column] ? value[column] : 0; }
};

// A problem with one input line: the column it is in ("" for the line as
// a whole) and what is wrong.
struct LineError {
  std::string column;
  std::string what;
};

// The header of a CSV input: the columns of its fields in order.
class CsvHeader {
 public:
  // False, with *error, when a name is not a column or appears twice, or
  // the identifier or filing status column is missing.
  bool Read(std::string_view line, LineError* error);
  // Reads one data line into *row; false, with *error, when a field count,
  // a number, a sign or a code is wrong.
  bool ReadRow(std::string_view line, Row* row, LineError* error) const;
  const std::vector<int>& fields() const { return fields_; }

 private:
  std::vector<int> fields_;  // column index of each field
};

// A change of one input for a marginal rate: the column and the step in
// cents (100 for $1 unless asked otherwise).
struct MarginalInput {
  int column;
  int64_t stepCents;
  std::string name;  // as asked, for the result's header
};

// A line of a form asked for with --lines: the record and the numeric
// value that holds it.
struct LineRef {
  std::string name;    // as asked: "1040B.L37", "D030.v18", "S010T.L14"
  std::string record;  // record id: "1040B", "S010 T"
  int value;
  int last = -1;  // the line is the sum of values value..last (line 37's boxes)
};
// Reads a --lines name: "RECORD.LNN" for a line named in its form's table
// (core/calc/form_lines.h: Form 1040, Schedules A to F, R and SE, Forms
// 2106, 2119, 2210, 2441, 3903, 4137, 4562, 5695, 6251 and 8606, the earned
// income credit and social security worksheets), "RECORD.vN" for numeric
// value N of any record. A record kept per letter is named with its letter
// ("C010A", "S010T", "2106AT", "4562AB"). False, with *error, when the
// name is none of these.
bool ParseLine(const std::string& name, LineRef* line, std::string* error);

// Fills `records` with the return of `row`, as a preparer would key it:
// the taxpayer record and every record a column fills, in the order a
// preparer would leave their screens.
void MapRow(const Row& row, MemoryRecords& records);

// The figures of a computed return that every result line gives.
struct Figures {
  int32_t agi = 0;               // Form 1040 line 31 (the front page's line 30 carried)
  int32_t taxableIncome = 0;     // line 37
  int32_t taxBeforeCredits = 0;  // line 39
  int32_t childCare = 0;         // line 40
  int32_t elderly = 0;           // line 41
  int32_t energy = 0;            // residential energy credit carryforward
  int32_t credits = 0;           // line 42 total credits
  int32_t amt = 0;               // line 49
  int32_t seTax = 0;             // line 48
  int32_t totalTax = 0;          // line 53
  int32_t eic = 0;               // line 56
  int32_t refund = 0;            // line 63
  int32_t owed = 0;              // line 65
  int32_t messages = 0;          // calculation messages of the last pass
};

// The figures of Form 1040's back page ("1040B") a result gives: the
// result's column name, the member of Figures and the record's value.
struct FigureLine {
  const char* name;
  int32_t Figures::*figure;
  int value;
};
const std::vector<FigureLine>& FigureLines();

// One return computed in memory. The record layer is pointed at this
// object's records for as long as it lives (one at a time per process).
class Calculator {
 public:
  Calculator();
  ~Calculator();
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  // Computes the return now in records(): each record's screens opened
  // and left as typing would leave them, then the calculation pass, again
  // while the pass reports that pensions, benefits and the IRA depend on
  // each other and the summary area still moves. A value a screen's check
  // refuses stops it there (Refused()).
  void Compute();
  // Whether the last Compute stopped at a refused value, and why.
  bool Refused() const { return refused_; }
  const LeaveRefusal& Refusal() const { return refusal_; }
  // The return of a CSV row: mapped, then computed.
  void ComputeRow(const Row& row);
  Figures Result() const;
  // Numeric value `value` of record `id` of the computed return.
  int32_t Value(const char* id, int value) const;
  // Total tax less the earned income credit: what the marginal rates
  // measure.
  int32_t Liability() const;
  // Records of the return (to fill it or read it).
  MemoryRecords& records() { return records_; }
  const MemoryRecords& records() const { return records_; }

 private:
  MemoryRecords records_;
  bool refused_ = false;
  LeaveRefusal refusal_;
};

// The marginal rate of each of `inputs` for `row`, in hundredths of a
// percent: the change of Liability() when the input rises by its step,
// per dollar. `calc` computes the changed rows and then the row itself, so
// that its result afterwards is that of the row as given.
std::vector<int64_t> MarginalRates(Calculator& calc, const Row& row,
                                   const std::vector<MarginalInput>& inputs);

// How results are written.
enum class Format { kCsv, kJsonl };

struct Options {
  Format format = Format::kCsv;
  std::vector<MarginalInput> marginal;
  std::vector<LineRef> lines;
  bool records = false;  // write each return's records for txtool import instead
  int jobs = 1;
};

// The header line of a CSV result (with its newline).
std::string ResultHeader(const Options& options);
// Appends the result line of the computed return `id` to *out.
void AppendResult(const Options& options, const std::string& id, const Calculator& calc,
                  const std::vector<int64_t>& rates, std::string* out);
// Appends the records of the return in calc as one line of JSON, the
// document txtool export writes and txtool import reads, under reference
// number 1 with the search key BATCH.
void AppendRecords(const Calculator& calc, std::string* out);

// Reads a JSON line holding records as txtool export writes them (one
// return) into the calculator's records. Installed by the program, which
// has the import's checks; false, with *error, on a bad document.
using JsonReader = std::function<bool(std::string_view line, MemoryRecords& records,
                                      std::string* id, LineError* error)>;

// One line of input, computed: the result (or, for a bad line, nothing)
// appended to *out and the error to *err ("line N, column C: ..."). The
// state of a worker: the header read, the calculator.
class Engine {
 public:
  Engine(const Options& options, JsonReader json);
  // The first line of a CSV input; false (error in *err) when it is bad,
  // and then no line can be computed.
  bool Header(std::string_view line, std::string* err);
  // False when the line was bad.
  bool Line(std::string_view line, long number, std::string* out, std::string* err);

 private:
  const Options& options_;
  JsonReader json_;
  CsvHeader header_;
  Row row_;
  Calculator calc_;
};

// The command: txtool batch [-i FILE] [-o FILE] [--format csv|jsonl]
// [--marginal VAR[,VAR]] [--lines LIST] [--records] [-j N].
int Run(const std::vector<std::string>& args, JsonReader json);

}  // namespace batch

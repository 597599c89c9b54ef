// txtool batch: the options, the stream of lines, and the workers of -j.
//
// With -j N the program forks N workers after reading the header; each
// has its own calculator (the record layer and the calculation keep
// program-wide state, so returns are computed in processes, not threads).
// A thread of the parent cuts the input into chunks of lines and hands
// chunk k to worker k mod N; the parent reads the results of chunk 0, 1,
// 2, ... from worker k mod N in turn, so the output keeps the input's
// order. A worker ahead of the others blocks on its full pipe, which keeps
// the memory in use flat however long the input is.
//
// Frames on the pipes (native byte order, 32-bit counts):
//   to a worker:   first line number, byte count, the lines ('\n' after each)
//   from a worker: result bytes, error bytes, bad lines, then the two texts
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tools/txtool/batch.h"

namespace batch {

namespace {

constexpr size_t kChunkBytes = 64 * 1024;  // input handed to a worker at a time
constexpr size_t kFlushBytes = 64 * 1024;  // output written at a time

// Moves `size` bytes with `io` (read or write), going on after a signal
// and after a short transfer; false at the end of the pipe (or on an
// error) before all of them went.
template <class Io, class Byte>
bool Transfer(Io io, int fd, Byte* p, size_t size) {
  while (size > 0) {
    ssize_t n = io(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool WriteAll(int fd, const void* data, size_t size) {
  return Transfer(write, fd, static_cast<const char*>(data), size);
}

bool ReadAll(int fd, void* data, size_t size) {
  return Transfer(read, fd, static_cast<char*>(data), size);
}

// Lines of a stream, without their newline.
class LineReader {
 public:
  explicit LineReader(FILE* in) : in_(in) {}
  ~LineReader() { free(buf_); }
  bool Next(std::string_view* line) {
    ssize_t n = getline(&buf_, &cap_, in_);
    if (n < 0) return false;
    if (n > 0 && buf_[n - 1] == '\n') --n;
    *line = std::string_view(buf_, static_cast<size_t>(n));
    return true;
  }

 private:
  FILE* in_;
  char* buf_ = nullptr;
  size_t cap_ = 0;
};

bool Blank(std::string_view line) {
  for (char c : line) {
    if (c != ' ' && c != '\t' && c != '\r') return false;
  }
  return true;
}

// Computes the lines of `chunk` (each ending in '\n'), numbered from
// `first`, into *out and *err; the number of bad lines.
uint32_t ComputeChunk(Engine& engine, std::string_view chunk, long first, std::string* out,
                      std::string* err) {
  uint32_t bad = 0;
  long number = first;
  while (!chunk.empty()) {
    const size_t nl = chunk.find('\n');
    std::string_view line = chunk.substr(0, nl);
    chunk.remove_prefix(nl == std::string_view::npos ? chunk.size() : nl + 1);
    if (!Blank(line) && !engine.Line(line, number, out, err)) ++bad;
    ++number;
  }
  return bad;
}

[[noreturn]] void Worker(Engine& engine, int in, int out) {
  std::string chunk, result, errors;
  for (;;) {
    uint32_t head[2];
    if (!ReadAll(in, head, sizeof head)) _exit(0);
    chunk.resize(head[1]);
    if (!ReadAll(in, chunk.data(), chunk.size())) _exit(3);
    result.clear();
    errors.clear();
    uint32_t bad = ComputeChunk(engine, chunk, head[0], &result, &errors);
    uint32_t frame[3] = {static_cast<uint32_t>(result.size()), static_cast<uint32_t>(errors.size()),
                         bad};
    if (!WriteAll(out, frame, sizeof frame) || !WriteAll(out, result.data(), result.size()) ||
        !WriteAll(out, errors.data(), errors.size()))
      _exit(3);
  }
}

// One process computes every line. The number of bad lines; -1 when the
// output could not be written.
long RunHere(Engine& engine, LineReader& lines, long number, int out) {
  std::string result, errors;
  long bad = 0;
  std::string_view line;
  while (lines.Next(&line)) {
    if (!Blank(line) && !engine.Line(line, number, &result, &errors)) ++bad;
    ++number;
    if (!errors.empty()) {
      fputs(errors.c_str(), stderr);
      errors.clear();
    }
    if (result.size() >= kFlushBytes) {
      if (!WriteAll(out, result.data(), result.size())) return -1;
      result.clear();
    }
  }
  if (!WriteAll(out, result.data(), result.size())) return -1;
  return bad;
}

long RunWorkers(Engine& engine, LineReader& lines, long number, int out, int jobs) {
  struct Child {
    pid_t pid;
    int to;    // the parent writes chunks here
    int from;  // and reads results here
  };
  std::vector<Child> children;
  fflush(stdout);
  fflush(stderr);
  for (int j = 0; j < jobs; ++j) {
    int down[2], up[2];
    if (pipe(down) != 0 || pipe(up) != 0) {
      perror("txtool: pipe");
      return -1;
    }
    pid_t pid = fork();
    if (pid < 0) {
      perror("txtool: fork");
      return -1;
    }
    if (pid == 0) {
      close(down[1]);
      close(up[0]);
      for (const Child& c : children) {
        close(c.to);
        close(c.from);
      }
      Worker(engine, down[0], up[1]);
    }
    close(down[0]);
    close(up[1]);
    children.push_back({pid, down[1], up[0]});
  }
  signal(SIGPIPE, SIG_IGN);

  // The input, cut into chunks of whole lines, to worker k mod jobs.
  std::thread feeder([&] {
    std::string chunk;
    long first = number, next = number;
    size_t k = 0;
    auto send = [&] {
      uint32_t head[2] = {static_cast<uint32_t>(first), static_cast<uint32_t>(chunk.size())};
      const Child& c = children[k++ % children.size()];
      bool ok = WriteAll(c.to, head, sizeof head) && WriteAll(c.to, chunk.data(), chunk.size());
      chunk.clear();
      first = next;
      return ok;
    };
    std::string_view line;
    bool ok = true;
    while (ok && lines.Next(&line)) {
      chunk.append(line);
      chunk += '\n';
      ++next;
      if (chunk.size() >= kChunkBytes) ok = send();
    }
    if (ok && !chunk.empty()) send();
    for (const Child& c : children) close(c.to);
  });

  long bad = 0;
  bool written = true;
  std::string text;
  for (size_t k = 0;; ++k) {
    const Child& c = children[k % children.size()];
    uint32_t frame[3];
    if (!ReadAll(c.from, frame, sizeof frame)) break;
    text.resize(frame[0] + frame[1]);
    if (!ReadAll(c.from, text.data(), text.size())) break;
    fwrite(text.data() + frame[0], 1, frame[1], stderr);
    if (written && !WriteAll(out, text.data(), frame[0])) written = false;
    bad += frame[2];
  }
  for (const Child& c : children) close(c.from);
  feeder.join();
  bool workersOk = true;
  for (const Child& c : children) {
    int status = 0;
    waitpid(c.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) workersOk = false;
  }
  if (!workersOk) {
    fprintf(stderr, "txtool: a worker of batch ended abnormally; the output is incomplete\n");
    return -1;
  }
  return written ? bad : -1;
}

const char kUsage[] =
    "txtool batch [-i FILE] [-o FILE] [--format csv|jsonl] [--marginal VAR[:DOLLARS][,...]]\n"
    "             [--lines LIST] [--records] [-j N]\n";

bool ParseMarginal(const std::string& list, Options* options, std::string* error) {
  size_t start = 0;
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    std::string item =
        list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    start = comma == std::string::npos ? list.size() + 1 : comma + 1;
    std::string name = item, step = "1";
    if (size_t colon = item.find(':'); colon != std::string::npos) {
      name = item.substr(0, colon);
      step = item.substr(colon + 1);
    }
    const int column = ColumnIndex(name == "wages" ? "pwages" : name);
    if (column < 0 ||
        (Columns()[column].kind != Kind::kAmount && Columns()[column].kind != Kind::kSigned)) {
      *error = "--marginal: not an amount column: " + name;
      return false;
    }
    CsvHeader one;
    LineError e;
    Row row;
    // The step is read as the amounts of a line are.
    if (!one.Read("taxsimid,mstat," + std::string(Columns()[column].name), &e) ||
        !one.ReadRow("1,1," + step, &row, &e) || row.value[column] <= 0) {
      *error = "--marginal: the step must be a positive amount of dollars: " + step;
      return false;
    }
    options->marginal.push_back({column, row.value[column], name});
  }
  return true;
}

bool ParseLines(const std::string& list, Options* options, std::string* error) {
  size_t start = 0;
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    LineRef line;
    if (!ParseLine(
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start),
            &line, error))
      return false;
    options->lines.push_back(line);
    start = comma == std::string::npos ? list.size() + 1 : comma + 1;
  }
  return true;
}

}  // namespace

Engine::Engine(const Options& options, JsonReader json)
    : options_(options), json_(std::move(json)) {}

bool Engine::Header(std::string_view line, std::string* err) {
  LineError e;
  if (header_.Read(line, &e)) return true;
  *err += "txtool: line 1, column " + e.column + ": " + e.what + "\n";
  return false;
}

bool Engine::Line(std::string_view line, long number, std::string* out, std::string* err) {
  LineError e;
  std::string id;
  bool ok;
  if (options_.format == Format::kCsv) {
    ok = header_.ReadRow(line, &row_, &e);
    if (ok) {
      id = row_.id;
      MapRow(row_, calc_.records());
    }
  } else {
    ok = json_ && json_(line, calc_.records(), &id, &e);
  }
  if (!ok) {
    *err += "txtool: line " + std::to_string(number);
    if (!e.column.empty()) *err += ", column " + e.column;
    *err += ": " + e.what + "\n";
    return false;
  }
  if (options_.records) {
    AppendRecords(calc_, out);
    return true;
  }
  std::vector<int64_t> rates;
  if (options_.format == Format::kCsv && !options_.marginal.empty())
    rates = MarginalRates(calc_, row_, options_.marginal);
  else
    calc_.Compute();
  if (calc_.Refused()) {
    const LeaveRefusal& r = calc_.Refusal();
    *err += "txtool: line " + std::to_string(number) + ": " + r.screen +
            (r.field ? " field " + std::to_string(r.field) : std::string()) + ": " + r.message +
            "\n";
    return false;
  }
  AppendResult(options_, id, calc_, rates, out);
  return true;
}

int Run(const std::vector<std::string>& args, JsonReader json) {
  Options options;
  std::string input = "-", output, error;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--records") {
      options.records = true;
    } else if (!hasValue) {
      error = "unknown option or missing value: " + a;
    } else if (a == "-i") {
      input = args[++i];
    } else if (a == "-o") {
      output = args[++i];
    } else if (a == "--format") {
      const std::string& f = args[++i];
      if (f == "csv")
        options.format = Format::kCsv;
      else if (f == "jsonl")
        options.format = Format::kJsonl;
      else
        error = "--format: csv or jsonl, not " + f;
    } else if (a == "--marginal") {
      ParseMarginal(args[++i], &options, &error);
    } else if (a == "--lines") {
      ParseLines(args[++i], &options, &error);
    } else if (a == "-j") {
      const std::string& n = args[++i];
      options.jobs = atoi(n.c_str());
      if (options.jobs < 1 || options.jobs > 256 ||
          n.find_first_not_of("0123456789") != std::string::npos)
        error = "-j: a number of workers from 1 to 256, not " + n;
    } else {
      error = "unknown option: " + a;
    }
    if (!error.empty()) break;
  }
  if (error.empty() && options.format == Format::kJsonl && !options.marginal.empty())
    error = "--marginal needs CSV input: it changes an input column";
  if (!error.empty()) {
    fprintf(stderr, "txtool: %s\nUsage: %s", error.c_str(), kUsage);
    return 2;
  }

  FILE* in = input == "-" ? stdin : fopen(input.c_str(), "r");
  if (!in) {
    fprintf(stderr, "txtool: cannot read %s: %s\n", input.c_str(), strerror(errno));
    return 1;
  }
  int out = STDOUT_FILENO;
  if (!output.empty()) {
    // The results hold incomes: the file is its owner's only.
    out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
      fprintf(stderr, "txtool: cannot write %s: %s\n", output.c_str(), strerror(errno));
      if (in != stdin) fclose(in);
      return 1;
    }
  }

  Engine engine(options, std::move(json));
  LineReader lines(in);
  long number = 1;
  long bad = 0;
  bool headerOk = true;
  if (options.format == Format::kCsv) {
    std::string_view header;
    std::string err;
    if (!lines.Next(&header)) {
      err = "txtool: line 1: no header line\n";
      headerOk = false;
    } else {
      headerOk = engine.Header(header, &err);
    }
    fputs(err.c_str(), stderr);
    ++number;
    if (headerOk && !options.records) {
      const std::string h = ResultHeader(options);
      WriteAll(out, h.data(), h.size());
    }
  }
  if (headerOk) {
    bad = options.jobs == 1 ? RunHere(engine, lines, number, out)
                            : RunWorkers(engine, lines, number, out, options.jobs);
  }
  if (in != stdin) fclose(in);
  if (out != STDOUT_FILENO && close(out) != 0) bad = -1;
  if (bad < 0) {
    fprintf(stderr, "txtool: the results could not all be written\n");
    return 1;
  }
  return headerOk && bad == 0 ? 0 : 1;
}

}  // namespace batch

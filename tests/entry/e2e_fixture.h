// The real programs in a terminal: rtedit runs in tmux with TERM pinned, in
// a window of 80 x 25 (or another size), in a fresh temporary directory
// with its own data directory; txtool runs beside it on the same files.
// Keys go in through tmux send-keys, the screen comes back through
// capture-pane.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/store/new_files.h"

namespace e2e {

// `s` as one shell word.
inline std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The standard output of a shell command.
inline std::string Capture(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// What a txtool run left: its exit status and its two output streams.
struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

}  // namespace e2e

class RtEditTmuxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    rtedit_ = std::string(RT_BINARY_DIR) + "/rtedit";
    ASSERT_TRUE(std::filesystem::exists(rtedit_)) << rtedit_;
    std::string pattern = (std::filesystem::temp_directory_path() / "rte2e-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    data_ = dir_ / "data";
    ASSERT_NO_FATAL_FAILURE(CreateData());
    // tmux uses the alternate screen as terminals do: what is left after
    // the program ended is what the program wrote to the normal screen.
    std::ofstream(dir_ / "tmux.conf") << "set -g status off\n";
  }
  void TearDown() override {
    if (started_) std::system((Tmux() + " kill-server >/dev/null 2>&1").c_str());
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // The data directory of a new installation, made as the library makes it.
  virtual void CreateData() {
    std::filesystem::create_directory(data_);
    std::string error;
    ASSERT_TRUE(CreateDataFiles(data_.string(), &error)) << error;
  }

  std::string Tmux() const {
    return "tmux -S " + e2e::Quote((dir_ / "sock").string()) + " -f " +
           e2e::Quote((dir_ / "tmux.conf").string());
  }

  // Starts rtedit with `args` in a window of the given size; the shell
  // around it keeps the terminal modes before and after, the standard
  // error and the exit status. A program started before must have ended:
  // its window goes, and the new one takes its place.
  void Start(const std::string& args, int cols = 80, int rows = 25) {
    const std::string previous = session_;
    if (started_) {
      ASSERT_TRUE(std::filesystem::exists(dir_ / "status")) << "the last run has not ended";
      for (int i = 0; i < 250 && e2e::ReadText(dir_ / "after").empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      for (const char* f : {"pid", "before", "after", "stderr", "status"})
        std::filesystem::remove(dir_ / f);
      session_ = "rt" + std::to_string(++runs_);
    }
    // The program replaces a shell that wrote its process id first.
    std::string program = "echo $$ > pid; exec " + e2e::Quote(rtedit_) + " " + args;
    std::string inner = "stty -g > before; TERM=screen TXDATA=" + e2e::Quote(data_.string()) +
                        " TXPATH=" + e2e::Quote(data_.string()) + " sh -c " + e2e::Quote(program) +
                        " 2> stderr; echo $? > status.tmp; mv status.tmp status;" +
                        " stty -g > after; sleep 60";
    std::string cmd = Tmux() + " new-session -d -s " + session_ + " -c " +
                      e2e::Quote(dir_.string()) + " -x " + std::to_string(cols) + " -y " +
                      std::to_string(rows) + " " + e2e::Quote(inner);
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    if (started_)
      std::system((Tmux() + " kill-session -t " + previous + " >/dev/null 2>&1").c_str());
    started_ = true;
  }
  std::string Screen() const {
    return e2e::Capture(Tmux() + " capture-pane -p -t " + session_ + " 2>/dev/null");
  }
  std::string Line(int row) const {
    std::vector<std::string> lines = e2e::Lines(Screen());
    return row < static_cast<int>(lines.size()) ? lines[row] : "";
  }
  // Row `row` of the screen begins with `text`.
  void ExpectRowStarts(int row, const std::string& text) const {
    std::string line = Line(row);
    EXPECT_EQ(line.substr(0, text.size()), text) << "row " << row;
  }
  bool WaitFor(const std::string& text) const {
    for (int i = 0; i < 200; ++i) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // Keys by their tmux names ("F3", "Enter", "NPage"), separated by blanks.
  void Send(const std::string& keys) const {
    std::system((Tmux() + " send-keys -t " + session_ + " " + keys).c_str());
  }
  // `text` typed as it stands, then Enter.
  void TypeLine(const std::string& text) const {
    if (!text.empty())
      std::system((Tmux() + " send-keys -t " + session_ + " -l " + e2e::Quote(text)).c_str());
    Send("Enter");
  }
  // The exit status once the program has ended, or -1.
  int WaitForStatus() const {
    for (int i = 0; i < 200; ++i) {
      if (std::filesystem::exists(dir_ / "status"))
        return std::atoi(e2e::ReadText(dir_ / "status").c_str());
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  // The tmux session the program runs in.
  const std::string& Session() const { return session_; }
  std::string Stderr() const { return e2e::ReadText(dir_ / "stderr"); }
  void ExpectModesRestored() const {
    // The shell creates "after" before stty has written into it.
    for (int i = 0; i < 250 && e2e::ReadText(dir_ / "after").empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(e2e::ReadText(dir_ / "before").empty());
    EXPECT_EQ(e2e::ReadText(dir_ / "after"), e2e::ReadText(dir_ / "before"))
        << "terminal modes not restored";
  }

  // txtool with `args` on the data files of `data` (TXDATA and TXPATH).
  e2e::ToolRun Txtool(const std::string& args, const std::filesystem::path& data) const {
    const std::filesystem::path out = dir_ / "txtool.out", err = dir_ / "txtool.err";
    std::string cmd = "TXDATA=" + e2e::Quote(data.string()) +
                      " TXPATH=" + e2e::Quote(data.string()) + " " +
                      e2e::Quote(std::string(RT_BINARY_DIR) + "/txtool") + " " + args + " >" +
                      e2e::Quote(out.string()) + " 2>" + e2e::Quote(err.string());
    e2e::ToolRun run;
    int status = std::system(cmd.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = e2e::ReadText(out);
    run.err = e2e::ReadText(err);
    return run;
  }
  e2e::ToolRun Txtool(const std::string& args) const { return Txtool(args, data_); }

  // `txtool check` finds no problem in the data files of `data`.
  void ExpectSound(const std::filesystem::path& data) const {
    e2e::ToolRun check = Txtool("check", data);
    EXPECT_EQ(check.status, 0) << check.out << check.err;
  }
  // `txtool export` of the data files of `data`.
  nlohmann::json Export(const std::filesystem::path& data) const {
    e2e::ToolRun run = Txtool("export", data);
    EXPECT_EQ(run.status, 0) << run.err;
    nlohmann::json doc = nlohmann::json::parse(run.out, nullptr, false);
    EXPECT_FALSE(doc.is_discarded()) << run.out;
    return doc;
  }

  std::string rtedit_;
  std::filesystem::path dir_;
  std::filesystem::path data_;
  bool started_ = false;

 private:
  std::string session_ = "rt";
  int runs_ = 1;
};

// The data directory made as an installation makes it, by `txtool init`.
class TxtoolInitTest : public RtEditTmuxTest {
 protected:
  void CreateData() override {
    e2e::ToolRun init = Txtool("init " + e2e::Quote(data_.string()));
    ASSERT_EQ(init.status, 0) << init.err;
  }
};

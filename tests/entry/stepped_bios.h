// A memory screen whose keys come in steps: once the keys of one step are
// read, the next step's check looks at the screen as it stands and its keys
// follow, so that one scripted session can be inspected on its way.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/console/memory_bios.h"

class SteppedBios : public MemoryBios {
 public:
  void Then(std::string what, std::function<void()> check, std::string keys) {
    steps_.push_back({std::move(what), std::move(check), std::move(keys)});
  }
  size_t StepsLeft() const { return steps_.size(); }

  uint16_t ReadKey() override {
    while (ScriptLeft() == 0 && !steps_.empty()) {
      Step step = std::move(steps_.front());
      steps_.pop_front();
      SCOPED_TRACE(step.what);
      if (step.check) step.check();
      AppendScript(step.keys);
    }
    return MemoryBios::ReadKey();
  }

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int r = 0; r < kScreenRows; ++r) rows.push_back(RowText(r));
    return rows;
  }

 private:
  struct Step {
    std::string what;
    std::function<void()> check;
    std::string keys;
  };
  std::deque<Step> steps_;
};

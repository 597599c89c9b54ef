// A memory console with distinct colours and a clean screen state, plus a
// record of 130 values and 513 text bytes with copies, as the current areas.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/console/bios.h"
#include "core/console/console.h"
#include "core/console/memory_bios.h"
#include "core/screens/screen_state.h"
#include "core/store/options.h"
#include "core/store/records.h"

class ScreenTest : public ::testing::Test {
 protected:
  // Description 0/7, non-entry 1/14, entry 7/0.
  static constexpr uint8_t kDesc = 0x07;
  static constexpr uint8_t kNent = 0x1E;
  static constexpr uint8_t kEnt = 0x70;

  void SetUp() override {
    ConsoleReset();
    ScreenReset();
    SetBios(&mem);
    const uint8_t colours[6] = {0, 7, 1, 14, 7, 0};
    SetColours(colours);
    EchoOn();
    ClrScr();
    OptionsBlock()[kOptUpperCase] = 0;
    CurrentRef() = 0;
    num.assign(130, 0);
    numCopy.assign(130, 0);
    text.assign(513, ' ');
    text[512] = '\0';
    textCopy = text;
    Areas a;
    a.num = num.data();
    a.numCopy = numCopy.data();
    a.numCount = 130;
    a.text = text.data();
    a.textCopy = textCopy.data();
    a.textSize = 513;
    SetAreas(a);
  }

  void TearDown() override {
    SetBios(nullptr);
    ScreenReset();
    ConsoleReset();
  }

  // The current field table, with N := its size.
  void UseFields(const std::vector<FieldDesc>& fields) {
    SetFieldTable(fields.data(), static_cast<int>(fields.size()));
  }

  // `len` cells of `row` from `col` as text.
  std::string Cells(int col, int row, int len) const { return mem.RowText(row).substr(col, len); }

  // Text bytes from 1-based position `pos`.
  std::string TextAt(int pos, int len) const { return std::string(text.data() + pos - 1, len); }
  void PutText(int pos, const std::string& s) {
    std::memcpy(text.data() + pos - 1, s.data(), s.size());
  }

  MemoryBios mem;
  std::vector<int32_t> num, numCopy;
  std::vector<char> text, textCopy;
};

// A descriptor: column, row, width, type, value index, check code, flags.
inline FieldDesc Fd(int col, int row, int width, int type, int index, int check = 0,
                    int flags = kFlagEntry) {
  FieldDesc f{static_cast<int8_t>(col),
              static_cast<int8_t>(row),
              static_cast<int8_t>(width),
              static_cast<int8_t>(type),
              0,
              0,
              static_cast<int8_t>(check),
              static_cast<uint8_t>(flags)};
  f.setIndex(static_cast<int16_t>(index));
  return f;
}

// What the screen tests of every form check against the form's record
// layouts: each screen draws with its identifier and title on the rows a
// data screen owns, and once it is open (by its module, as the dialogue
// opens it) every field is one line of its record's layout, with the
// layout's type, check code and kind (typed by the user or written by the
// module), and every line of the layout is shown as often as it says.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/calc/module_protocol.h"
#include "core/console/bios.h"
#include "core/console/console.h"
#include "core/console/memory_bios.h"
#include "core/screens/draw.h"
#include "core/screens/field_entry.h"
#include "core/screens/screen_registry.h"
#include "core/screens/screen_state.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"

// A line of a record layout: a numeric value, or a span of text bytes
// (0-based); its field type and check code once the screen is open;
// `entered` when the user types it; on how many screens it is shown (0: on
// at least one, as the letter of a multi-instance form on each of its pages).
struct LayoutItem {
  bool numeric;
  int index;
  int width;
  int type;
  bool entered;
  int check = 0;
  int shown = 1;
};

inline constexpr bool kEntered = true;
inline constexpr bool kComputed = false;

// The layouts of a form's records by record group, as the screen
// definitions store it (six characters, blank-padded).
using RecordLayouts = std::map<std::string, std::vector<LayoutItem>>;

inline std::string DescribeItem(const LayoutItem& it) {
  return (it.numeric ? "value " : "text ") + std::to_string(it.index);
}

// A form module: the screen procedure of its screens.
using ScreenModule = uint16_t (*)(uint16_t);

class ScreenLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConsoleReset();
    ScreenReset();
    ModuleReset();
    TaxpayerReset();
    SetBios(&bios);
  }
  void TearDown() override {
    SetBios(nullptr);
    TaxpayerReset();
    ModuleReset();
    ScreenReset();
    ConsoleReset();
  }

  // Makes screen `id` current and, when it has one, lets its module open it
  // at `page` as the dialogue does; openResult_ keeps the module's answer.
  const ScreenSource* Open(const char* id, ScreenModule module = nullptr, int page = 0) {
    const ScreenSource* src = FindScreenDef(id);
    if (!src) return nullptr;
    SetScreen(*src);
    Mod().pageIndex = page;
    Mod().eraseTitle = "ERASE THIS SCREEN";
    MakeCurrent(Mod().work);
    if (module) {
      SetScreenProc(module);
      openResult_ = module(kEventOpen);
    }
    return src;
  }

  void ExpectDrawsWithTitle(const char* id, const char* group, const char* title) {
    SCOPED_TRACE(id);
    const ScreenSource* src = FindScreenDef(id);
    ASSERT_NE(src, nullptr);
    EXPECT_EQ(std::string(DefGroup(src->def)), group);
    DrawScreen(DefText(src->def), 0);
    const std::string head =
        std::string(id) + std::string(11 - std::string(id).size(), ' ') + title;
    EXPECT_EQ(bios.RowText(0).substr(0, head.size() + 1), head + " ");
    EXPECT_EQ(bios.RowText(1), std::string(80, '='));
    EXPECT_EQ(bios.RowText(2), std::string(80, ' '));
    EXPECT_EQ(bios.RowText(23), std::string(80, ' '));
  }

  // Ties each field of the open screen to one line of `items` and counts it
  // in `shown`; the screen must have a field the cursor stops on.
  void ExpectFieldsInLayout(const std::vector<LayoutItem>& items, std::vector<int>& shown) {
    shown.resize(items.size());
    bool anyEntry = false;
    for (int n = 1; n <= Scr().N; ++n) {
      const FieldDesc& f = *FieldAt(n);
      anyEntry = anyEntry || f.isEntry();
      int found = -1;
      for (size_t k = 0; k < items.size(); ++k) {
        const LayoutItem& it = items[k];
        if (it.numeric != f.isNumeric()) continue;
        // Text positions of the field table are 1-based.
        if (it.numeric ? it.index == f.index() : it.index == f.index() - 1 && it.width == f.width)
          found = static_cast<int>(k);
      }
      ASSERT_GE(found, 0) << "field " << n << " (index " << f.index() << ", width " << int(f.width)
                          << ") is no line of the record";
      const LayoutItem& it = items[static_cast<size_t>(found)];
      ++shown[static_cast<size_t>(found)];
      EXPECT_EQ(f.type, it.type) << "field " << n << ", " << DescribeItem(it);
      EXPECT_EQ(f.isEntry(), it.entered) << "field " << n << ", " << DescribeItem(it);
      EXPECT_EQ(f.check, it.check) << "field " << n << ", " << DescribeItem(it);
      EXPECT_GE(f.row, 3) << "field " << n;
      EXPECT_LE(f.col + f.cells(), 80) << "field " << n;
    }
    EXPECT_TRUE(anyEntry) << "the cursor has no field to stop on";
  }

  // Every line of every layout was shown as often as it says.
  static void ExpectEveryLineShown(const RecordLayouts& layouts,
                                   std::map<std::string, std::vector<int>>& shown) {
    for (const auto& [group, items] : layouts) {
      shown[group].resize(items.size());
      for (size_t k = 0; k < items.size(); ++k) {
        if (items[k].shown == 0)
          EXPECT_GE(shown[group][k], 1) << group << " " << DescribeItem(items[k]);
        else
          EXPECT_EQ(shown[group][k], items[k].shown)
              << group << " " << DescribeItem(items[k]) << " shown " << shown[group][k] << " times";
      }
    }
  }

  // Opens every screen of `cases` (each with id, group, module and page) and
  // checks its fields against the layout of its group, then that every line
  // of the layouts was shown.
  template <typename Cases>
  void ExpectScreensFollowLayouts(const Cases& cases, const RecordLayouts& layouts) {
    std::map<std::string, std::vector<int>> shown;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.id);
      ASSERT_NE(Open(c.id, c.module, c.page), nullptr);
      ASSERT_EQ(layouts.count(c.group), 1u) << "no layout for group \"" << c.group << "\"";
      ExpectFieldsInLayout(layouts.at(c.group), shown[c.group]);
    }
    ExpectEveryLineShown(layouts, shown);
  }

  MemoryBios bios;
  uint16_t openResult_ = 0;
};

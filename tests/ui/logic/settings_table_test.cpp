// The settings table holds together: a number row has its rule and a yes/no
// row none, every row has the words the documents need, no two rows share an
// option, and a row is found by its option.
#include "ui/logic/settings_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace halvora {
namespace {

TEST(SettingsTable, EveryNumberRowHasItsRuleAndNoYesNoRowHasOne) {
  for (const Setting& setting : kSettings) {
    EXPECT_EQ(IsYesNo(setting), setting.rule == nullptr) << setting.option;
    EXPECT_EQ(IsYesNo(setting), setting.value_name.empty()) << setting.option;
  }
}

// The manual page and the screensaver file are written from these words: a
// row without them would leave a hole there rather than fail the build.
TEST(SettingsTable, EveryRowHasItsWordsForTheDocuments) {
  for (const Setting& setting : kSettings) {
    EXPECT_FALSE(setting.manual.empty()) << setting.option;
    EXPECT_FALSE(setting.control.label.empty()) << setting.option;
    EXPECT_EQ(IsYesNo(setting), setting.control.kind == ControlKind::kCheckbox) << setting.option;
    EXPECT_EQ(IsYesNo(setting), !setting.words.yes.empty() && !setting.words.no.empty()) << setting.option;
    if (setting.control.kind == ControlKind::kSlider) {
      EXPECT_FALSE(setting.control.low_label.empty() || setting.control.high_label.empty()) << setting.option;
    }
    if (!IsYesNo(setting)) {
      EXPECT_LT(setting.control.low, setting.control.high) << setting.option;
    }
  }
}

TEST(SettingsTable, EachOptionNamesOneRowAndFindsIt) {
  std::set<std::string> names;
  for (std::size_t i = 0; i < kSettings.size(); ++i) {
    const std::string option(kSettings[i].option);
    EXPECT_TRUE(names.insert(option).second) << option << " twice";
    if (IsYesNo(kSettings[i])) {
      EXPECT_TRUE(names.insert("no-" + option).second) << "no-" << option << " twice";
    }
    EXPECT_EQ(SettingIndex(option), i);
  }
  EXPECT_EQ(SettingIndex("no-such-setting"), kSettings.size());
}

}  // namespace
}  // namespace halvora

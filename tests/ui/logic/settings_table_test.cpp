// The settings table holds together: a number row has its rule and a yes/no
// row none, no two rows share an option, and a row is found by its option.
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

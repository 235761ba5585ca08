// The window starts with the values the command line gave, and the prompts
// offer them as their defaults, written in the user's locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "tests/ui/toolkit/gui_test_support.h"
#include "tests/ui/window/accept_every_default.h"
#include "ui/logic/settings_table.h"
#include "ui/logic/starting_values.h"
#include "ui/window/main_window.h"

namespace halvora {
namespace {

using halvora::testing::DefaultLocale;
using halvora::testing::FullHdScreen;

TEST(StartingValuesWindow, StartsWithTheGivenValuesAndOffersThemAtThePrompts) {
  const DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
  StartingValues start;
  start.Give("interval", 10.5);
  start.Give("start-at-centre", false);
  start.Give("dynamics", false);
  start.Give("hide-transients", false);
  start.Give("decay-factor", -7);
  start.Give("magnification", 0.5f);
  start.Give("coefficient-a", 0.25);
  start.Give("coefficient-e", -1.5);
  frmHalvora window(start, FullHdScreen);

  EXPECT_EQ(window.tmr0().Interval(), 10) << "rounded, a half to the even neighbour";
  EXPECT_EQ(window.lblInterval()->text(), QStringLiteral("Interval  =  10,5  ms")) << "as given, in the user's digits";
  EXPECT_EQ(window.Field().Level0(0).FillColor, kGreen) << "transients shown from the start";
  EXPECT_FALSE(window.Field().Params().L1_Start_At_L0_CM);
  EXPECT_EQ(window.Field().Params().Mag0, 0.5f);

  // The offers, row by row: these rows' as listed (given or not); any other
  // row's as after a start with nothing given, so that a new setting adds no
  // row here.
  const std::vector<std::pair<std::string_view, QString>> listed = {
      {"interval", QStringLiteral("10")},        {"start-at-centre", QStringLiteral("False")},
      {"dynamics", QStringLiteral("False")},     {"decay-factor", QStringLiteral("-7")},
      {"magnification", QStringLiteral("0,5")},  {"hide-transients", QStringLiteral("False")},
      {"coefficient-a", QStringLiteral("0,25")}, {"coefficient-b", QStringLiteral("0,01")},
      {"coefficient-c", QStringLiteral("0,01")}, {"coefficient-d", QStringLiteral("0,01")},
      {"coefficient-e", QStringLiteral("-1,5")},
  };
  const std::vector<QString> defaults = halvora::testing::AcceptEveryDefault(window);
  frmHalvora plain(FullHdScreen);
  const std::vector<QString> plain_defaults = halvora::testing::AcceptEveryDefault(plain);
  ASSERT_EQ(defaults.size(), kSettingCount);
  ASSERT_EQ(plain_defaults.size(), kSettingCount);
  for (const auto& [option, offered] : listed) EXPECT_LT(SettingIndex(option), kSettingCount) << option;
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    const auto entry =
        std::find_if(listed.begin(), listed.end(), [&](const auto& e) { return e.first == kSettings[i].option; });
    const QString expected = entry != listed.end() ? entry->second : plain_defaults[i];
    EXPECT_EQ(defaults[i], expected) << kSettings[i].option;
  }
}

}  // namespace
}  // namespace halvora

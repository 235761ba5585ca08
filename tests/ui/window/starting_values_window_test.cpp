// The window starts with the values the command line gave, and the prompts
// offer them as their defaults, written in the user's locale.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <memory>
#include <vector>

#include "tests/ui/toolkit/gui_test_support.h"
#include "tests/ui/window/accept_every_default.h"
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

  const std::vector<QString> defaults = halvora::testing::AcceptEveryDefault(window);
  EXPECT_EQ(defaults, (std::vector<QString>{QStringLiteral("10"), QStringLiteral("False"), QStringLiteral("False"),
                                            QStringLiteral("-7"), QStringLiteral("0,5"), QStringLiteral("False"),
                                            QStringLiteral("0,25"), QStringLiteral("0,01"), QStringLiteral("0,01"),
                                            QStringLiteral("0,01"), QStringLiteral("-1,5")}));
}

}  // namespace
}  // namespace halvora

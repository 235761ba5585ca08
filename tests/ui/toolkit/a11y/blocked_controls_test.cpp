// Blocking a window's controls while a prompt is open over it: when, and what
// comes back afterwards.
#include "ui/toolkit/a11y/blocked_controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "tests/ui/toolkit/gui_test_support.h"

namespace halvora {
namespace {

using halvora::testing::ShowActive;
using halvora::testing::WaitUntil;

struct Buttons {
  QWidget window;
  QPushButton* first = new QPushButton(QStringLiteral("first"), &window);
  QPushButton* second = new QPushButton(QStringLiteral("second"), &window);
  QPushButton* off = new QPushButton(QStringLiteral("off"), &window);
};

TEST(BlockedControlsTest, BlocksAnInactiveWindowAtOnceThenGivesItsFocusBack) {
  Buttons buttons;
  buttons.off->setEnabled(false);
  buttons.second->setFocus();
  QWidget other;
  ASSERT_TRUE(ShowActive(buttons.window));
  ASSERT_TRUE(ShowActive(other));
  {
    const BlockedControls blocked{buttons.first, buttons.second, buttons.off};
    EXPECT_TRUE(blocked.Blocked());
    EXPECT_FALSE(buttons.first->isEnabled());
    EXPECT_FALSE(buttons.second->isEnabled());
  }
  EXPECT_TRUE(buttons.first->isEnabled());
  EXPECT_TRUE(buttons.second->isEnabled());
  EXPECT_FALSE(buttons.off->isEnabled()) << "a control disabled before stays disabled";
  EXPECT_EQ(buttons.window.focusWidget(), buttons.second);
}

// Disabling the focused button of the active window would move the focus
// under the user; the block waits until a prompt has taken it.
TEST(BlockedControlsTest, WaitsForAnotherWindowToTakeTheFocusFromAnActiveWindow) {
  Buttons buttons;
  buttons.second->setFocus();
  ASSERT_TRUE(ShowActive(buttons.window));
  {
    const BlockedControls blocked{buttons.first, buttons.second};
    EXPECT_FALSE(blocked.Blocked());
    EXPECT_EQ(QApplication::focusWidget(), buttons.second);
    QWidget prompt;
    ASSERT_TRUE(ShowActive(prompt));
    EXPECT_TRUE(WaitUntil([&] { return blocked.Blocked(); }));
    EXPECT_FALSE(buttons.first->isEnabled());
    EXPECT_FALSE(buttons.second->isEnabled());
  }
  EXPECT_TRUE(buttons.second->isEnabled());
  EXPECT_EQ(buttons.window.focusWidget(), buttons.second);
}

}  // namespace
}  // namespace halvora

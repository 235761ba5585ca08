// While a prompt is open nothing in the main window acts, not even through a
// button's Press action from assistive technology, and the buttons say so.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/ui/toolkit/gui_test_support.h"
#include "ui/window/main_window.h"
#include "ui/toolkit/blocked_controls.h"

namespace halvora {
namespace {

using halvora::testing::AnswerNextPrompt;
using halvora::testing::FullHdScreen;
using halvora::testing::ShowActive;
using halvora::testing::WaitUntil;

QList<QInputDialog*> OpenPrompts() {
  QList<QInputDialog*> open;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QInputDialog*>(widget); dialog != nullptr && dialog->isVisible()) {
      open.append(dialog);
    }
  }
  return open;
}

void PressThroughAccessibility(QPushButton* button) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
  iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

TEST(BehindAPrompt, PressActionsOnTheButtonsChangeNothingAndTheButtonsReportThemselvesBlocked) {
  frmHalvora window(FullHdScreen);
  ASSERT_TRUE(ShowActive(window));
  const TwipsRect frame_before = window.FrameTwips();

  // Should a second prompt open, it is counted and closed, so that a fault
  // fails this test instead of hanging it.
  int second_prompts = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    const QList<QInputDialog*> open = OpenPrompts();
    for (qsizetype i = 1; i < open.size(); ++i) {
      ++second_prompts;
      open[i]->reject();
    }
  });
  closer.start(10);

  bool blocked_while_open = true;
  bool alive_while_open = false;
  AnswerNextPrompt([&](QInputDialog& prompt) {
    blocked_while_open = WaitUntil([&] { return !window.cmdExit()->isEnabled(); });
    for (QPushButton* button : {window.cmdSet_Refresh(), window.cmdFullScreen(), window.cmdExit()}) {
      blocked_while_open = blocked_while_open && QAccessible::queryAccessibleInterface(button)->state().disabled;
      PressThroughAccessibility(button);
    }
    QTest::qWait(400);  // a Press clicks 100 ms later
    alive_while_open = window.isVisible() && prompt.isVisible();
    prompt.reject();
  });
  window.cmdSet_Refresh()->click();
  closer.stop();

  EXPECT_TRUE(blocked_while_open);
  EXPECT_TRUE(alive_while_open) << "Exit ended the program under the prompt";
  EXPECT_EQ(second_prompts, 0) << "Refresh started a sequence inside the sequence";
  EXPECT_EQ(window.cmdFullScreen()->text(), QStringLiteral("F&ull Screen"));
  EXPECT_EQ(window.FrameTwips().height, frame_before.height);
  for (QPushButton* button : {window.cmdSet_Refresh(), window.cmdFullScreen(), window.cmdExit()}) {
    EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(button)->state().disabled);
  }
  EXPECT_EQ(window.focusWidget(), window.cmdSet_Refresh());
}

TEST(BehindAPrompt, TheWindowsOwnActionsRefuseWhileTheSequenceRuns) {
  frmHalvora window(FullHdScreen);
  int sequences = 0;
  bool visible_after_exit = false;
  window.SetSettingsSequence([&] {
    ++sequences;
    window.cmdSet_Refresh_Click();
    window.cmdFullScreen_Click();
    window.cmdExit_Click();
    visible_after_exit = window.isVisible();
  });
  window.show();
  window.cmdSet_Refresh_Click();
  EXPECT_EQ(sequences, 1);
  EXPECT_EQ(window.cmdFullScreen()->text(), QStringLiteral("F&ull Screen"));
  EXPECT_TRUE(visible_after_exit);
}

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

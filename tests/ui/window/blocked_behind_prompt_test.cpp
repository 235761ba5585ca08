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

}  // namespace
}  // namespace halvora

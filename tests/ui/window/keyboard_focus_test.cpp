// The keyboard comes back to the window's current button whenever a prompt
// closes or the window is made active again, so the access keys, Enter and
// Esc work without a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QPushButton>
#include <QTest>

#include "tests/named_cases.h"
#include "tests/ui/toolkit/gui_test_support.h"
#include "ui/window/main_window.h"

namespace halvora {
namespace {

using halvora::testing::FullHdScreen;
using halvora::testing::ShowActive;
using halvora::testing::WaitUntil;

struct PromptEnd {
  const char* name;
  bool accept;
};

HALVORA_PRINT_CASE_BY_NAME(PromptEnd)

class AfterAPrompt : public ::testing::TestWithParam<PromptEnd> {};

// The prompt takes the keyboard, and another window is active when it closes
// (as when the window manager gives the focus to no window of ours).
TEST_P(AfterAPrompt, TheWindowIsActiveWithTheFocusOnRefresh) {
  frmHalvora window(FullHdScreen);
  QWidget elsewhere;
  window.SetSettingsSequence([&] {
    halvora::testing::AnswerNextPrompt([&](QInputDialog& dialog) {
      elsewhere.show();
      elsewhere.activateWindow();
      if (GetParam().accept) {
        dialog.accept();
      } else {
        dialog.reject();
      }
    });
    QInputDialog prompt(&window);
    prompt.exec();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &elsewhere; }));
  });
  ASSERT_TRUE(ShowActive(window));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &window; }));
  EXPECT_EQ(QApplication::focusWidget(), window.cmdSet_Refresh());
}

INSTANTIATE_TEST_SUITE_P(Ends, AfterAPrompt, ::testing::Values(PromptEnd{"Ok", true}, PromptEnd{"Cancel", false}),
                         halvora::testing::CaseName());

TEST(OnActivation, TheFocusIsOnTheButtonThatHadItLast) {
  frmHalvora window(FullHdScreen);
  ASSERT_TRUE(ShowActive(window));
  window.cmdFullScreen()->setFocus();
  QWidget elsewhere;
  ASSERT_TRUE(ShowActive(elsewhere));
  ASSERT_TRUE(ShowActive(window));
  EXPECT_EQ(QApplication::focusWidget(), window.cmdFullScreen());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible()) << "Esc reached the window";
}

}  // namespace
}  // namespace halvora

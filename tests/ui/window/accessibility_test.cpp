// What assistive technology reads off the window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>

#include "tests/ui/toolkit/gui_test_support.h"
#include "ui/window/main_window.h"
#include "ui/window/star_frame.h"

namespace halvora {
namespace {

QString AccessibleText(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  return iface != nullptr ? iface->text(text) : QStringLiteral("<no interface>");
}

TEST(Accessibility, ButtonsAreNamedByTheirCaptionsWithoutTheAccessKeyMark) {
  frmHalvora window(halvora::testing::FullHdScreen);
  EXPECT_EQ(AccessibleText(window.cmdSet_Refresh(), QAccessible::Name), QStringLiteral("Refresh"));
  EXPECT_EQ(AccessibleText(window.cmdExit(), QAccessible::Name), QStringLiteral("Exit"));
  EXPECT_EQ(AccessibleText(window.cmdFullScreen(), QAccessible::Name), QStringLiteral("Full Screen"));
  window.cmdFullScreen_Click();
  EXPECT_EQ(AccessibleText(window.cmdFullScreen(), QAccessible::Name), QStringLiteral("Close Full Screen"));
}

TEST(Accessibility, TheStarFrameIsANamedAndDescribedGraphicInEitherLayout) {
  frmHalvora window(halvora::testing::FullHdScreen);
  for (bool full_screen : {false, true}) {
    SCOPED_TRACE(full_screen ? "full screen" : "normal layout");
    if (full_screen) window.cmdFullScreen_Click();
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.fraHalvora());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Graphic);
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("The Universe"));
    EXPECT_TRUE(frame->text(QAccessible::Description).contains(QStringLiteral("star field")));
  }
}

}  // namespace
}  // namespace halvora

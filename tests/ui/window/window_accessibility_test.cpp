// What the main window offers assistive technology beyond names: it is a
// window, and the hidden count label, rewritten by every tick, is left alone
// while nobody can see it (so it sends no accessibility event). The events
// themselves reach a client only over a real bus: tests/app/atspi_check.py.
#include <gtest/gtest.h>

#include <string>

#include <QAccessible>

#include "tests/ui/toolkit/gui_test_support.h"
#include "ui/window/held_text_label.h"
#include "ui/window/main_window.h"

namespace halvora {
namespace {

using halvora::testing::FullHdScreen;
using halvora::testing::WaitUntil;

TEST(WindowAccessibility, TheMainWindowIsAWindowNamedByItsTitle) {
  frmHalvora window(FullHdScreen);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&window);
  EXPECT_EQ(iface->role(), QAccessible::Window);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("The Halvora"));
}

TEST(WindowAccessibility, TheHiddenCountLabelOnlyHoldsTheTicksCaptionsUntilItIsShown) {
  frmHalvora window(FullHdScreen);
  window.show();
  window.tmr0().SetInterval(1);
  int ticks = 0;
  QObject::connect(&window, &frmHalvora::Ticked, [&] { ++ticks; });
  ASSERT_TRUE(WaitUntil([&] { return ticks >= 20; }));
  EXPECT_TRUE(window.lblCount()->HeldText().starts_with("Zero count = "));
  EXPECT_EQ(window.lblCount()->text(), QStringLiteral("Stars0")) << "the hidden label was rewritten";

  window.lblCount()->show();
  EXPECT_EQ(window.lblCount()->text().toStdString(), std::string(window.lblCount()->HeldText()));
  const int shown_at = ticks;
  ASSERT_TRUE(WaitUntil([&] { return ticks >= shown_at + 5; }));
  EXPECT_EQ(window.lblCount()->text().toStdString(), std::string(window.Field().CountCaption()));
}

}  // namespace
}  // namespace halvora

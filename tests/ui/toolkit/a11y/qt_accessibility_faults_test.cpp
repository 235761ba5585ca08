// Canaries: Qt's own accessibility behaviour that ui/toolkit/a11y/ works
// around, each marked there with QT-WORKAROUND. Every test here passes while
// Qt still has the fault and fails once a Qt without it is installed: then
// the workaround its message names can go (with this canary).
//
// These run in a program of their own, which installs none of the program's
// accessible interfaces, so every interface asked for is Qt's.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QPalette>
#include <QProcess>
#include <QPushButton>
#include <QWidget>

#include "tests/ui/toolkit/a11y/drawn_text.h"
#include "tests/ui/toolkit/gui_test_support.h"

namespace halvora {
namespace {

using halvora::testing::FirstCharacterLeft;
using halvora::testing::ShowActive;
using halvora::testing::WaitUntil;

QAccessibleTextInterface* QtTextOf(QLineEdit& field) {
  return QAccessible::queryAccessibleInterface(&field)->textInterface();
}

TEST(QtFault, WordQueryAtTheEndOfATextNeverReturns) {
  QProcess query;
  query.setProcessChannelMode(QProcess::ForwardedChannels);
  query.start(QStringLiteral(HALVORA_ENDLESS_WORD_QUERY), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
  ASSERT_TRUE(query.waitForStarted());
  // Bounded by the program's own CPU limit, not by a wait here.
  ASSERT_TRUE(query.waitForFinished(-1));
  EXPECT_EQ(query.exitStatus(), QProcess::CrashExit)
      << "Qt answers a word query at the end of a text now: AccessibleLineField::textAtOffset need not "
         "answer it itself";
}

TEST(QtFault, EveryCharacterIsAnAttributeRunOfLengthZero) {
  QLineEdit field(QStringLiteral("100"));
  QAccessibleTextInterface* text = QtTextOf(field);
  int empty_runs = 0;
  for (int offset = 0; offset < 3; ++offset) {
    int start = -9;
    int end = -9;
    text->attributes(offset, &start, &end);
    if (start == end) ++empty_runs;
  }
  EXPECT_EQ(empty_runs, 3) << "Qt reports attribute runs with length now: AccessibleLineField::attributes "
                              "need not make one run of the whole text";
}

TEST(QtFault, NoTextBeforeTheFirstWordEndsAtZeroRatherThanMinusOne) {
  QLineEdit field(QStringLiteral("100"));
  int start = -9;
  int end = -9;
  QtTextOf(field)->textBeforeOffset(1, QAccessible::WordBoundary, &start, &end);
  EXPECT_EQ(start, -1);
  EXPECT_EQ(end, 0) << "Qt reports no text before the first word as (-1, -1) now: NoneAsMinusOne in "
                       "accessible_line_field.cpp can go";
}

TEST(QtFault, TheBoxOfALineEditsFirstCharacterIgnoresTheFrameAndTheTextInset) {
  QWidget window;
  auto* field = new QLineEdit(QStringLiteral("100"), &window);
  field->setGeometry(10, 10, 200, 30);
  ASSERT_TRUE(ShowActive(window));
  const int drawn_at = FirstCharacterLeft(*field);
  ASSERT_GT(drawn_at, 0);
  const QRect box = QtTextOf(*field)->characterRect(0);
  EXPECT_NE(field->mapFromGlobal(box.topLeft()).x(), drawn_at)
      << "Qt's character boxes stand where the text is drawn now: AccessibleLineField::characterRect and "
         "its copy of QLineEdit's text inset can go";
}

TEST(QtFault, AModalDialogDoesNotSayItIsModal) {
  QWidget owner;
  QInputDialog dialog(&owner);
  dialog.setModal(true);
  ASSERT_TRUE(ShowActive(dialog));
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(&dialog)->state().modal)
      << "Qt reports a modal dialog's modal state now: AccessiblePromptDialog in prompt_accessibility.cpp can go";
}

TEST(QtFault, AssistiveTechnologyPressesAButtonBehindAModalDialog) {
  QWidget window;
  auto* button = new QPushButton(QStringLiteral("Refresh"), &window);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
  ASSERT_TRUE(ShowActive(window));
  QDialog prompt(&window);
  prompt.setModal(true);
  ASSERT_TRUE(ShowActive(prompt));
  ASSERT_EQ(QApplication::activeModalWidget(), &prompt);
  QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // The press clicks after a short animation; waited for with a hang guard.
  EXPECT_TRUE(WaitUntil([&clicks] { return clicks > 0; }))
      << "Qt keeps assistive technology's presses from a blocked window now: BlockedControls need not disable "
         "the controls";
}

}  // namespace
}  // namespace halvora

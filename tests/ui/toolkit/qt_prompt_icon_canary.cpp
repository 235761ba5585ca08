// Canary: Qt's own input dialogs on a real X server, whose buttons' icon
// pixmaps ui/toolkit/text_prompt.cpp works around (marked there with
// QT-WORKAROUND). It passes while Qt still keeps the pixmaps of every new
// dialog's OK and Cancel icons and fails once a Qt without that fault is
// installed; then the workaround can go, with this canary.
#include <gtest/gtest.h>

#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QInputDialog>
#include <QWidget>

#include "tests/ui/toolkit/gui_test_support.h"

namespace halvora {
namespace {

using halvora::testing::AnswerNextPrompt;

#if defined(__GLIBC__)
TEST(QtFault, DialogButtonIconPixmapsPileUp) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator keeps the heap out of mallinfo2()";
#endif
  QWidget owner;
  const auto show_dialogs = [&owner](int count) {
    for (int i = 0; i < count; ++i) {
      AnswerNextPrompt([](QInputDialog& dialog) {
        dialog.repaint();
        dialog.accept();
      });
      QInputDialog dialog(&owner);
      dialog.setLabelText(QStringLiteral("DecayFactor"));
      dialog.exec();
    }
  };
  show_dialogs(50);
  const auto before = static_cast<long long>(mallinfo2().uordblks);
  show_dialogs(400);
  const auto after = static_cast<long long>(mallinfo2().uordblks);
  EXPECT_GE(after - before, 512 * 1024)
      << "400 of Qt's input dialogs left only " << (after - before) << " bytes behind: Qt no longer keeps "
      << "their button icons' pixmaps. Delete DropButtonIcons in ui/toolkit/text_prompt.cpp and this canary.";
}
#endif

}  // namespace
}  // namespace halvora

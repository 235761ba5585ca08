// Canary: Qt's own input dialogs on a real X server, whose buttons' icon
// pixmaps ui/toolkit/text_prompt.cpp works around (marked there with
// QT-WORKAROUND). It passes while Qt still keeps the pixmaps of every new
// dialog's OK and Cancel icons and fails once a Qt without that fault is
// installed; then the workaround can go, with this canary.
#include <gtest/gtest.h>

#include <QInputDialog>
#include <QWidget>

#include "tests/ui/toolkit/gui_test_support.h"
#include "tests/ui/toolkit/heap_growth.h"

namespace halvora {
namespace {

using halvora::testing::AcceptNextPromptOncePainted;
using halvora::testing::HeapGrowth;

TEST(QtFault, DialogButtonIconPixmapsPileUp) {
  QWidget owner;
  const auto growth = HeapGrowth(
      [&owner] {
        AcceptNextPromptOncePainted();
        QInputDialog dialog(&owner);
        dialog.setLabelText(QStringLiteral("DecayFactor"));
        dialog.exec();
      },
      50, 400);
  if (!growth) GTEST_SKIP() << halvora::testing::kHeapUnreadable;
  EXPECT_GE(*growth, 512 * 1024)
      << "400 of Qt's input dialogs left only " << *growth << " bytes behind: Qt no longer keeps "
      << "their button icons' pixmaps. Delete DropButtonIcons in ui/toolkit/text_prompt.cpp and this canary.";
}

}  // namespace
}  // namespace halvora

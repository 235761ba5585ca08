// Runs the settings prompts once through Refresh, accepting every offered
// default, and returns what each showing offered.
#pragma once

#include <vector>

#include <QApplication>
#include <QInputDialog>
#include <QPushButton>
#include <QTimer>

#include "ui/logic/settings_table.h"
#include "ui/window/main_window.h"

namespace halvora::testing {

// One showing per setting when every default is taken. A refused default
// brings its prompt back; a showing past `limit` is cancelled, so the run
// always ends.
inline std::vector<QString> AcceptEveryDefault(frmHalvora& window, std::size_t limit = 2 * kSettingCount) {
  std::vector<QString> offered;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    offered.push_back(dialog->textValue());
    // Either hides the prompt at once, so the next poll finds only a new one.
    if (offered.size() == limit) {
      dialog->reject();
    } else {
      dialog->accept();
    }
  });
  poll.start(5);
  window.cmdSet_Refresh()->click();  // returns when the run has ended
  return offered;
}

}  // namespace halvora::testing

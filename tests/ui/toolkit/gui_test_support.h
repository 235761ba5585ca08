// Helpers shared by the widget tests.
#pragma once

#include <functional>

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QInputDialog>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "ui/toolkit/screen.h"

namespace halvora::testing {

// A 1920 x 1080 screen at 96 DPI: 28800 x 16200 twips, 15 twips a pixel.
inline ScreenMetrics FullHdScreen() { return ScreenOfPixels(1920, 1080, 96.0); }

// Runs the event loop until `condition` holds; false if it still does not
// after a generous five seconds (a hang guard, not a timing requirement).
inline bool WaitUntil(const std::function<bool()>& condition) {
  constexpr int kGuardMs = 5000;
  const QDeadlineTimer guard(kGuardMs);
  while (!condition()) {
    if (guard.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return true;
}

// Shows `window` and waits until it is the active window.
inline bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// Counts the paint events of the widget it is installed on as an event filter.
struct PaintCount : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Pins the locale Qt reads numbers and the window writes them in, for one
// test.
class DefaultLocale {
 public:
  explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~DefaultLocale() { QLocale::setDefault(QLocale::c()); }
  DefaultLocale(const DefaultLocale&) = delete;
  DefaultLocale& operator=(const DefaultLocale&) = delete;
};

// Runs `answer` on the next modal text prompt as soon as it is open.
inline void AnswerNextPrompt(std::function<void(QInputDialog&)> answer) {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    answer(*dialog);
  });
  poll->start(5);
}

// Paints the next modal text prompt once and accepts it, as a script that
// answers prompts as fast as they come would.
inline void AcceptNextPromptOncePainted() {
  AnswerNextPrompt([](QInputDialog& dialog) {
    dialog.repaint();
    dialog.accept();
  });
}

}  // namespace halvora::testing

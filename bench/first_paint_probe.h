// Ends the process once a widget's first paint is done, printing the
// monotonic clock at that moment (first_paint_ns=...). The start-up bench
// starts the process and compares; both the program and the floor use this.
#pragma once

#include <time.h>

#include <cstdio>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

namespace halvora::bench {

class FirstPaintProbe : public QObject {
 public:
  explicit FirstPaintProbe(QWidget& target) : QObject(&target) { target.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Queued: it runs once this paint, and the flush to the screen that
      // follows it, are done.
      QMetaObject::invokeMethod(this, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first_paint_ns=%lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace halvora::bench

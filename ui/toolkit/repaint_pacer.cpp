#include "ui/toolkit/repaint_pacer.h"

#include <utility>

#include <QTimerEvent>

namespace halvora {

RepaintPacer::RepaintPacer(std::function<void()> flush, QObject* parent)
    : QObject(parent), flush_(std::move(flush)) {}

void RepaintPacer::Request() {
  if (wait_.isActive()) return;
  const qint64 since = since_flush_.isValid() ? since_flush_.elapsed() : kRepaintIntervalMs;
  if (since >= kRepaintIntervalMs) {
    Flush();
    return;
  }
  wait_.start(static_cast<int>(kRepaintIntervalMs - since), Qt::PreciseTimer, this);
}

void RepaintPacer::timerEvent(QTimerEvent* event) {
  if (event->timerId() != wait_.timerId()) {
    QObject::timerEvent(event);
    return;
  }
  wait_.stop();
  Flush();
}

void RepaintPacer::Flush() {
  since_flush_.start();
  flush_();
}

}  // namespace halvora

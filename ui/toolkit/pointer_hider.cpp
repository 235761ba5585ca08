#include "ui/toolkit/pointer_hider.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace halvora {

PointerHider::PointerHider(QWidget& area, std::chrono::milliseconds rest) : QObject(&area), area_(area) {
  rest_.setSingleShot(true);
  rest_.setInterval(rest);
  connect(&rest_, &QTimer::timeout, this, [this] { Hide(); });
  // Movements reach the widget with no button held.
  area_.setMouseTracking(true);
  area_.installEventFilter(this);
  area_.window()->installEventFilter(this);
}

bool PointerHider::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::MouseButtonPress:
      if (watched == &area_) {
        Show();
        rest_.start();
      }
      break;
    case QEvent::Leave:
      if (watched == &area_) {
        rest_.stop();
        Show();
      }
      break;
    case QEvent::WindowBlocked:
      rest_.stop();
      Show();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

bool PointerHider::Blocked() const {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal != area_.window();
}

void PointerHider::Hide() {
  if (hidden_ || Blocked() || !area_.underMouse()) return;
  hidden_ = true;
  area_.setCursor(Qt::BlankCursor);
}

void PointerHider::Show() {
  if (!hidden_) return;
  hidden_ = false;
  area_.unsetCursor();
}

}  // namespace halvora

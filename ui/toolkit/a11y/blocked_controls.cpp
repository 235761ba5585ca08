#include "ui/toolkit/a11y/blocked_controls.h"

#include <QApplication>

namespace halvora {

BlockedControls::BlockedControls(std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls) {
    if (control == nullptr || !control->isEnabled()) continue;
    if (window_ == nullptr) window_ = control->window();
    if (window_->focusWidget() == control) focused_ = control;
    controls_.emplace_back(control);
  }
  if (window_ == nullptr) return;
  if (!window_->isActiveWindow()) {
    Block();
    return;
  }
  waiting_ = QObject::connect(qApp, &QApplication::focusChanged, window_, [this] {
    if (window_ != nullptr && !window_->isActiveWindow()) Block();
  });
}

BlockedControls::~BlockedControls() {
  QObject::disconnect(waiting_);
  if (!blocked_) return;
  for (const QPointer<QWidget>& control : controls_) {
    if (control != nullptr) control->setEnabled(true);
  }
  if (focused_ != nullptr) focused_->setFocus(Qt::OtherFocusReason);
}

void BlockedControls::Block() {
  QObject::disconnect(waiting_);
  if (blocked_) return;
  blocked_ = true;
  for (const QPointer<QWidget>& control : controls_) {
    if (control != nullptr) control->setEnabled(false);
  }
}

}  // namespace halvora

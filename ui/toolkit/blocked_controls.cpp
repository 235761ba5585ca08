#include "ui/toolkit/blocked_controls.h"

namespace halvora {

BlockedControls::BlockedControls(std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls) {
    if (control == nullptr || !control->isEnabled()) continue;
    if (control->window()->focusWidget() == control) focused_ = control;
    blocked_.emplace_back(control);
  }
  // Let go of the focus first, so that disabling it does not pass it on.
  if (focused_ != nullptr) focused_->clearFocus();
  for (const QPointer<QWidget>& control : blocked_) control->setEnabled(false);
}

BlockedControls::~BlockedControls() {
  for (const QPointer<QWidget>& control : blocked_) {
    if (control != nullptr) control->setEnabled(true);
  }
  if (focused_ != nullptr) focused_->setFocus(Qt::OtherFocusReason);
}

}  // namespace halvora

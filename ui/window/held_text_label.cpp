#include "ui/window/held_text_label.h"

#include <algorithm>

namespace halvora {

HeldTextLabel::HeldTextLabel(const QString& design_text, QWidget* parent) : QLabel(design_text, parent) {
  const QByteArray latin1 = design_text.toLatin1();
  held_length_ = std::min(static_cast<std::size_t>(latin1.size()), held_.size());
  std::copy_n(latin1.constData(), held_length_, held_.data());
  shown_text_is_held_text_ = true;
}

void HeldTextLabel::HoldText(std::string_view text) {
  if (text == HeldText()) return;
  held_length_ = std::min(text.size(), held_.size());
  std::copy_n(text.data(), held_length_, held_.data());
  shown_text_is_held_text_ = false;
  if (isVisible()) ShowHeldText();
}

void HeldTextLabel::showEvent(QShowEvent* event) {
  if (!shown_text_is_held_text_) ShowHeldText();
  QLabel::showEvent(event);
}

void HeldTextLabel::ShowHeldText() {
  setText(QString::fromLatin1(held_.data(), static_cast<qsizetype>(held_length_)));
  shown_text_is_held_text_ = true;
}

}  // namespace halvora

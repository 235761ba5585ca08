#include "ui/toolkit/caption_font.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace halvora {
namespace {

constexpr qreal kPointStep = 0.5;
// Below this no caption is readable anyway.
constexpr qreal kSmallestPointSize = 5.0;

// The room a control leaves its caption: a label's contents; a button's
// contents less the margin the style keeps around a button's text.
QRectF RoomFor(const QWidget& control) {
  const auto* button = qobject_cast<const QPushButton*>(&control);
  if (button == nullptr) return control.contentsRect();
  QStyleOptionButton option;
  option.initFrom(button);
  option.rect = button->rect();
  if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  const QRectF contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  const qreal margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2.0;
  return contents.adjusted(margin, 0, -margin, 0);
}

QString WithoutAccessKeyMarks(const QString& caption) {
  QString text;
  text.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // "&&" shows one "&"; a lone "&" marks the next letter.
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    text += caption[i];
  }
  return text;
}

}  // namespace

bool CaptionFits(const QFont& font, const ControlCaption& caption) {
  const QFontMetricsF metrics(font, caption.control);
  const QRectF room = RoomFor(*caption.control);
  return metrics.horizontalAdvance(WithoutAccessKeyMarks(caption.caption)) <= room.width() &&
         metrics.height() <= room.height();
}

QFont FontFittingCaptions(const QFont& interface_font, std::span<const ControlCaption> captions) {
  QFont font = interface_font;
  const auto all_fit = [&] {
    for (const ControlCaption& caption : captions) {
      if (!CaptionFits(font, caption)) return false;
    }
    return true;
  };
  // A font sized in pixels is tried at the point size it has on this screen.
  qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
  font.setPointSizeF(points);
  while (!all_fit() && points - kPointStep >= kSmallestPointSize) {
    points -= kPointStep;
    font.setPointSizeF(points);
  }
  return font;
}

}  // namespace halvora

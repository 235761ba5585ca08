#include "ui/toolkit/frame_chrome.h"

#include <QPainter>
#include <QRect>

#include "ui/logic/window_constants.h"
#include "ui/toolkit/colors.h"

namespace halvora {

FrameInks FrameInks::Of(const QPalette& palette) {
  const QColor background = ActiveBorderColor(palette);
  return {background, QPen(palette.color(QPalette::Active, QPalette::Dark)),
          QPen(palette.color(QPalette::Active, QPalette::Light)), QPen(ToQColor(kFrameCaptionColor, background))};
}

bool FrameInks::operator==(const FrameInks& other) const {
  return background == other.background && dark_edge.color() == other.dark_edge.color() &&
         light_edge.color() == other.light_edge.color() && caption.color() == other.caption.color();
}

void DrawFrameChrome(QPainter& painter, const FrameGeometry& geometry, const FrameInks& inks, const QString& caption,
                     const QFont& font) {
  const auto to_rect = [](const PixelBox& box) { return QRect(box.left, box.top, box.Width(), box.Height()); };
  const FrameOutline outline = OutlineOf(geometry);
  for (const PixelBox& side : outline.light) painter.fillRect(to_rect(side), inks.light_edge.color());
  for (const PixelBox& side : outline.dark) painter.fillRect(to_rect(side), inks.dark_edge.color());
  if (geometry.caption.IsEmpty() || caption.isEmpty()) return;
  const QRect caption_box = to_rect(geometry.caption);
  painter.fillRect(caption_box, inks.background);
  painter.setFont(font);
  painter.setPen(inks.caption);
  painter.drawText(caption_box, Qt::AlignCenter, caption);
}

QImage DrawChromeStrip(const PixelBox& strip, const FrameGeometry& geometry, const FrameInks& inks,
                       const QString& caption, const QFont& font, int ratio, int dpi_x, int dpi_y) {
  if (strip.IsEmpty()) return {};
  constexpr double kInchesPerMetre = 1 / 0.0254;
  QImage image(strip.Width() * ratio, strip.Height() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.setDotsPerMeterX(qRound(dpi_x * kInchesPerMetre));
  image.setDotsPerMeterY(qRound(dpi_y * kInchesPerMetre));
  image.fill(inks.background);
  QPainter painter(&image);
  painter.translate(-strip.left, -strip.top);
  DrawFrameChrome(painter, geometry, inks, caption, font);
  return image;
}

}  // namespace halvora

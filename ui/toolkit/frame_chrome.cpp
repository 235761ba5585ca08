#include "ui/toolkit/frame_chrome.h"

#include <cmath>
#include <cstdint>

#include <QPainter>
#include <QRect>

#include "ui/logic/window_constants.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/pixel_rects.h"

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
  const FrameOutline outline = OutlineOf(geometry);
  for (const PixelBox& side : outline.light) painter.fillRect(ToQRect(side), inks.light_edge.color());
  for (const PixelBox& side : outline.dark) painter.fillRect(ToQRect(side), inks.dark_edge.color());
  if (geometry.caption.IsEmpty() || caption.isEmpty()) return;
  const QRect caption_box = ToQRect(geometry.caption);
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

void ChromeImages::Draw(const ChromeLook& look, qreal ratio) {
  look_ = look;
  ratio_ = ratio;
  boxes_ = ChromeStrips(look.geometry);
  words_ = ChromeWords{boxes_, {}};
  const bool whole = ratio == std::floor(ratio) && ratio >= 1;
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    images_[i] = whole ? DrawChromeStrip(boxes_[i], look.geometry, look.inks, look.caption, look.font,
                                         static_cast<int>(ratio), look.dpi_x, look.dpi_y)
                       : QImage();
    if (images_[i].isNull()) continue;
    // Opaque RGB32: each word 0xFFRRGGBB, as premultiplied ARGB reads it.
    words_.images[i] = {reinterpret_cast<const std::uint32_t*>(images_[i].constBits()), images_[i].width(),
                        images_[i].height(), images_[i].bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))};
  }
}

void ChromeImages::DrawPart(QPainter& painter, std::size_t strip, const PixelBox& part) const {
  const QImage& image = images_[strip];
  if (image.isNull()) {
    painter.save();
    painter.setClipRect(ToQRect(part));
    painter.fillRect(ToQRect(part), look_.inks.background);
    DrawFrameChrome(painter, look_.geometry, look_.inks, look_.caption, look_.font);
    painter.restore();
    return;
  }
  const PixelBox source = part.Translated(-boxes_[strip].left, -boxes_[strip].top);
  const int r = static_cast<int>(ratio_);
  painter.drawImage(ToQRect(part), image,
                    QRect(source.left * r, source.top * r, source.Width() * r, source.Height() * r));
}

}  // namespace halvora

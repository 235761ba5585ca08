#include "ui/toolkit/field_picture.h"

#include <cstdint>

#include <QFont>
#include <QString>

#include "ui/logic/memory_sink.h"
#include "ui/logic/scene_walk.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/pixel_rects.h"

namespace halvora {

FieldPicture::FieldPicture(const QPalette& colors, const PixelDensity& density)
    : inks_(FrameInks::Of(colors)), density_(density), scene_(density) {}

void FieldPicture::SetGeometry(QSize size, int ratio) {
  size_ = size;
  ratio_ = ratio;
  // Without a caption the outline runs along the top edge like the others.
  const FrameGeometry geometry{size.width(), size.height(), 0, {}};
  scene_.SetGeometry(geometry);
  chrome_.Draw(
      {geometry, inks_, QString(), QFont(), static_cast<int>(density_.dpi_x), static_cast<int>(density_.dpi_y)}, ratio);
}

void FieldPicture::Follow(const StarField& field, std::vector<PixelBox>& changed) {
  scene_.Read(field);
  if (scene_.WholeFrameChanged()) {
    changed.push_back({0, 0, size_.width(), size_.height()});
  } else {
    changed.insert(changed.end(), scene_.ChangedBoxes().begin(), scene_.ChangedBoxes().end());
  }
  scene_.ClearChanges();
}

void FieldPicture::Paint(QImage& image, const std::vector<PixelBox>& areas) {
  if (image.depth() != 32) return;
  // A scale may change between a read and a paint: the sprites follow the picture.
  const Rgb background = ToRgb(inks_.background);
  sprites_.Follow(scene_.Looks(), background, ratio_);
  const WordRows<std::uint32_t> words{reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                                      image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))};
  MemorySink sink(words, ratio_, background, sprites_, chrome_.Words());
  const PixelBox whole{0, 0, size_.width(), size_.height()};
  for (const PixelBox& area : areas) {
    const PixelBox clipped = Intersection(area, whole);
    if (!clipped.IsEmpty()) DrawSceneArea(scene_, clipped, sink, pieces_);
  }
}

}  // namespace halvora

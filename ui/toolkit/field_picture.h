// The star field as a picture of its own, for surfaces that Qt's widgets do
// not draw (a desktop background): the frame alone, without caption, as the
// shared description of the frame says it looks (ui/logic/frame_scene.h),
// painted area by area into an image with the same sprites and the same
// chrome as every other way of drawing the field.
//
// Follow() reads the model and names the boxes (logical pixels) whose pixels
// changed since the last read; Paint() repaints given areas of an image at
// the device pixel ratio last set, walking the scene (scene_walk.h) into the
// image's memory (MemorySink): the etched outline copied from strips drawn
// once per size and ratio, the background, and the parts of the stars, back
// to front. So an area gets exactly the pixels a whole picture has there.
// Needs no QGuiApplication: the colours are given, and no text is drawn.
#pragma once

#include <vector>

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QSize>

#include "sim/star_field.h"
#include "ui/logic/frame_scene.h"
#include "ui/logic/sprite_pixels.h"
#include "ui/toolkit/frame_chrome.h"

namespace halvora {

class FieldPicture {
 public:
  // `colors` gives the background (the active border) and the outline's edges;
  // `density` the resolution twips become logical pixels at.
  FieldPicture(const QPalette& colors, const PixelDensity& density);

  // A new size (logical pixels) or device pixel ratio: the next Follow()
  // names the whole picture.
  void SetGeometry(QSize size, int ratio);
  // Reads the model; appends the boxes whose pixels changed to `changed`.
  void Follow(const StarField& field, std::vector<PixelBox>& changed);
  // Repaints `areas` (logical pixels) of `image`, a 32-bit image (RGB32 or
  // premultiplied ARGB32) of the size last set at the ratio last set.
  void Paint(QImage& image, const std::vector<PixelBox>& areas);

 private:
  FrameInks inks_;
  PixelDensity density_;
  FrameScene scene_;
  // The outline, drawn once per size and ratio as the strips around the
  // star area, and copied where an area crosses them.
  ChromeImages chrome_;
  SpriteSet sprites_;
  QSize size_;
  int ratio_ = 1;
  SpritePieces pieces_{};
};

}  // namespace halvora

// Draws a field the web page showed as the desktop draws it, for the page's
// test: reads the frame's size in logical pixels, the device pixel ratio and
// the page's stars (the words halvora_stars() gives, in decimal) from
// standard input, and writes the picture that the desktop's own drawing of
// a frame without caption (FieldPicture: Qt's painter and the toolkit's
// sprites) makes of them, as a binary PPM, to standard output.
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <vector>

#include <QImage>

#include "sim/star_field.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/field_picture.h"

namespace {

using halvora::Star;

bool ReadStar(std::istream& in, Star& star) {
  std::array<std::uint32_t, 7> words{};
  for (std::uint32_t& word : words) {
    if (!(in >> word)) return false;
  }
  star.Left = std::bit_cast<float>(words[0]);
  star.Top = std::bit_cast<float>(words[1]);
  star.Width = std::bit_cast<float>(words[2]);
  star.Height = std::bit_cast<float>(words[3]);
  star.FillColor = words[4];
  star.BorderColor = words[5];
  star.Visible = words[6] != 0;
  return true;
}

}  // namespace

int main() {
  int width = 0;
  int height = 0;
  int ratio = 0;
  if (!(std::cin >> width >> height >> ratio) || width <= 0 || height <= 0 || ratio <= 0) {
    std::fprintf(stderr, "desktop_scene_picture: expected WIDTH HEIGHT RATIO, then the stars\n");
    return 2;
  }
  halvora::StarField field;
  bool read = true;
  for (int k = 0; k < halvora::kLevel0StarCount; ++k) read = read && ReadStar(std::cin, field.Level0(k));
  for (const halvora::Group g : halvora::kAllGroups) {
    for (int k = 0; k < halvora::kStarsPerGroup; ++k) read = read && ReadStar(std::cin, field.Level1(g, k));
  }
  if (!read) {
    std::fprintf(stderr, "desktop_scene_picture: fewer stars than the field has\n");
    return 2;
  }

  // The page's inks are the desktop's fallback palette.
  halvora::FieldPicture picture(halvora::FallbackPalette(), halvora::PixelDensity{});
  picture.SetGeometry(QSize(width, height), ratio);
  std::vector<halvora::PixelBox> changed;
  picture.Follow(field, changed);
  QImage image(width * ratio, height * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  picture.Paint(image, {{0, 0, width, height}});

  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  std::printf("P6\n%d %d\n255\n", rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    std::fwrite(rgb.constScanLine(y), 3, static_cast<std::size_t>(rgb.width()), stdout);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

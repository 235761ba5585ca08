// How sharp the stars of a screenshot are: for the level-1 stars that stand
// alone on the background, the median width of their solid part and the
// widest run of blended pixels where a star meets the background, on the
// star's middle row.
//
// A star drawn at the screen's own resolution is an antialiased circle: its
// edge blends into the background within a pixel or so. A star drawn at half
// the resolution and scaled up has twice the width and twice the blend.
//
// Usage: star_edges PICTURE   prints "width W blend B stars N"; status 1 when
//                             no star stands alone.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include <QImage>

namespace {

constexpr std::array<QRgb, 5> kLevel1Colours = {0xFF0000FF, 0xFFFF0000, 0xFFFFFF00, 0xFFFF8000, 0xFFFF00FF};
// A blend wider than this is not a star's edge but its neighbour.
constexpr int kMaxBlend = 6;
// The solid part of a star at least this wide; smaller parts are stars
// mostly covered by others.
constexpr int kMinWidth = 8;

struct Box {
  int left, top, right, bottom;  // inclusive
};

QRgb MostCommon(const QImage& image) {
  std::map<QRgb, long> counts;
  for (int y = 0; y < image.height(); y += 4) {
    for (int x = 0; x < image.width(); x += 4) ++counts[image.pixel(x, y)];
  }
  return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// The bounding box of the pixels of `colour` joined to (x, y), marking them seen.
Box Fill(const QImage& image, QRgb colour, int x, int y, std::vector<bool>& seen) {
  Box box{x, y, x, y};
  std::vector<std::pair<int, int>> todo{{x, y}};
  seen[static_cast<std::size_t>(y * image.width() + x)] = true;
  while (!todo.empty()) {
    const auto [px, py] = todo.back();
    todo.pop_back();
    box = {std::min(box.left, px), std::min(box.top, py), std::max(box.right, px), std::max(box.bottom, py)};
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = px + dx, ny = py + dy;
      if (nx < 0 || ny < 0 || nx >= image.width() || ny >= image.height()) continue;
      const auto index = static_cast<std::size_t>(ny * image.width() + nx);
      if (seen[index] || image.pixel(nx, ny) != colour) continue;
      seen[index] = true;
      todo.emplace_back(nx, ny);
    }
  }
  return box;
}

// Whether `pixel` is a blend of `star` over `background`: star x a +
// background x (1 - a), one share a for every channel, to within the
// rounding of 8-bit channels and of a scaler. A pixel merely between the two
// in each channel may be another star's (orange lies between red and a light
// grey), which would pass a neighbour's edge off as a blend.
bool IsBlend(QRgb pixel, QRgb star, QRgb background) {
  constexpr double kTolerance = 3.0;
  const std::array<int, 3> p{qRed(pixel), qGreen(pixel), qBlue(pixel)};
  const std::array<int, 3> s{qRed(star), qGreen(star), qBlue(star)};
  const std::array<int, 3> b{qRed(background), qGreen(background), qBlue(background)};
  std::size_t widest = 0;
  for (std::size_t c = 1; c < 3; ++c) {
    if (std::abs(s[c] - b[c]) > std::abs(s[widest] - b[widest])) widest = c;
  }
  if (s[widest] == b[widest]) return false;
  const double share = static_cast<double>(p[widest] - b[widest]) / (s[widest] - b[widest]);
  if (share < -0.02 || share > 1.02) return false;
  for (std::size_t c = 0; c < 3; ++c) {
    if (std::abs(p[c] - (b[c] + share * (s[c] - b[c]))) > kTolerance) return false;
  }
  return true;
}

// Blended pixels from (x, y) outward by `step` until the background; -1 when
// something other than a blend of the star and the background comes first
// (another star), or the background is not reached within kMaxBlend.
int BlendRun(const QImage& image, int x, int y, int step, QRgb background) {
  const QRgb star = image.pixel(x, y);
  for (int run = 0; run <= kMaxBlend; ++run) {
    const int px = x + step * (run + 1);
    if (px < 0 || px >= image.width()) return -1;
    const QRgb pixel = image.pixel(px, y);
    if (pixel == background) return run;
    if (!IsBlend(pixel, star, background)) return -1;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: star_edges PICTURE\n");
    return 2;
  }
  const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) {
    std::fprintf(stderr, "star_edges: cannot read %s\n", argv[1]);
    return 2;
  }
  const QRgb background = MostCommon(image);
  std::vector<bool> seen(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
  std::vector<int> widths;
  int blend = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb colour = image.pixel(x, y);
      if (seen[static_cast<std::size_t>(y * image.width() + x)]) continue;
      if (std::find(kLevel1Colours.begin(), kLevel1Colours.end(), colour) == kLevel1Colours.end()) continue;
      const Box box = Fill(image, colour, x, y, seen);
      const int width = box.right - box.left + 1;
      const int height = box.bottom - box.top + 1;
      // Alone and whole: round, and background on both sides of the middle row.
      if (width < kMinWidth || std::abs(width - height) > 1) continue;
      const int middle = (box.top + box.bottom) / 2;
      const int left = BlendRun(image, box.left, middle, -1, background);
      const int right = BlendRun(image, box.right, middle, 1, background);
      if (left < 0 || right < 0) continue;
      widths.push_back(width);
      blend = std::max({blend, left, right});
    }
  }
  if (widths.empty()) {
    std::fprintf(stderr, "star_edges: no star stands alone in %s\n", argv[1]);
    return 1;
  }
  std::nth_element(widths.begin(), widths.begin() + static_cast<long>(widths.size() / 2), widths.end());
  std::printf("width %d blend %d stars %zu\n", widths[widths.size() / 2], blend, widths.size());
  return 0;
}

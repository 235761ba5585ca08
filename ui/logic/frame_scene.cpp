#include "ui/logic/frame_scene.h"

#include <limits>

#include "ui/logic/star_paint_order.h"

namespace halvora {
namespace {

// The outline: two lines along each edge.
constexpr int kBorderPx = 2;
// More boxes than this waiting to be drawn (nothing was drawn for a while)
// are given up for drawing the whole frame once.
constexpr std::size_t kMaxRepaintBoxes = 2 * kStarCount;
// Two boxes that share rows are repainted as one when that costs at most
// this many pixels more, about two stars' worth: on a 1920 x 1080 frame it
// cuts the rectangles of a tick's repaint by a third for a sixth more pixels
// (and the instructions of painting and flushing them by a quarter).
constexpr long long kMergeSlackPx = 2000;

// The four one-pixel sides of the outline of [left, right] x [top, bottom],
// both ends included.
std::array<PixelBox, 4> Sides(int left, int top, int right, int bottom) {
  return {{{left, top, right + 1, top + 1},
           {left, bottom, right + 1, bottom + 1},
           {left, top, left + 1, bottom + 1},
           {right, top, right + 1, bottom + 1}}};
}

// `interior` less `hole`, banded: one to four boxes.
std::vector<PixelBox> Without(const PixelBox& interior, const PixelBox& hole) {
  const PixelBox cut = Intersection(interior, hole);
  if (cut.IsEmpty()) return interior.IsEmpty() ? std::vector<PixelBox>{} : std::vector<PixelBox>{interior};
  std::vector<PixelBox> parts;
  const auto keep = [&parts](const PixelBox& b) {
    if (!b.IsEmpty()) parts.push_back(b);
  };
  keep({interior.left, interior.top, interior.right, cut.top});
  keep({interior.left, cut.top, cut.left, cut.bottom});
  keep({cut.right, cut.top, interior.right, cut.bottom});
  keep({interior.left, cut.bottom, interior.right, interior.bottom});
  return parts;
}

}  // namespace

FrameOutline OutlineOf(const FrameGeometry& g) {
  const int right = g.width - 1;
  const int bottom = g.height - 1;
  return {Sides(1, g.border_top + 1, right, bottom), Sides(0, g.border_top, right - 1, bottom - 1)};
}

PixelBox InteriorOf(const FrameGeometry& g) {
  return {kBorderPx, g.border_top + kBorderPx, g.width - kBorderPx, g.height - kBorderPx};
}

std::array<PixelBox, 4> ChromeStrips(const FrameGeometry& g) {
  const PixelBox interior = InteriorOf(g);
  const int top_bottom = std::max(interior.top, g.caption.IsEmpty() ? 0 : g.caption.bottom);
  return {{{0, 0, g.width, top_bottom},
           {0, interior.bottom, g.width, g.height},
           {0, top_bottom, interior.left, interior.bottom},
           {interior.right, top_bottom, g.width, interior.bottom}}};
}

PixelBox PaintedArea(const PixelBox& box) { return box; }

FrameScene::FrameScene(const PixelDensity& density) : density_(density) {}

void FrameScene::SetDensity(const PixelDensity& density) {
  density_ = density;
  for (ShownStar& shown : shown_) shown.place.fill(std::numeric_limits<float>::quiet_NaN());
}

void FrameScene::SetGeometry(const FrameGeometry& geometry) {
  geometry_ = geometry;
  star_area_ = Without(InteriorOf(geometry), geometry.caption);
  FinishChanges();
}

void FrameScene::Read(const StarField& field) {
  const auto& order = StarPaintOrder();
  // A star in the background colour over nothing but background changes no
  // pixel: it is neither drawn nor repainted when it comes and goes.
  bool only_background_beneath = true;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Star& star = StarAt(field, order[i]);
    ShownStar& shown = shown_[i];
    const bool background = star.FillColor == kActiveBorder;
    std::optional<PixelBox> box;
    if (star.Visible && !(background && only_background_beneath)) box = BoxOf(shown, star);
    if (box && !background) only_background_beneath = false;
    Update(shown, box, star.FillColor);
  }
  FinishChanges();
}

std::optional<PixelBox> FrameScene::BoxOf(ShownStar& shown, const Star& star) const {
  const std::array<float, 4> place{star.Left, star.Top, star.Width, star.Height};
  if (shown.seen && place == shown.place) return shown.box;
  shown.place = place;
  return BoxInPixels({star.Left, star.Top, star.Width, star.Height}, density_);
}

void FrameScene::Update(ShownStar& shown, const std::optional<PixelBox>& box, Color color) {
  const bool seen = box.has_value();
  const PixelBox new_box = seen ? *box : PixelBox{};
  if (seen == shown.seen && new_box == shown.box && color == shown.color) return;
  const PixelBox old_area = PaintedArea(shown.box);
  const PixelBox new_area = PaintedArea(new_box);
  // A star that moved a little is one box over both places.
  if (shown.seen && seen && Overlap(old_area, new_area)) {
    AddRepaint(Bound(old_area, new_area));
  } else {
    if (shown.seen) AddRepaint(old_area);
    if (seen) AddRepaint(new_area);
  }
  shown.seen = seen;
  shown.box = new_box;
  shown.color = color;
  shown.sprite = seen ? LookFor(color, new_box) : -1;
}

void FrameScene::AddRepaint(const PixelBox& area) {
  if (area.IsEmpty() || whole_frame_changed_) return;
  pending_.push_back(area);
}

int FrameScene::LookFor(Color color, const PixelBox& box) {
  const SpriteLook look{color, box.Width(), box.Height()};
  for (std::size_t i = 0; i < looks_.size(); ++i) {
    if (looks_[i] == look) return static_cast<int>(i);
  }
  looks_.push_back(look);
  return static_cast<int>(looks_.size() - 1);
}

void FrameScene::FinishChanges() {
  if (pending_.size() > kMaxRepaintBoxes) {
    pending_.clear();
    whole_frame_changed_ = true;
  }
  changed_.clear();
  if (pending_.empty()) return;
  MergeNearby(pending_, kMergeSlackPx);
  for (const PixelBox& box : pending_) {
    for (const PixelBox& part : star_area_) {
      const PixelBox cut = Intersection(box, part);
      if (!cut.IsEmpty()) changed_.push_back(cut);
    }
  }
}

const std::vector<PixelBox>& FrameScene::ChangedBands() {
  return banded_.Of(changed_, {0, 0, geometry_.width, geometry_.height});
}

void FrameScene::ClearChanges() {
  pending_.clear();
  changed_.clear();
  whole_frame_changed_ = false;
}

std::size_t FrameScene::PiecesIn(const PixelBox& area, SpritePieces& pieces) const {
  std::size_t count = 0;
  for (const ShownStar& star : shown_) {
    if (!star.seen) continue;
    const PixelBox painted = PaintedArea(star.box);
    const PixelBox target = Intersection(painted, area);
    if (target.IsEmpty()) continue;
    pieces[count++] = {star.sprite, target, target.left - painted.left, target.top - painted.top, star.box};
  }
  return count;
}

}  // namespace halvora

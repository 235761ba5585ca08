// What the star frame shows, worked out without any drawing surface: the one
// description that every way of drawing the field follows (Qt's painter in
// the window, the X server's compositing in a native window, a desktop
// background), so that none can drift from another.
//
// Coordinates are the frame's logical pixels, (0, 0) at its top-left corner.
// A surface with a device pixel ratio r multiplies every box by r and draws
// each look's sprite at r.
//
// The frame: a rectangle filled with the background colour (the desktop's
// active border), an etched outline two pixels thick whose top edge starts
// at border_top (through the middle of the caption's line), and the caption
// in a box of its own on that edge, filled with the background and drawn
// over everything else. Stars are clipped to StarArea(): inside the outline
// and clear of the caption box. So a star never touches the outline or the
// caption, and only an expose or a change of the frame itself needs them
// drawn again.
//
// Read(field) follows the model. For each star, in StarPaintOrder() (back to
// front): whether it can change the picture at all (visible, and not a
// background-coloured star over nothing but background), its box snapped to
// pixels (pixel_snap.h), and its look: colour and box size, one sprite per
// look, numbered in Looks() in the order they were first needed (a look,
// once numbered, keeps its number). What a star covers on the surface is
// PaintedArea() of its box: the one place that says so, for the sprite's
// size, the repaint boxes and the overlap test alike.
//
// The boxes that changed since the last ClearChanges() accumulate: a star's
// painted area where it was and where it is (one box over both when they
// overlap), merged into fewer, larger boxes, then cut to StarArea().
// Bringing the surface up to date: for each of ChangedBoxes(), fill it with
// the background, then draw PiecesIn(box) in order, each a part of one
// sprite composited over what is there. When too many boxes piled up
// (nothing was drawn for a long time) WholeFrameChanged() says so instead,
// and the whole frame is drawn afresh.
//
// The surface decides when to read (at most once per display frame) and what
// to do while nobody sees it. Nothing is allocated once the lists have grown
// to their largest. Plain C++.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "sim/star.h"
#include "sim/star_field.h"
#include "sim/star_group.h"
#include "ui/logic/banded_union.h"
#include "ui/logic/pixel_box.h"
#include "ui/logic/pixel_snap.h"

namespace halvora {

// The frame's shape, as its surface lays it out (the caption's font is the
// surface's business).
struct FrameGeometry {
  int width = 0;
  int height = 0;
  // The row the outline's top edge starts on.
  int border_top = 0;
  // Empty when the frame has no caption.
  PixelBox caption;

  friend bool operator==(const FrameGeometry&, const FrameGeometry&) = default;
};

// The etched outline, two pixels thick: a light one-pixel rectangle outline,
// then a dark one over it one pixel up and left, each given as its four
// sides (top, bottom, left, right). Whole pixels, so that at any device
// pixel ratio the outline stays outside the interior.
struct FrameOutline {
  std::array<PixelBox, 4> light;
  std::array<PixelBox, 4> dark;
};
FrameOutline OutlineOf(const FrameGeometry& geometry);
// Inside the outline.
PixelBox InteriorOf(const FrameGeometry& geometry);
// The frame's own drawing, outside the star area: four strips (top, with
// the caption's box; bottom; left; right) that together cover everything
// but the interior's parts beside the caption. A surface may draw them
// once and keep them until the geometry, the colours or the caption change.
std::array<PixelBox, 4> ChromeStrips(const FrameGeometry& geometry);

// What a star covers when drawn in `box`: the box itself, the circle
// touching its sides. A look that reaches beyond the box (a glow) widens it
// here and nowhere else.
PixelBox PaintedArea(const PixelBox& box);

// One look of a star: its colour and box size. Its sprite covers
// PaintedArea() of a box of that size at (0, 0).
struct SpriteLook {
  Color color = kActiveBorder;
  int width = 0;
  int height = 0;

  friend bool operator==(const SpriteLook&, const SpriteLook&) = default;
};

// A part of a sprite to composite: the sprite's pixels from (source_x,
// source_y) on, relative to its top-left corner, onto `target`.
struct SpritePiece {
  int sprite = -1;
  PixelBox target;
  int source_x = 0;
  int source_y = 0;
  // The star's whole box, for a surface that draws the circle itself.
  PixelBox star_box;
};

using SpritePieces = std::array<SpritePiece, kStarCount>;

class FrameScene {
 public:
  explicit FrameScene(const PixelDensity& density);

  // A new resolution: every star's box is worked out afresh at the next Read.
  void SetDensity(const PixelDensity& density);
  void SetGeometry(const FrameGeometry& geometry);
  const FrameGeometry& Geometry() const { return geometry_; }
  // Where stars are drawn: banded, one to four boxes.
  const std::vector<PixelBox>& StarArea() const { return star_area_; }

  // Follows every star of `field`; the changes add to those not yet cleared.
  void Read(const StarField& field);

  bool WholeFrameChanged() const { return whole_frame_changed_; }
  // Inside StarArea(); may overlap one another.
  const std::vector<PixelBox>& ChangedBoxes() const { return changed_; }
  // The union of ChangedBoxes(), banded as a display region is (valid until
  // the next call).
  const std::vector<PixelBox>& ChangedBands();
  bool HasChanges() const { return whole_frame_changed_ || !changed_.empty(); }
  void ClearChanges();

  const std::vector<SpriteLook>& Looks() const { return looks_; }
  // The parts of seen stars inside `area`, back to front, into `pieces`;
  // returns how many. `area` must lie inside one box of StarArea() (a
  // changed box does; cut an exposed area by StarArea() first).
  std::size_t PiecesIn(const PixelBox& area, SpritePieces& pieces) const;

 private:
  // A star as last read.
  struct ShownStar {
    // Able to change the picture: visible, and not background over background.
    bool seen = false;
    PixelBox box;
    Color color = kActiveBorder;
    int sprite = -1;  // into looks_ while seen
    // The twips the box was worked out from (Left, Top, Width, Height): a
    // star that has not moved keeps its box without the arithmetic.
    std::array<float, 4> place{};
  };

  // The star's box in pixels, worked out again only when it moved; nothing
  // when it lies too far off to show.
  std::optional<PixelBox> BoxOf(ShownStar& shown, const Star& star) const;
  // Records what the star shows now and the boxes that need repainting.
  void Update(ShownStar& shown, const std::optional<PixelBox>& box, Color color);
  void AddRepaint(const PixelBox& area);
  int LookFor(Color color, const PixelBox& box);
  // Merges the pending boxes and cuts them to the star area.
  void FinishChanges();

  PixelDensity density_;
  FrameGeometry geometry_;
  std::vector<PixelBox> star_area_;
  std::array<ShownStar, kStarCount> shown_{};
  std::vector<SpriteLook> looks_;
  // Repaint boxes, merged, not yet cut to the star area.
  std::vector<PixelBox> pending_;
  std::vector<PixelBox> changed_;
  bool whole_frame_changed_ = false;
  BandedUnion banded_;
};

}  // namespace halvora

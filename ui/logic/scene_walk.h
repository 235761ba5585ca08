// Drawing a FrameScene on a surface: the one walk that every way of showing
// the field follows (Qt's painter, the X server's RENDER pictures, a Wayland
// buffer, a browser canvas), so that none can draw a different picture.
//
// The walk decides what goes where and in which order, in the frame's
// logical pixels; a sink puts it on its own surface. A new surface is a sink
// of three calls plus the loop that decides when to draw. What the walk
// leaves to the sink, and relies on:
// - Device pixels: the sink multiplies every box by the whole-number device
//   pixel ratio its sprites and strips were drawn at.
// - Clipping: each call changes the pixels of the box it names and no
//   others. A sprite piece names the part of its sprite that lands in its
//   target; the rest of the sprite is not drawn.
// - Blending: FillBackground and PutChrome replace what is there; PutSprite
//   composites the piece Over it (premultiplied alpha).
// - Its copies: the sprites of scene.Looks() (sprite_pixels.h) and the four
//   ChromeStrips() of the scene's geometry, drawn once by the surface and
//   kept until the looks, colours, geometry or ratio change.
//
// The order is fixed: the chrome strips an area crosses first, then the
// star area's parts inside it filled with the background, then their stars
// back to front. The top strip reaches past the interior's top edge beside
// the caption; the star area drawn after it wins there.
//
// The walk allocates nothing; the caller lends it room for the pieces of
// one box. Plain C++.
#pragma once

#include <cstddef>

#include "ui/logic/frame_scene.h"
#include "ui/logic/pixel_box.h"

namespace halvora {

class SceneSink {
 public:
  // Fills `box` with the frame's background colour.
  virtual void FillBackground(const PixelBox& box) = 0;
  // Copies `part` (frame coordinates, inside strip `strip` of ChromeStrips()).
  virtual void PutChrome(std::size_t strip, const PixelBox& part) = 0;
  // Composites the part of sprite `piece.sprite` that lands in `piece.target`.
  virtual void PutSprite(const SpritePiece& piece) = 0;

 protected:
  ~SceneSink() = default;
};

// Everything the frame shows inside `area`; what lies outside the frame is
// left alone.
void DrawSceneArea(const FrameScene& scene, const PixelBox& area, SceneSink& sink, SpritePieces& pieces);

// Brings a surface that shows the scene as it was at its last ClearChanges()
// up to date: every changed box filled and its stars drawn, or the whole
// frame when the scene says so. The caller clears the changes once the
// picture is on its way.
void DrawSceneChanges(const FrameScene& scene, SceneSink& sink, SpritePieces& pieces);

}  // namespace halvora

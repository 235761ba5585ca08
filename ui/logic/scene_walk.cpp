#include "ui/logic/scene_walk.h"

#include <array>

namespace halvora {
namespace {

// The background and the stars of `area`, which lies inside one box of the
// star area.
void DrawStarBox(const FrameScene& scene, const PixelBox& area, SceneSink& sink, SpritePieces& pieces) {
  sink.FillBackground(area);
  const std::size_t count = scene.PiecesIn(area, pieces);
  for (std::size_t i = 0; i < count; ++i) sink.PutSprite(pieces[i]);
}

}  // namespace

void DrawSceneArea(const FrameScene& scene, const PixelBox& area, SceneSink& sink, SpritePieces& pieces) {
  const std::array<PixelBox, 4> strips = ChromeStrips(scene.Geometry());
  for (std::size_t i = 0; i < strips.size(); ++i) {
    const PixelBox cut = Intersection(strips[i], area);
    if (!cut.IsEmpty()) sink.PutChrome(i, cut);
  }
  for (const PixelBox& part : scene.StarArea()) {
    const PixelBox cut = Intersection(part, area);
    if (!cut.IsEmpty()) DrawStarBox(scene, cut, sink, pieces);
  }
}

void DrawSceneChanges(const FrameScene& scene, SceneSink& sink, SpritePieces& pieces) {
  if (scene.WholeFrameChanged()) {
    const FrameGeometry& g = scene.Geometry();
    DrawSceneArea(scene, {0, 0, g.width, g.height}, sink, pieces);
    return;
  }
  // Box by box, each filled before its stars: boxes may overlap, and a star
  // composited twice over the same pixels would darken its antialiased edge.
  for (const PixelBox& box : scene.ChangedBoxes()) DrawStarBox(scene, box, sink, pieces);
}

}  // namespace halvora

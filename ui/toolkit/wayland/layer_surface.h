// One output's background: a surface on the compositor's background (or
// bottom) layer, anchored to all four edges of its output, under every other
// surface and its exclusive zone (-1), never taking the keyboard, namespace
// "halvora".
//
// The compositor decides the size (configure, logical pixels) and the scale.
// Where it offers fractional scales (wp_fractional_scale_v1 with a
// wp_viewport), the surface follows the preferred scale it names, its
// buffers are exactly the output's device pixels and the viewport shows them
// at the logical size, with buffer scale 1; elsewhere the output's whole
// scale is the buffer scale. Until a preferred scale arrives the output's
// whole scale stands in for it. A new size or scale makes new buffers and
// calls for a whole picture; the owner learns of it through TakeReshaped().
// Sizes and scales come from outside and are bounded before anything is
// allocated for them: the surface paints at most at kMaxScale (the
// compositor scales the picture up beyond), and a size whose buffer could
// not be had leaves it blank (Undrawable).
//
// Pictures go through two or three shared-memory buffers: the program
// paints only into one the compositor has released, copies into it from the
// last picture's buffer the boxes it missed while it was on the screen, and
// paints there the boxes that changed since. Boxes are in buffer pixels.
// Each picture is paced by the compositor's frame callback, so a surface
// nobody sees is never painted. The state is read between dispatches
// (CanPaint, TakeReshaped, IsClosed) rather than pushed, so that the owner
// acts outside the listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QSize>

#include "ui/logic/background_layer.h"
#include "ui/logic/buffer_damage.h"
#include "ui/logic/output_scale.h"
#include "ui/toolkit/wayland/shm_buffer.h"

class QImage;
struct wl_callback;
struct wl_output;
struct wl_surface;
struct wp_fractional_scale_v1;
struct wp_viewport;
struct zwlr_layer_surface_v1;

namespace halvora {

class WaylandConnection;

class LayerSurface {
 public:
  LayerSurface(const WaylandConnection& connection, wl_output* output, BackgroundLayer layer, int output_scale);
  ~LayerSurface();
  LayerSurface(const LayerSurface&) = delete;
  LayerSurface& operator=(const LayerSurface&) = delete;

  // The scale pictures are painted at, at most this many device pixels a
  // logical pixel.
  static constexpr int kMaxScale = 8;

  // In logical pixels; empty until the first configure, and while a side
  // asked for is past what an int holds.
  QSize Size() const { return size_; }
  // Whether the compositor asked for a size (neither side 0) whose buffer,
  // at the scale, could not be had.
  bool Undrawable() const;
  // The size last asked for, each side as the compositor sent it.
  std::uint32_t AskedWidth() const { return asked_width_; }
  std::uint32_t AskedHeight() const { return asked_height_; }
  OutputScale Scale() const;
  // The buffers' size in device pixels; empty while there is nothing to draw
  // (no configure yet) or too much (a buffer past 2^31 bytes).
  QSize BufferSize() const;
  // The output's whole scale (wl_output.scale).
  void SetOutputScale(int factor);
  // True once after each change of size or scale.
  bool TakeReshaped();
  // The compositor took the surface away; it is never shown again.
  bool IsClosed() const { return closed_; }
  // Whether a picture may go now: configured, not closed, the last picture's
  // frame callback done, and a buffer free (or room for another).
  bool CanPaint() const;
  // Whether the next picture must be whole (new size, scale or buffers).
  bool WholeOwed() const { return whole_owed_; }

  // Brings a free buffer up to date and paints `changed` (buffer pixels), or
  // the whole picture when one is owed, through `paint`, which gets the
  // buffer and the areas to paint; then shows the picture, reporting
  // `changed` as its damage. Only when CanPaint().
  using Painter = std::function<void(QImage& picture, const std::vector<PixelBox>& areas)>;
  void Present(const std::vector<PixelBox>& changed, const Painter& paint);

  // From the listeners.
  void Configure(std::uint32_t serial, std::uint32_t width, std::uint32_t height);
  void Close() { closed_ = true; }
  void FrameDone();
  void PreferredScale(std::uint32_t per_120);

 private:
  // The index of a buffer the compositor does not hold, made if need be and
  // allowed; nothing when every buffer is held.
  std::optional<std::size_t> FreeBuffer();
  std::optional<std::size_t> FindFreeBuffer() const;
  void Reshape();
  void DropBuffers();

  const WaylandConnection& connection_;
  wl_surface* surface_ = nullptr;
  zwlr_layer_surface_v1* layer_ = nullptr;
  // Both or neither: the compositor's fractional scales.
  wp_viewport* viewport_ = nullptr;
  wp_fractional_scale_v1* fractional_ = nullptr;
  wl_callback* frame_ = nullptr;
  std::vector<std::unique_ptr<ShmBuffer>> buffers_;
  BufferDamage damage_;
  // The buffer of the last picture: it holds everything the others missed.
  std::optional<std::size_t> shown_last_;
  // The whole picture as the one area to paint, kept so that painting
  // allocates nothing.
  std::vector<PixelBox> whole_;
  std::uint32_t asked_width_ = 0;
  std::uint32_t asked_height_ = 0;
  QSize size_;
  int output_scale_ = 1;
  // The compositor's preferred scale in 120ths; 0 until it names one.
  std::uint32_t preferred_scale_ = 0;
  // The viewport's destination as last set.
  QSize destination_;
  bool configured_ = false;
  bool reshaped_ = false;
  bool closed_ = false;
  bool whole_owed_ = true;
};

}  // namespace halvora

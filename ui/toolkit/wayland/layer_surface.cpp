/*
 * Keeps one background surface in step with the compositor. The constructor sets up the surface,
 * its layer role and, where offered, a viewport and fractional scale, then commits once with no
 * buffer. The listeners feed Configure, PreferredScale, FrameDone and Close, and each of these
 * only changes state. Any change of size or scale goes through Reshape, which drops the buffers
 * and owes a whole picture. Present takes or makes a free buffer, brings it up to date from the
 * one shown last, paints, attaches, damages and commits. It also asks for a frame callback, and
 * CanPaint refuses until FrameDone clears it.
 */
#include "ui/toolkit/wayland/layer_surface.h"

#include <algorithm>
#include <limits>

#include <wayland-client.h>

#include "ui/toolkit/pixel_rects.h"
#include "ui/toolkit/wayland/fractional_scale_client.h"
#include "ui/toolkit/wayland/layer_shell_client.h"
#include "ui/toolkit/wayland/viewporter_client.h"
#include "ui/toolkit/wayland/wayland_connection.h"

namespace halvora {
namespace {

constexpr const char* kNamespace = "halvora";
// Two buffers take turns on the screen; a third is made only when the
// compositor holds both.
constexpr std::size_t kMaxBuffers = 3;

// Every listener here is given `this` as its data. The destructor destroys each object that
// carries one before the surface goes.
LayerSurface& SurfaceOf(void* data) { return *static_cast<LayerSurface*>(data); }

void OnConfigure(void* data, zwlr_layer_surface_v1* /*layer*/, std::uint32_t serial, std::uint32_t width,
                 std::uint32_t height) {
  SurfaceOf(data).Configure(serial, width, height);
}
void OnClosed(void* data, zwlr_layer_surface_v1* /*layer*/) { SurfaceOf(data).Close(); }

const zwlr_layer_surface_v1_listener kLayerListener = {OnConfigure, OnClosed};

void OnFrameDone(void* data, wl_callback* /*callback*/, std::uint32_t /*time*/) { SurfaceOf(data).FrameDone(); }

const wl_callback_listener kFrameListener = {OnFrameDone};

void OnPreferredScale(void* data, wp_fractional_scale_v1* /*fractional*/, std::uint32_t per_120) {
  SurfaceOf(data).PreferredScale(per_120);
}

const wp_fractional_scale_v1_listener kFractionalListener = {OnPreferredScale};

std::uint32_t LayerNumber(BackgroundLayer layer) {
  return layer == BackgroundLayer::kBottom ? ZWLR_LAYER_SHELL_V1_LAYER_BOTTOM : ZWLR_LAYER_SHELL_V1_LAYER_BACKGROUND;
}

}  // namespace

LayerSurface::LayerSurface(const WaylandConnection& connection, wl_output* output, BackgroundLayer layer,
                           int output_scale)
    : connection_(connection), output_scale_(std::clamp(output_scale, 1, kMaxScale)) {
  surface_ = wl_compositor_create_surface(connection_.Compositor());
  // The viewport and the fractional scale are made together or not at all, so viewport_ alone
  // chooses the scaling path everywhere below.
  if (connection_.FractionalScales()) {
    viewport_ = wp_viewporter_get_viewport(connection_.Viewporter(), surface_);
    fractional_ = wp_fractional_scale_manager_v1_get_fractional_scale(connection_.FractionalScaleManager(), surface_);
    wp_fractional_scale_v1_add_listener(fractional_, &kFractionalListener, this);
  }
  layer_ =
      zwlr_layer_shell_v1_get_layer_surface(connection_.LayerShell(), surface_, output, LayerNumber(layer), kNamespace);
  zwlr_layer_surface_v1_add_listener(layer_, &kLayerListener, this);
  zwlr_layer_surface_v1_set_anchor(layer_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                               ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
  zwlr_layer_surface_v1_set_exclusive_zone(layer_, -1);
  zwlr_layer_surface_v1_set_keyboard_interactivity(layer_, 0);
  // A background takes no pointer either: an empty input region lets clicks
  // through to whatever the compositor puts there.
  wl_region* nothing = wl_compositor_create_region(connection_.Compositor());
  wl_surface_set_input_region(surface_, nothing);
  // The protocol lets the region go as soon as it is set; the surface's input region takes it on
  // the commit below.
  wl_region_destroy(nothing);
  if (viewport_ == nullptr) wl_surface_set_buffer_scale(surface_, output_scale_);
  // The first commit, without a buffer, asks for the first configure.
  wl_surface_commit(surface_);
}

LayerSurface::~LayerSurface() {
  DropBuffers();
  if (frame_ != nullptr) wl_callback_destroy(frame_);
  if (fractional_ != nullptr) wp_fractional_scale_v1_destroy(fractional_);
  if (viewport_ != nullptr) wp_viewport_destroy(viewport_);
  zwlr_layer_surface_v1_destroy(layer_);
  wl_surface_destroy(surface_);
}

OutputScale LayerSurface::Scale() const {
  if (viewport_ == nullptr) return OutputScale::Whole(output_scale_);
  // A preferred scale of 0 means none has arrived yet. Until one does, the whole output scale is
  // expressed in the same units: an output scale of 2 stands as 2 * kScaleDenominator.
  return OutputScale::Fractional(preferred_scale_ != 0 ? preferred_scale_
                                                       : static_cast<std::uint32_t>(output_scale_) * kScaleDenominator);
}

QSize LayerSurface::BufferSize() const {
  const PixelBox box = BufferBox(size_.width(), size_.height(), Scale());
  return {box.Width(), box.Height()};
}

void LayerSurface::SetOutputScale(int factor) {
  const int bounded = std::clamp(factor, 1, kMaxScale);
  if (bounded == output_scale_) return;
  // The resulting Scale is compared, not the factor. With a viewport, the whole scale counts only
  // until a preferred scale arrives, so a later wl_output.scale leaves the buffers alone.
  const OutputScale before = Scale();
  output_scale_ = bounded;
  if (Scale() != before) Reshape();
}

void LayerSurface::PreferredScale(std::uint32_t per_120) {
  // No scale is zero; such an event says nothing.
  if (per_120 == 0) return;
  // The cap is kMaxScale device pixels a logical pixel, in the same units as per_120. A compositor
  // asking for more gets a picture painted at the cap.
  const std::uint32_t bounded = std::min<std::uint32_t>(per_120, kMaxScale * kScaleDenominator);
  if (bounded == preferred_scale_) return;
  const OutputScale before = Scale();
  preferred_scale_ = bounded;
  if (Scale() != before) Reshape();
}

// Requiring both asked sides to be nonzero leaves out the time before the first configure. So only
// a real size whose buffer came out empty, because it was too large or past an int, counts.
bool LayerSurface::Undrawable() const { return asked_width_ != 0 && asked_height_ != 0 && BufferSize().isEmpty(); }

bool LayerSurface::TakeReshaped() {
  const bool reshaped = reshaped_;
  reshaped_ = false;
  return reshaped;
}

void LayerSurface::Reshape() {
  const QSize buffer = BufferSize();
  // whole_ is rebuilt here, once for each change, as the single box covering the new buffer.
  whole_ = {PixelBox{0, 0, buffer.width(), buffer.height()}};
  reshaped_ = true;
  // The old buffers have the wrong size, and damage_ and shown_last_ describe them, so all three
  // are dropped together.
  DropBuffers();
  whole_owed_ = true;
}

void LayerSurface::Configure(std::uint32_t serial, std::uint32_t width, std::uint32_t height) {
  zwlr_layer_surface_v1_ack_configure(layer_, serial);
  configured_ = true;
  // Anchored to every edge, the surface is given its output's size; a side
  // left to the client keeps what it had.
  const std::uint32_t new_width = width != 0 ? width : asked_width_;
  const std::uint32_t new_height = height != 0 ? height : asked_height_;
  // The same size again: the acknowledgement goes with the next picture.
  if (new_width == asked_width_ && new_height == asked_height_) return;
  asked_width_ = new_width;
  asked_height_ = new_height;
  // Sides arrive as unsigned 32-bit values, but QSize holds ints. For example, a width of
  // 3000000000 is above 2147483647 and would turn negative if cast, so it leaves size_ empty, as a
  // zero side does.
  constexpr std::uint32_t kLargestSide = std::numeric_limits<int>::max();
  size_ = new_width != 0 && new_height != 0 && new_width <= kLargestSide && new_height <= kLargestSide
              ? QSize(static_cast<int>(new_width), static_cast<int>(new_height))
              : QSize();
  Reshape();
}

void LayerSurface::FrameDone() {
  // The callback fires once. Clearing frame_ is what lets CanPaint allow the next picture.
  wl_callback_destroy(frame_);
  frame_ = nullptr;
}

void LayerSurface::DropBuffers() {
  buffers_.clear();
  damage_.Clear();
  shown_last_.reset();
}

std::optional<std::size_t> LayerSurface::FindFreeBuffer() const {
  for (std::size_t i = 0; i < buffers_.size(); ++i) {
    // The first free buffer wins, so the earlier buffers are reused, and a third is made only when
    // the first two are both held.
    if (!buffers_[i]->Busy()) return i;
  }
  return std::nullopt;
}

bool LayerSurface::CanPaint() const {
  if (!configured_ || closed_ || frame_ != nullptr || BufferSize().isEmpty()) return false;
  return FindFreeBuffer() || buffers_.size() < kMaxBuffers;
}

std::optional<std::size_t> LayerSurface::FreeBuffer() {
  if (auto free = FindFreeBuffer()) return free;
  if (buffers_.size() >= kMaxBuffers) return std::nullopt;
  const QSize size = BufferSize();
  // The ratio is 1 because the scale is already folded into BufferSize: buffers and boxes are both
  // in device pixels.
  auto buffer = ShmBuffer::Make(connection_.Shm(), size.width(), size.height(), 1);
  if (!buffer) return std::nullopt;
  buffers_.push_back(std::move(buffer));
  // The index damage_.Add() returns serves as the new buffer's index. This holds only while
  // buffers_ and damage_ grow and clear in step, as here and in DropBuffers.
  return damage_.Add();
}

void LayerSurface::Present(const std::vector<PixelBox>& changed, const Painter& paint) {
  const auto index = FreeBuffer();
  if (!index) {
    // No memory for a buffer: the changes read for this picture are lost, so
    // the next picture that gets one is whole.
    whole_owed_ = true;
    return;
  }
  ShmBuffer& buffer = *buffers_[*index];
  if (whole_owed_) damage_.AllWhole();
  const BufferDamage::Areas owed = damage_.Take(*index, changed);
  if (owed.whole) {
    paint(buffer.Image(), whole_);
  } else {
    // What this buffer missed, the one shown last holds: copied, not painted again.
    if (shown_last_ && *shown_last_ != *index) {
      // When the buffer shown last is this one, it already holds everything. The copy comes before
      // painting, so the boxes in `changed` overwrite the copied pixels.
      for (const PixelBox& box : owed.missed) CopyArea(buffers_[*shown_last_]->Image(), buffer.Image(), ToQRect(box));
    }
    paint(buffer.Image(), changed);
  }
  shown_last_ = index;

  if (viewport_ == nullptr) {
    wl_surface_set_buffer_scale(surface_, output_scale_);
  } else if (destination_ != size_) {
    wp_viewport_set_destination(viewport_, size_.width(), size_.height());
    destination_ = size_;
  }
  wl_surface_attach(surface_, buffer.Buffer(), 0, 0);
  for (const PixelBox& box : whole_owed_ ? whole_ : changed) {
    wl_surface_damage_buffer(surface_, box.left, box.top, box.Width(), box.Height());
  }
  // The frame callback is asked for before the commit, so it belongs to this picture.
  frame_ = wl_surface_frame(surface_);
  wl_callback_add_listener(frame_, &kFrameListener, this);
  wl_surface_commit(surface_);
  // The buffer is marked busy only once the commit has handed it over; its release event clears
  // the mark.
  buffer.MarkBusy();
  whole_owed_ = false;
}

}  // namespace halvora

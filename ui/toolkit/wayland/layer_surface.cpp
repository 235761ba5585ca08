#include "ui/toolkit/wayland/layer_surface.h"

#include <wayland-client.h>

#include "ui/toolkit/pixel_rects.h"
#include "ui/toolkit/wayland/layer_shell_client.h"
#include "ui/toolkit/wayland/wayland_connection.h"

namespace halvora {
namespace {

constexpr const char* kNamespace = "halvora";
// Two buffers take turns on the screen; a third is made only when the
// compositor holds both.
constexpr std::size_t kMaxBuffers = 3;

LayerSurface& SurfaceOf(void* data) { return *static_cast<LayerSurface*>(data); }

void OnConfigure(void* data, zwlr_layer_surface_v1* /*layer*/, std::uint32_t serial, std::uint32_t width,
                 std::uint32_t height) {
  SurfaceOf(data).Configure(serial, width, height);
}
void OnClosed(void* data, zwlr_layer_surface_v1* /*layer*/) { SurfaceOf(data).Close(); }

const zwlr_layer_surface_v1_listener kLayerListener = {OnConfigure, OnClosed};

void OnFrameDone(void* data, wl_callback* /*callback*/, std::uint32_t /*time*/) { SurfaceOf(data).FrameDone(); }

const wl_callback_listener kFrameListener = {OnFrameDone};

}  // namespace

LayerSurface::LayerSurface(const WaylandConnection& connection, wl_output* output, int scale)
    : connection_(connection), scale_(scale) {
  surface_ = wl_compositor_create_surface(connection_.Compositor());
  layer_ = zwlr_layer_shell_v1_get_layer_surface(connection_.LayerShell(), surface_, output,
                                                 ZWLR_LAYER_SHELL_V1_LAYER_BACKGROUND, kNamespace);
  zwlr_layer_surface_v1_add_listener(layer_, &kLayerListener, this);
  zwlr_layer_surface_v1_set_anchor(layer_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                               ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
  zwlr_layer_surface_v1_set_exclusive_zone(layer_, -1);
  zwlr_layer_surface_v1_set_keyboard_interactivity(layer_, 0);
  // A background takes no pointer either: an empty input region lets clicks
  // through to whatever the compositor puts there.
  wl_region* nothing = wl_compositor_create_region(connection_.Compositor());
  wl_surface_set_input_region(surface_, nothing);
  wl_region_destroy(nothing);
  wl_surface_set_buffer_scale(surface_, scale_);
  // The first commit, without a buffer, asks for the first configure.
  wl_surface_commit(surface_);
}

LayerSurface::~LayerSurface() {
  DropBuffers();
  if (frame_ != nullptr) wl_callback_destroy(frame_);
  zwlr_layer_surface_v1_destroy(layer_);
  wl_surface_destroy(surface_);
}

void LayerSurface::SetScale(int scale) {
  if (scale == scale_) return;
  scale_ = scale;
  DropBuffers();
  whole_owed_ = true;
}

bool LayerSurface::TakeResized() {
  const bool resized = resized_;
  resized_ = false;
  return resized;
}

void LayerSurface::Configure(unsigned serial, unsigned width, unsigned height) {
  zwlr_layer_surface_v1_ack_configure(layer_, serial);
  configured_ = true;
  // Anchored to every edge, the surface is given its output's size; a side
  // left to the client keeps what it had.
  const QSize size(width != 0 ? static_cast<int>(width) : size_.width(),
                   height != 0 ? static_cast<int>(height) : size_.height());
  // The same size again: the acknowledgement goes with the next picture.
  if (size == size_) return;
  size_ = size;
  whole_ = {PixelBox{0, 0, size_.width(), size_.height()}};
  resized_ = true;
  DropBuffers();
  whole_owed_ = true;
}

void LayerSurface::FrameDone() {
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
    if (!buffers_[i]->Busy()) return i;
  }
  return std::nullopt;
}

bool LayerSurface::CanPaint() const {
  if (!configured_ || closed_ || frame_ != nullptr || size_.isEmpty()) return false;
  return FindFreeBuffer() || buffers_.size() < kMaxBuffers;
}

std::optional<std::size_t> LayerSurface::FreeBuffer() {
  if (auto free = FindFreeBuffer()) return free;
  if (buffers_.size() >= kMaxBuffers) return std::nullopt;
  auto buffer = ShmBuffer::Make(connection_.Shm(), size_.width() * scale_, size_.height() * scale_, scale_);
  if (!buffer) return std::nullopt;
  buffers_.push_back(std::move(buffer));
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
      for (const PixelBox& box : owed.missed) CopyArea(buffers_[*shown_last_]->Image(), buffer.Image(), ToQRect(box));
    }
    paint(buffer.Image(), changed);
  }
  shown_last_ = index;

  wl_surface_set_buffer_scale(surface_, scale_);
  wl_surface_attach(surface_, buffer.Buffer(), 0, 0);
  for (const PixelBox& box : whole_owed_ ? whole_ : changed) {
    wl_surface_damage_buffer(surface_, box.left * scale_, box.top * scale_, box.Width() * scale_, box.Height() * scale_);
  }
  frame_ = wl_surface_frame(surface_);
  wl_callback_add_listener(frame_, &kFrameListener, this);
  wl_surface_commit(surface_);
  buffer.MarkBusy();
  whole_owed_ = false;
}

}  // namespace halvora

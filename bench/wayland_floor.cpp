// The floor of drawing Halvora's scene as a Wayland background: a bare
// libwayland-client program, no toolkit, that runs the same model at the
// same interval and draws the same scene through the same walk and the same
// sink (scene_walk.h, memory_sink.h) into wl_shm buffers, with the
// wallpaper's damage and pacing: one layer surface anchored to every edge,
// two buffers taking turns (a third only while the compositor holds both), a
// buffer brought up to date by copying what it missed from the one shown
// last, only the changed boxes painted and damaged, one picture per frame
// callback. Ticks that come faster than frames are batched: every due tick
// runs, the picture is drawn once. Buffer scale 1: it measures a scale-1
// output. The chrome strips are flat colours (their cost is paid once).
//
//   wayland_floor [--interval MS]     runs until killed (default 20 ms)
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <poll.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>

#include "layer_shell_client.h"
#include "ui/logic/buffer_damage.h"
#include "ui/logic/frame_scene.h"
#include "ui/logic/memory_sink.h"
#include "ui/logic/running_field.h"
#include "ui/logic/scene_walk.h"
#include "ui/logic/sprite_pixels.h"
#include "ui/logic/starting_values.h"
#include "ui/logic/tick_schedule.h"

namespace halvora {
namespace {

constexpr Rgb kBackground = 0xEFEFEF;  // the wallpaper's background under its fallback palette
constexpr std::array<std::uint32_t, 4> kStripColours{0xFFA0A0A0, 0xFFFFFFFF, 0xFFA0A0A0, 0xFFFFFFFF};
constexpr std::size_t kMaxBuffers = 3;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "wayland_floor: %s\n", what);
  std::exit(1);
}

std::int64_t NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

struct Buffer {
  wl_buffer* buffer = nullptr;
  std::uint32_t* pixels = nullptr;
  std::size_t bytes = 0;
  bool busy = false;
};

void OnRelease(void* data, wl_buffer* /*buffer*/) { static_cast<Buffer*>(data)->busy = false; }
const wl_buffer_listener kBufferListener = {OnRelease};

std::unique_ptr<Buffer> MakeBuffer(wl_shm* shm, int width, int height) {
  auto made = std::make_unique<Buffer>();
  made->bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  const int fd = memfd_create("wayland-floor", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, static_cast<off_t>(made->bytes)) != 0) Fail("no memory for a buffer");
  void* memory = mmap(nullptr, made->bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) Fail("cannot map a buffer");
  made->pixels = static_cast<std::uint32_t*>(memory);
  wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(made->bytes));
  made->buffer = wl_shm_pool_create_buffer(pool, 0, width, height, width * 4, WL_SHM_FORMAT_XRGB8888);
  wl_shm_pool_destroy(pool);
  close(fd);
  wl_buffer_add_listener(made->buffer, &kBufferListener, made.get());
  return made;
}

// The frame's four chrome strips as flat colours, the same size as the
// wallpaper's own strips: copying them costs what copying those costs.
class FlatChrome {
 public:
  void Follow(const FrameGeometry& geometry) {
    const std::array<PixelBox, 4> boxes = ChromeStrips(geometry);
    words_.boxes = boxes;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const int width = std::max(0, boxes[i].Width());
      const int height = std::max(0, boxes[i].Height());
      pixels_[i].assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kStripColours[i]);
      words_.images[i] = {pixels_[i].data(), width, height, width};
    }
  }
  const ChromeWords& Words() const { return words_; }

 private:
  std::array<std::vector<std::uint32_t>, 4> pixels_;
  ChromeWords words_;
};

class Floor {
 public:
  explicit Floor(int interval_ms) : interval_ms_(interval_ms) {}
  void Connect();
  [[noreturn]] void Run();

  // From the listeners.
  void Global(wl_registry* registry, std::uint32_t name, const char* interface);
  void Configure(std::uint32_t serial, int width, int height);
  void FrameDone() {
    wl_callback_destroy(frame_);
    frame_ = nullptr;
  }

 private:
  std::optional<std::size_t> FreeBuffer();
  void Present();

  int interval_ms_;
  wl_display* display_ = nullptr;
  wl_compositor* compositor_ = nullptr;
  wl_shm* shm_ = nullptr;
  zwlr_layer_shell_v1* layer_shell_ = nullptr;
  wl_surface* surface_ = nullptr;
  zwlr_layer_surface_v1* layer_ = nullptr;
  wl_callback* frame_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::unique_ptr<Buffer>> buffers_;
  BufferDamage damage_;
  std::optional<std::size_t> shown_last_;
  FrameScene scene_{PixelDensity{kLogicalDpi, kLogicalDpi}};
  std::optional<RunningField> field_;
  SpriteSet sprites_;
  FlatChrome chrome_;
  SpritePieces pieces_{};
  bool model_changed_ = false;
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t /*version*/) {
  static_cast<Floor*>(data)->Global(registry, name, interface);
}
void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

void OnConfigure(void* data, zwlr_layer_surface_v1* /*layer*/, std::uint32_t serial, std::uint32_t width,
                 std::uint32_t height) {
  static_cast<Floor*>(data)->Configure(serial, static_cast<int>(width), static_cast<int>(height));
}
void OnClosed(void*, zwlr_layer_surface_v1*) { std::exit(0); }
const zwlr_layer_surface_v1_listener kLayerListener = {OnConfigure, OnClosed};

void OnFrameDone(void* data, wl_callback* /*callback*/, std::uint32_t /*time*/) {
  static_cast<Floor*>(data)->FrameDone();
}
const wl_callback_listener kFrameListener = {OnFrameDone};

void Floor::Global(wl_registry* registry, std::uint32_t name, const char* interface) {
  if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
    compositor_ = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
  } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
    shm_ = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
  } else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0) {
    layer_shell_ =
        static_cast<zwlr_layer_shell_v1*>(wl_registry_bind(registry, name, &zwlr_layer_shell_v1_interface, 1));
  }
}

void Floor::Connect() {
  display_ = wl_display_connect(nullptr);
  if (display_ == nullptr) Fail("cannot reach the Wayland compositor");
  wl_registry* registry = wl_display_get_registry(display_);
  wl_registry_add_listener(registry, &kRegistryListener, this);
  wl_display_roundtrip(display_);
  if (compositor_ == nullptr || shm_ == nullptr || layer_shell_ == nullptr)
    Fail("the compositor lacks a needed global");
  surface_ = wl_compositor_create_surface(compositor_);
  layer_ = zwlr_layer_shell_v1_get_layer_surface(layer_shell_, surface_, nullptr, ZWLR_LAYER_SHELL_V1_LAYER_BACKGROUND,
                                                 "wayland-floor");
  zwlr_layer_surface_v1_add_listener(layer_, &kLayerListener, this);
  zwlr_layer_surface_v1_set_anchor(layer_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                               ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
  zwlr_layer_surface_v1_set_exclusive_zone(layer_, -1);
  wl_region* nothing = wl_compositor_create_region(compositor_);
  wl_surface_set_input_region(surface_, nothing);
  wl_region_destroy(nothing);
  wl_surface_commit(surface_);
}

void Floor::Configure(std::uint32_t serial, int width, int height) {
  zwlr_layer_surface_v1_ack_configure(layer_, serial);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  buffers_.clear();
  damage_.Clear();
  shown_last_.reset();
  const TwipsSize frame = LogicalPixelsToTwips(width, height);
  if (field_) {
    field_->Resize(frame);
  } else {
    field_.emplace(FieldAlone(StartingValues{}, frame, 1));
  }
  scene_.SetGeometry(FrameGeometry{width, height, 0, {}});
  chrome_.Follow(scene_.Geometry());
  model_changed_ = true;
}

std::optional<std::size_t> Floor::FreeBuffer() {
  for (std::size_t i = 0; i < buffers_.size(); ++i) {
    if (!buffers_[i]->busy) return i;
  }
  if (buffers_.size() >= kMaxBuffers) return std::nullopt;
  buffers_.push_back(MakeBuffer(shm_, width_, height_));
  return damage_.Add();
}

void Floor::Present() {
  const auto index = FreeBuffer();
  if (!index) return;
  scene_.Read(field_->Field());
  model_changed_ = false;
  if (!scene_.HasChanges() && shown_last_) return;
  Buffer& buffer = *buffers_[*index];
  sprites_.Follow(scene_.Looks(), kBackground, 1);
  MemorySink sink({buffer.pixels, width_, height_, width_}, 1, kBackground, sprites_, chrome_.Words());
  const PixelBox whole{0, 0, width_, height_};
  const std::vector<PixelBox> whole_list{whole};
  const std::vector<PixelBox>& changed = scene_.WholeFrameChanged() ? whole_list : scene_.ChangedBoxes();
  const BufferDamage::Areas owed = damage_.Take(*index, changed);
  if (owed.whole) {
    DrawSceneArea(scene_, whole, sink, pieces_);
  } else {
    if (shown_last_ && *shown_last_ != *index) {
      const std::uint32_t* from = buffers_[*shown_last_]->pixels;
      for (const PixelBox& box : owed.missed) {
        for (int y = box.top; y < box.bottom; ++y) {
          const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y) * width_;
          std::memcpy(buffer.pixels + row + box.left, from + row + box.left, static_cast<std::size_t>(box.Width()) * 4);
        }
      }
    }
    DrawSceneChanges(scene_, sink, pieces_);
  }
  shown_last_ = index;
  wl_surface_attach(surface_, buffer.buffer, 0, 0);
  for (const PixelBox& box : changed) wl_surface_damage_buffer(surface_, box.left, box.top, box.Width(), box.Height());
  // `changed` may be the scene's own list: cleared only now.
  scene_.ClearChanges();
  frame_ = wl_surface_frame(surface_);
  wl_callback_add_listener(frame_, &kFrameListener, this);
  wl_surface_commit(surface_);
  buffer.busy = true;
}

void Floor::Run() {
  TickSchedule schedule;
  schedule.Restart(NowNs(), interval_ms_);
  for (;;) {
    if (field_ && frame_ == nullptr && model_changed_) Present();
    while (wl_display_prepare_read(display_) != 0) wl_display_dispatch_pending(display_);
    wl_display_flush(display_);
    pollfd watched{wl_display_get_fd(display_), POLLIN, 0};
    const std::int64_t wait = schedule.NanosUntilWake(NowNs());
    const timespec timeout{static_cast<time_t>(wait / 1'000'000'000), static_cast<long>(wait % 1'000'000'000)};
    if (ppoll(&watched, 1, &timeout, nullptr) > 0) {
      if (wl_display_read_events(display_) < 0) Fail("the compositor went away");
    } else {
      wl_display_cancel_read(display_);
    }
    if (wl_display_dispatch_pending(display_) < 0) Fail("the compositor went away");
    const int due = schedule.TakeDue(NowNs());
    if (field_ && due > 0) {
      for (int i = 0; i < due; ++i) field_->Tick();
      model_changed_ = true;
    }
  }
}

}  // namespace
}  // namespace halvora

int main(int argc, char** argv) {
  int interval_ms = 20;
  if (argc == 3 && std::strcmp(argv[1], "--interval") == 0) interval_ms = std::atoi(argv[2]);
  if (interval_ms < 1) halvora::Fail("the interval must be a whole number of milliseconds, 1 or more");
  halvora::Floor floor(interval_ms);
  floor.Connect();
  floor.Run();
}

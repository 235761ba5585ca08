#include "ui/window/wallpaper_mode.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "ui/logic/exit_status.h"
#include "ui/logic/output_scale.h"
#include "ui/logic/refusal_reason.h"
#include "ui/logic/running_field.h"
#include "ui/logic/tick_schedule.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/field_picture.h"
#include "ui/toolkit/program_end.h"
#include "ui/toolkit/wayland/display_wait.h"
#include "ui/toolkit/wayland/layer_surface.h"
#include "ui/toolkit/wayland/wayland_connection.h"

namespace halvora {
namespace {

void Say(const std::string& line) { std::fprintf(stderr, "halvora: %s\n", line.c_str()); }

int Complain(const std::string& line) {
  Say(line);
  return kExitNoDisplay;
}

// One output's background and the field it shows.
struct Wallpaper {
  Wallpaper(const WaylandConnection& connection, WaylandOutput& shown_on, BackgroundLayer layer)
      : output(&shown_on),
        surface(std::make_unique<LayerSurface>(connection, shown_on.output, layer, shown_on.scale)) {}

  WaylandOutput* output;
  std::unique_ptr<LayerSurface> surface;
  // Made once the compositor has given the surface its size.
  std::unique_ptr<RunningField> field;
  // Laid out in the buffer's device pixels, at the output's density, so that
  // at a fractional scale too every box and sprite is whole device pixels
  // and a box that clears an old star covers every pixel it reached. Made
  // anew for each size and scale.
  std::unique_ptr<FieldPicture> picture;
  // The model ticked since the picture last read it.
  bool model_changed = true;
  // That the compositor asked for a size no picture can have is said once.
  bool said_undrawable = false;
};

class WallpaperMode final : public OutputWatcher {
 public:
  WallpaperMode(WaylandConnection& connection, const StartingValues& start, BackgroundLayer layer)
      : connection_(connection), start_(start), layer_(layer) {
    schedule_.Restart(MonotonicNowNs(), start.IntervalMs());
    connection_.Watch(*this);
  }

  // Until an end signal arrives (status 0) or the compositor goes.
  int Run();

  void OutputReady(WaylandOutput& output) override {
    wallpapers_.push_back(std::make_unique<Wallpaper>(connection_, output, layer_));
  }
  void OutputScaleChanged(WaylandOutput& output) override {
    for (auto& wallpaper : wallpapers_) {
      if (wallpaper->output == &output) wallpaper->surface->SetOutputScale(output.scale);
    }
  }
  void OutputGone(WaylandOutput& output) override {
    std::erase_if(wallpapers_, [&output](const auto& wallpaper) { return wallpaper->output == &output; });
  }

 private:
  void FollowSurfaces();
  void PlacePicture(Wallpaper& wallpaper) const;
  static void SayUndrawable(Wallpaper& wallpaper);
  void PaintWhereDue();
  void Tick(int count);

  WaylandConnection& connection_;
  const StartingValues start_;
  const BackgroundLayer layer_;
  TickSchedule schedule_;
  std::vector<std::unique_ptr<Wallpaper>> wallpapers_;
  std::uint64_t fields_made_ = 0;
  std::vector<PixelBox> changed_;
};

void WallpaperMode::PlacePicture(Wallpaper& wallpaper) const {
  const double dpi = BufferDpi(wallpaper.surface->Scale());
  wallpaper.picture = std::make_unique<FieldPicture>(FallbackPalette(), PixelDensity{dpi, dpi});
  wallpaper.picture->SetGeometry(wallpaper.surface->BufferSize(), 1);
  wallpaper.model_changed = true;
}

void WallpaperMode::SayUndrawable(Wallpaper& wallpaper) {
  if (wallpaper.said_undrawable) return;
  wallpaper.said_undrawable = true;
  const LayerSurface& surface = *wallpaper.surface;
  const std::string& output = wallpaper.output->name;
  std::array<char, 32> scale{};
  std::snprintf(scale.data(), scale.size(), "%g", static_cast<double>(surface.Scale().per_120) / kScaleDenominator);
  Say("the Wayland compositor asks for a background of " + std::to_string(surface.AskedWidth()) + " x " +
      std::to_string(surface.AskedHeight()) + " at scale " + scale.data() +
      (output.empty() ? "" : " on output " + QuotedText(output)) +
      ", larger than a picture can be; it stays blank until a smaller size comes");
}

// New sizes and scales, and surfaces the compositor closed, between dispatches.
void WallpaperMode::FollowSurfaces() {
  std::erase_if(wallpapers_, [](const auto& wallpaper) { return wallpaper->surface->IsClosed(); });
  for (auto& wallpaper : wallpapers_) {
    if (!wallpaper->surface->TakeReshaped()) continue;
    // Nothing is made for a size that cannot be drawn: the output stays blank.
    if (wallpaper->surface->Undrawable()) {
      SayUndrawable(*wallpaper);
      continue;
    }
    const QSize size = wallpaper->surface->Size();
    const TwipsSize frame = LogicalPixelsToTwips(size.width(), size.height());
    if (wallpaper->field) {
      wallpaper->field->Resize(frame);
    } else if (!size.isEmpty()) {
      // The stream also names the output, so fields made in the same instant differ.
      const std::uint64_t stream = (++fields_made_ << 32) ^ wallpaper->output->global;
      wallpaper->field = std::make_unique<RunningField>(FieldAlone(start_, frame, stream));
    }
    PlacePicture(*wallpaper);
  }
}

void WallpaperMode::PaintWhereDue() {
  for (auto& wallpaper : wallpapers_) {
    LayerSurface& surface = *wallpaper->surface;
    if (!wallpaper->field || !wallpaper->picture || !surface.CanPaint()) continue;
    if (!wallpaper->model_changed && !surface.WholeOwed()) continue;
    changed_.clear();
    wallpaper->picture->Follow(wallpaper->field->Field(), changed_);
    wallpaper->model_changed = false;
    if (changed_.empty() && !surface.WholeOwed()) continue;
    FieldPicture& picture = *wallpaper->picture;
    surface.Present(changed_,
                    [&picture](QImage& image, const std::vector<PixelBox>& areas) { picture.Paint(image, areas); });
  }
}

void WallpaperMode::Tick(int count) {
  if (count == 0) return;
  for (auto& wallpaper : wallpapers_) {
    if (!wallpaper->field) continue;
    for (int i = 0; i < count; ++i) wallpaper->field->Tick();
    wallpaper->model_changed = true;
  }
}

// A loop of its own rather than Qt's: the mode has no QApplication (Qt would
// open a display connection of its own), libwayland's read protocol wants
// to own the wait on its socket, and the wait ends to the nanosecond at the
// tick schedule's next due time, the same rule of due times the window's
// timer keeps.
int WallpaperMode::Run() {
  for (;;) {
    FollowSurfaces();
    PaintWhereDue();
    const std::int64_t now = MonotonicNowNs();
    switch (connection_.WaitUntil(now + schedule_.NanosUntilWake(now))) {
      case Wake::kEndSignal:
        return 0;
      case Wake::kLost:
        return Complain(connection_.WhyLost());
      case Wake::kEvents:
      case Wake::kDeadline:
        Tick(schedule_.TakeDue(MonotonicNowNs()));
        break;
    }
  }
}

}  // namespace

int RunWallpaper(const StartingValues& start, BackgroundLayer layer) {
  const int signal_fd = EndSignals::HeldAsDescriptor();
  if (signal_fd < 0) return Complain(std::string("cannot take the end signals: ") + std::strerror(errno));
  std::string error;
  int status = kExitNoDisplay;
  if (auto connection = WaylandConnection::Connect(signal_fd, error)) {
    WallpaperMode mode(*connection, start, layer);
    status = mode.Run();
  } else {
    // An end signal came while the compositor was being reached.
    status = error.empty() ? 0 : Complain(error);
  }
  close(signal_fd);
  return status;
}

}  // namespace halvora

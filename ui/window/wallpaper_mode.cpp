#include "ui/window/wallpaper_mode.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <wayland-client.h>

#include "ui/logic/exit_status.h"
#include "ui/logic/output_field.h"
#include "ui/logic/setting_rules.h"
#include "ui/logic/tick_schedule.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/field_picture.h"
#include "ui/toolkit/wayland/layer_surface.h"
#include "ui/toolkit/wayland/wayland_connection.h"

namespace halvora {
namespace {

sigset_t EndSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&set, signal_number);
  return set;
}

std::int64_t NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

timespec AsTimespec(std::int64_t ns) {
  return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

int Complain(const std::string& line) {
  std::fprintf(stderr, "halvora: %s\n", line.c_str());
  return kExitNoDisplay;
}

int TickIntervalMs(const StartingValues& start) {
  const Verdict interval = Judge(kIntervalRule, GivenIntervalMs(start));
  return interval.value ? static_cast<int>(*interval.value) : kDefaultTickIntervalMs;
}

// One output's background and the field it shows.
struct Wallpaper {
  Wallpaper(const WaylandConnection& connection, WaylandOutput& shown_on)
      : output(&shown_on),
        surface(std::make_unique<LayerSurface>(connection, shown_on.output, shown_on.scale)),
        picture(FallbackPalette(), {kLogicalDpi, kLogicalDpi}) {}

  WaylandOutput* output;
  std::unique_ptr<LayerSurface> surface;
  // Made once the compositor has given the surface its size.
  std::unique_ptr<OutputField> field;
  FieldPicture picture;
  // The model ticked since the picture last read it.
  bool model_changed = true;
};

class WallpaperMode final : public OutputWatcher {
 public:
  WallpaperMode(WaylandConnection& connection, const StartingValues& start)
      : connection_(connection), start_(start) {
    schedule_.Restart(NowNs(), TickIntervalMs(start));
    connection_.Watch(*this);
  }

  // Until an end signal arrives on `signal_fd` (status 0) or the compositor goes.
  int Run(int signal_fd);

  void OutputReady(WaylandOutput& output) override {
    wallpapers_.push_back(std::make_unique<Wallpaper>(connection_, output));
  }
  void OutputScaleChanged(WaylandOutput& output) override {
    for (auto& wallpaper : wallpapers_) {
      if (wallpaper->output != &output) continue;
      wallpaper->surface->SetScale(output.scale);
      if (wallpaper->field) PlacePicture(*wallpaper);
    }
  }
  void OutputGone(WaylandOutput& output) override {
    std::erase_if(wallpapers_, [&output](const auto& wallpaper) { return wallpaper->output == &output; });
  }

 private:
  void FollowSurfaces();
  void PlacePicture(Wallpaper& wallpaper) const;
  void PaintWhereDue();
  void Tick(int count);
  // The line for a connection that failed, and status 1.
  int Lost() const;

  WaylandConnection& connection_;
  const StartingValues start_;
  TickSchedule schedule_;
  std::vector<std::unique_ptr<Wallpaper>> wallpapers_;
  std::uint64_t fields_made_ = 0;
  std::vector<QRect> changed_;
};

void WallpaperMode::PlacePicture(Wallpaper& wallpaper) const {
  wallpaper.picture.SetGeometry(wallpaper.surface->Size(), wallpaper.surface->Scale());
  wallpaper.model_changed = true;
}

// New sizes and surfaces the compositor closed, between dispatches.
void WallpaperMode::FollowSurfaces() {
  std::erase_if(wallpapers_, [](const auto& wallpaper) { return wallpaper->surface->IsClosed(); });
  for (auto& wallpaper : wallpapers_) {
    if (!wallpaper->surface->TakeResized()) continue;
    const QSize size = wallpaper->surface->Size();
    if (wallpaper->field) {
      wallpaper->field->Resize(size.width(), size.height());
    } else {
      // The stream also names the output, so fields made in the same instant differ.
      const std::uint64_t stream = (++fields_made_ << 32) ^ wallpaper->output->global;
      wallpaper->field = std::make_unique<OutputField>(start_, size.width(), size.height(), stream);
    }
    PlacePicture(*wallpaper);
  }
}

void WallpaperMode::PaintWhereDue() {
  for (auto& wallpaper : wallpapers_) {
    LayerSurface& surface = *wallpaper->surface;
    if (!wallpaper->field || !surface.CanPaint()) continue;
    if (!wallpaper->model_changed && !surface.WholeOwed()) continue;
    changed_.clear();
    wallpaper->picture.Follow(wallpaper->field->Field(), changed_);
    wallpaper->model_changed = false;
    if (changed_.empty() && !surface.WholeOwed()) continue;
    FieldPicture& picture = wallpaper->picture;
    surface.Present(changed_, [&picture](QImage& image, const std::vector<QRect>& areas) { picture.Paint(image, areas); });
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

int WallpaperMode::Lost() const {
  wl_display* display = connection_.Display();
  if (wl_display_get_error(display) == EPROTO) {
    const wl_interface* interface = nullptr;
    std::uint32_t id = 0;
    const std::uint32_t code = wl_display_get_protocol_error(display, &interface, &id);
    return Complain("the Wayland compositor ended the connection over a protocol error (" +
                    std::string(interface != nullptr ? interface->name : "unknown") + " error " +
                    std::to_string(code) + ")");
  }
  return Complain("the Wayland compositor went away");
}

// A loop of its own rather than Qt's: the mode has no QApplication (Qt would
// open a display connection of its own), libwayland's read protocol
// (prepare, poll, read or cancel, dispatch) wants to own the wait on its
// socket, and ppoll waits to the nanosecond for the tick schedule's next
// due time, the same rule of due times the window's timer keeps.
int WallpaperMode::Run(int signal_fd) {
  wl_display* display = connection_.Display();
  for (;;) {
    FollowSurfaces();
    PaintWhereDue();
    // Events already read go first; then the socket may be read.
    while (wl_display_prepare_read(display) != 0) {
      if (wl_display_dispatch_pending(display) < 0) return Lost();
      FollowSurfaces();
      PaintWhereDue();
    }
    const bool all_sent = wl_display_flush(display) >= 0;
    if (!all_sent && errno != EAGAIN) {
      wl_display_cancel_read(display);
      return Lost();
    }
    std::array<pollfd, 2> watched{{{wl_display_get_fd(display), static_cast<short>(POLLIN | (all_sent ? 0 : POLLOUT)), 0},
                                   {signal_fd, POLLIN, 0}}};
    const timespec wait = AsTimespec(schedule_.NanosUntilWake(NowNs()));
    if (ppoll(watched.data(), watched.size(), &wait, nullptr) < 0 && errno != EINTR) {
      wl_display_cancel_read(display);
      return Complain(std::string("waiting for the compositor failed: ") + std::strerror(errno));
    }
    if ((watched[0].revents & (POLLIN | POLLERR | POLLHUP)) != 0) {
      if (wl_display_read_events(display) < 0) return Lost();
    } else {
      wl_display_cancel_read(display);
    }
    if (wl_display_dispatch_pending(display) < 0) return Lost();
    if ((watched[1].revents & POLLIN) != 0) return 0;
    Tick(schedule_.TakeDue(NowNs()));
  }
}

}  // namespace

int RunWallpaper(const StartingValues& start) {
  // Held back rather than handled: the loop reads them from a descriptor.
  const sigset_t set = EndSignalSet();
  sigprocmask(SIG_BLOCK, &set, nullptr);
  const int signal_fd = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
  if (signal_fd < 0) return Complain(std::string("cannot take the end signals: ") + std::strerror(errno));
  std::string error;
  int status = kExitNoDisplay;
  if (auto connection = WaylandConnection::Connect(error)) {
    WallpaperMode mode(*connection, start);
    status = mode.Run(signal_fd);
  } else {
    Complain(error);
  }
  close(signal_fd);
  return status;
}

}  // namespace halvora

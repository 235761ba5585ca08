#include "ui/toolkit/wayland/display_wait.h"

#include <array>
#include <cerrno>
#include <ctime>

#include <poll.h>
#include <wayland-client.h>

#include "ui/toolkit/wayland/library_log.h"

namespace halvora {
namespace {

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

// Until the deadline, or for ever (nullptr) when there is none.
const timespec* TimeLeft(std::int64_t deadline_ns, timespec& left) {
  if (deadline_ns == kNoDeadline) return nullptr;
  const std::int64_t ns = deadline_ns > MonotonicNowNs() ? deadline_ns - MonotonicNowNs() : 0;
  left = {static_cast<time_t>(ns / kNanosPerSecond), static_cast<long>(ns % kNanosPerSecond)};
  return &left;
}

}  // namespace

std::int64_t MonotonicNowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * kNanosPerSecond + now.tv_nsec;
}

Wake WaitForDisplay(wl_display* display, int end_signal_fd, std::int64_t deadline_ns) {
  // Events already read go first; the socket may be read only once none wait.
  if (wl_display_prepare_read(display) != 0) {
    return wl_display_dispatch_pending(display) < 0 ? Wake::kLost : Wake::kEvents;
  }
  const bool all_sent = wl_display_flush(display) >= 0;
  if (!all_sent && errno != EAGAIN) {
    wl_display_cancel_read(display);
    return Wake::kLost;
  }
  std::array<pollfd, 2> watched{{{wl_display_get_fd(display), static_cast<short>(POLLIN | (all_sent ? 0 : POLLOUT)), 0},
                                 {end_signal_fd, POLLIN, 0}}};
  timespec left{};
  const int ready = ppoll(watched.data(), watched.size(), TimeLeft(deadline_ns, left), nullptr);
  if (ready < 0 && errno != EINTR) {
    NoteProblem("waiting for the compositor failed", errno);
    wl_display_cancel_read(display);
    return Wake::kLost;
  }
  const bool readable = (watched[0].revents & (POLLIN | POLLERR | POLLHUP)) != 0;
  if (readable) {
    if (wl_display_read_events(display) < 0) return Wake::kLost;
  } else {
    wl_display_cancel_read(display);
  }
  const int dispatched = wl_display_dispatch_pending(display);
  if (dispatched < 0) return Wake::kLost;
  if ((watched[1].revents & POLLIN) != 0) return Wake::kEndSignal;
  return readable || dispatched > 0 ? Wake::kEvents : Wake::kDeadline;
}

}  // namespace halvora

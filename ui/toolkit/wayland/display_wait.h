// Waiting on a Wayland display as libwayland's reading protocol asks
// (prepare, flush, poll, then read or cancel, then dispatch), together with
// the descriptor the end signals arrive on and a deadline, so that one call
// serves the connection's set-up and the wallpaper's loop alike and an end
// signal is answered at every stage, also while a compositor says nothing.
//
// WaitForDisplay() dispatches the events already read, if any, and returns
// kEvents at once: the caller acts on them and calls again. Otherwise it
// sends what is queued (a socket the compositor does not empty is waited on,
// not taken for an error), then waits until the compositor sends (kEvents,
// once they are dispatched), the deadline passes (kDeadline), an end signal
// is pending (kEndSignal, after dispatching what came with it) or the
// connection fails (kLost; the display's error says why). The end signal is
// left pending on its descriptor.
#pragma once

#include <cstdint>
#include <limits>

struct wl_display;

namespace halvora {

enum class Wake { kEvents, kDeadline, kEndSignal, kLost };

// Deadlines are CLOCK_MONOTONIC readings in nanoseconds.
inline constexpr std::int64_t kNoDeadline = std::numeric_limits<std::int64_t>::max();
std::int64_t MonotonicNowNs();

Wake WaitForDisplay(wl_display* display, int end_signal_fd, std::int64_t deadline_ns);

}  // namespace halvora

// The due times of a periodic timer, kept by the clock rather than by the
// event loop's wake-ups, and when to wake for them.
//
// An event loop wakes a little late now and then; a timer that re-arms itself
// from the moment it ran loses those bits and falls short of its rate (at 1 ms,
// by a tenth). This schedule keeps the ideal due times start + k x interval
// and tells each wake-up how many of them have passed, so late wake-ups catch
// up. At most kMaxCatchUpTicks are handed out per wake-up; a larger backlog
// (the machine stalled) is dropped and the schedule restarts from the wake-up.
//
// The screen shows one picture a display frame. When the interval is shorter
// than that, waking for every expiry would only make pictures nobody sees, so
// the wake-ups come once a frame (kDisplayFrameNs after the last one) and each
// hands out the expiries that fell due since; longer intervals wake for each
// expiry. Plain C++: the caller passes the clock reading in nanoseconds.
#pragma once

#include <cstdint>

namespace halvora {

// The tick timer's interval, in milliseconds.
inline constexpr int kDefaultTickIntervalMs = 100;
inline constexpr int kMinTickIntervalMs = 1;
inline constexpr int kMaxTickIntervalMs = 65535;
// A wake-up that finds more expiries overdue than this runs only this many and
// drops the rest, so a machine that stalled does not replay a burst of ticks.
inline constexpr int kMaxCatchUpTicks = 100;

inline constexpr std::int64_t kNanosPerMilli = 1'000'000;

// One picture of a 60 Hz display, and the same in whole milliseconds rounded
// up (for a wait that must outlast a frame).
inline constexpr std::int64_t kDisplayFrameNs = 1'000'000'000 / 60;
inline constexpr int kDisplayFrameMs = static_cast<int>((kDisplayFrameNs + kNanosPerMilli - 1) / kNanosPerMilli);

class TickSchedule {
 public:
  // The first expiry falls one interval after `now_ns`.
  void Restart(std::int64_t now_ns, int interval_ms);
  // A wake-up at `now_ns`: how many expiries have fallen due by then
  // (0..kMaxCatchUpTicks); they count as run from here on.
  int TakeDue(std::int64_t now_ns);
  // Nanoseconds from `now_ns` to the next wake-up; 0 when it is already due.
  std::int64_t NanosUntilWake(std::int64_t now_ns) const;

  int IntervalMs() const { return interval_ms_; }

 private:
  std::int64_t IntervalNs() const;

  std::int64_t next_due_ns_ = 0;
  std::int64_t last_wake_ns_ = 0;
  int interval_ms_ = 1;
};

}  // namespace halvora

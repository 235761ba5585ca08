// The due times of a periodic timer, kept by the clock rather than by the
// event loop's wake-ups.
//
// An event loop wakes a little late now and then; a timer that re-arms itself
// from the moment it ran loses those bits and falls short of its rate (at 1 ms,
// by a tenth). This schedule keeps the ideal due times start + k x interval
// and tells each wake-up how many of them have passed, so late wake-ups catch
// up. At most kMaxCatchUpTicks are handed out per wake-up; a larger backlog
// (the machine stalled) is dropped and the schedule restarts from the wake-up.
// Plain C++: the caller passes the clock reading in nanoseconds.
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

class TickSchedule {
 public:
  // The first expiry falls one interval after `now_ns`.
  void Restart(std::int64_t now_ns, int interval_ms);
  // How many expiries have fallen due by `now_ns` (0..kMaxCatchUpTicks);
  // they count as run from here on.
  int TakeDue(std::int64_t now_ns);
  // Nanoseconds from `now_ns` to the next expiry; 0 when it is already due.
  std::int64_t NanosUntilNext(std::int64_t now_ns) const;

  int IntervalMs() const { return interval_ms_; }

 private:
  std::int64_t IntervalNs() const;

  std::int64_t next_due_ns_ = 0;
  int interval_ms_ = 1;
};

}  // namespace halvora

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

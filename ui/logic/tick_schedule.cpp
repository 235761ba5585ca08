#include "ui/logic/tick_schedule.h"

#include <algorithm>

namespace halvora {

std::int64_t TickSchedule::IntervalNs() const { return interval_ms_ * kNanosPerMilli; }

void TickSchedule::Restart(std::int64_t now_ns, int interval_ms) {
  interval_ms_ = interval_ms;
  next_due_ns_ = now_ns + IntervalNs();
  // A new interval starts a new frame too: its first expiry is not held back.
  last_wake_ns_ = now_ns - kDisplayFrameNs;
}

int TickSchedule::TakeDue(std::int64_t now_ns) {
  last_wake_ns_ = now_ns;
  if (now_ns < next_due_ns_) return 0;
  const std::int64_t overdue = (now_ns - next_due_ns_) / IntervalNs() + 1;
  if (overdue > kMaxCatchUpTicks) {
    next_due_ns_ = now_ns + IntervalNs();
    return kMaxCatchUpTicks;
  }
  next_due_ns_ += overdue * IntervalNs();
  return static_cast<int>(overdue);
}

std::int64_t TickSchedule::NanosUntilWake(std::int64_t now_ns) const {
  std::int64_t wake_ns = next_due_ns_;
  if (IntervalNs() < kDisplayFrameNs) wake_ns = std::max(wake_ns, last_wake_ns_ + kDisplayFrameNs);
  return std::max<std::int64_t>(0, wake_ns - now_ns);
}

}  // namespace halvora

#include "ui/toolkit/clock_timer.h"

#include <algorithm>
#include <utility>

#include <QTimerEvent>

namespace halvora {

ClockTimer::ClockTimer(std::function<void()> action, QObject* parent) : QObject(parent), action_(std::move(action)) {
  clock_.start();
  schedule_.Restart(Now(), kDefaultTickIntervalMs);
}

void ClockTimer::Start() {
  active_ = true;
  ++generation_;
  schedule_.Restart(Now(), schedule_.IntervalMs());
  ArmForNext();
}

void ClockTimer::Stop() {
  active_ = false;
  ++generation_;
  wake_.stop();
}

void ClockTimer::SetInterval(int interval_ms) {
  ++generation_;
  schedule_.Restart(Now(), std::clamp(interval_ms, kMinTickIntervalMs, kMaxTickIntervalMs));
  if (active_ && !running_action_) ArmForNext();
}

void ClockTimer::timerEvent(QTimerEvent* event) {
  if (event->timerId() != wake_.timerId()) {
    QObject::timerEvent(event);
    return;
  }
  const unsigned generation = generation_;
  const int ran = RunDueExpiries();
  if (!active_) return;
  // A repeating wake-up that keeps pace with the due times is left running:
  // re-arming costs Qt a timer's removal and insertion at every expiry. One
  // that came early, fell behind, or met a new interval is armed afresh.
  if (generation == generation_ && ran > 0 && wake_.isActive() && WaitMs() == armed_ms_) return;
  ArmForNext();
}

int ClockTimer::RunDueExpiries() {
  const unsigned generation = generation_;
  const int due = schedule_.TakeDue(Now());
  running_action_ = true;
  for (int i = 0; i < due && generation == generation_; ++i) {
    more_due_ = i + 1 < due;
    action_();
  }
  more_due_ = false;
  running_action_ = false;
  return due;
}

int ClockTimer::WaitMs() const {
  // Rounded up, so that the wake-up never comes before the due time.
  const std::int64_t wait_ns = schedule_.NanosUntilWake(Now());
  return static_cast<int>((wait_ns + kNanosPerMilli - 1) / kNanosPerMilli);
}

void ClockTimer::ArmForNext() {
  armed_ms_ = WaitMs();
  wake_.start(armed_ms_, Qt::PreciseTimer, this);
}

}  // namespace halvora

// The periodic timer that drives the ticks (tmr0).
//
// Runs its action on the owning thread once per expiry, with due times kept
// by the clock (see TickSchedule): a wake-up runs the expiries that fell due
// since the last one, one after another and in order, never one inside
// another. Below a display frame's interval that is every wake-up, once a
// frame; the action can ask whether more of its batch follow and leave what
// only the screen needs to the last. The interval (kMinTickIntervalMs to
// kMaxTickIntervalMs, clamped) can be read and written while the timer runs;
// a new interval counts from the moment it is set, and expiries still owed
// under the old one are dropped. Expiries go on while a modal dialog runs its
// own event loop. After Stop() the action never runs again, not even for
// expiries already owed.
#pragma once

#include <functional>

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>

#include "ui/logic/tick_schedule.h"  // the bounds of the interval

namespace halvora {

class ClockTimer : public QObject {
  Q_OBJECT

 public:
  explicit ClockTimer(std::function<void()> action, QObject* parent = nullptr);

  void Start();
  void Stop();
  bool IsActive() const { return active_; }
  // While the action runs: whether further expiries of the same wake-up
  // follow this one. False outside the action.
  bool MoreDueNow() const { return more_due_; }

  int Interval() const { return schedule_.IntervalMs(); }
  void SetInterval(int interval_ms);

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  // Runs the expiries due now; how many fell due.
  int RunDueExpiries();
  // Whole milliseconds to the next wake-up.
  int WaitMs() const;
  // Starts the wake-up, repeating every WaitMs() from now.
  void ArmForNext();
  std::int64_t Now() const { return clock_.nsecsElapsed(); }

  std::function<void()> action_;
  QElapsedTimer clock_;
  QBasicTimer wake_;
  int armed_ms_ = 0;
  TickSchedule schedule_;
  bool active_ = false;
  bool running_action_ = false;
  bool more_due_ = false;
  // Bumped by every restart, so a batch of owed expiries stops when the
  // action itself changes the interval or stops the timer.
  unsigned generation_ = 0;
};

}  // namespace halvora

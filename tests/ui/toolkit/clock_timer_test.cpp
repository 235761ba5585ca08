// The clock-kept periodic timer on a real event loop.
#include "ui/toolkit/clock_timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <QCoreApplication>

namespace halvora {
namespace {

using std::chrono::milliseconds;

// Counts the expiries and records whether one ever ran inside another.
struct Recorder {
  int runs = 0;
  int depth = 0;
  bool nested = false;

  void Run() {
    nested = nested || depth > 0;
    ++depth;
    ++runs;
    // Gives the event loop every chance to deliver an expiry inside this one.
    QCoreApplication::processEvents();
    --depth;
  }
};

TEST(ClockTimer, LateWakeUpRunsEveryOwedExpiryInOneGoWithoutNesting) {
  Recorder recorder;
  ClockTimer timer([&] { recorder.Run(); });
  timer.SetInterval(10);
  timer.Start();
  std::this_thread::sleep_for(milliseconds(55));  // the loop is blocked past five due times
  QCoreApplication::processEvents();
  EXPECT_GE(recorder.runs, 5);
  EXPECT_FALSE(recorder.nested);
}

TEST(ClockTimer, StallRunsAtMostTheCap) {
  Recorder recorder;
  ClockTimer timer([&] { recorder.Run(); });
  timer.SetInterval(1);
  timer.Start();
  std::this_thread::sleep_for(milliseconds(3 * kMaxCatchUpTicks));
  QCoreApplication::processEvents();
  EXPECT_GE(recorder.runs, 1);
  EXPECT_LE(recorder.runs, kMaxCatchUpTicks);
}

TEST(ClockTimer, NewIntervalTakesEffectAtOnce) {
  int runs = 0;
  ClockTimer timer([&] { ++runs; });
  timer.SetInterval(60000);
  timer.Start();
  timer.SetInterval(1);
  std::this_thread::sleep_for(milliseconds(5));
  QCoreApplication::processEvents();
  EXPECT_GE(runs, 1);
  EXPECT_EQ(timer.Interval(), 1);
}

TEST(ClockTimer, NoExpiryRunsAfterStopEvenWhenOwed) {
  int runs = 0;
  ClockTimer timer([&] { ++runs; });
  timer.SetInterval(1);
  timer.Start();
  std::this_thread::sleep_for(milliseconds(10));
  timer.Stop();
  QCoreApplication::processEvents();
  std::this_thread::sleep_for(milliseconds(5));
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(timer.IsActive());
}

TEST(ClockTimer, StopFromInsideTheActionEndsTheBatch) {
  int runs = 0;
  ClockTimer* self = nullptr;
  ClockTimer timer([&] {
    ++runs;
    self->Stop();
  });
  self = &timer;
  timer.SetInterval(1);
  timer.Start();
  std::this_thread::sleep_for(milliseconds(20));
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

TEST(ClockTimer, IntervalIsHeldToItsRange) {
  ClockTimer timer([] {});
  EXPECT_EQ(timer.Interval(), kDefaultTickIntervalMs);
  timer.SetInterval(0);
  EXPECT_EQ(timer.Interval(), 1);
  timer.SetInterval(70000);
  EXPECT_EQ(timer.Interval(), 65535);
}

}  // namespace
}  // namespace halvora

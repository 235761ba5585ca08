// Due times kept by the clock: late wake-ups catch up, a stall does not burst.
#include "ui/logic/tick_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "tests/named_cases.h"

namespace halvora {
namespace {

constexpr std::int64_t kMs = 1'000'000;

struct WakeCase {
  const char* name;
  int interval_ms;
  std::vector<double> wakes_ms;  // clock readings of successive wake-ups, from the start
  std::vector<int> due;          // expiries handed to each
};

HALVORA_PRINT_CASE_BY_NAME(WakeCase)

class ScheduleWakes : public ::testing::TestWithParam<WakeCase> {};

TEST_P(ScheduleWakes, HandsOutEveryExpiryThatFellDue) {
  const WakeCase& c = GetParam();
  TickSchedule schedule;
  schedule.Restart(0, c.interval_ms);
  std::vector<int> due;
  for (double wake : c.wakes_ms) due.push_back(schedule.TakeDue(static_cast<std::int64_t>(wake * kMs)));
  EXPECT_EQ(due, c.due);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleWakes,
    ::testing::Values(WakeCase{"EarlyWakeRunsNothing", 10, {9.9}, {0}},
                      WakeCase{"OnTimeWakesRunOneEach", 10, {10, 20, 30}, {1, 1, 1}},
                      // A wake 0.9 ms late must not push the next due time back: at 1 ms
                      // that loss would cost a tenth of the rate.
                      WakeCase{"LatenessIsNotCarriedForward", 1, {1.9, 2.0, 3.9, 4.0}, {1, 1, 1, 1}},
                      WakeCase{"LateWakeCatchesUp", 10, {55, 60}, {5, 1}},
                      WakeCase{"OneMillisecondCatchesUpAfterAHiccup", 1, {1, 7.5, 8}, {1, 6, 1}},
                      WakeCase{"StallIsCappedAndForgotten", 1, {500, 500.5, 501}, {kMaxCatchUpTicks, 0, 1}},
                      WakeCase{"ExactlyTheCapIsAllRun", 1, {100, 101}, {kMaxCatchUpTicks, 1}}),
    halvora::testing::CaseName());

TEST(TickSchedule, RestartCountsTheNewIntervalFromNow) {
  TickSchedule schedule;
  schedule.Restart(0, 1000);
  schedule.Restart(400 * kMs, 5);
  EXPECT_EQ(schedule.IntervalMs(), 5);
  EXPECT_EQ(schedule.TakeDue(404 * kMs), 0);
  EXPECT_EQ(schedule.TakeDue(415 * kMs), 3);
}

TEST(TickSchedule, IntervalsOfAFrameOrMoreWakeExactlyAtEachDueTime) {
  TickSchedule schedule;
  schedule.Restart(0, 20);
  EXPECT_EQ(schedule.NanosUntilWake(3 * kMs), 17 * kMs);
  EXPECT_EQ(schedule.NanosUntilWake(22 * kMs), 0);
  schedule.TakeDue(22 * kMs);
  EXPECT_EQ(schedule.NanosUntilWake(22 * kMs), 18 * kMs);
}

TEST(TickSchedule, ShorterIntervalsWakeOneFrameAfterTheLastWake) {
  TickSchedule schedule;
  schedule.Restart(0, 1);
  // The first expiry of a new interval is not held back.
  EXPECT_EQ(schedule.NanosUntilWake(0), 1 * kMs);
  EXPECT_EQ(schedule.TakeDue(1 * kMs), 1);
  EXPECT_EQ(schedule.NanosUntilWake(1 * kMs), kDisplayFrameNs);
  EXPECT_EQ(schedule.TakeDue(1 * kMs + kDisplayFrameNs), 16);
  // Nor is the first after a change of interval in the middle of a frame.
  schedule.Restart(20 * kMs, 2);
  EXPECT_EQ(schedule.NanosUntilWake(20 * kMs), 2 * kMs);
}

struct RunCase {
  const char* name;
  int interval_ms;
  int max_wakes;  // in ten seconds
};

HALVORA_PRINT_CASE_BY_NAME(RunCase)

class ScheduleRun : public ::testing::TestWithParam<RunCase> {};

// Ten seconds on a fake clock, woken the way an event loop's millisecond
// timer wakes: never early, rounded up to whole milliseconds, and now and then
// late by a little or by a lot.
TEST_P(ScheduleRun, RunsEveryTickAndWakesAtMostOncePerFrameBelowAFrame) {
  const RunCase& c = GetParam();
  constexpr std::int64_t kRunNs = 10'000 * kMs;
  const std::int64_t lateness_ns[] = {0, 300'000, 0, 0, 2 * kMs, 0, 150'000, 0, 0, 9 * kMs};
  TickSchedule schedule;
  schedule.Restart(0, c.interval_ms);
  std::int64_t now = 0;
  std::int64_t last_wake = 0;
  int ticks = 0;
  int wakes = 0;
  while (true) {
    const std::int64_t wait = schedule.NanosUntilWake(now);
    now += (wait + kMs - 1) / kMs * kMs + lateness_ns[wakes % std::size(lateness_ns)];
    if (now > kRunNs) break;
    ticks += schedule.TakeDue(now);
    last_wake = now;
    ++wakes;
  }
  // Every due time up to the last wake-up ran, and the last wake-up came
  // within a frame (or an interval) and a late wake of the end.
  EXPECT_EQ(ticks, last_wake / (c.interval_ms * kMs));
  EXPECT_GE(last_wake, kRunNs - std::max(kDisplayFrameNs, c.interval_ms * kMs) - 10 * kMs);
  EXPECT_LE(wakes, c.max_wakes);
}

// Every tick runs in its own wake-up from a frame's length on; below it, no
// more than 60 wake-ups a second.
INSTANTIATE_TEST_SUITE_P(Intervals, ScheduleRun,
                         ::testing::Values(RunCase{"OneMillisecond", 1, 600}, RunCase{"FiveMilliseconds", 5, 600},
                                           RunCase{"SixteenMilliseconds", 16, 600},
                                           RunCase{"SeventeenMilliseconds", 17, 588},
                                           RunCase{"TwentyMilliseconds", 20, 500},
                                           RunCase{"HundredMilliseconds", 100, 100}),
                         halvora::testing::CaseName());

}  // namespace
}  // namespace halvora

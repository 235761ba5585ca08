// Due times kept by the clock: late wake-ups catch up, a stall does not burst.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/named_cases.h"
#include "ui/logic/tick_schedule.h"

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
    ::testing::Values(
        WakeCase{"EarlyWakeRunsNothing", 10, {9.9}, {0}},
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

TEST(TickSchedule, WaitsExactlyUntilTheNextDueTime) {
  TickSchedule schedule;
  schedule.Restart(0, 10);
  EXPECT_EQ(schedule.NanosUntilNext(3 * kMs), 7 * kMs);
  EXPECT_EQ(schedule.NanosUntilNext(12 * kMs), 0);
  schedule.TakeDue(12 * kMs);
  EXPECT_EQ(schedule.NanosUntilNext(12 * kMs), 8 * kMs);
}

}  // namespace
}  // namespace halvora

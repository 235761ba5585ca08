// SIGTERM, SIGINT and SIGHUP reach the event loop as EndSignals::Received,
// also when they came before the receiving object was made.
#include "ui/toolkit/program_end.h"

#include <gtest/gtest.h>

#include <csignal>

#include "tests/ui/toolkit/gui_test_support.h"

namespace halvora {
namespace {

using halvora::testing::WaitUntil;

// Gives the signals back to their default action after each test, so the
// test program can still be stopped as usual.
class EndSignalsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal_number, SIG_DFL);
  }
};

class EndSignal : public EndSignalsTest, public ::testing::WithParamInterface<int> {};

TEST_P(EndSignal, ReachesTheEventLoop) {
  ASSERT_TRUE(EndSignals::Catch());
  EndSignals end_signals;
  int received = 0;
  QObject::connect(&end_signals, &EndSignals::Received, [&](int signal_number) { received = signal_number; });
  ASSERT_EQ(std::raise(GetParam()), 0);
  EXPECT_TRUE(WaitUntil([&] { return received != 0; }));
  EXPECT_EQ(received, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP), [](const auto& info) {
  switch (info.param) {
    case SIGTERM:
      return std::string("Term");
    case SIGINT:
      return std::string("Int");
    default:
      return std::string("Hup");
  }
});

// As when the daemon stops the program before it knows it is a screensaver.
TEST_F(EndSignalsTest, OneHeldBeforeTheHandlersExistArrivesOnceCaught) {
  EndSignals::Hold();
  // Blocked, the signal waits instead of ending the test program.
  ASSERT_EQ(std::raise(SIGTERM), 0);
  ASSERT_TRUE(EndSignals::Catch());
  EndSignals end_signals;
  int received = 0;
  QObject::connect(&end_signals, &EndSignals::Received, [&](int signal_number) { received = signal_number; });
  EXPECT_TRUE(WaitUntil([&] { return received != 0; }));
  EXPECT_EQ(received, SIGTERM);
}

// As when the daemon stops the program while it is still starting.
TEST_F(EndSignalsTest, OneCaughtBeforeTheObjectIsMadeStillArrives) {
  ASSERT_TRUE(EndSignals::Catch());
  ASSERT_EQ(std::raise(SIGTERM), 0);
  EndSignals end_signals;
  int received = 0;
  QObject::connect(&end_signals, &EndSignals::Received, [&](int signal_number) { received = signal_number; });
  EXPECT_TRUE(WaitUntil([&] { return received != 0; }));
  EXPECT_EQ(received, SIGTERM);
}

}  // namespace
}  // namespace halvora

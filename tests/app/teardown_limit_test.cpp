// The bound on the teardown: a teardown that hangs still ends the process
// with the status it was ending with; one that finishes ends it as usual.
#include "app/teardown_limit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

namespace halvora {
namespace {

// Runs `teardown` in a child process after LimitTeardown(status, 1 s) and
// returns how the child ended (waitpid's status).
template <typename Teardown>
int EndOfChild(int status, Teardown teardown) {
  const pid_t child = fork();
  if (child == 0) {
    LimitTeardown(status, std::chrono::seconds(1));
    teardown();
    _exit(99);
  }
  int how = 0;
  waitpid(child, &how, 0);
  return how;
}

TEST(TeardownLimit, AHangingTeardownStillEndsWithTheStatus) {
  for (const int status : {0, 1, 2}) {
    const int how = EndOfChild(status, [] {
      // A join that never returns.
      for (;;) pause();
    });
    ASSERT_TRUE(WIFEXITED(how)) << "ended by signal " << (WIFSIGNALED(how) ? WTERMSIG(how) : 0);
    EXPECT_EQ(WEXITSTATUS(how), status);
  }
}

TEST(TeardownLimit, AFinishedTeardownEndsAsUsual) {
  const int how = EndOfChild(2, [] { std::exit(0); });
  ASSERT_TRUE(WIFEXITED(how));
  EXPECT_EQ(WEXITSTATUS(how), 0);
}

// An exit handler registered before the limit, as a sanitizer's leak check
// is, may take longer than the limit: it is not cut short.
TEST(TeardownLimit, EarlierExitHandlersRunUnbounded) {
  const pid_t child = fork();
  if (child == 0) {
    std::atexit([] {
      sleep(2);
      _exit(5);
    });
    LimitTeardown(7, std::chrono::seconds(1));
    std::exit(0);
  }
  int how = 0;
  waitpid(child, &how, 0);
  ASSERT_TRUE(WIFEXITED(how));
  EXPECT_EQ(WEXITSTATUS(how), 5);
}

}  // namespace
}  // namespace halvora

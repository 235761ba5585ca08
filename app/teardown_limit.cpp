#include "app/teardown_limit.h"

#include <csignal>
#include <cstdlib>

#include <unistd.h>

namespace halvora {
namespace {

volatile std::sig_atomic_t ending_status = 0;

extern "C" void EndNow(int /*signal_number*/) { _exit(ending_status); }

// Once exit() runs its handlers, main()'s objects are gone: the handlers
// registered before this one (a sanitizer's leak check among them, which may
// take longer than the limit) run unbounded.
extern "C" void CancelLimit() { alarm(0); }

}  // namespace

void LimitTeardown(int status, std::chrono::seconds limit) {
  static const bool cancelled_at_exit = std::atexit(CancelLimit) == 0;
  (void)cancelled_at_exit;
  ending_status = status;
  struct sigaction action = {};
  action.sa_handler = EndNow;
  sigemptyset(&action.sa_mask);
  sigaction(SIGALRM, &action, nullptr);
  // Whichever thread takes the alarm ends the whole process.
  sigset_t alarm_only;
  sigemptyset(&alarm_only);
  sigaddset(&alarm_only, SIGALRM);
  pthread_sigmask(SIG_UNBLOCK, &alarm_only, nullptr);
  alarm(static_cast<unsigned>(limit.count()));
}

}  // namespace halvora

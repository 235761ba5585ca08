#include "app/teardown_limit.h"

#include <csignal>

#include <unistd.h>

namespace halvora {
namespace {

volatile std::sig_atomic_t ending_status = 0;

extern "C" void EndNow(int /*signal_number*/) { _exit(ending_status); }

}  // namespace

void LimitTeardown(int status, std::chrono::seconds limit) {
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

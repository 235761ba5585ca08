#include "ui/toolkit/program_end.h"

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>

#include "ui/toolkit/clock_timer.h"

namespace halvora {
namespace {

constexpr std::array kEndSignals = {SIGTERM, SIGINT, SIGHUP};

// The pipe from the handler to the event loop; -1 until Catch() made it.
int read_end = -1;
int write_end = -1;

extern "C" void OnEndSignal(int signal_number) {
  const int saved_errno = errno;
  const auto byte = static_cast<unsigned char>(signal_number);
  // Nothing to do if the pipe is full: the signals already in it end the program.
  [[maybe_unused]] const ssize_t written = write(write_end, &byte, 1);
  errno = saved_errno;
}

sigset_t EndSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal_number : kEndSignals) sigaddset(&set, signal_number);
  return set;
}

// Blocks or unblocks the end signals for the calling thread; threads made
// later inherit the mask, so this runs before any other thread exists.
void SetBlocked(int how) {
  const sigset_t set = EndSignalSet();
  pthread_sigmask(how, &set, nullptr);
}

}  // namespace

void EndProgram(ClockTimer& timer, QWidget& window) {
  timer.Stop();
  window.hide();
  QCoreApplication::exit(0);
}

void EndSignals::Hold() { SetBlocked(SIG_BLOCK); }

void EndSignals::Release() { SetBlocked(SIG_UNBLOCK); }

int EndSignals::HeldAsDescriptor() {
  SetBlocked(SIG_BLOCK);
  const sigset_t set = EndSignalSet();
  return signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
}

bool EndSignals::Catch() {
  if (read_end < 0) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return false;
    read_end = ends[0];
    write_end = ends[1];
  }
  struct sigaction action = {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal_number : kEndSignals) {
    if (sigaction(signal_number, &action, nullptr) != 0) return false;
  }
  // Any signal held back while starting goes to the handler now.
  Release();
  return true;
}

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
  if (read_end < 0) Catch();
  notifier_ = new QSocketNotifier(read_end, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
}

void EndSignals::Drain() {
  unsigned char byte = 0;
  int last = 0;
  while (read(read_end, &byte, 1) == 1) last = byte;
  if (last != 0) emit Received(last);
}

}  // namespace halvora

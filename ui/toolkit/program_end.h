// The end of the program: as the Exit button brings it (EndProgram), and as a
// screensaver daemon asks for it, with a signal (EndSignals).
//
// EndSignals turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the GUI
// thread. Hold() blocks them from the first moment and Catch() installs the
// handlers, so a signal that comes while the program is still starting is
// kept rather than killing it. The handler only writes the signal's number
// into a pipe; an EndSignals object, made once the QCoreApplication exists,
// reads it on the event loop and emits Received(), also for signals caught
// before it was made. A loop without Qt's reads the same signals from a
// descriptor instead (HeldAsDescriptor).
#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace halvora {

class ClockTimer;

// Ends the program at once: the timer stops first (so no further tick runs),
// the window goes away and the event loop, nested ones included, is left with
// exit status 0.
void EndProgram(ClockTimer& timer, QWidget& window);

class EndSignals : public QObject {
  Q_OBJECT

 public:
  // Holds the signals back (blocks them) until Catch() or Release(). Call it
  // first thing in main(), before the program knows whether it will catch
  // them: one sent meanwhile waits rather than ending the program.
  static void Hold();
  // Installs the handlers, then lets held signals through to them; false
  // (with errno set) when that failed.
  static bool Catch();
  // Lets held signals through with their usual action, uncaught.
  static void Release();
  // Keeps the signals held and gives a descriptor that reads them (a
  // signalfd), for a loop of the program's own rather than Qt's; -1, with
  // errno set, when none could be made.
  static int HeldAsDescriptor();

  explicit EndSignals(QObject* parent = nullptr);

 signals:
  void Received(int signal_number);

 private:
  void Drain();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace halvora

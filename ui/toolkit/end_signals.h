// SIGTERM, SIGINT and SIGHUP as a Qt signal on the GUI thread.
//
// A screensaver daemon ends its hack with one of these. Catch() installs the
// handlers; call it as early as possible, so a signal that comes while the
// program is still starting is kept rather than killing it. The handler only
// writes the signal's number into a pipe; an EndSignals object, made once the
// QCoreApplication exists, reads it on the event loop and emits Received(),
// also for signals caught before it was made.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace halvora {

class EndSignals : public QObject {
  Q_OBJECT

 public:
  // Installs the handlers; false (with errno set) when that failed.
  static bool Catch();

  explicit EndSignals(QObject* parent = nullptr);

 signals:
  void Received(int signal_number);

 private:
  void Drain();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace halvora

#include "ui/toolkit/program_end.h"

#include <QCoreApplication>
#include <QWidget>

#include "ui/toolkit/clock_timer.h"

namespace halvora {

void EndProgram(ClockTimer& timer, QWidget& window) {
  timer.Stop();
  window.hide();
  QCoreApplication::exit(0);
}

}  // namespace halvora

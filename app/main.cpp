// Starts the program: one main window on the primary screen, then the event
// loop until the window ends the program.
#include <QApplication>

#include "ui/toolkit/memory_settings.h"
#include "ui/window/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  halvora::SettleMemoryForLongRuns();
  halvora::frmHalvora window;
  window.show();
  window.activateWindow();
  return QApplication::exec();
}

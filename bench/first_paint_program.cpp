// The program as app/main.cpp starts it, ended right after the star frame's
// first paint: the program side of the start-up bench.
#include <QApplication>

#include "bench/first_paint_probe.h"
#include "ui/toolkit/memory_settings.h"
#include "ui/window/main_window.h"
#include "ui/window/star_frame.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  halvora::SettleMemoryForLongRuns();  // as app/main.cpp does
  halvora::frmHalvora window;
  halvora::bench::FirstPaintProbe probe(*window.fraHalvora());
  window.show();
  window.activateWindow();
  return QApplication::exec();
}

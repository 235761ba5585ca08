// The program as app/main.cpp starts it, ended once the star frame's first
// picture, and then the whole window's, is on the screen: the program side
// of the start-up bench.
#include <QApplication>

#include "bench/first_paint_probe.h"
#include "ui/toolkit/memory_settings.h"
#include "ui/window/main_window.h"
#include "ui/window/star_frame.h"

int main(int argc, char** argv) {
  using halvora::bench::FirstPaintProbe;
  QApplication app(argc, argv);
  halvora::SettleMemoryForLongRuns();  // as app/main.cpp does
  halvora::frmHalvora window;
  halvora::StarFrame& frame = *window.fraHalvora();
  // Drawn by the X server, the frame sends its picture from its paint event.
  FirstPaintProbe probe(frame, frame.DrawnByServer() ? FirstPaintProbe::Sender::kTarget : FirstPaintProbe::Sender::kQt);
  if (frame.DrawnByServer()) QObject::connect(&frame, &halvora::StarFrame::Drawn, &probe, &FirstPaintProbe::TargetSent);
  window.show();
  window.activateWindow();
  return QApplication::exec();
}

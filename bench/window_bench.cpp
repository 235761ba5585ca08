// The real program's window on a real display: the ticks and paints it
// delivers per second and the CPU the process burns while its timer runs at
// a given interval. The interval is set the way the settings sequence sets
// it; ticks are counted through the window's Ticked signal, the frame's
// pictures through its Drawn signal and the pixels of Qt's paints by an event
// filter on the star frame, so nothing in the shipped code is changed.
//
//   window_bench INTERVAL_MS SECONDS
//
// Prints one line of key=value figures. Needs a display (script/bench starts
// a virtual one).
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTimer>

#include "bench/window_probe.h"
#include "ui/logic/settings_sequence.h"
#include "ui/toolkit/memory_settings.h"
#include "ui/window/main_window.h"
#include "ui/window/settings_dialog_host.h"
#include "ui/window/star_frame.h"

namespace {

// The first second after the window shows (fonts, the first full paint) is
// not what a user sees for hours, so it is left out.
constexpr int kSettleMs = 1000;

int PositiveArgument(const char* text) {
  const int value = std::atoi(text);
  return value > 0 ? value : 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  halvora::SettleMemoryForLongRuns();  // as app/main.cpp does
  const int interval_ms = argc == 3 ? PositiveArgument(argv[1]) : 0;
  const int seconds = argc == 3 ? PositiveArgument(argv[2]) : 0;
  if (interval_ms == 0 || seconds == 0) {
    std::fprintf(stderr, "usage: window_bench INTERVAL_MS SECONDS\n");
    return 2;
  }

  halvora::frmHalvora window;
  window.show();
  window.activateWindow();
  halvora::SettingsDialogHost settings(window.SettingsParts(), QLocale::system());
  settings.SetTickInterval(interval_ms);
  settings.SetIntervalLabel(halvora::IntervalLabelText(std::to_string(interval_ms)));

  // Pixels through Qt's paint events; pictures sent out, whichever way the
  // frame is drawn, through its Drawn signal.
  halvora::bench::PaintCounter paints(*window.fraHalvora());
  long long drawn = 0;
  QObject::connect(window.fraHalvora(), &halvora::StarFrame::Drawn, &app, [&drawn] { ++drawn; });
  long long ticks = 0;
  QObject::connect(&window, &halvora::frmHalvora::Ticked, &app, [&ticks] { ++ticks; });

  QElapsedTimer wall;
  double cpu_at_start = 0.0;
  QTimer::singleShot(kSettleMs, Qt::PreciseTimer, &app, [&] {
    ticks = 0;
    drawn = 0;
    paints.Reset();
    cpu_at_start = halvora::bench::ProcessCpuSeconds();
    wall.start();
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &app, [&] {
      const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
      const double cpu = halvora::bench::ProcessCpuSeconds() - cpu_at_start;
      std::printf(
          "interval_ms=%d seconds=%.3f ticks_per_s=%.1f paints_per_s=%.1f paint_kpixels_per_s=%.1f "
          "cpu_percent=%.2f\n",
          interval_ms, elapsed, static_cast<double>(ticks) / elapsed, static_cast<double>(drawn) / elapsed,
          static_cast<double>(paints.pixels) / elapsed / 1e3, 100.0 * cpu / elapsed);
      QApplication::quit();
    });
  });
  return QApplication::exec();
}

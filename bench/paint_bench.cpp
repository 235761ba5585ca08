// Cost of painting the star frame, on Qt's offscreen platform.
//
// BM_FullPaint renders the real frame widget, with all 100 stars visible and
// spread over it, into an image of the given size: the work of one complete
// repaint (the first show, an uncovered window, a full-screen toggle).
// BM_TickPaint runs the real window's tick at the default interval and
// delivers the paint it causes, as the event loop would; its time is the
// whole of that (tick, reading the stars, the repaint and the flush), and its
// counters give the frame's paint handler alone, the paints and the pixels
// they covered.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

#include <QApplication>
#include <QImage>

#include "bench/window_probe.h"
#include "ui/logic/tick_schedule.h"
#include "ui/toolkit/memory_settings.h"
#include "ui/toolkit/screen.h"
#include "ui/window/main_window.h"
#include "ui/window/star_frame.h"

namespace halvora {
namespace {

constexpr double kDpi = 96.0;
constexpr double kTwipsPerPixel = kTwipsPerInch / kDpi;
constexpr int kWarmUpTicks = 1000;

// Every star visible, on a grid that covers the whole frame; level-0 stars
// in green so that they count as drawn.
void ShowAllStars(StarField& field, int width_px, int height_px) {
  field.Params().L0_Hidden = false;
  field.ApplyLevel0Color();
  field.ResetStars();
  constexpr int kColumns = 10;
  constexpr int kRows = 10;
  int n = 0;
  const auto place = [&](Star& star) {
    const int column = n % kColumns;
    const int row = n / kColumns;
    ++n;
    star.Left = static_cast<float>((column * (width_px - 40) / kColumns + 5) * kTwipsPerPixel);
    star.Top = static_cast<float>((row * (height_px - 40) / kRows + 20) * kTwipsPerPixel);
    star.Visible = true;
  };
  for (int e = 0; e < kLevel0StarCount; ++e) place(field.Level0(e));
  for (Group g : kAllGroups) {
    for (int i = 0; i < kStarsPerGroup; ++i) place(field.Level1(g, i));
  }
}

void BM_FullPaint(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  StarField field;
  ShowAllStars(field, width, height);
  StarFrame frame(field, TwipsScale(kDpi));
  frame.SetCaption(QStringLiteral("The Universe"));
  frame.resize(width, height);
  frame.ModelChanged();
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    frame.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["pixels"] = static_cast<double>(width) * height;
}
BENCHMARK(BM_FullPaint)->ArgNames({"w", "h"})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

void BM_TickPaint(benchmark::State& state) {
  frmHalvora window([] { return ScreenOfPixels(1920, 1080, kDpi); });
  window.tmr0().Stop();  // the benchmark runs the ticks itself
  window.show();
  for (int k = 0; k < kWarmUpTicks; ++k) window.tmr0_Timer();
  std::this_thread::sleep_for(std::chrono::milliseconds(kDisplayFrameMs + 1));
  QCoreApplication::processEvents();
  bench::PaintCounter counter(*window.fraHalvora());
  for (auto _ : state) {
    // At the default interval the ticks are far apart: a pause of a display
    // frame between them, untimed.
    std::this_thread::sleep_for(std::chrono::milliseconds(kDisplayFrameMs + 1));
    const auto start = std::chrono::steady_clock::now();
    window.tmr0_Timer();
    QCoreApplication::sendPostedEvents();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["paint_handler_us"] =
      static_cast<double>(counter.paint_ns) / 1e3 / static_cast<double>(std::max<std::int64_t>(counter.paints, 1));
  state.counters["paints_per_tick"] = static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
  state.counters["rects_per_tick"] = static_cast<double>(counter.rects) / static_cast<double>(state.iterations());
  state.counters["pixels_per_tick"] = static_cast<double>(counter.pixels) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TickPaint)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halvora

int main(int argc, char** argv) {
  // No display is needed: the pictures are painted into memory.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  halvora::SettleMemoryForLongRuns();  // as app/main.cpp does
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

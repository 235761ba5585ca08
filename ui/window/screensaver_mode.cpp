#include "ui/window/screensaver_mode.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include <QApplication>

#include "ui/logic/exit_status.h"
#include "ui/toolkit/program_end.h"
#include "ui/toolkit/screen.h"
#include "ui/toolkit/x11/embedded_window.h"
#include "ui/toolkit/x11/foreign_window.h"
#include "ui/window/main_window.h"

namespace halvora {
namespace {

// The target's size in twips, at the screen's resolution.
ScreenMetrics MetricsOf(const ForeignWindow& target) {
  const TwipsScale scale = ReadPrimaryScreen().scale;
  return {{scale.XToTwips(target.Size().width()), scale.YToTwips(target.Size().height())}, scale};
}

}  // namespace

int RunScreensaver(const ScreensaverTarget& request, const StartingValues& start) {
  if (!ForeignWindow::Available()) {
    std::fprintf(stderr, "halvora: screensaver mode draws into X11 windows, and this display is not X11\n");
    return kExitNoDisplay;
  }
  const bool root = request.kind == ScreensaverTarget::Kind::kRoot;
  const std::uint32_t id = root ? ForeignWindow::VirtualRoot() : request.window;
  const std::unique_ptr<ForeignWindow> target = ForeignWindow::Find(id);
  if (!target) {
    std::fprintf(stderr, "halvora: %s '0x%x': no such window on the display\n", request.named_by.c_str(),
                 static_cast<unsigned>(id));
    return kExitRefused;
  }
  EndSignals end_signals;
  frmHalvora window([&target] { return MetricsOf(*target); }, *target, start);
  QObject::connect(target.get(), &ForeignWindow::Resized, &window, [&window] { window.FollowScreen(); });
  QObject::connect(target.get(), &ForeignWindow::Gone, &window, [&window] { window.cmdExit_Click(); });
  QObject::connect(&end_signals, &EndSignals::Received, &window, [&window] { window.cmdExit_Click(); });
  ShowEmbedded(window, *target);
  target->SetInner(static_cast<std::uint32_t>(window.winId()));
  return QApplication::exec();
}

}  // namespace halvora

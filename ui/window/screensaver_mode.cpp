#include "ui/window/screensaver_mode.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <QApplication>

#include "ui/logic/exit_status.h"
#include "ui/logic/refusal_reason.h"
#include "ui/toolkit/program_end.h"
#include "ui/toolkit/screen.h"
#include "ui/toolkit/x11/embedded_window.h"
#include "ui/toolkit/x11/foreign_window.h"
#include "ui/window/main_window.h"

namespace halvora {
namespace {

// The target's size in twips, at the screen's resolution. Any client of the
// display can make the target as large as X allows; no more of it than the
// screen's size can be seen, so the field is laid out (and its pixels kept)
// for that much at most.
ScreenMetrics MetricsOf(const ForeignWindow& target) {
  const ScreenMetrics screen = ReadPrimaryScreen();
  const TwipsScale& scale = screen.scale;
  return {{std::min(scale.XToTwips(target.Size().width()), screen.size.width),
           std::min(scale.YToTwips(target.Size().height()), screen.size.height)},
          scale};
}

// What the refusal line says about a window that cannot be drawn into.
std::string WhyNotDrawn(const ForeignWindow::Absence& absence) {
  switch (absence.kind) {
    case ForeignWindow::Absence::Kind::kInputOnly:
      return "an input-only window, which cannot be drawn on";
    case ForeignWindow::Absence::Kind::kOtherScreen:
      return "the window is on screen " + std::to_string(absence.screen) +
             " of the display; run the program on that screen, with DISPLAY=" + QuotedText(absence.display_name);
    case ForeignWindow::Absence::Kind::kNoWindow:
      break;
  }
  return "no such window on the display";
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
    std::fprintf(stderr, "halvora: %s '0x%x': %s\n", request.named_by.c_str(), static_cast<unsigned>(id),
                 WhyNotDrawn(ForeignWindow::WhyNotFound(id)).c_str());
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

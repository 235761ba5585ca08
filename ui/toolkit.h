// The window layer's binding to Qt 6 Widgets: every service the main window
// and the settings sequence take from the desktop, and nothing else.
//
// Here: the screen (its size in twips and its twips scale), the borderless
// whole-screen top-level window, the desktop's colours, today's date and the
// end of the program. Beside it, and included here: twips <-> pixels
// (toolkit_twips.h), numbers in the user's locale (toolkit_numbers.h), the
// modal text prompt (toolkit_prompt.h) and the clock-kept periodic timer
// (toolkit_timer.h). Everything runs on the GUI thread.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include "sim/star.h"
#include "ui/toolkit_numbers.h"
#include "ui/toolkit_prompt.h"
#include "ui/toolkit_timer.h"
#include "ui/toolkit_twips.h"
#include "ui/twips.h"

class QWidget;

namespace halvora {

// The whole screen as the window lays itself out on it.
struct ScreenMetrics {
  TwipsSize size;
  TwipsScale scale;
};

// The primary screen's size and logical DPI. Needs a QGuiApplication.
ScreenMetrics ReadPrimaryScreen();
// A screen of `width_px` x `height_px` pixels at the given logical DPI.
ScreenMetrics ScreenOfPixels(int width_px, int height_px, double dpi);

// Makes `window` a top-level window with no border and no title bar that is
// kept out of the task bar (and pager) but still takes the keyboard. On X11
// the task-bar exclusion is the window state _NET_WM_STATE_SKIP_TASKBAR, set
// before the window is first shown; other platforms keep their default.
void MakeBorderlessScreenWindow(QWidget& window);

// The desktop's "active border" system colour. Qt names no such colour; the
// active group's Window colour is the one the desktop scheme paints window
// surfaces and frames with, so it stands for it.
QColor ActiveBorderColor(const QPalette& palette);
// A model colour on the screen: 0x00BBGGRR exactly, kActiveBorder as given.
QColor ToQColor(Color color, const QColor& active_border);

// Today's date in the system's short date format, read afresh on each call.
QString TodayShortDate();

// Process-wide memory settings for a program that runs for hours; call once,
// right after the QApplication is made.
//
// Two things made the resident size creep up by megabytes over ten minutes
// at a 1 ms interval with the settings opened now and then:
//
// - Painting through a clip of many rectangles makes Qt's raster engine take
//   a block of (clip height x rectangle count) spans, megabytes for a tick's
//   scattered star boxes, and give it back after the paint. glibc serves such
//   blocks by mmap() at first, but once one is freed it raises its threshold
//   and serves later ones from the heap, which then grows in fragments. A
//   fixed threshold keeps every block of 128 KiB or more mapped on its own
//   and returned when freed.
// - The style keeps the pixmaps it draws for each new prompt (their keys
//   carry the prompt's own palette) in QPixmapCache, up to 10 MiB by default,
//   though no prompt is ever shown again. A smaller limit keeps the main
//   window's few pixmaps and lets old prompts' go.
void SettleMemoryForLongRuns();

// Ends the program at once: the timer stops first (so no further tick runs),
// the window goes away and the event loop, nested ones included, is left with
// exit status 0.
void EndProgram(ClockTimer& timer, QWidget& window);

}  // namespace halvora

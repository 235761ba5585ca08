// What the window benchmarks watch from outside the shipped code: paints of
// the star frame (an event filter), the window's ticks (its Ticked signal),
// the process's CPU time and resident memory.
#pragma once

#include <cstdint>
#include <fstream>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace halvora::bench {

// Counts the paint events a widget receives, the pixels they cover and the
// time its paint handler takes (the filter runs the handler itself, inside
// the painting context Qt has already set up, and then swallows the event).
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& target) : QObject(&target) { target.installEventFilter(this); }

  std::int64_t paints = 0;
  std::int64_t rects = 0;
  std::int64_t pixels = 0;
  std::int64_t paint_ns = 0;

  void Reset() { paints = rects = pixels = paint_ns = 0; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return QObject::eventFilter(watched, event);
    ++paints;
    for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
      ++rects;
      pixels += std::int64_t{rect.width()} * rect.height();
    }
    QElapsedTimer clock;
    clock.start();
    static_cast<QObject*>(watched)->event(event);
    paint_ns += clock.nsecsElapsed();
    return true;
  }
};

// User plus system CPU time of this process so far, in seconds.
inline double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Resident memory now, in KiB (the second field of /proc/self/statm is pages).
inline std::int64_t ResidentKib() {
  std::ifstream statm("/proc/self/statm");
  std::int64_t size = 0;
  std::int64_t resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Bytes the C heap has handed out and not had back, in KiB.
inline std::int64_t HeapInUseKib() { return static_cast<std::int64_t>(mallinfo2().uordblks / 1024); }

// Peak resident memory so far, in KiB.
inline std::int64_t PeakResidentKib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace halvora::bench

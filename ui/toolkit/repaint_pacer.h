// Holds redrawing to the display's rate.
//
// The model may change a thousand times a second; the screen shows about
// sixty pictures. Request() says "the picture is out of date": the first
// request after a quiet spell flushes at once, later ones are gathered and
// flushed together once kRepaintIntervalMs has passed since the last flush,
// so the picture never lags the model by more than one display frame.
#pragma once

#include <functional>

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>

namespace halvora {

// About the display's rate (62.5 frames a second): the picture lags the model
// by at most one frame.
inline constexpr int kRepaintIntervalMs = 16;

class RepaintPacer : public QObject {
  Q_OBJECT

 public:
  explicit RepaintPacer(std::function<void()> flush, QObject* parent = nullptr);

  void Request();

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  void Flush();

  std::function<void()> flush_;
  QElapsedTimer since_flush_;
  QBasicTimer wait_;
};

}  // namespace halvora

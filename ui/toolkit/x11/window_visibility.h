// Whether anyone can see a top-level window.
//
// A window is seen while it is shown, not minimised, exposed by the window
// system and, on X11 without a compositor, not fully covered by other
// windows. Qt itself skips painting only for the first three; a window under
// another full-screen window is still "exposed" to it, so the X server's
// visibility notices are read here too (the X11 part is asked for on the
// window's own connection and does nothing on other platforms).
//
// Seen() reads the state; SeenChanged fires on every change. Lives as long as
// the window it watches and runs on the GUI thread.
#pragma once

#include <cstdint>

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

namespace halvora {

class WindowVisibility : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  explicit WindowVisibility(QWidget& window);
  ~WindowVisibility() override;

  bool Seen() const { return seen_; }

 signals:
  void SeenChanged(bool seen);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  // Attaches to the window's native surface once it exists (again after Qt
  // makes a new one).
  void WatchNativeWindow();
  void Update();

  QWidget& window_;
  QObject* watched_surface_ = nullptr;
  std::uint32_t x11_window_ = 0;
  bool fully_covered_ = false;
  bool seen_ = false;
};

}  // namespace halvora

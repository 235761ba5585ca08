// Ends the process once a widget's first picture is on the screen and its
// whole window's is too, printing the monotonic clock at both moments
// (first_paint_ns=... whole_window_ns=...). The start-up bench starts the
// process and compares; the program and the floor both use this.
//
// "On the screen" means the X server has carried the drawing out, not only
// that the requests were sent: a whole-screen image can take the server
// longer to put up than the client took to paint it, and a client that
// happens to wait for a reply later would otherwise be charged for what
// another is not. So each moment is the answer to one round trip sent right
// after the drawing; a thread of the probe's own waits for it, so that the
// window goes on starting meanwhile exactly as it would unwatched.
#pragma once

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <time.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

namespace halvora::bench {

class FirstPaintProbe : public QObject {
 public:
  // Who sends the target's first picture to the screen: Qt, when it flushes
  // the window's backing store after the paint, or the widget itself, from
  // its own paint event (a native widget without Qt's paint engine), which
  // then reports it through TargetSent().
  enum class Sender { kQt, kTarget };

  explicit FirstPaintProbe(QWidget& target, Sender sender = Sender::kQt)
      : QObject(&target), target_(target), sender_(sender) {
    target.installEventFilter(this);
    if (target.window() != &target) target.window()->installEventFilter(this);
  }

  ~FirstPaintProbe() override {
    for (std::thread& waiter : waiters_) waiter.join();
  }

  // The target's own drawing of its first picture has been sent.
  void TargetSent() { Sent(kTarget); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // Queued: it runs once this paint, and Qt's flush that follows it, are done.
      if (watched == target_.window())
        QMetaObject::invokeMethod(
            this, [this] { Sent(kWindow); }, Qt::QueuedConnection);
      if (watched == &target_ && sender_ == Sender::kQt) {
        QMetaObject::invokeMethod(
            this, [this] { Sent(kTarget); }, Qt::QueuedConnection);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  enum Moment { kTarget, kWindow, kMoments };

  static long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
  }

  void Sent(Moment moment) {
    if (sent_[moment]) return;
    sent_[moment] = true;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
      Reached(moment, MonotonicNs());
      return;
    }
    // Asked now, on Qt's own connection, the server answers only once it has
    // carried out everything sent before.
    xcb_connection_t* connection = x11->connection();
    const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(connection);
    xcb_flush(connection);
    waiters_.emplace_back([this, connection, cookie, moment] {
      std::free(xcb_get_input_focus_reply(connection, cookie, nullptr));
      const long long at = MonotonicNs();
      QMetaObject::invokeMethod(
          this, [this, moment, at] { Reached(moment, at); }, Qt::QueuedConnection);
    });
  }

  void Reached(Moment moment, long long at) {
    reached_[moment] = at;
    if (reached_[kTarget] == 0 || reached_[kWindow] == 0) return;
    // The whole window is on the screen once every part of it is.
    const long long whole = std::max(reached_[kTarget], reached_[kWindow]);
    std::printf("first_paint_ns=%lld whole_window_ns=%lld\n", reached_[kTarget], whole);
    std::fflush(stdout);
    QCoreApplication::exit(0);
  }

  QWidget& target_;
  Sender sender_;
  std::array<bool, kMoments> sent_{};
  std::array<long long, kMoments> reached_{};
  std::vector<std::thread> waiters_;
};

}  // namespace halvora::bench

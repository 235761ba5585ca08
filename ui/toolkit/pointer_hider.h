// Hides the mouse pointer while it rests over a widget, so that it does not
// stand in the picture: after `rest` without movement over the widget the
// pointer goes, and the first movement brings it back.
//
// The pointer is never hidden while a modal prompt blocks the widget's window
// (the movements toward the prompt would not reach the widget, and the
// pointer would stay hidden on its way there), nor once it has left the
// widget.
#pragma once

#include <chrono>

#include <QObject>
#include <QTimer>

class QWidget;

namespace halvora {

class PointerHider : public QObject {
  Q_OBJECT

 public:
  PointerHider(QWidget& area, std::chrono::milliseconds rest);

  std::chrono::milliseconds Rest() const { return rest_.intervalAsDuration(); }
  bool PointerHidden() const { return hidden_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Hide();
  void Show();
  bool Blocked() const;

  QWidget& area_;
  QTimer rest_;
  bool hidden_ = false;
};

}  // namespace halvora

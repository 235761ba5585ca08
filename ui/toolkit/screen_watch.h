// Tells when the screen the window lays itself out on may have changed: its
// size, its resolution, or which screen is the primary one.
//
// Qt reports such changes in two ways, and both are watched. On X11 a change
// of the screen's size (a RandR mode or monitor change) arrives as a screen
// added, the primary screen changed and the old screen removed, in a burst;
// on Wayland it arrives as a geometry change of the screen itself. Every
// burst of reports within one pass of the event loop becomes one Changed(),
// delivered from the event loop once the screens have settled.
#pragma once

#include <QObject>
#include <QTimer>

class QScreen;

namespace halvora {

class ScreenWatch : public QObject {
  Q_OBJECT

 public:
  explicit ScreenWatch(QObject* parent = nullptr);

 signals:
  void Changed();

 private:
  void Watch(QScreen* screen);

  QTimer settle_;
};

}  // namespace halvora

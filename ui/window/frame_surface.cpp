#include "ui/window/frame_surface.h"

#include <QWidget>

namespace halvora {

ChromeLook ChromeLookOf(const FrameContent& content, const QWidget& widget) {
  return {content.scene.Geometry(), content.inks,        content.caption, widget.font(),
          widget.logicalDpiX(),     widget.logicalDpiY()};
}

}  // namespace halvora

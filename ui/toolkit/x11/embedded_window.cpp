#include "ui/toolkit/x11/embedded_window.h"

#include <QWidget>
#include <QWindow>

#include "ui/toolkit/x11/foreign_window.h"

namespace halvora {

void EmbedInto(QWidget& widget, const ForeignWindow& host) {
  Qt::WindowFlags flags =
      Qt::Window | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus;
  if (host.IsScreenRoot()) flags |= Qt::BypassWindowManagerHint;
  widget.setWindowFlags(flags);
  widget.setAttribute(Qt::WA_ShowWithoutActivating);
  widget.winId();
  widget.windowHandle()->setParent(host.Host());
}

void ShowEmbedded(QWidget& widget, const ForeignWindow& host) {
  widget.show();
  if (host.IsScreenRoot()) {
    widget.lower();
  } else {
    widget.raise();
  }
}

}  // namespace halvora

#include "ui/window/window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/window/main_window.h"
#include "ui/window/star_frame.h"

namespace halvora {
namespace {

QAccessibleInterface* WindowInterface(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(frmHalvora::staticMetaObject.className())) {
    if (auto* window = qobject_cast<frmHalvora*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
  }
  if (class_name == QLatin1String(StarFrame::staticMetaObject.className())) {
    if (auto* frame = qobject_cast<StarFrame*>(object)) return new QAccessibleWidget(frame, QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

void InstallWindowAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(WindowInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace halvora

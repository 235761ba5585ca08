#include "ui/window/star_frame_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "ui/window/star_frame.h"

namespace halvora {
namespace {

QAccessibleInterface* StarFrameInterface(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(StarFrame::staticMetaObject.className()) || !object->isWidgetType()) {
    return nullptr;
  }
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

}  // namespace

void InstallStarFrameAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(StarFrameInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace halvora

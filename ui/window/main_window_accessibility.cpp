#include "ui/window/main_window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/window/main_window.h"

namespace halvora {
namespace {

QAccessibleInterface* MainWindowInterface(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(frmHalvora::staticMetaObject.className())) return nullptr;
  auto* window = qobject_cast<frmHalvora*>(object);
  if (window == nullptr) return nullptr;
  return new QAccessibleWidget(window, QAccessible::Window);
}

}  // namespace

void InstallMainWindowAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(MainWindowInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace halvora

#include "ui/toolkit/a11y/name_change_relay.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QString>

namespace halvora {
namespace {

// The AT-SPI names Qt's bridge uses for this program's objects and events.
constexpr char kBridgeConnection[] = "a11y";
constexpr char kObjectPathPrefix[] = "/org/a11y/atspi/accessible/";
constexpr char kApplicationPath[] = "/org/a11y/atspi/accessible/root";
constexpr char kObjectEvents[] = "org.a11y.atspi.Event.Object";
constexpr char kPropertyChange[] = "PropertyChange";

// The application an event comes from: its bus name and root object, (so).
struct ApplicationReference {
  QString bus_name;
  QDBusObjectPath path;
};

}  // namespace
}  // namespace halvora

Q_DECLARE_METATYPE(halvora::ApplicationReference)

namespace halvora {
namespace {

QDBusArgument& operator<<(QDBusArgument& argument, const ApplicationReference& reference) {
  argument.beginStructure();
  argument << reference.bus_name << reference.path;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ApplicationReference& reference) {
  argument.beginStructure();
  argument >> reference.bus_name >> reference.path;
  argument.endStructure();
  return argument;
}

// The property an event announces, or nullptr for events Qt sends right.
const char* ChangedProperty(QAccessible::Event type) {
  if (type == QAccessible::NameChanged) return "accessible-name";
  if (type == QAccessible::DescriptionChanged) return "accessible-description";
  return nullptr;
}

bool SendWithText(QAccessibleEvent& event) {
  const char* property = ChangedProperty(event.type());
  if (property == nullptr) return false;
  const QDBusConnection bus(QString::fromLatin1(kBridgeConnection));
  QAccessibleInterface* iface = event.accessibleInterface();
  if (!bus.isConnected() || iface == nullptr || !iface->isValid()) return false;

  const QString path = QString::fromLatin1(kObjectPathPrefix) + QString::number(QAccessible::uniqueId(iface));
  const QString text =
      iface->text(event.type() == QAccessible::NameChanged ? QAccessible::Name : QAccessible::Description);
  QDBusMessage signal =
      QDBusMessage::createSignal(path, QString::fromLatin1(kObjectEvents), QString::fromLatin1(kPropertyChange));
  signal << QString::fromLatin1(property) << 0 << 0 << QVariant::fromValue(QDBusVariant(text))
         << QVariant::fromValue(
                ApplicationReference{bus.baseService(), QDBusObjectPath(QString::fromLatin1(kApplicationPath))});
  return bus.send(signal);
}

void Relay(QAccessibleEvent* event) {
  if (SendWithText(*event)) return;
  // Qt's bridge takes every other event, as if no handler were installed.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&Relay);
}

}  // namespace

void InstallNameChangeRelay() {
  static const bool installed = [] {
    qDBusRegisterMetaType<ApplicationReference>();
    QAccessible::installUpdateHandler(&Relay);
    return true;
  }();
  (void)installed;
}

}  // namespace halvora

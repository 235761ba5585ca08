#include "ui/toolkit/a11y/prompt_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QInputDialog>
#include <QLineEdit>

#include "ui/toolkit/a11y/accessible_line_field.h"

namespace halvora {
namespace {

// QT-WORKAROUND: Qt's accessible dialog does not report that it is modal.
// Its canary: QtFault.AModalDialogDoesNotSayItIsModal
// A screen reader could not tell that the window behind it is blocked.
class AccessiblePromptDialog : public QAccessibleWidget {
 public:
  explicit AccessiblePromptDialog(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = widget()->isModal();
    return state;
  }
};

QAccessibleInterface* PromptInterface(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(QInputDialog::staticMetaObject.className())) {
    if (auto* dialog = qobject_cast<QInputDialog*>(object)) return new AccessiblePromptDialog(dialog);
  }
  if (class_name == QLatin1String(QLineEdit::staticMetaObject.className())) {
    if (auto* field = qobject_cast<QLineEdit*>(object)) return new AccessibleLineField(field);
  }
  return nullptr;
}

}  // namespace

void InstallPromptAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(PromptInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace halvora

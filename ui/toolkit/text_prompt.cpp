#include "ui/toolkit/text_prompt.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "ui/toolkit/a11y/prompt_accessibility.h"
#include "ui/toolkit/x11/window_hints.h"

namespace halvora {
namespace {

void AddRefusalLine(QInputDialog& dialog, const QString& reason) {
  // The dialog builds its layout (label, input line, buttons) only when asked
  // for its size; the reason goes in right under the input line.
  dialog.minimumSizeHint();
  auto* layout = qobject_cast<QBoxLayout*>(dialog.layout());
  auto* input = dialog.findChild<QLineEdit*>();
  auto* line = new QLabel(reason, &dialog);
  line->setObjectName(QStringLiteral("lblRefusal"));
  // It quotes what the user typed: never read it as markup.
  line->setTextFormat(Qt::PlainText);
  layout->insertWidget(layout->indexOf(input) + 1, line);
  input->setAccessibleDescription(reason);
}

}  // namespace

QString WithLineFeeds(const QString& text) {
  QString result = text;
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return result;
}

QString ShowTextPrompt(QWidget* owner, const TextPrompt& request, const TwipsScale& scale) {
  InstallPromptAccessibility();
  QInputDialog dialog(owner);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(request.title);
  dialog.setLabelText(WithLineFeeds(request.prompt));
  dialog.setTextValue(request.default_answer);
  if (!request.refusal.isEmpty()) AddRefusalLine(dialog, request.refusal);
  // Where the compositor places windows, it puts the prompt over its owner.
  if (WindowsPlaceThemselves()) {
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    const QPoint origin = screen != nullptr ? screen->geometry().topLeft() : QPoint();
    dialog.move(origin + scale.ToPixels(request.left, request.top));
  }
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.textValue();
}

}  // namespace halvora

#include "ui/toolkit/text_prompt.h"

#include <QDialog>
#include <QInputDialog>

#include "ui/toolkit/prompt_accessibility.h"
#include "ui/toolkit/window_hints.h"

namespace halvora {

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
  // Where the compositor places windows, it puts the prompt over its owner.
  if (WindowsPlaceThemselves()) dialog.move(scale.ToPixels(request.left, request.top));
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.textValue();
}

}  // namespace halvora

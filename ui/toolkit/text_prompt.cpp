#include "ui/toolkit/text_prompt.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "ui/logic/place_inside.h"
#include "ui/toolkit/a11y/prompt_accessibility.h"
#include "ui/toolkit/x11/window_hints.h"

namespace halvora {
namespace {

// The dialog builds its layout (label, input line, buttons) only when asked
// for its size.
void BuildLayout(QInputDialog& dialog) { dialog.minimumSizeHint(); }

// QT-WORKAROUND: Qt keeps the pixmaps of every new dialog's button icons after the dialog is gone.
// Its canary: QtFault.DialogButtonIconPixmapsPileUp
// OK and Cancel as plain text buttons. The style gives each new prompt's
// buttons new icons, and Qt keeps every pixmap painted from an icon in its
// pixmap cache under that icon's own key, long after the prompt is gone: a
// user or a script answering prompts without pause made the program grow by
// kilobytes a second without end.
void DropButtonIcons(QInputDialog& dialog) {
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) button->setIcon(QIcon());
}

void AddRefusalLine(QInputDialog& dialog, const QString& reason) {
  // The reason goes in right under the input line.
  auto* layout = qobject_cast<QBoxLayout*>(dialog.layout());
  auto* input = dialog.findChild<QLineEdit*>();
  auto* line = new QLabel(reason, &dialog);
  line->setObjectName(QStringLiteral("lblRefusal"));
  // It quotes what the user typed: never read it as markup.
  line->setTextFormat(Qt::PlainText);
  layout->insertWidget(layout->indexOf(input) + 1, line);
  input->setAccessibleDescription(reason);
}

// At `place` from the screen's top-left corner, moved as little as it takes
// to stand wholly inside the screen's available area: a long refusal line,
// a large font or a small screen must not push OK or Cancel out of sight.
void PlaceOnScreen(QDialog& dialog, const QWidget* owner, QPoint place) {
  const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    dialog.move(place);
    return;
  }
  // The size the dialog will show at; a frame the window manager adds is
  // not known before it is mapped.
  dialog.adjustSize();
  const QRect area = screen->availableGeometry();
  const QPoint wanted = screen->geometry().topLeft() + place;
  const PixelCorner corner = PlaceInside({wanted.x(), wanted.y()}, dialog.width(), dialog.height(),
                                         {area.x(), area.y(), area.width(), area.height()});
  dialog.move(corner.x, corner.y);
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
  BuildLayout(dialog);
  DropButtonIcons(dialog);
  if (!request.refusal.isEmpty()) AddRefusalLine(dialog, request.refusal);
  // Where the compositor places windows, it puts the prompt over its owner.
  if (WindowsPlaceThemselves()) PlaceOnScreen(dialog, owner, scale.ToPixels(request.left, request.top));
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.textValue();
}

}  // namespace halvora

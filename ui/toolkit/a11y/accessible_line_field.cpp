#include "ui/toolkit/a11y/accessible_line_field.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

namespace halvora {
namespace {

// QT-WORKAROUND: Qt's own box of a line edit's character ignores the frame and the text inset.
// Its canary: QtFault.TheBoxOfALineEditsFirstCharacterIgnoresTheFrameAndTheTextInset
// So the boxes are worked out here, with this copy of the number of pixels
// QLineEdit keeps, privately, between its frame and the text.
constexpr int kTextInset = 2;

// QT-WORKAROUND: Qt's word or sentence query at the end of a text never returns.
// Its canary: QtFault.WordQueryAtTheEndOfATextNeverReturns
bool WalksPastTheEnd(QAccessible::TextBoundaryType boundary) {
  return boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary;
}

// QT-WORKAROUND: Qt reports no text before the first word as (-1, 0) rather than (-1, -1).
// Its canary: QtFault.NoTextBeforeTheFirstWordEndsAtZeroRatherThanMinusOne
// Qt reports "no item" as (-1, -1) or, before the first word, as (-1, 0);
// clients get the one form.
QString NoneAsMinusOne(QString piece, int* start_offset, int* end_offset) {
  if (*start_offset >= 0 && *end_offset >= 0) return piece;
  *start_offset = *end_offset = -1;
  return {};
}

}  // namespace

AccessibleLineField::AccessibleLineField(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

QLineEdit* AccessibleLineField::field() const { return static_cast<QLineEdit*>(widget()); }

int AccessibleLineField::ResolvedOffset(int offset) const {
  if (offset == -2) return cursorPosition();
  if (offset == -1) return characterCount();
  return offset;
}

QString AccessibleLineField::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return field()->displayText();
  return QAccessibleWidget::text(kind);
}

void AccessibleLineField::setText(QAccessible::Text kind, const QString& text) {
  if (kind != QAccessible::Value || field()->isReadOnly()) return;
  field()->setText(text);
}

QAccessible::State AccessibleLineField::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (field()->isReadOnly()) {
    state.readOnly = true;
  } else {
    state.editable = true;
  }
  if (field()->echoMode() != QLineEdit::Normal) state.passwordEdit = true;
  state.selectableText = true;
  return state;
}

void* AccessibleLineField::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

void AccessibleLineField::selection(int selection_index, int* start_offset, int* end_offset) const {
  *start_offset = *end_offset = 0;
  if (selection_index != 0 || !field()->hasSelectedText()) return;
  *start_offset = field()->selectionStart();
  *end_offset = field()->selectionEnd();
}

int AccessibleLineField::selectionCount() const { return field()->hasSelectedText() ? 1 : 0; }

void AccessibleLineField::addSelection(int start_offset, int end_offset) { setSelection(0, start_offset, end_offset); }

void AccessibleLineField::removeSelection(int selection_index) {
  if (selection_index == 0) field()->deselect();
}

void AccessibleLineField::setSelection(int selection_index, int start_offset, int end_offset) {
  if (selection_index != 0) return;
  field()->setSelection(start_offset, end_offset - start_offset);
}

int AccessibleLineField::cursorPosition() const { return field()->cursorPosition(); }

void AccessibleLineField::setCursorPosition(int position) { field()->setCursorPosition(position); }

QString AccessibleLineField::text(int start_offset, int end_offset) const {
  if (start_offset > end_offset) return {};
  return field()->displayText().mid(start_offset, end_offset - start_offset);
}

QString AccessibleLineField::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start_offset,
                                              int* end_offset) const {
  return NoneAsMinusOne(
      QAccessibleTextInterface::textBeforeOffset(ResolvedOffset(offset), boundary, start_offset, end_offset),
      start_offset, end_offset);
}

QString AccessibleLineField::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start_offset,
                                             int* end_offset) const {
  return NoneAsMinusOne(
      QAccessibleTextInterface::textAfterOffset(ResolvedOffset(offset), boundary, start_offset, end_offset),
      start_offset, end_offset);
}

QString AccessibleLineField::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start_offset,
                                          int* end_offset) const {
  const int at = ResolvedOffset(offset);
  const int length = characterCount();
  if (length > 0 && at == length && WalksPastTheEnd(boundary)) {
    // Past the last word or sentence there is only the end itself.
    *start_offset = *end_offset = length;
    return {};
  }
  return NoneAsMinusOne(QAccessibleTextInterface::textAtOffset(at, boundary, start_offset, end_offset), start_offset,
                        end_offset);
}

int AccessibleLineField::characterCount() const { return static_cast<int>(field()->displayText().size()); }

QRect AccessibleLineField::characterRect(int offset) const {
  const QString shown = field()->displayText();
  if (offset < 0 || offset >= shown.size()) return {};
  const QFontMetrics metrics(field()->font());
  const int frame = field()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field());
  const QRect inside = field()->contentsRect().marginsRemoved(field()->textMargins());
  const int left = inside.left() + frame + kTextInset + metrics.horizontalAdvance(shown.left(offset));
  const int top = inside.top() + std::max(0, (inside.height() - metrics.height()) / 2);
  const QRect local(left, top, metrics.horizontalAdvance(shown.at(offset)), metrics.height());
  return QRect(field()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleLineField::offsetAtPoint(const QPoint& point) const {
  const QPoint local = field()->mapFromGlobal(point);
  if (!field()->rect().contains(local)) return -1;
  return field()->cursorPositionAt(local);
}

void AccessibleLineField::scrollToSubstring(int start_index, int end_index) {
  field()->setCursorPosition(end_index);
  field()->setCursorPosition(start_index);
}

QString AccessibleLineField::attributes(int offset, int* start_offset, int* end_offset) const {
  const int length = characterCount();
  const int at = ResolvedOffset(offset);
  if (at < 0 || at > length) {
    *start_offset = *end_offset = -1;
    return {};
  }
  // QT-WORKAROUND: Qt reports every character as an attribute run of length zero.
  // Its canary: QtFault.EveryCharacterIsAnAttributeRunOfLengthZero
  // The field draws its whole text in one font and colour: one run.
  *start_offset = 0;
  *end_offset = length;
  return {};
}

void AccessibleLineField::deleteText(int start_offset, int end_offset) {
  replaceText(start_offset, end_offset, QString());
}

void AccessibleLineField::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void AccessibleLineField::replaceText(int start_offset, int end_offset, const QString& text) {
  if (field()->isReadOnly()) return;
  QString edited = field()->text();
  const int length = static_cast<int>(edited.size());
  const int start = std::clamp(start_offset, 0, length);
  const int end = std::clamp(end_offset, start, length);
  edited.replace(start, end - start, text);
  field()->setText(edited);
  field()->setCursorPosition(start + static_cast<int>(text.size()));
}

}  // namespace halvora

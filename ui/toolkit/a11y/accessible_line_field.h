// How assistive technology reads and edits a one-line text field (QLineEdit)
// of this program: the prompt's answer field.
//
// Qt 6.4's own interface for the field has two faults that reach the user:
// - asking for the word or the sentence at the end of the text (the caret's
//   place after a default answer is filled in) loops for ever inside Qt, so
//   one query from a screen reader hangs the whole program;
// - it reports every character as a text-attribute run of length zero, and
//   a screen reader that splits the line by those runs drops the last
//   character ("10" for "100", nothing for "3").
// This interface answers every query from the field's public API: text,
// caret, selection and attributes as Qt's does, the end of the text as an
// empty item at the end, and one attribute run over the whole text. Offsets
// -1 (the end) and -2 (the caret) follow Qt's conventions.
//
// Character boxes are worked out from the font and hold while the text fits
// the field, which the prompts' answers do; a longer, scrolled text gets
// boxes from its unscrolled start.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace halvora {

class AccessibleLineField : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
 public:
  explicit AccessibleLineField(QLineEdit* field);

  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text kind, const QString& text) override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTextInterface
  void selection(int selection_index, int* start_offset, int* end_offset) const override;
  int selectionCount() const override;
  void addSelection(int start_offset, int end_offset) override;
  void removeSelection(int selection_index) override;
  void setSelection(int selection_index, int start_offset, int end_offset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int start_offset, int end_offset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start_offset,
                           int* end_offset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start_offset,
                          int* end_offset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start_offset,
                       int* end_offset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int start_index, int end_index) override;
  QString attributes(int offset, int* start_offset, int* end_offset) const override;

  // QAccessibleEditableTextInterface
  void deleteText(int start_offset, int end_offset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int start_offset, int end_offset, const QString& text) override;

 private:
  QLineEdit* field() const;
  // -2 (the caret) and -1 (the end) as plain offsets.
  int ResolvedOffset(int offset) const;
};

}  // namespace halvora

// A label whose text changes often but which is hidden (lblCount, rewritten
// by every tick and never shown).
//
// While the label is hidden, HoldText only keeps the text: no text layout,
// no repaint, and no accessibility event, so assistive technology is not
// told at every tick about a label nobody can see. The held text goes into
// the label when it is shown, and from then on every HoldText shows at once.
// Holding allocates nothing; texts longer than kCapacity are cut there.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include <QLabel>

namespace halvora {

class HeldTextLabel : public QLabel {
  Q_OBJECT

 public:
  static constexpr std::size_t kCapacity = 64;

  HeldTextLabel(const QString& design_text, QWidget* parent);

  // `text` is Latin-1.
  void HoldText(std::string_view text);
  // The latest text, shown or not.
  std::string_view HeldText() const { return {held_.data(), held_length_}; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowHeldText();

  std::array<char, kCapacity> held_{};
  std::size_t held_length_ = 0;
  bool shown_text_is_held_text_ = false;
};

}  // namespace halvora

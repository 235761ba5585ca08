// Blocks a window's controls while a modal prompt is open over it.
//
// Qt keeps clicks and keys from a window that a modal dialog blocks, but not
// an assistive technology's actions: a button's Press action still clicks it.
// For the lifetime of a BlockedControls each given control is disabled, so no
// path reaches its action and each reports itself unavailable (to assistive
// technology too). Afterwards each is enabled again and the keyboard focus
// goes back to the one of them that had it, so a keyboard user carries on
// where they were. Blocks nest: a control disabled before stays disabled.
#pragma once

#include <initializer_list>
#include <vector>

#include <QPointer>
#include <QWidget>

namespace halvora {

class BlockedControls {
 public:
  explicit BlockedControls(std::initializer_list<QWidget*> controls);
  ~BlockedControls();
  BlockedControls(const BlockedControls&) = delete;
  BlockedControls& operator=(const BlockedControls&) = delete;

 private:
  std::vector<QPointer<QWidget>> blocked_;
  QPointer<QWidget> focused_;
};

}  // namespace halvora

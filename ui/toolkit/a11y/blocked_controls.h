// Blocks a window's controls while a modal prompt is open over it.
//
// QT-WORKAROUND: Qt lets assistive technology press a button behind a modal dialog.
// Its canary: QtFault.AssistiveTechnologyPressesAButtonBehindAModalDialog
// Qt keeps clicks and keys from a window that a modal dialog blocks, but not
// an assistive technology's actions: a button's Press action still clicks it.
// While a BlockedControls lives, each given control is disabled, so no path
// reaches its action and each reports itself unavailable (to assistive
// technology too). When it goes, each is enabled again and the focus goes
// back to the one of them that had it, so a keyboard user carries on where
// they were. Controls disabled before stay disabled.
//
// Made while the window is active (the prompt not yet open), it waits until
// another window has taken the focus: disabling the focused control of the
// active window would move the focus and tell assistive technology about
// moves nobody made. The caller refuses the controls' actions meanwhile.
#pragma once

#include <initializer_list>
#include <vector>

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace halvora {

class BlockedControls {
 public:
  explicit BlockedControls(std::initializer_list<QWidget*> controls);
  ~BlockedControls();
  BlockedControls(const BlockedControls&) = delete;
  BlockedControls& operator=(const BlockedControls&) = delete;

  bool Blocked() const { return blocked_; }

 private:
  void Block();

  QPointer<QWidget> window_;
  std::vector<QPointer<QWidget>> controls_;
  QPointer<QWidget> focused_;
  QMetaObject::Connection waiting_;
  bool blocked_ = false;
};

}  // namespace halvora

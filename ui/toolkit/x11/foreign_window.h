// Another program's X window that the star field is drawn into in
// screensaver mode: the window a screensaver daemon hands over, or the
// virtual root.
//
// Find() checks that the window exists and from then on watches it: Resized()
// when its size changes, Gone() once when it is destroyed or any request
// about it fails (the owner may destroy it at any moment, so every X error
// that names it or a window inside it means "gone", and Qt is not left to
// report those errors). Host() is the QWindow to give as parent to the
// native window that shows the field; nothing is created until the caller
// creates that child. Needs a QGuiApplication on the xcb platform.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSize>

class QWindow;

namespace halvora {

class ForeignWindow : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  // The window with the X id `id`, or nothing when no window has that id,
  // when it is an input-only one (which nothing can be drawn in), or when it
  // lies on another of the display's screens than the one the program opened.
  static std::unique_ptr<ForeignWindow> Find(std::uint32_t id);
  // Why Find() found nothing for `id`.
  struct Absence {
    enum class Kind { kNoWindow, kInputOnly, kOtherScreen };
    Kind kind = Kind::kNoWindow;
    // For kOtherScreen: the screen's number, and the display name that
    // opens it (DISPLAY with that screen number).
    int screen = 0;
    std::string display_name;
  };
  static Absence WhyNotFound(std::uint32_t id);
  // The window a screensaver daemon set up as the screen's virtual root (a
  // child of the root carrying __SWM_VROOT), else the root window itself.
  static std::uint32_t VirtualRoot();
  // Whether the program runs on X11, where foreign windows exist at all.
  static bool Available();

  ~ForeignWindow() override;

  std::uint32_t Id() const { return id_; }
  // The screen's real root window: a window inside it is a top-level one.
  bool IsScreenRoot() const { return is_screen_root_; }
  // In Qt's device-independent pixels, as widgets are laid out.
  QSize Size() const;
  // Owned by this object.
  QWindow* Host() const { return host_; }
  // The native window that shows the field inside this one: errors that
  // name it mean this window is gone as well.
  void SetInner(std::uint32_t inner);

  bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;

 signals:
  void Resized(QSize size);
  void Gone();

 private:
  ForeignWindow(std::uint32_t id, QSize size, bool is_screen_root);
  void ReportGone();

  std::uint32_t id_;
  QSize size_;  // in the X server's pixels
  QWindow* host_ = nullptr;
  std::uint32_t inner_ = 0;
  bool is_screen_root_;
  bool gone_ = false;
};

}  // namespace halvora

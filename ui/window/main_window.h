// The program's only window (frmHalvora): the star frame, three buttons along
// the bottom edge, the interval text, and the timer that runs the ticks.
//
// It owns the one running field (the StarField with its random source) for
// the life of the program. Construction is the start-up (Form_Load): parameters to their
// defaults, then to the starting values the command line gave, level-0
// colours, the whole-screen layout worked out in twips from the screen size,
// the field extent from the frame, every star hidden, and tmr0 running at
// 100 ms (or the interval given). Each expiry of tmr0 runs one
// tick; the last tick of each wake-up (every tick, unless the interval is
// shorter than a display frame) puts its diagnostic text into the hidden
// lblCount and tells the frame to catch up. While nobody can see the window,
// the frame rests.
//
// Keyboard: focus starts on Refresh; Tab goes Refresh, Exit, Full Screen;
// Enter or Space clicks the focused button; Alt+R, Alt+X and Alt+U click
// Refresh, Exit and Full Screen; Esc anywhere in the window clicks Exit.
// Whenever the settings prompts close the window asks to be active again, and
// whenever it is made active the focus is on the button that had it last
// (Refresh, after the prompts), so the keys work without a click under any
// window manager.
//
// The pointer goes after resting three seconds over the star frame and comes
// back on the first movement.
//
// Children stack front to back: Full Screen, the frame, Exit, Refresh, and
// the labels beneath them all, so the full-screen frame covers every control
// but the Full Screen button.
//
// Refresh runs the settings sequence on real modal prompts in the user's
// locale (SettingsDialogHost, which sees only the window's SettingsParts()).
// Numbers the window writes itself, the interval label's among them, are in
// that locale's digits too.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include <QString>
#include <QWidget>

#include "sim/star_field.h"
#include "ui/logic/running_field.h"
#include "ui/logic/starting_values.h"
#include "ui/logic/twips.h"
#include "ui/logic/window_layout.h"
#include "ui/toolkit/clock_timer.h"
#include "ui/toolkit/screen.h"
#include "ui/toolkit/twips_scale.h"
#include "ui/window/settings_dialog_host.h"

class QLabel;
class QPushButton;

namespace halvora {

class ForeignWindow;
class HeldTextLabel;
class StarFrame;

// What one use of the window differs in from another, given to its start-up.
struct WindowRole {
  // The window of another program this one is shown inside (screensaver
  // mode); nothing for a borderless window of its own on the desktop.
  const ForeignWindow* host = nullptr;
  // A user works with it: the buttons, the keys, the settings prompts and the
  // announced renames. Without them the field alone is shown (ShowFieldOnly).
  bool with_controls = true;
  // It lays itself out afresh when the screen changes. A window that stands
  // in another's takes that one's size for the screen, and its owner calls
  // FollowScreen() when it changes.
  bool watches_screen = true;
};

// The window on the desktop, everything a user works with in it.
inline constexpr WindowRole kDesktopWindow{};
// The field alone inside `host`, for a screen the size of the host.
constexpr WindowRole InsideHost(const ForeignWindow& host) { return {&host, false, false}; }

class frmHalvora : public QWidget {
  Q_OBJECT

 public:
  // Reads the screen now for the start-up layout, and again at every
  // full-screen toggle and whenever the screen changed.
  using ScreenSource = std::function<ScreenMetrics()>;

  explicit frmHalvora(ScreenSource screen = ReadPrimaryScreen, QWidget* parent = nullptr);
  // Starts with the given values in place of the defaults.
  explicit frmHalvora(const StartingValues& start, ScreenSource screen = ReadPrimaryScreen, QWidget* parent = nullptr);
  // Screensaver mode: the field alone (ShowFieldOnly), shown inside `host`,
  // for a screen the size of the host.
  frmHalvora(ScreenSource screen, const ForeignWindow& host, const StartingValues& start = {});
  ~frmHalvora() override;

  // The star frame alone, in the full-screen layout for the screen as the
  // ScreenSource reads it now: no buttons, no labels, no caption. From then
  // on FollowScreen() keeps it so.
  void ShowFieldOnly();

  // The controls' actions.
  void tmr0_Timer();
  void cmdSet_Refresh_Click();
  void cmdFullScreen_Click();
  void cmdExit_Click();
  // The screen changed (its size or resolution, or which screen is the
  // primary one): the window lays itself out afresh for it, in the layout it
  // is in, and the field takes the new extent as a full-screen toggle gives
  // it. The settings, the interval and the stars' places stay.
  void FollowScreen();

  // The controls, by the names they carry as object names too.
  StarFrame* fraHalvora() const { return fraHalvora_; }
  QPushButton* cmdSet_Refresh() const { return cmdSet_Refresh_; }
  QPushButton* cmdExit() const { return cmdExit_; }
  QPushButton* cmdFullScreen() const { return cmdFullScreen_; }
  QLabel* lblInterval() const { return lblInterval_; }
  HeldTextLabel* lblCount() const { return lblCount_; }

  // For tests and benchmarks only: the program itself reaches none of these
  // from outside the window.
  StarField& Field() { return field_.Field(); }
  const StarField& Field() const { return field_.Field(); }
  ClockTimer& tmr0() { return tmr0_; }
  // The twips scale of the screen the window was laid out on.
  const TwipsScale& Twips() const { return twips_; }
  // The frame's place in twips, as last laid out.
  const TwipsRect& FrameTwips() const { return frame_twips_; }
  // Runs `run` for Refresh instead of the sequence on the user's locale.
  void SetSettingsSequence(std::function<void()> run) { settings_sequence_ = std::move(run); }
  // The pieces the settings prompts work on, for a host in another locale.
  SettingsWindowParts SettingsParts();

 signals:
  // After every tick, once the window has taken the results it shows.
  void Ticked();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The one start-up of every constructor.
  frmHalvora(ScreenSource screen, QWidget* parent, const StartingValues& start, const WindowRole& role);
  void CreateControls();
  // The children, back to front.
  std::array<QWidget*, 6> Controls() const;
  void ConnectKeyboard();
  void ConnectSettingsPrompts();
  void Form_Load(const StartingValues& start);
  void PlaceControls(const WindowLayout& layout);
  void SetFullScreenLayout(bool full_screen);
  void FitCaptionFont();
  void Place(QWidget* control, const TwipsRect& rect) const;
  void PlaceFrame(const TwipsRect& rect);
  void StoreFieldExtent();
  void ShowCountCaption();
  // The frame stops painting while nobody can see the window.
  void RestWhileUnseen();
  QPushButton* CurrentButton() const;
  void ReturnKeyboardFocus();

  ScreenSource screen_source_;
  ScreenMetrics screen_;
  TwipsScale twips_;
  RunningField field_;
  ClockTimer tmr0_;
  std::unique_ptr<SettingsDialogHost> settings_host_;
  std::function<void()> settings_sequence_;

  TwipsRect frame_twips_;
  // The window's size in pixels, as last laid out.
  QSize laid_out_;
  double exit_button_height_ = 0.0;
  // The layout the window is in; the Full Screen button's caption follows it.
  bool full_screen_layout_ = false;
  // While the settings sequence runs, its prompts block every button.
  bool sequence_running_ = false;

  StarFrame* fraHalvora_ = nullptr;
  QPushButton* cmdSet_Refresh_ = nullptr;
  QPushButton* cmdExit_ = nullptr;
  QPushButton* cmdFullScreen_ = nullptr;
  QLabel* lblInterval_ = nullptr;
  HeldTextLabel* lblCount_ = nullptr;
};

}  // namespace halvora

#include "ui/window/main_window.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QShortcut>

#include "ui/logic/settings_sequence.h"
#include "ui/logic/tick_schedule.h"
#include "ui/logic/window_constants.h"
#include "ui/logic/window_layout.h"
#include "ui/toolkit/a11y/blocked_controls.h"
#include "ui/toolkit/a11y/name_change_relay.h"
#include "ui/toolkit/caption_font.h"
#include "ui/toolkit/locale_numbers.h"
#include "ui/toolkit/pointer_hider.h"
#include "ui/toolkit/program_end.h"
#include "ui/toolkit/screen.h"
#include "ui/toolkit/x11/embedded_window.h"
#include "ui/toolkit/x11/window_focus.h"
#include "ui/toolkit/x11/window_hints.h"
#include "ui/toolkit/x11/window_visibility.h"
#include "ui/window/held_text_label.h"
#include "ui/window/star_frame.h"
#include "ui/window/window_accessibility.h"

namespace halvora {
namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  // Outside a dialog a push button answers Enter only when it is auto-default.
  button->setAutoDefault(true);
  return button;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

}  // namespace

frmHalvora::frmHalvora(ScreenSource screen, QWidget* parent)
    : frmHalvora(StartingValues{}, std::move(screen), parent) {}

frmHalvora::frmHalvora(const StartingValues& start, ScreenSource screen, QWidget* parent)
    : frmHalvora(std::move(screen), parent, start, kDesktopWindow) {}

frmHalvora::frmHalvora(ScreenSource screen, const ForeignWindow& host, const StartingValues& start)
    : frmHalvora(std::move(screen), nullptr, start, InsideHost(host)) {}

frmHalvora::frmHalvora(ScreenSource screen, QWidget* parent, const StartingValues& start, const WindowRole& role)
    : QWidget(parent),
      screen_source_(std::move(screen)),
      screen_(screen_source_()),
      twips_(screen_.scale),
      field_(start, SizeOf(StartLayout(screen_.size).frame)),
      tmr0_([this] { tmr0_Timer(); }) {
  InstallWindowAccessibility();
  if (role.with_controls) InstallNameChangeRelay();
  setObjectName(QStringLiteral("frmHalvora"));
  setWindowTitle(QString::fromLatin1(kWindowTitle));
  if (role.host != nullptr) {
    EmbedInto(*this, *role.host);
  } else {
    MakeBorderlessScreenWindow(*this);
    KeepFocusWhenOrphaned(*this);
  }
  CreateControls();
  if (role.with_controls) {
    ConnectKeyboard();
    ConnectSettingsPrompts();
  }
  Form_Load(start);
  if (!role.with_controls) ShowFieldOnly();
  if (role.watches_screen) connect(new ScreenWatch(this), &ScreenWatch::Changed, this, [this] { FollowScreen(); });
  RestWhileUnseen();
  tmr0_.Start();
}

frmHalvora::~frmHalvora() = default;

void frmHalvora::RestWhileUnseen() {
  // Nobody sees a minimised or covered window: the ticks go on, the frame rests.
  auto* visibility = new WindowVisibility(*this);
  fraHalvora_->SetSeen(visibility->Seen());
  connect(visibility, &WindowVisibility::SeenChanged, fraHalvora_, &StarFrame::SetSeen);
}

void frmHalvora::ShowFieldOnly() {
  for (QWidget* control : Controls()) {
    if (control != fraHalvora_) control->hide();
  }
  // The full-screen layout, as after the toggle.
  SetFullScreenLayout(true);
  fraHalvora_->SetCaption(QString());
  FollowScreen();
}

std::array<QWidget*, 6> frmHalvora::Controls() const {
  return {lblCount_, lblInterval_, cmdSet_Refresh_, cmdExit_, fraHalvora_, cmdFullScreen_};
}

void frmHalvora::CreateControls() {
  lblInterval_ = MakeLabel(this, "lblInterval", "Interval");
  lblCount_ = new HeldTextLabel(QString::fromLatin1(kCountDesignText), this);
  lblCount_->setObjectName(QStringLiteral("lblCount"));
  // Rewritten by every tick: spare it the rich-text guess.
  lblCount_->setTextFormat(Qt::PlainText);
  lblCount_->hide();
  cmdSet_Refresh_ = MakeButton(this, "cmdSet_Refresh", kRefreshCaption);
  cmdExit_ = MakeButton(this, "cmdExit", kExitCaption);
  fraHalvora_ = new StarFrame(field_.Field(), twips_, this);
  fraHalvora_->setObjectName(QStringLiteral("fraHalvora"));
  fraHalvora_->SetCaption(QString::fromLatin1(kFrameCaption));
  // The caption goes in full screen; the frame keeps its name for assistive technology.
  fraHalvora_->setAccessibleName(QString::fromLatin1(kFrameCaption));
  fraHalvora_->setAccessibleDescription(QString::fromLatin1(kStarFrameAccessibleDescription));
  cmdFullScreen_ = MakeButton(this, "cmdFullScreen", kFullScreenCaption);
  if (fraHalvora_->DrawnByServer()) {
    // The frame is a native window: of its siblings only the Full Screen
    // button, which stands in front of it in the full-screen layout, needs
    // one too. Qt's backing store does not hold the frame, so the button
    // lays its rounded corners over the frame's colour itself.
    cmdFullScreen_->setAttribute(Qt::WA_NativeWindow);
    cmdFullScreen_->setBackgroundRole(QPalette::Window);
    cmdFullScreen_->setAutoFillBackground(true);
  }
  // The pointer would stand in the picture.
  new PointerHider(*fraHalvora_, std::chrono::milliseconds(kPointerRestMs));

  // Back to front; the labels lie on the window's own surface beneath all.
  for (QWidget* control : Controls()) control->raise();

  connect(cmdSet_Refresh_, &QPushButton::clicked, this, [this] { cmdSet_Refresh_Click(); });
  connect(cmdExit_, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
  connect(cmdFullScreen_, &QPushButton::clicked, this, [this] { cmdFullScreen_Click(); });
}

void frmHalvora::ConnectSettingsPrompts() {
  settings_host_ = std::make_unique<SettingsDialogHost>(SettingsParts(), QLocale());
  settings_sequence_ = [this] { SettingsSequence(field_.Field(), *settings_host_).Run(); };
}

void frmHalvora::ConnectKeyboard() {
  setTabOrder(cmdSet_Refresh_, cmdExit_);
  setTabOrder(cmdExit_, cmdFullScreen_);
  cmdSet_Refresh_->setFocus();
  // Exit is the window's cancel button.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, cmdExit_, &QPushButton::click);
}

void frmHalvora::Form_Load(const StartingValues& start) {
  // The field has started (parameters, level-0 colour, extent, stars reset)
  // in the frame of this layout.
  tmr0_.SetInterval(start.IntervalMs());

  PlaceControls(StartLayout(screen_.size));
  LocaleNumberFormat numbers{QLocale()};
  lblInterval_->setText(QString::fromStdString(start.IntervalLabel(numbers)));

  fraHalvora_->ModelChanged();
}

// The controls where `layout` puts them, and the frame as the layout the
// window is in wants it.
void frmHalvora::PlaceControls(const WindowLayout& layout) {
  const QRect window = twips_.ToPixels(layout.window).translated(screen_.origin);
  laid_out_ = window.size();
  setGeometry(window);
  Place(cmdFullScreen_, layout.full_screen_button);
  Place(cmdExit_, layout.exit_button);
  Place(cmdSet_Refresh_, layout.refresh_button);
  exit_button_height_ = layout.exit_button.height;
  PlaceFrame(full_screen_layout_ ? FullScreenFrame(screen_.size) : layout.frame);
  Place(lblInterval_, layout.interval_label);
  Place(lblCount_, layout.count_label);
  FitCaptionFont();
}

// One font for the controls, in which every caption a control can show, in
// either layout, fits the control's size from the layout.
void frmHalvora::FitCaptionFont() {
  const QString widest_interval =
      QString::fromStdString(IntervalLabelText(WriteLocaleNumber(kMaxTickIntervalMs, QLocale()).toStdString()));
  const std::array<ControlCaption, 5> captions = {{
      {cmdSet_Refresh_, QString::fromLatin1(kRefreshCaption)},
      {cmdExit_, QString::fromLatin1(kExitCaption)},
      {cmdFullScreen_, QString::fromLatin1(kFullScreenCaption)},
      {cmdFullScreen_, QString::fromLatin1(kCloseFullScreenCaption)},
      {lblInterval_, widest_interval},
  }};
  const QFont font = FontFittingCaptions(QApplication::font(), captions);
  for (QWidget* control : Controls()) {
    // lblCount is never shown.
    if (control != lblCount_) control->setFont(font);
  }
}

// The Full Screen button offers the way out of the layout the window is in.
void frmHalvora::SetFullScreenLayout(bool full_screen) {
  full_screen_layout_ = full_screen;
  cmdFullScreen_->setText(QString::fromLatin1(full_screen ? kCloseFullScreenCaption : kFullScreenCaption));
}

void frmHalvora::FollowScreen() {
  screen_ = screen_source_();
  twips_ = screen_.scale;
  fraHalvora_->SetScale(twips_);
  PlaceControls(StartLayout(screen_.size));
  StoreFieldExtent();
  fraHalvora_->ModelChanged();
}

void frmHalvora::Place(QWidget* control, const TwipsRect& rect) const { control->setGeometry(twips_.ToPixels(rect)); }

void frmHalvora::PlaceFrame(const TwipsRect& rect) {
  frame_twips_ = rect;
  Place(fraHalvora_, rect);
}

void frmHalvora::StoreFieldExtent() { field_.Resize(SizeOf(frame_twips_)); }

SettingsWindowParts frmHalvora::SettingsParts() { return {*this, twips_, tmr0_, *lblInterval_, *fraHalvora_}; }

void frmHalvora::tmr0_Timer() {
  field_.Tick();
  // Below a display frame the ticks come in batches, and only the last
  // one's results can be seen.
  if (!tmr0_.MoreDueNow()) {
    ShowCountCaption();
    fraHalvora_->ModelChanged();
  }
  emit Ticked();
}

void frmHalvora::ShowCountCaption() { lblCount_->HoldText(field_.Field().CountCaption()); }

void frmHalvora::cmdSet_Refresh_Click() {
  // One sequence at a time; behind its prompts no button acts.
  if (sequence_running_ || !settings_sequence_) return;
  {
    const QScopedValueRollback running(sequence_running_, true);
    const BlockedControls blocked{cmdSet_Refresh_, cmdExit_, cmdFullScreen_};
    settings_sequence_();
  }
  ReturnKeyboardFocus();
}

QPushButton* frmHalvora::CurrentButton() const {
  QWidget* focus = focusWidget();
  for (QPushButton* button : {cmdSet_Refresh_, cmdExit_, cmdFullScreen_}) {
    if (focus == button) return button;
  }
  return cmdSet_Refresh_;
}

// Not every window manager hands the keyboard back when a prompt closes.
void frmHalvora::ReturnKeyboardFocus() {
  ReactivateWindow(*this);
  CurrentButton()->setFocus(Qt::ActiveWindowFocusReason);
}

void frmHalvora::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    CurrentButton()->setFocus(Qt::ActiveWindowFocusReason);
  }
  QWidget::changeEvent(event);
}

void frmHalvora::cmdFullScreen_Click() {
  if (sequence_running_) return;
  const QString caption = cmdFullScreen_->text();
  if (caption == QLatin1String(kFullScreenCaption)) {
    PlaceFrame(FullScreenFrame(screen_source_().size));
    StoreFieldExtent();
    SetFullScreenLayout(true);
    fraHalvora_->SetCaption(QString());
  } else if (caption == QLatin1String(kCloseFullScreenCaption)) {
    PlaceFrame(NormalFrame(screen_source_().size, exit_button_height_));
    StoreFieldExtent();
    SetFullScreenLayout(false);
    cmdSet_Refresh_->setFocus();
    fraHalvora_->SetCaption(QString::fromLatin1(kFrameCaption));
  }
}

void frmHalvora::cmdExit_Click() {
  // The program never ends under an open prompt.
  if (sequence_running_) return;
  EndProgram(tmr0_, *this);
}

void frmHalvora::resizeEvent(QResizeEvent* event) {
  // Another client of the display can make the window as large as X allows
  // (32767 pixels a side). No more of it than the desktop holds can ever be
  // seen, and Qt's backing store would keep pixels for all of it: a larger
  // window goes back within the desktop (or the size it was laid out to, when
  // that is larger) before anything is painted at the new size.
  const QSize bound = DesktopSize().expandedTo(laid_out_);
  if (!bound.isEmpty() && (width() > bound.width() || height() > bound.height())) {
    resize(size().boundedTo(bound));
    return;
  }
  QWidget::resizeEvent(event);
}

void frmHalvora::closeEvent(QCloseEvent* event) {
  // However the window goes, no tick runs after it.
  tmr0_.Stop();
  QWidget::closeEvent(event);
}

}  // namespace halvora

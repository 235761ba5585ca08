// The window, as a web page shows it: the model and its random stream, the
// tick schedule, the window's layout on the page, the frame's scene drawn
// into the page's picture, the interval label and the Refresh prompts. The
// page's script asks it what to show and tells it what the user did; it
// decides nothing the desktop window decides differently.
//
// The page is the window's screen: its size in CSS pixels, at the desktop's
// reference resolution of 96 per inch, gives the twips the layout works in
// (window_layout.h), so the buttons, the label and the frame stand where
// the window puts them on a screen of that size. Start-up, the field's
// extent, the full-screen toggle and the interval follow the window's rules
// (starting_values.h, setting_rules.h); display frames come from the
// browser's animation frames, and each runs the ticks that fell due since
// (tick_schedule.h). Plain C++.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/logic/frame_scene.h"
#include "ui/logic/running_field.h"
#include "ui/logic/tick_schedule.h"
#include "ui/logic/twips.h"
#include "ui/logic/window_layout.h"
#include "web/address_options.h"
#include "web/frame_pixels.h"
#include "web/replayed_prompts.h"

namespace halvora {

// The places the page's script asks for, in CSS pixels.
enum class PagePart { kFrame, kRefresh, kExit, kFullScreen, kIntervalLabel, kCount };

class PageWindow final : private PromptEffects {
 public:
  PageWindow();

  // One parameter of the page's address; its refusal line, if refused.
  std::optional<std::string> TakeOption(std::string_view name, std::string_view value) {
    return options_.Take(name, value);
  }
  // The page's size in CSS pixels: the controls go where the layout puts
  // them on a screen of that size, the layout the window is in kept, and
  // the field takes the frame's extent.
  void FollowPage(int width_px, int height_px);
  // Starts the field with the address's values, as the window starts, in
  // the frame of the page's size as last followed.
  void Start();
  // Stops the animation for good (Exit).
  void Stop() { running_ = false; }
  bool Running() const { return running_; }

  // Full Screen and back; whether the field now fills the page.
  bool ToggleFullScreen();
  bool FullScreen() const { return full_screen_; }
  PixelBox Place(PagePart part) const;

  // The frame as the page shows it: its size and caption box as the script
  // measured them with the browser's font, and the canvas's whole device
  // pixel ratio. The picture is drawn afresh at the next Animate.
  void SetFrame(const FrameGeometry& geometry, int ratio, Rgb background);
  const FrameGeometry& Frame() const { return scene_.Geometry(); }

  // One display frame: the ticks that fell due, then the scene brought up
  // to date in the picture. Returns how many ticks ran.
  int Animate();
  // The boxes the last Animate drew, in device pixels.
  const std::vector<PixelBox>& DrawnBoxes() const { return drawn_; }
  // Milliseconds until the next tick is due; 0 when it is.
  double MillisUntilWake() const;
  std::uint64_t TicksRun() const { return ticks_run_; }

  const std::string& IntervalLabel() const { return interval_label_; }
  // After Start.
  const StarField& Field() const { return field_->Field(); }
  // After Start.
  ReplayedPrompts& Prompts() { return *prompts_; }
  FramePixels& Pixels() { return pixels_; }

 private:
  int TickInterval() override { return interval_ms_; }
  void SetTickInterval(int milliseconds) override;
  void SetIntervalLabel(std::string_view text) override { interval_label_ = text; }
  void Level0ColorsChanged() override { scene_stale_ = true; }
  std::string TodayShortDate() override;

  TwipsRect FrameTwips() const;
  void StoreFieldExtent();

  AddressOptions options_;
  // Made at Start, from the address's values.
  std::optional<RunningField> field_;
  TickSchedule schedule_;
  int interval_ms_ = kDefaultTickIntervalMs;
  std::string interval_label_;
  TwipsSize screen_;
  WindowLayout layout_;
  bool full_screen_ = false;
  bool running_ = false;
  FrameScene scene_;
  FramePixels pixels_;
  SpritePieces pieces_{};
  std::vector<PixelBox> drawn_;
  bool redraw_all_ = false;
  bool scene_stale_ = false;
  std::uint64_t ticks_run_ = 0;
  std::optional<ReplayedPrompts> prompts_;
};

}  // namespace halvora

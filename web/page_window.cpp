#include "web/page_window.h"

#include <chrono>

#include "ui/logic/memory_sink.h"
#include "ui/logic/pixel_snap.h"
#include "ui/logic/scene_walk.h"
#include "ui/logic/starting_values.h"
#include "web/page_imports.h"
#include "web/page_numbers.h"

namespace halvora {
namespace {

// The page's CSS pixels are logical pixels at the desktop's reference resolution.
constexpr PixelDensity kPageDensity{96.0, 96.0};
constexpr double kTwipsPerCssPixel = kTwipsPerInch / 96.0;

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

PixelBox ToPixels(const TwipsRect& rect) {
  const int left = SnapToPixels(rect.left, kPageDensity.dpi_x);
  const int top = SnapToPixels(rect.top, kPageDensity.dpi_y);
  return {left, top, left + SnapToPixels(rect.width, kPageDensity.dpi_x),
          top + SnapToPixels(rect.height, kPageDensity.dpi_y)};
}

}  // namespace

PageWindow::PageWindow() : scene_(kPageDensity) {}

void PageWindow::FollowPage(int width_px, int height_px) {
  screen_ = {width_px * kTwipsPerCssPixel, height_px * kTwipsPerCssPixel};
  layout_ = StartLayout(screen_);
  StoreFieldExtent();
}

void PageWindow::Start() {
  const StartingValues& start = options_.Start();
  field_.emplace(start, SizeOf(FrameTwips()));
  prompts_.emplace(field_->Field(), static_cast<PromptEffects&>(*this));
  interval_ms_ = start.IntervalMs();
  PageNumbers numbers;
  interval_label_ = start.IntervalLabel(numbers);
  schedule_.Restart(NowNs(), interval_ms_);
  running_ = true;
  scene_stale_ = true;
}

bool PageWindow::ToggleFullScreen() {
  full_screen_ = !full_screen_;
  StoreFieldExtent();
  return full_screen_;
}

TwipsRect PageWindow::FrameTwips() const { return full_screen_ ? FullScreenFrame(screen_) : layout_.frame; }

void PageWindow::StoreFieldExtent() {
  if (field_) field_->Resize(SizeOf(FrameTwips()));
}

PixelBox PageWindow::Place(PagePart part) const {
  switch (part) {
    case PagePart::kFrame:
      return ToPixels(FrameTwips());
    case PagePart::kRefresh:
      return ToPixels(layout_.refresh_button);
    case PagePart::kExit:
      return ToPixels(layout_.exit_button);
    case PagePart::kFullScreen:
      return ToPixels(layout_.full_screen_button);
    case PagePart::kIntervalLabel:
      return ToPixels(layout_.interval_label);
    case PagePart::kCount:
      break;
  }
  return {};
}

void PageWindow::SetFrame(const FrameGeometry& geometry, int ratio, Rgb background) {
  scene_.SetGeometry(geometry);
  pixels_.Resize(geometry, ratio, background);
  redraw_all_ = true;
  scene_stale_ = true;
}

int PageWindow::Animate() {
  drawn_.clear();
  if (!running_) return 0;
  const int due = schedule_.TakeDue(NowNs());
  for (int i = 0; i < due; ++i) field_->Tick();
  ticks_run_ += static_cast<std::uint64_t>(due);
  if (due == 0 && !scene_stale_ && !redraw_all_) return 0;
  scene_stale_ = false;
  scene_.Read(field_->Field());
  pixels_.FollowLooks(scene_.Looks());
  const FrameGeometry& g = scene_.Geometry();
  const PixelBox whole{0, 0, g.width, g.height};
  MemorySink sink = pixels_.Sink();
  if (redraw_all_ || scene_.WholeFrameChanged()) {
    DrawSceneArea(scene_, whole, sink, pieces_);
    drawn_.push_back(pixels_.Device(whole));
  } else if (scene_.HasChanges()) {
    DrawSceneChanges(scene_, sink, pieces_);
    for (const PixelBox& box : scene_.ChangedBands()) drawn_.push_back(pixels_.Device(box));
  }
  redraw_all_ = false;
  scene_.ClearChanges();
  return due;
}

double PageWindow::MillisUntilWake() const {
  return static_cast<double>(schedule_.NanosUntilWake(NowNs())) / static_cast<double>(kNanosPerMilli);
}

void PageWindow::SetTickInterval(int milliseconds) {
  interval_ms_ = milliseconds;
  schedule_.Restart(NowNs(), milliseconds);
}

std::string PageWindow::TodayShortDate() {
  std::string date(64, '\0');
  date.resize(HalvoraTodayShortDate(date.data(), date.size()));
  return date;
}

}  // namespace halvora

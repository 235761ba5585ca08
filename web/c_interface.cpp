// The module's C interface, which the page's script (page/halvora.js)
// calls: one window per page. Texts cross as UTF-8 through the scratch
// buffer (script to module) and the text buffer (module to script).
// Boxes cross as four 32-bit integers: left, top, right, bottom.
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/logic/frame_scene.h"
#include "ui/logic/settings_sequence.h"
#include "ui/logic/tick_schedule.h"
#include "ui/logic/window_constants.h"
#include "web/page_numbers.h"
#include "web/page_window.h"

#define HALVORA_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

using halvora::PagePart;
using halvora::PageWindow;
using halvora::PixelBox;

PageWindow& Window() {
  static PageWindow window;
  return window;
}

std::string scratch;
std::string text;
// Room for the boxes one call hands out.
std::array<std::int32_t, 4 * 8> boxes;

const char* Text(std::string_view value) {
  text = value;
  return text.c_str();
}

std::int32_t* Boxes(std::initializer_list<PixelBox> list) {
  std::size_t i = 0;
  for (const PixelBox& box : list) {
    boxes[i++] = box.left;
    boxes[i++] = box.top;
    boxes[i++] = box.right;
    boxes[i++] = box.bottom;
  }
  return boxes.data();
}

// The texts the page shows that are the window's own; "&" marks an access key.
constexpr std::array<const char*, 6> kWindowTexts = {
    halvora::kFrameCaption,      halvora::kRefreshCaption,         halvora::kExitCaption,
    halvora::kFullScreenCaption, halvora::kCloseFullScreenCaption, halvora::kWindowTitle,
};

}  // namespace

// A buffer of `size` bytes for the script to write a text into.
HALVORA_EXPORT(halvora_scratch) char* halvora_scratch(std::size_t size) {
  scratch.assign(size, '\0');
  return scratch.data();
}

// The length of the text the last call returned.
HALVORA_EXPORT(halvora_text_length) std::size_t halvora_text_length() { return text.size(); }

HALVORA_EXPORT(halvora_window_text) const char* halvora_window_text(std::size_t which) {
  return Text(which < kWindowTexts.size() ? kWindowTexts[which] : "");
}

// One parameter of the address: the scratch buffer holds its name
// (`name_length` bytes) and then its value. Its refusal line, or nothing.
HALVORA_EXPORT(halvora_take_option) const char* halvora_take_option(std::size_t name_length) {
  const std::string_view both = scratch;
  const auto refusal = Window().TakeOption(both.substr(0, name_length), both.substr(name_length));
  if (!refusal) return nullptr;
  return Text(*refusal);
}

HALVORA_EXPORT(halvora_follow_page) void halvora_follow_page(int width, int height) {
  Window().FollowPage(width, height);
}

HALVORA_EXPORT(halvora_start) void halvora_start() { Window().Start(); }
HALVORA_EXPORT(halvora_stop) void halvora_stop() { Window().Stop(); }
HALVORA_EXPORT(halvora_toggle_full_screen) int halvora_toggle_full_screen() { return Window().ToggleFullScreen(); }

// The frame, Refresh, Exit, Full Screen and the interval label, in CSS pixels.
HALVORA_EXPORT(halvora_places) std::int32_t* halvora_places() {
  const PageWindow& w = Window();
  return Boxes({w.Place(PagePart::kFrame), w.Place(PagePart::kRefresh), w.Place(PagePart::kExit),
                w.Place(PagePart::kFullScreen), w.Place(PagePart::kIntervalLabel)});
}

// The frame at `ratio` device pixels per CSS pixel; the caption box is
// empty when the frame shows no caption. Returns the picture's pixels.
HALVORA_EXPORT(halvora_set_frame)
std::uint32_t* halvora_set_frame(int width, int height, int border_top, int caption_left, int caption_right,
                                 int caption_bottom, int ratio, std::uint32_t background_rgb) {
  halvora::FrameGeometry geometry;
  geometry.width = width;
  geometry.height = height;
  geometry.border_top = border_top;
  geometry.caption = {caption_left, 0, caption_right, caption_bottom};
  if (geometry.caption.IsEmpty()) geometry.caption = {};
  Window().SetFrame(geometry, ratio, background_rgb);
  return Window().Pixels().Pixels();
}

HALVORA_EXPORT(halvora_pixels) std::uint32_t* halvora_pixels() { return Window().Pixels().Pixels(); }
// Where the script draws the frame's chrome, in the picture's form.
HALVORA_EXPORT(halvora_chrome) std::uint32_t* halvora_chrome() { return Window().Pixels().ChromePixels(); }

// The etched outline: four light sides, then four dark ones, in CSS pixels.
HALVORA_EXPORT(halvora_outline) std::int32_t* halvora_outline() {
  const halvora::FrameOutline o = halvora::OutlineOf(Window().Frame());
  return Boxes({o.light[0], o.light[1], o.light[2], o.light[3], o.dark[0], o.dark[1], o.dark[2], o.dark[3]});
}

// One display frame; how many ticks ran.
HALVORA_EXPORT(halvora_animate) int halvora_animate() { return Window().Animate(); }
HALVORA_EXPORT(halvora_drawn_count) std::size_t halvora_drawn_count() { return Window().DrawnBoxes().size(); }
HALVORA_EXPORT(halvora_drawn_box) std::int32_t* halvora_drawn_box(std::size_t index) {
  return Boxes({Window().DrawnBoxes()[index]});
}
HALVORA_EXPORT(halvora_millis_until_wake) double halvora_millis_until_wake() { return Window().MillisUntilWake(); }
HALVORA_EXPORT(halvora_ticks_run) double halvora_ticks_run() { return static_cast<double>(Window().TicksRun()); }

HALVORA_EXPORT(halvora_interval_label) const char* halvora_interval_label() { return Text(Window().IntervalLabel()); }

// The label's text for the longest interval, which the label's font must fit.
HALVORA_EXPORT(halvora_widest_interval_label) const char* halvora_widest_interval_label() {
  halvora::PageNumbers numbers;
  return Text(halvora::IntervalLabelText(numbers.WriteNumber(halvora::kMaxTickIntervalMs)));
}

// The model's stars as the last display frame drew them, for a test that
// draws the same field on the desktop: for each star (level 0 from 0 to 49,
// then level 1, ten per group from A to E) seven 32-bit words: Left, Top,
// Width and Height as the bits of their singles, the fill and border colours,
// and 1 when it is visible.
HALVORA_EXPORT(halvora_stars) const std::uint32_t* halvora_stars() {
  static std::array<std::uint32_t, 7 * halvora::kStarCount> words;
  const halvora::StarField& field = Window().Field();
  std::size_t i = 0;
  const auto put = [&](const halvora::Star& star) {
    for (const float value : {star.Left, star.Top, star.Width, star.Height})
      words[i++] = std::bit_cast<std::uint32_t>(value);
    words[i++] = star.FillColor;
    words[i++] = star.BorderColor;
    words[i++] = star.Visible ? 1 : 0;
  };
  for (int k = 0; k < halvora::kLevel0StarCount; ++k) put(field.Level0(k));
  for (const halvora::Group g : halvora::kAllGroups) {
    for (int k = 0; k < halvora::kStarsPerGroup; ++k) put(field.Level1(g, k));
  }
  return words.data();
}

// The Refresh prompts: whether a prompt waits after starting or answering.
HALVORA_EXPORT(halvora_refresh) int halvora_refresh() { return Window().Prompts().Start(); }
// The answer is in the scratch buffer; empty for Cancel.
HALVORA_EXPORT(halvora_answer) int halvora_answer() { return Window().Prompts().Answer(scratch); }

// The waiting prompt: 0 its text (lines split by a lone carriage return),
// 1 its title, 2 the answer offered, 3 why the last answer was refused.
HALVORA_EXPORT(halvora_prompt_text) const char* halvora_prompt_text(int which) {
  const auto& waiting = Window().Prompts().Waiting();
  if (!waiting) return Text("");
  switch (which) {
    case 0:
      return Text(waiting->text);
    case 1:
      return Text(waiting->title);
    case 2:
      return Text(waiting->default_answer);
    default:
      return Text(waiting->refusal);
  }
}

// Where the window opens the prompt, in twips from the frame's field.
HALVORA_EXPORT(halvora_prompt_left) double halvora_prompt_left() {
  const auto& waiting = Window().Prompts().Waiting();
  return waiting ? waiting->left_twips : 0.0;
}
HALVORA_EXPORT(halvora_prompt_top) double halvora_prompt_top() {
  const auto& waiting = Window().Prompts().Waiting();
  return waiting ? waiting->top_twips : 0.0;
}

// The floor of drawing Halvora's scene on X: a bare xcb client, no toolkit,
// that runs the same model at the same interval and draws what the same
// FrameScene describes as cheaply as X allows. The server keeps one
// antialiased sprite per look (made here, once, by 4 x 4 supersampling) as a
// RENDER picture; a display frame is a fill of each changed box in the
// background colour, the box's sprite pieces composited Over, and one flush.
// The frame stands where the window's normal layout puts it on a screen of
// the display's size at 96 DPI; no border, caption or controls are drawn
// (their cost is paid once, on expose). Ticks faster than a display frame
// are batched as the window batches them: every due tick runs, the picture
// is drawn once.
//
//   frame_floor [--interval MS]     runs until killed (default 20 ms)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <time.h>
#include <xcb/render.h>
#include <xcb/xcb.h>

#include "sim/pcg32_random_source.h"
#include "sim/star_field.h"
#include "ui/logic/frame_scene.h"
#include "ui/logic/pixel_snap.h"
#include "ui/logic/window_layout.h"

namespace halvora {
namespace {

constexpr PixelDensity kDensity{96.0, 96.0};
constexpr std::uint32_t kBackground = 0xFFEFEFEF;  // the desktop's window colour under Qt's default palette
constexpr std::int64_t kDisplayFrameNs = 16'666'667;
constexpr int kSupersample = 4;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "frame_floor: %s\n", what);
  std::exit(1);
}

std::int64_t NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

void SleepUntil(std::int64_t ns) {
  const timespec t{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0) {
  }
}

std::uint32_t Argb(Color color) {
  if (color == kActiveBorder) return kBackground;
  return 0xFF000000u | ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

// A filled circle touching the sides of a w x h box, premultiplied ARGB.
std::vector<std::uint32_t> Circle(const SpriteLook& look) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(look.width * look.height));
  const double rx = look.width / 2.0;
  const double ry = look.height / 2.0;
  const std::uint32_t argb = Argb(look.color);
  for (int y = 0; y < look.height; ++y) {
    for (int x = 0; x < look.width; ++x) {
      int inside = 0;
      for (int sy = 0; sy < kSupersample; ++sy) {
        for (int sx = 0; sx < kSupersample; ++sx) {
          const double dx = (x + (sx + 0.5) / kSupersample - rx) / rx;
          const double dy = (y + (sy + 0.5) / kSupersample - ry) / ry;
          inside += dx * dx + dy * dy <= 1.0 ? 1 : 0;
        }
      }
      const std::uint32_t a = static_cast<std::uint32_t>(inside * 255 / (kSupersample * kSupersample));
      const auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      pixels[static_cast<std::size_t>(y * look.width + x)] =
          (a << 24) | (scale((argb >> 16) & 0xFF) << 16) | (scale((argb >> 8) & 0xFF) << 8) | scale(argb & 0xFF);
    }
  }
  return pixels;
}

class Floor {
 public:
  explicit Floor(int interval_ms) : interval_ns_(std::int64_t{interval_ms} * 1'000'000), scene_(kDensity) {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) Fail("no X display");
    screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    FindFormats();
    OpenWindow();
    StartModel();
  }

  void Run() {
    std::int64_t next_tick = NowNs() + interval_ns_;
    std::int64_t next_draw = 0;
    for (;;) {
      SleepUntil(next_tick);
      const std::int64_t now = NowNs();
      while (next_tick <= now) {
        field_.Tick(random_);
        next_tick += interval_ns_;
      }
      TakeEvents();
      if (now < next_draw) continue;
      next_draw = now + std::min(interval_ns_, kDisplayFrameNs) - interval_ns_ / 10;
      scene_.Read(field_);
      if (exposed_) Draw();
    }
  }

 private:
  void FindFormats() {
    const auto formats =
        xcb_render_query_pict_formats_reply(connection_, xcb_render_query_pict_formats(connection_), nullptr);
    if (formats == nullptr) Fail("no RENDER");
    for (auto it = xcb_render_query_pict_formats_formats_iterator(formats); it.rem > 0;
         xcb_render_pictforminfo_next(&it)) {
      const auto& d = it.data->direct;
      if (it.data->depth == 32 && d.alpha_mask == 0xFF && d.alpha_shift == 24 && d.red_shift == 16) {
        argb32_ = it.data->id;
      }
    }
    for (auto s = xcb_render_query_pict_formats_screens_iterator(formats); s.rem > 0; xcb_render_pictscreen_next(&s)) {
      for (auto d = xcb_render_pictscreen_depths_iterator(s.data); d.rem > 0; xcb_render_pictdepth_next(&d)) {
        for (auto v = xcb_render_pictdepth_visuals_iterator(d.data); v.rem > 0; xcb_render_pictvisual_next(&v)) {
          if (v.data->visual == screen_->root_visual) window_format_ = v.data->format;
        }
      }
    }
    std::free(formats);
    if (argb32_ == 0 || window_format_ == 0) Fail("no RENDER formats for the sprites and the window");
  }

  void OpenWindow() {
    const TwipsSize screen{screen_->width_in_pixels * kTwipsPerInch / kDensity.dpi_x,
                           screen_->height_in_pixels * kTwipsPerInch / kDensity.dpi_y};
    frame_twips_ = StartLayout(screen).frame;
    const PixelBox frame = *BoxInPixels(frame_twips_, kDensity);
    window_ = xcb_generate_id(connection_);
    const std::uint32_t values[] = {kBackground & 0xFFFFFF, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen_->root, 0, 0, screen_->width_in_pixels,
                      screen_->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const char name[] = "frame floor";
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof name - 1, name);
    xcb_map_window(connection_, window_);
    picture_ = xcb_generate_id(connection_);
    xcb_render_create_picture(connection_, picture_, window_, window_format_, 0, nullptr);
    origin_x_ = frame.left;
    origin_y_ = frame.top;
    scene_.SetGeometry({frame.Width(), frame.Height(), 0, {}});
    xcb_flush(connection_);
  }

  void StartModel() {
    field_.ResetToDefaults();
    field_.ApplyLevel0Color();
    field_.SetFieldExtent(static_cast<float>(frame_twips_.height) - kDesignStarSize,
                          static_cast<float>(frame_twips_.width) - kDesignStarSize);
    field_.ResetStars();
  }

  void TakeEvents() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      if ((event->response_type & 0x7F) == XCB_EXPOSE) exposed_ = true;
      std::free(event);
    }
    if (xcb_connection_has_error(connection_)) std::exit(0);
  }

  void UploadNewSprites() {
    for (std::size_t i = sprites_.size(); i < scene_.Looks().size(); ++i) {
      const SpriteLook& look = scene_.Looks()[i];
      const std::vector<std::uint32_t> pixels = Circle(look);
      const xcb_pixmap_t pixmap = xcb_generate_id(connection_);
      xcb_create_pixmap(connection_, 32, pixmap, window_, static_cast<std::uint16_t>(look.width),
                        static_cast<std::uint16_t>(look.height));
      if (gc_ == 0) {
        gc_ = xcb_generate_id(connection_);
        xcb_create_gc(connection_, gc_, pixmap, 0, nullptr);
      }
      xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc_, static_cast<std::uint16_t>(look.width),
                    static_cast<std::uint16_t>(look.height), 0, 0, 0, 32, static_cast<std::uint32_t>(pixels.size() * 4),
                    reinterpret_cast<const std::uint8_t*>(pixels.data()));
      const xcb_render_picture_t picture = xcb_generate_id(connection_);
      xcb_render_create_picture(connection_, picture, pixmap, argb32_, 0, nullptr);
      xcb_free_pixmap(connection_, pixmap);
      sprites_.push_back(picture);
    }
  }

  void Draw() {
    UploadNewSprites();
    static const std::vector<PixelBox> whole = {{0, 0, scene_.Geometry().width, scene_.Geometry().height}};
    const std::vector<PixelBox>& boxes = first_draw_ || scene_.WholeFrameChanged() ? whole : scene_.ChangedBoxes();
    first_draw_ = false;
    constexpr xcb_render_color_t kFill{0xEFEF, 0xEFEF, 0xEFEF, 0xFFFF};
    for (const PixelBox& box : boxes) {
      const xcb_rectangle_t rect{static_cast<std::int16_t>(origin_x_ + box.left),
                                 static_cast<std::int16_t>(origin_y_ + box.top),
                                 static_cast<std::uint16_t>(box.Width()), static_cast<std::uint16_t>(box.Height())};
      xcb_render_fill_rectangles(connection_, XCB_RENDER_PICT_OP_SRC, picture_, kFill, 1, &rect);
      const std::size_t count = scene_.PiecesIn(box, pieces_);
      for (std::size_t i = 0; i < count; ++i) {
        const SpritePiece& p = pieces_[i];
        xcb_render_composite(
            connection_, XCB_RENDER_PICT_OP_OVER, sprites_[static_cast<std::size_t>(p.sprite)], XCB_RENDER_PICTURE_NONE,
            picture_, static_cast<std::int16_t>(p.source_x), static_cast<std::int16_t>(p.source_y), 0, 0,
            static_cast<std::int16_t>(origin_x_ + p.target.left), static_cast<std::int16_t>(origin_y_ + p.target.top),
            static_cast<std::uint16_t>(p.target.Width()), static_cast<std::uint16_t>(p.target.Height()));
      }
    }
    scene_.ClearChanges();
    xcb_flush(connection_);
  }

  std::int64_t interval_ns_;
  xcb_connection_t* connection_ = nullptr;
  xcb_screen_t* screen_ = nullptr;
  xcb_window_t window_ = 0;
  xcb_render_picture_t picture_ = 0;
  xcb_render_pictformat_t argb32_ = 0;
  xcb_render_pictformat_t window_format_ = 0;
  xcb_gcontext_t gc_ = 0;
  std::vector<xcb_render_picture_t> sprites_;
  TwipsRect frame_twips_;
  int origin_x_ = 0;
  int origin_y_ = 0;
  bool exposed_ = false;
  bool first_draw_ = true;
  StarField field_;
  Pcg32RandomSource random_;
  FrameScene scene_;
  SpritePieces pieces_;
};

}  // namespace
}  // namespace halvora

int main(int argc, char** argv) {
  int interval_ms = 20;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--interval") == 0) interval_ms = std::atoi(argv[i + 1]);
  }
  if (interval_ms < 1) halvora::Fail("the interval is a whole number of ms, 1 or more");
  halvora::Floor floor(interval_ms);
  floor.Run();
}

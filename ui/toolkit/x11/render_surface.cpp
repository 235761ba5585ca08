/*
 * Decides once whether the server can draw the frame with RENDER, then owns the server-side
 * objects it creates for that: the window's picture, a picture per sprite and per chrome strip,
 * and a shared graphics context for uploads. Open checks the environment, the extension, byte
 * order and pixmap formats, then asks for version and picture formats in one round trip and keeps
 * the formats for Attach. Upload and SetChrome create nothing until Attach has succeeded, and
 * SetInk sets the ratio that both ClipTo and the sink use. The sink reads pictures_ by reference,
 * so it sees every id the surface stores.
 */
#include "ui/toolkit/x11/render_surface.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include <xcb/render.h>
#include <xcb/xcb.h>

#include "ui/toolkit/pixel_rects.h"
#include "ui/toolkit/x11/drawing_errors.h"
#include "ui/toolkit/x11/x11_connection.h"

namespace halvora {
namespace {

// RENDER 0.10 or later: fills, composites and clip rectangles are all older.
constexpr std::uint32_t kWantedMinor = 10;
// Accepts only a direct 32-bit format with alpha, red, green and blue each 8 bits wide at shifts
// 24, 16, 8 and 0.
bool IsArgb32(const xcb_render_pictforminfo_t& f) {
  const xcb_render_directformat_t& d = f.direct;
  return f.type == XCB_RENDER_PICT_TYPE_DIRECT && f.depth == 32 && d.alpha_shift == 24 && d.alpha_mask == 0xFF &&
         d.red_shift == 16 && d.red_mask == 0xFF && d.green_shift == 8 && d.green_mask == 0xFF && d.blue_shift == 0 &&
         d.blue_mask == 0xFF;
}

// The server stores images of 24 and 32 bits depth as 32 bits a pixel, in
// this client's byte order: a QImage's bytes go up as they are.
bool ImagesMatchMemory(const xcb_setup_t* setup) {
  const bool little_endian = std::endian::native == std::endian::little;
  // A server byte order other than the client's own would swap the bytes of every uploaded word.
  if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != little_endian) return false;
  int matching = 0;
  for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem > 0; xcb_format_next(&it)) {
    if ((it.data->depth == 24 || it.data->depth == 32) && it.data->bits_per_pixel == 32 &&
        it.data->scanline_pad == 32) {
      ++matching;
    }
  }
  // Counts pixmap formats of depth 24 or 32 that use 32 bits a pixel and 32-bit row padding, and
  // passes only on a count of exactly two.
  return matching == 2;
}

bool WantedByUser() {
  const char* setting = std::getenv("HALVORA_X11_RENDER");
  // Unset, or set to anything but "0", means RENDER is used; only "0" turns it off.
  return setting == nullptr || std::strcmp(setting, "0") != 0;
}

}  // namespace

// Keeps the picture-formats reply alive as long as the surface, since OfVisual walks it again at
// each Attach; it is freed with std::free.
struct RenderSurface::Formats {
  XcbReply<xcb_render_query_pict_formats_reply_t> reply{nullptr, &std::free};
  std::uint32_t argb32 = 0;

  // The format of windows of `visual`; 0 when none.
  std::uint32_t OfVisual(xcb_visualid_t visual) const {
    // Walks every screen, depth and visual of the reply and returns the first format listed for
    // the visual.
    for (auto screen = xcb_render_query_pict_formats_screens_iterator(reply.get()); screen.rem > 0;
         xcb_render_pictscreen_next(&screen)) {
      for (auto depth = xcb_render_pictscreen_depths_iterator(screen.data); depth.rem > 0;
           xcb_render_pictdepth_next(&depth)) {
        for (auto v = xcb_render_pictdepth_visuals_iterator(depth.data); v.rem > 0; xcb_render_pictvisual_next(&v)) {
          if (v.data->visual == visual) return v.data->format;
        }
      }
    }
    return 0;
  }
};

std::unique_ptr<RenderSurface> RenderSurface::Open() {
  if (!WantedByUser()) return nullptr;
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return nullptr;
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_render_id);
  if (extension == nullptr || !extension->present || !ImagesMatchMemory(xcb_get_setup(connection))) return nullptr;
  // Both requests go out before either reply is read, so the two answers cost one round trip.
  const auto version_cookie = xcb_render_query_version(connection, 0, kWantedMinor);
  const auto formats_cookie = xcb_render_query_pict_formats(connection);
  const auto version = Owned(xcb_render_query_version_reply(connection, version_cookie, nullptr));
  auto formats = std::make_unique<Formats>();
  formats->reply = Owned(xcb_render_query_pict_formats_reply(connection, formats_cookie, nullptr));
  if (version == nullptr || formats->reply == nullptr) return nullptr;
  // Any major version above 0 passes; with major 0, minor 10 or more is needed.
  if (version->major_version == 0 && version->minor_version < kWantedMinor) return nullptr;
  for (auto it = xcb_render_query_pict_formats_formats_iterator(formats->reply.get()); it.rem > 0;
       xcb_render_pictforminfo_next(&it)) {
    // When several formats match, the last one listed is kept; with none, Open gives up.
    if (IsArgb32(*it.data)) formats->argb32 = it.data->id;
  }
  if (formats->argb32 == 0) return nullptr;
  return std::unique_ptr<RenderSurface>(new RenderSurface(connection, std::move(formats)));
}

// sink_ holds a reference to pictures_, which is declared before it and so already built.
RenderSurface::RenderSurface(xcb_connection_t* connection, std::unique_ptr<Formats> formats)
    : connection_(connection),
      formats_(std::move(formats)),
      errors_(std::make_unique<DrawingErrors>(connection)),
      sink_(connection, pictures_) {}

// Frees the pictures and the upload graphics context, then flushes so the frees are sent now.
RenderSurface::~RenderSurface() {
  FreePictures(pictures_.sprites);
  FreePictures(pictures_.chrome);
  if (pictures_.window != 0) xcb_render_free_picture(connection_, pictures_.window);
  if (upload_gc_ != 0) xcb_free_gc(connection_, upload_gc_);
  xcb_flush(connection_);
}

bool RenderSurface::Attach(std::uint32_t window) {
  // The old picture is freed and both ids cleared first, so a failed Attach leaves no window
  // attached and the sink draws nothing.
  if (pictures_.window != 0) xcb_render_free_picture(connection_, pictures_.window);
  pictures_.window = 0;
  window_ = 0;
  // Waits for this reply: the window's visual decides which RENDER format its picture needs.
  const auto attributes =
      Owned(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
  if (attributes == nullptr) return false;
  const std::uint32_t format = formats_->OfVisual(attributes->visual);
  if (format == 0) return false;
  window_ = window;
  pictures_.window = xcb_generate_id(connection_);
  xcb_render_create_picture(connection_, pictures_.window, window, format, 0, nullptr);
  return true;
}

void RenderSurface::Detach() {
  pictures_.window = 0;
  window_ = 0;
}

// Ids of 0 stand for looks without a picture and are skipped; clearing the vector makes its size
// count uploaded entries again.
void RenderSurface::FreePictures(std::vector<std::uint32_t>& pictures) {
  for (std::uint32_t picture : pictures) {
    if (picture != 0) xcb_render_free_picture(connection_, picture);
  }
  pictures.clear();
}

std::uint32_t RenderSurface::Upload(const WordRows<const std::uint32_t>& image) {
  constexpr std::uint8_t depth = 32;
  // Returns 0 for an empty image or when no window is attached, because the pixmap is created
  // against the window.
  if (image.words == nullptr || image.width <= 0 || image.height <= 0 || window_ == 0) return 0;
  const auto width = static_cast<std::uint16_t>(image.width);
  const auto height = static_cast<std::uint16_t>(image.height);
  const xcb_pixmap_t pixmap = xcb_generate_id(connection_);
  // This first request's sequence number, with that of the final free, is what DrawingErrors is
  // given for the upload.
  const unsigned first = xcb_create_pixmap(connection_, depth, pixmap, window_, width, height).sequence;
  // The graphics context is created once, against the first 32-bit pixmap, and reused for every
  // later upload of that depth.
  if (upload_gc_ == 0) {
    upload_gc_ = xcb_generate_id(connection_);
    xcb_create_gc(connection_, upload_gc_, pixmap, 0, nullptr);
  }
  // As many whole rows a request as the server takes.
  const std::size_t stride = static_cast<std::size_t>(image.stride) * sizeof(std::uint32_t);
  // The maximum request length counts 4-byte units, and 64 bytes are held back: 65535 units give
  // 262076 bytes, so an image with 4000-byte rows goes up 65 rows a request.
  const std::size_t max_bytes = std::size_t{xcb_get_maximum_request_length(connection_)} * 4 - 64;
  // At least one row goes per request, even when a single row exceeds the limit.
  const int rows_per_request = std::max(1, static_cast<int>(max_bytes / stride));
  for (int row = 0; row < image.height; row += rows_per_request) {
    const int rows = std::min(rows_per_request, image.height - row);
    xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, upload_gc_, width, static_cast<std::uint16_t>(rows),
                  0, static_cast<std::int16_t>(row), 0, depth, static_cast<std::uint32_t>(stride * rows),
                  reinterpret_cast<const std::uint8_t*>(&image.At(0, row)));
  }
  const xcb_render_picture_t picture = xcb_generate_id(connection_);
  xcb_render_create_picture(connection_, picture, pixmap, formats_->argb32, 0, nullptr);
  // The picture keeps the pixels.
  errors_->Sent(first, xcb_free_pixmap(connection_, pixmap).sequence);
  return picture;
}

void RenderSurface::SetInk(Rgb background, int ratio) { sink_.SetInk(background, ratio); }

void RenderSurface::FollowSprites(const SpriteSet& sprites) {
  // A new generation drops every old sprite picture, and the loop below then uploads all sprites
  // again.
  if (sprites.Generation() != sprite_generation_) {
    FreePictures(pictures_.sprites);
    sprite_generation_ = sprites.Generation();
  }
  // Starts at the number already uploaded, so only sprites added since the last call go up.
  for (std::size_t i = pictures_.sprites.size(); i < sprites.Count(); ++i) {
    const SpritePixels& sprite = sprites.At(static_cast<int>(i));
    // Premultiplied ARGB32, as the server's a8r8g8b8 lies in memory.
    const WordRows<const std::uint32_t> words{sprite.words.data(), sprite.width, sprite.height, sprite.width};
    // An empty sprite still takes a slot holding 0, so index i keeps matching the sprite number
    // PutSprite looks up.
    pictures_.sprites.push_back(sprite.words.empty() ? 0 : Upload(words));
  }
}

void RenderSurface::SetChrome(const ChromeWords& chrome) {
  FreePictures(pictures_.chrome);
  // The boxes are stored even without a window; the sink then finds no strip pictures and skips
  // them.
  pictures_.chrome_boxes = chrome.boxes;
  if (window_ == 0) return;
  // As ARGB32 pictures, like the sprites: the server turns them into the
  // window's own format as it copies them, whatever its depth (15, 16, 24, 30).
  for (const auto& image : chrome.images) pictures_.chrome.push_back(Upload(image));
}

void RenderSurface::ClipTo(const QRegion& region) {
  if (pictures_.window == 0) return;
  std::vector<xcb_rectangle_t> clip;
  clip.reserve(static_cast<std::size_t>(region.rectCount()));
  // Uses the ratio from the latest SetInk, so a new ratio has to be set before clipping.
  for (const QRect& r : region) clip.push_back(DeviceRectangle(ToPixelBox(r), sink_.Ratio()));
  xcb_render_set_picture_clip_rectangles(connection_, pictures_.window, 0, 0, static_cast<std::uint32_t>(clip.size()),
                                         clip.data());
}

void RenderSurface::Unclip() {
  if (pictures_.window == 0) return;
  const std::uint32_t no_clip = XCB_NONE;
  // A clip mask of None removes the rectangles ClipTo set.
  xcb_render_change_picture(connection_, pictures_.window, XCB_RENDER_CP_CLIP_MASK, &no_clip);
}

void RenderSurface::Flush() { xcb_flush(connection_); }

}  // namespace halvora

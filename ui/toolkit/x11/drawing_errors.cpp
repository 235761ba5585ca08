#include "ui/toolkit/x11/drawing_errors.h"

#include <cstdio>

#include <xcb/render.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QCoreApplication>

namespace halvora {

DrawingErrors::DrawingErrors(xcb_connection_t* connection) {
  const xcb_query_extension_reply_t* render = xcb_get_extension_data(connection, &xcb_render_id);
  if (render != nullptr && render->present) render_opcode_ = render->major_opcode;
  QCoreApplication::instance()->installNativeEventFilter(this);
}

DrawingErrors::~DrawingErrors() {
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void DrawingErrors::Sent(unsigned first, unsigned last) {
  sent_[next_] = {first, last};
  next_ = (next_ + 1) % sent_.size();
}

bool DrawingErrors::Ours(unsigned sequence, std::uint8_t major_code) const {
  if (render_opcode_ != 0 && major_code == render_opcode_) return true;
  for (const auto& [first, last] : sent_) {
    // Wrapping arithmetic: the numbers count on past 2^32.
    if (last != 0 && sequence - first <= last - first) return true;
  }
  return false;
}

bool DrawingErrors::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (said_ || type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if (event->response_type != 0) return false;
  const auto* error = static_cast<const xcb_generic_error_t*>(message);
  if (!Ours(error->full_sequence, error->major_code)) return false;
  said_ = true;
  std::fprintf(stderr,
               "halvora: the X server refused a request drawing the star frame (error %u, request %u.%u); the "
               "frame may not show as it should\n",
               error->error_code, error->major_code, error->minor_code);
  return false;
}

}  // namespace halvora

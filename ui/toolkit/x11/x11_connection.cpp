/*
 * Small helpers over Qt's own XCB connection: finding it, interning several atoms in one round
 * trip, and adding event masks to a window.
 */
#include "ui/toolkit/x11/x11_connection.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

namespace halvora {

xcb_connection_t* X11Connection() {
  // Returns null on any platform but xcb.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

std::vector<xcb_atom_t> InternAtoms(xcb_connection_t* connection, std::initializer_list<std::string_view> names) {
  std::vector<xcb_intern_atom_cookie_t> cookies;
  cookies.reserve(names.size());
  // All requests are sent before any reply is read, so the names cost one round trip.
  for (const std::string_view name : names) {
    cookies.push_back(xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()));
  }
  std::vector<xcb_atom_t> atoms;
  atoms.reserve(names.size());
  for (const xcb_intern_atom_cookie_t cookie : cookies) {
    const auto reply = Owned(xcb_intern_atom_reply(connection, cookie, nullptr));
    // A failed reply leaves XCB_ATOM_NONE in that name's slot, so results stay in the order of the
    // names.
    atoms.push_back(reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE});
  }
  return atoms;
}

void TakeEventsOf(xcb_connection_t* connection, xcb_window_t window, std::uint32_t events) {
  const auto attributes =
      Owned(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
  // When the window already selects every wanted event nothing is sent; otherwise the new bits are
  // added to the current mask, so events already selected on this connection are kept.
  if (attributes == nullptr || (attributes->your_event_mask & events) == events) return;
  const std::uint32_t mask = attributes->your_event_mask | events;
  xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);
}

}  // namespace halvora

// Where screensaver mode draws, as the command line and the environment ask:
// nowhere (the normal window), the root window (--root), or an X window given
// by its id (--window-id, or XSCREENSAVER_WINDOW as screensaver daemons set
// it). Whether such a window exists is checked on the display, not here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halvora {

struct ScreensaverTarget {
  enum class Kind { kNone, kRoot, kWindow };
  Kind kind = Kind::kNone;
  std::uint32_t window = 0;  // for kWindow
  // What named the window ("--window-id" or "XSCREENSAVER_WINDOW"), for
  // messages about it.
  std::string named_by;

  friend bool operator==(const ScreensaverTarget&, const ScreensaverTarget&) = default;
};

// An X window id written in decimal or in hexadecimal after "0x" or "0X",
// blanks around it allowed: 1 to 0xFFFFFFFF. Nothing for any other text,
// and for 0, which names no window.
std::optional<std::uint32_t> ParseWindowId(std::string_view text);

}  // namespace halvora

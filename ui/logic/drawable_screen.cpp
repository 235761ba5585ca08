/*
 * Depth 8 yields a line naming 8 bits and asking for 15 or more; depth 15 or above yields nothing.
 */
#include "ui/logic/drawable_screen.h"

namespace halvora {

std::optional<std::string> UndrawableScreenLine(std::optional<int> depth) {
  if (!depth) return "halvora: the display offers no screen to draw on\n";
  if (*depth >= kMinDrawableDepth) return std::nullopt;
  return "halvora: the screen has " + std::to_string(*depth) + " bits per pixel; the program needs " +
         std::to_string(kMinDrawableDepth) + " or more\n";
}

}  // namespace halvora

// Which layer of a layer-shell desktop the wallpaper's surfaces go on.
// Plain C++.
#pragma once

namespace halvora {

enum class BackgroundLayer {
  // Beneath everything, the compositor's own background included. Where the
  // desktop draws its wallpaper as a surface of its own on the same layer
  // (KDE Plasma does), that surface covers this one.
  kBackground,
  // Above the background layer and beneath every window: seen over a desktop
  // that draws its own wallpaper, and over that desktop's icons too.
  kBottom,
};

}  // namespace halvora

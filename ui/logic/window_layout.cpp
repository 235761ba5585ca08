#include "ui/logic/window_layout.h"

#include "ui/logic/window_constants.h"

namespace halvora {

TwipsRect NormalFrame(TwipsSize screen, double button_height) {
  return {kEdgeGap, kEdgeGap, screen.width - 2.0 * kEdgeGap, screen.height - 3.0 * kEdgeGap - button_height};
}

TwipsRect FullScreenFrame(TwipsSize screen) { return {0.0, 0.0, screen.width, screen.height}; }

WindowLayout StartLayout(TwipsSize screen) {
  WindowLayout layout;
  layout.window = {0.0, 0.0, screen.width, screen.height};

  const double buttons_top = screen.height - kButtonHeight - kEdgeGap;
  layout.full_screen_button = {screen.width - kButtonWidth - kEdgeGap, buttons_top, kButtonWidth, kButtonHeight};
  layout.exit_button = {layout.full_screen_button.left - kButtonWidth - kEdgeGap, buttons_top, kButtonWidth,
                        kButtonHeight};
  layout.refresh_button = {layout.exit_button.left - kButtonWidth - kEdgeGap, buttons_top, kButtonWidth, kButtonHeight};

  layout.frame = NormalFrame(screen, layout.exit_button.height);
  layout.interval_label = {kEdgeGap, layout.refresh_button.top + kIntervalLabelDrop, kIntervalLabelWidth,
                           kIntervalLabelHeight};
  // Never shown; kept at the window's corner out of the way.
  layout.count_label = {0.0, 0.0, kCountLabelWidth, kCountLabelHeight};
  return layout;
}

}  // namespace halvora

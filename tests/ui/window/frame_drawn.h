// Waiting for the star frame to send a picture out, whichever way it is
// drawn (StarFrame::Drawn), rather than for a time.
#pragma once

#include <QSignalSpy>

#include "ui/window/star_frame.h"

namespace halvora::testing {

// Does `act`, then runs the event loop until the frame has sent a picture
// out since `act` began (at once if it did so during `act`); false when none
// came within five seconds.
template <typename Act>
bool DrawnAfter(StarFrame& frame, Act act) {
  QSignalSpy drawn(&frame, &StarFrame::Drawn);
  act();
  return drawn.count() > 0 || drawn.wait();
}

}  // namespace halvora::testing

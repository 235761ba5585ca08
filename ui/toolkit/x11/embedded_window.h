// A top-level widget shown inside another program's window instead of on the
// desktop.
//
// EmbedInto() runs before the widget is first shown. Qt makes the widget's
// native window at the screen's root, unmapped, and it moves into the host
// right away, so it is only ever mapped inside the host. (Qt cannot make a
// widget's window inside a foreign one from the start: the widget then stops
// counting as a window and is never painted.) The widget takes no keyboard
// focus and no pointer input, so clicks fall through to the host: its input
// belongs to the host's owner. Position and size stay the caller's to set, in
// the host's coordinates. ShowEmbedded() maps the widget above any window the
// host's owner made inside it.
//
// When the host is the screen's real root (no screensaver daemon set up a
// virtual one), the widget's window is necessarily a top-level one: it is
// kept from the window manager (no frame, no task-bar entry) and stays below
// every other window, where a drawing on the root would be.
#pragma once

class QWidget;

namespace halvora {

class ForeignWindow;

void EmbedInto(QWidget& widget, const ForeignWindow& host);
void ShowEmbedded(QWidget& widget, const ForeignWindow& host);

}  // namespace halvora

// One interface font for the window's controls, small enough that every
// caption each control can show fits whole inside it.
//
// The controls keep their sizes in twips from the layout; the desktop's own
// interface font may be too large for them (a caption such as "Close Full
// Screen" would be cut off at both ends), so the font gives way, never the
// boxes. The desktop's font is kept whenever it fits; otherwise its size is
// reduced in steps of half a point until every caption fits. A caption fits a
// push button when its text, with the margin the style keeps around a
// button's text, lies within the style's contents rectangle of the button and
// its line is no taller than that rectangle; it fits a label when it lies
// within the label.
// "&" marks an access key and takes no room.
#pragma once

#include <span>

#include <QFont>
#include <QString>

class QWidget;

namespace halvora {

// A caption that `control` (a push button or a label, at its current size)
// may show.
struct ControlCaption {
  const QWidget* control = nullptr;
  QString caption;
};

bool CaptionFits(const QFont& font, const ControlCaption& caption);
// The largest size of `interface_font`, at most its own, at which every
// caption fits; the smallest size tried when none does.
QFont FontFittingCaptions(const QFont& interface_font, std::span<const ControlCaption> captions);

}  // namespace halvora

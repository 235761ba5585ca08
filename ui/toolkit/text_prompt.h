// The modal text prompt: a prompt text, a title, an input line holding a
// default answer, and OK and Cancel as plain text buttons (without icons).
//
// Blocks the caller until the user chooses, and returns the text in the input
// line for OK and the empty text for Cancel (or Esc, which cancels the prompt
// only). While it is open the owner window takes no clicks, but the event loop
// keeps running: timers go on expiring and the picture keeps moving. Lines of
// the prompt text may be separated by a lone carriage return, which the prompt
// shows as a line break like any other. The prompt stands at the place asked
// for where windows place themselves, moved as little as it takes to stand
// wholly inside the screen's available area (at its top-left corner when it
// is larger than that area); on Wayland the compositor puts it over its
// owner.
//
// A prompt that comes again after a refused answer carries the reason: one
// line of plain text under the input line (named "lblRefusal"), also given
// to the input line as its accessible description so that a screen reader
// says it. Without a reason the prompt has no such line at all.
#pragma once

#include <QString>

#include "ui/toolkit/twips_scale.h"

class QWidget;

namespace halvora {

struct TextPrompt {
  QString prompt;
  QString title;
  QString default_answer;
  double left = 0.0;  // of the prompt's top-left corner, in twips from its owner's screen's
  double top = 0.0;
  QString refusal;  // why the last answer was refused; empty on a first showing
};

QString ShowTextPrompt(QWidget* owner, const TextPrompt& request, const TwipsScale& scale);

// The prompt text with every line separator (CR LF, lone CR or LF) made a
// line feed, the form Qt's labels break lines at.
QString WithLineFeeds(const QString& text);

}  // namespace halvora

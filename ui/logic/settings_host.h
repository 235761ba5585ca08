// What the settings sequence needs from the window and the desktop.
//
// The window implements it on the real toolkit (a modal dialog, the system
// date, the user's locale, the tick timer); tests implement it with scripted
// answers, so the sequence itself is plain C++ and knows nothing of Qt.
// Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "ui/logic/number_format.h"

namespace halvora {

struct PromptRequest {
  std::string text;  // lines separated by a lone carriage return
  std::string title;
  std::string default_answer;
  double left_twips;  // the prompt's top-left corner on the screen
  double top_twips;
  // Why the answer just given was refused, one short line to show with the
  // prompt when it comes again; empty on a prompt's first showing.
  std::string refusal;
};

// Numbers (NumberFormat) are read and written in the user's locale.
class SettingsHost : public NumberFormat {
 public:
  // Shows a modal prompt and blocks until it is answered: the typed text for
  // OK, the empty text for Cancel. The tick timer keeps running meanwhile.
  virtual std::string Prompt(const PromptRequest& request) = 0;
  // Today's date in the system's short format, read afresh on every call.
  virtual std::string TodayShortDate() = 0;

  virtual int TickInterval() = 0;  // milliseconds
  virtual void SetTickInterval(int milliseconds) = 0;
  virtual void SetIntervalLabel(std::string_view text) = 0;
  // The level-0 stars changed colour: the field needs a redraw.
  virtual void Level0ColorsChanged() = 0;
};

}  // namespace halvora

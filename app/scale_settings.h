// The toolkit's scale settings in the environment, checked before the
// toolkit starts and reads them.
//
// QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS and QT_FONT_DPI scale every
// window and font. A value the toolkit cannot lay a window out at (zero,
// negative, not a number, infinite, or so far from 1 that the window outgrows
// what the display can hold) would leave an invisible program that ignores
// its keys; such a value is dropped, with one warning line naming the
// variable, and the program runs at its natural scale.
#pragma once

#include <string>
#include <string_view>

namespace halvora {

// The scale factors the program accepts, and the font resolutions in dots
// per inch: a quarter to eight times and five times the usual 96.
inline constexpr double kMinScaleFactor = 0.25;
inline constexpr double kMaxScaleFactor = 8.0;
inline constexpr int kMinFontDpi = 24;
inline constexpr int kMaxFontDpi = 480;

// Whether `value` of the scale variable `name` is usable. An empty value is
// (the toolkit reads it as unset); a variable that is not a scale setting
// always is.
bool UsableScaleSetting(std::string_view name, std::string_view value);

// Removes every scale variable of the environment whose value is not usable
// and returns one warning line (ending in a line feed) for each.
std::string DropUnusableScaleSettings();

}  // namespace halvora

// Every fixed number and text of the main window, in one place.
//
// Lengths are twips (1/1440 inch); the toolkit turns them into pixels. Colours
// that reach the screen as exact RGB are given as QColor-free 0x00BBGGRR
// values like the model's, so this header stays plain C++.
#pragma once

#include <cstdint>

namespace halvora {

// Layout, in twips.
inline constexpr double kEdgeGap = 100.0;        // from the screen edges and between neighbours
inline constexpr double kButtonWidth = 1455.0;
inline constexpr double kButtonHeight = 495.0;
inline constexpr double kIntervalLabelWidth = 2520.0;
inline constexpr double kIntervalLabelHeight = 345.0;
// Drops the interval text below the buttons' top so that it lines up with their captions.
inline constexpr double kIntervalLabelDrop = 110.0;
inline constexpr double kCountLabelWidth = 2640.0;
inline constexpr double kCountLabelHeight = 345.0;
// The frame's caption starts this far in from its left edge.
inline constexpr double kFrameCaptionIndent = 120.0;

// Texts. "&" marks the access-key letter.
inline constexpr char kWindowTitle[] = "The Halvora";
inline constexpr char kFrameCaption[] = "The Universe";
inline constexpr char kRefreshCaption[] = "&Refresh";
inline constexpr char kExitCaption[] = "E&xit";
inline constexpr char kFullScreenCaption[] = "F&ull Screen";
inline constexpr char kCloseFullScreenCaption[] = "Close F&ull Screen";
inline constexpr char kIntervalPrefix[] = "Interval  =  ";
inline constexpr char kIntervalSuffix[] = "  ms";
inline constexpr char kCountDesignText[] = "Stars0";

// Colours, 0x00BBGGRR.
inline constexpr std::uint32_t kFrameCaptionColor = 0x00000000;  // black

// The tick timer.
inline constexpr int kDefaultTickIntervalMs = 100;
inline constexpr int kMinTickIntervalMs = 1;
inline constexpr int kMaxTickIntervalMs = 65535;
// A wake-up that finds more expiries overdue than this runs only this many and
// drops the rest, so a machine that stalled does not replay a burst of ticks.
inline constexpr int kMaxCatchUpTicks = 100;

// Redrawing is held to about the display's rate (62.5 frames a second): the
// picture lags the model by at most one frame.
inline constexpr int kRepaintIntervalMs = 16;

}  // namespace halvora

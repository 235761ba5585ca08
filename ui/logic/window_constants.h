// The main window's fixed lengths, texts and colours, in one place. The
// timer's bounds live with the timer (tick_schedule.h), the prompts' texts
// and places with the settings sequence.
//
// Lengths are twips (1/1440 inch); the toolkit turns them into pixels. Colours
// that reach the screen as exact RGB are given as QColor-free 0x00BBGGRR
// values like the model's, so this header stays plain C++.
#pragma once

#include <cstdint>

namespace halvora {

// Layout, in twips.
inline constexpr double kEdgeGap = 100.0;  // from the screen edges and between neighbours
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
inline constexpr char kCountDesignText[] = "Stars0";

// The pointer goes after resting this long over the star field.
inline constexpr int kPointerRestMs = 3000;

// Colours, 0x00BBGGRR.
inline constexpr std::uint32_t kFrameCaptionColor = 0x00000000;  // black

}  // namespace halvora

// Opens the desktop's display by making the QApplication, and turns a
// display that cannot be opened into one line on stderr and exit status 1.
//
// Qt reports a platform that cannot start (no X server at DISPLAY, no
// Wayland compositor, no such platform plugin) with a fatal message, which
// would abort the process and dump core. While the application is being made
// its messages are held back: a fatal one ends the process at once with the
// one line, and the others are passed on as usual once the display is open.
// An exception that escapes the toolkit meanwhile ends it the same way, with
// a line that says what went wrong.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QApplication>

namespace halvora {

// `argc` and `argv` as main() got them; QApplication keeps a reference to
// `argc`, so it must outlive the application. `platform` and `display` are
// Qt's options of those names as the command line gave them; without them
// the line names QT_QPA_PLATFORM and DISPLAY.
std::unique_ptr<QApplication> OpenDisplayOrExit(int& argc, char** argv, const std::optional<std::string>& platform,
                                                const std::optional<std::string>& display);

// The line that says no display could be opened, from the platform asked for
// (the -platform argument, even an empty one, or QT_QPA_PLATFORM; nothing for
// the default) and the display variables (nullptr when unset). Ends in a
// line feed.
std::string NoDisplayLine(const std::optional<std::string>& platform, const char* x_display,
                          const char* wayland_display);
// The start of the line for an exception that escaped the toolkit's start-up;
// what went wrong follows it.
std::string ToolkitFailurePrefix(const std::optional<std::string>& platform);

}  // namespace halvora

#include "app/display_opening.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <vector>

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtGlobal>

#include "app/command_line.h"
#include "ui/logic/drawable_screen.h"
#include "ui/logic/refusal_reason.h"

namespace halvora {
namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray file;
  int line;
  QByteArray function;
  QByteArray category;
  QString text;
};

std::vector<HeldMessage>& Held() {
  static std::vector<HeldMessage> held;
  return held;
}

std::string& LineIfNoDisplay() {
  static std::string line;
  return line;
}

void HoldWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Qt would abort after this returns; nothing of the half-made
    // application needs tearing down.
    const std::string& line = LineIfNoDisplay();
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    std::_Exit(kExitNoDisplay);
  }
  Held().push_back({type, context.file, context.line, context.function, context.category, text});
}

// A display whose screen cannot be drawn on ends the program before any
// window exists; Qt's own complaints about it are dropped with the held
// messages, since the one line says what is wrong.
void ExitUnlessDrawable() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const auto line = UndrawableScreenLine(screen != nullptr ? std::optional<int>(screen->depth()) : std::nullopt);
  if (!line) return;
  std::fwrite(line->data(), 1, line->size(), stderr);
  std::fflush(stderr);
  std::_Exit(kExitNoDisplay);
}

std::string& LineIfStartFails() {
  static std::string line;
  return line;
}

// An exception that escapes the toolkit while it starts (a platform asked
// for a screen too large to hold, say) would abort the process and dump
// core. Nothing catches it on the way: the process ends where it was thrown,
// with the one line, before anything of the half-made application unwinds.
[[noreturn]] void EndOnEscapedException() {
  std::string reason = "an unknown error";
  if (const std::exception_ptr escaped = std::current_exception()) {
    try {
      std::rethrow_exception(escaped);
    } catch (const std::bad_alloc&) {
      reason = "not enough memory";
    } catch (const std::exception& error) {
      reason = PrintableText(error.what());
    } catch (...) {
    }
  }
  const std::string line = LineIfStartFails() + reason + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  std::_Exit(kExitNoDisplay);
}

// The option's value when given, else the environment variable's; nullptr
// for neither.
const char* GivenOr(const std::optional<std::string>& option, const char* variable) {
  return option ? option->c_str() : std::getenv(variable);
}

// The platform the toolkit is asked for: the option's value when given, even
// an empty one; else the variable's when it names one (the toolkit takes an
// empty variable for none).
std::optional<std::string> PlatformAskedFor(const std::optional<std::string>& option) {
  if (option) return option;
  const char* variable = std::getenv("QT_QPA_PLATFORM");
  if (variable != nullptr && *variable != '\0') return std::string(variable);
  return std::nullopt;
}

}  // namespace

std::string NoDisplayLine(const std::optional<std::string>& asked_for, const char* x_display,
                          const char* wayland_display) {
  std::string line = "halvora: cannot open a display";
  const auto set = [](const char* variable) { return variable != nullptr && *variable != '\0'; };
  const std::string platform = asked_for.value_or("");
  if (asked_for && asked_for->empty()) {
    line += ": the platform name is empty";
  } else if (platform.starts_with("wayland")) {
    line += set(wayland_display) ? ": no Wayland compositor at " + QuotedText(wayland_display)
                                 : ": no Wayland compositor (WAYLAND_DISPLAY is not set)";
  } else if (!platform.empty() && !platform.starts_with("xcb")) {
    line += " with the platform " + QuotedText(platform);
  } else if (!set(x_display)) {
    line += ": DISPLAY is not set";
  } else {
    line += ": no X server answers at " + QuotedText(x_display);
  }
  return line + "\n";
}

std::string ToolkitFailurePrefix(const std::optional<std::string>& platform) {
  if (!platform) return "halvora: the toolkit failed to start: ";
  return "halvora: the toolkit failed to start the platform " + QuotedText(*platform) + ": ";
}

std::unique_ptr<QApplication> OpenDisplayOrExit(int& argc, char** argv, const std::optional<std::string>& platform,
                                                const std::optional<std::string>& display) {
  const std::optional<std::string> platform_name = PlatformAskedFor(platform);
  LineIfNoDisplay() = NoDisplayLine(platform_name, GivenOr(display, "DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
  LineIfStartFails() = ToolkitFailurePrefix(platform_name);
  const QtMessageHandler previous = qInstallMessageHandler(HoldWhileOpening);
  const std::terminate_handler previous_terminate = std::set_terminate(EndOnEscapedException);
  auto application = std::make_unique<QApplication>(argc, argv);
  std::set_terminate(previous_terminate);
  qInstallMessageHandler(previous);
  ExitUnlessDrawable();
  for (const HeldMessage& held : Held()) {
    const QMessageLogContext context(held.file.constData(), held.line, held.function.constData(),
                                     held.category.constData());
    previous(held.type, context, held.text);
  }
  Held().clear();
  return application;
}

}  // namespace halvora

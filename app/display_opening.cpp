#include "app/display_opening.h"

#include <cstdio>
#include <cstdlib>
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

// The option's value when given, else the environment variable's; nullptr
// for neither.
const char* GivenOr(const std::optional<std::string>& option, const char* variable) {
  return option ? option->c_str() : std::getenv(variable);
}

}  // namespace

std::string NoDisplayLine(const std::string& platform, const char* x_display, const char* wayland_display) {
  std::string line = "halvora: cannot open a display";
  const auto set = [](const char* variable) { return variable != nullptr && *variable != '\0'; };
  if (platform.starts_with("wayland")) {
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

std::unique_ptr<QApplication> OpenDisplayOrExit(int& argc, char** argv, const std::optional<std::string>& platform,
                                                const std::optional<std::string>& display) {
  const char* platform_name = GivenOr(platform, "QT_QPA_PLATFORM");
  LineIfNoDisplay() = NoDisplayLine(platform_name != nullptr ? platform_name : "", GivenOr(display, "DISPLAY"),
                                    std::getenv("WAYLAND_DISPLAY"));
  const QtMessageHandler previous = qInstallMessageHandler(HoldWhileOpening);
  auto application = std::make_unique<QApplication>(argc, argv);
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

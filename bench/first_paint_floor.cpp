// The floor of start-up: a borderless whole-screen Qt window that paints
// itself once in one colour and ends. Nothing of Halvora is linked in.
// Built a second time with FLOOR_DRAWS_TEXT, it also writes one line of text,
// which is what loading the desktop's fonts costs any window with a caption.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "bench/first_paint_probe.h"

namespace {

class PlainWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
#ifdef FLOOR_DRAWS_TEXT
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("The Universe"));
#endif
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  PlainWindow window;
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setGeometry(QGuiApplication::primaryScreen()->geometry());
  halvora::bench::FirstPaintProbe probe(window);
  window.show();
  window.activateWindow();
  return QApplication::exec();
}

// A plain Qt window with one button, "Before", that renames itself "After"
// when pressed, and quits when its window closes. Nothing of this program's
// own accessibility is installed: what the AT-SPI bus hears about the rename
// is Qt's own event. Run by qt_name_change_canary.py.
#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QPushButton button(QStringLiteral("Before"));
  button.setWindowTitle(QStringLiteral("Rename canary"));
  QObject::connect(&button, &QPushButton::clicked, &button, [&button] { button.setText(QStringLiteral("After")); });
  button.show();
  return QApplication::exec();
}

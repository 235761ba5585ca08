// Asks Qt's own accessible interface of a line edit for the word at the end
// of its text, then exits with status 0. Where Qt loops on that query the
// program spins instead, until its CPU limit (set here, a second or two of
// processor time, not of waiting) ends it with SIGXCPU or SIGKILL. Run by a
// canary in qt_accessibility_faults_test.cpp on the offscreen platform.
#include <cstdio>

#include <sys/resource.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

int main(int argc, char** argv) {
  const rlimit cpu = {1, 2};
  const rlimit no_core = {0, 0};
  if (setrlimit(RLIMIT_CPU, &cpu) != 0 || setrlimit(RLIMIT_CORE, &no_core) != 0) return 2;
  QApplication app(argc, argv);
  QLineEdit field(QStringLiteral("100"));
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&field)->textInterface();
  if (text == nullptr) return 3;
  int start = -9;
  int end = -9;
  text->textAtOffset(3, QAccessible::WordBoundary, &start, &end);
  std::printf("word at the end: [%d, %d)\n", start, end);
  return 0;
}

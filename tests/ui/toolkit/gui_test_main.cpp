// GoogleTest's entry for widget tests: one QApplication for the process.
// Listing the tests (CTest's discovery, which runs without a display) needs
// no application, so none is made then.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

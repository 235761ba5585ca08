// Which screens the program draws on, and the one line for those it cannot.
#include "ui/logic/drawable_screen.h"

#include <gtest/gtest.h>

#include <optional>

namespace halvora {
namespace {

TEST(DrawableScreen, DrawsAtFifteenBitsAndMore) {
  for (const int depth : {15, 16, 24, 30, 32}) EXPECT_EQ(UndrawableScreenLine(depth), std::nullopt) << depth;
}

TEST(DrawableScreen, FewerBitsAreRefusedWithTheDepthNamed) {
  EXPECT_EQ(UndrawableScreenLine(8), "halvora: the screen has 8 bits per pixel; the program needs 15 or more\n");
  for (const int depth : {0, 1, 4, 12, 14}) {
    const auto line = UndrawableScreenLine(depth);
    ASSERT_TRUE(line.has_value()) << depth;
    EXPECT_NE(line->find(" " + std::to_string(depth) + " bits per pixel"), std::string::npos) << *line;
  }
}

TEST(DrawableScreen, NoScreenIsOneLine) {
  EXPECT_EQ(UndrawableScreenLine(std::nullopt), "halvora: the display offers no screen to draw on\n");
}

}  // namespace
}  // namespace halvora

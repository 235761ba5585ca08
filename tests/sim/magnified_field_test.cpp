// The magnified field: its bounds, and how a drifted coordinate folds back
// into it.
#include <gtest/gtest.h>

#include "sim/star_field.h"

namespace halvora {
namespace {

// Bounds formed in double from the single Mag0, as the field defines them.
double FirstBound(float extent, float mag0) {
  return static_cast<double>(extent) * ((1.0 - static_cast<double>(mag0)) * 0.5);
}
double SecondBound(float extent, float mag0) {
  return static_cast<double>(extent) * ((1.0 + static_cast<double>(mag0)) * 0.5);
}

TEST(MagnifiedField, BoundsAlongAnAxis) {
  const struct {
    float extent;
    float mag0;
    double first;
    double second;
  } kCases[] = {
      {600.0f, 1.0f, 0.0, 600.0},
      {600.0f, 2.0f, -300.0, 900.0},
      {600.0f, 0.5f, 150.0, 450.0},
      {600.0f, 0.0f, 300.0, 300.0},
      {600.0f, -1.0f, 600.0, 0.0},
      // 0.3f is not 0.3: the factors use its exact single value, in double.
      {14400.0f, 0.3f, FirstBound(14400.0f, 0.3f), SecondBound(14400.0f, 0.3f)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "extent " << c.extent << " Mag0 " << c.mag0);
    const AxisBounds b = StarField::MagnifiedBounds(c.extent, c.mag0);
    EXPECT_EQ(b.first, c.first);
    EXPECT_EQ(b.second, c.second);
  }
  // The single value 0.3f lies below 0.3, and the bounds keep that offset.
  EXPECT_NE(SecondBound(14400.0f, 0.3f), 14400.0 * 0.65);
}

TEST(MagnifiedField, WrapJumpsToTheOppositeBound) {
  const double high03 = SecondBound(600.0f, 0.3f);
  const double low03 = FirstBound(600.0f, 0.3f);
  const struct {
    float mag0;
    double v;
    double expected;
  } kCases[] = {
      // Mag0 1: the field itself; high is inclusive, low exclusive.
      {1.0f, 600.0, 0.0},
      {1.0f, 650.0, 0.0},
      {1.0f, -10.0, 600.0},
      {1.0f, 0.0, 0.0},
      {1.0f, 599.75, 599.75},
      {1.0f, -0.0001, 600.0},
      // Mag0 0.5: 150 .. 450.
      {0.5f, 450.0, 150.0},
      {0.5f, 149.0, 450.0},
      {0.5f, 150.0, 150.0},
      {0.5f, 449.9, 449.9},
      // Mag0 0: both bounds are the middle, so everything lands there.
      {0.0f, 0.0, 300.0},
      {0.0f, 300.0, 300.0},
      {0.0f, 1000.0, 300.0},
      // Mag0 2: -300 .. 900; above the frame's top edge is inside.
      {2.0f, -100.0, -100.0},
      {2.0f, -300.0, -300.0},
      {2.0f, -300.5, 900.0},
      {2.0f, 900.0, -300.0},
      // Mag0 -1: low 600 lies above high 0; at or above high goes to low,
      // anything else to high.
      {-1.0f, 0.0, 600.0},
      {-1.0f, 300.0, 600.0},
      {-1.0f, 600.0, 600.0},
      {-1.0f, 700.0, 600.0},
      {-1.0f, -5.0, 0.0},
      // The bounds compare in double: a value just below the double high
      // bound stays, the bound itself wraps.
      {0.3f, high03, low03},
      {0.3f, high03 - 1e-9, high03 - 1e-9},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "Mag0 " << c.mag0 << " v " << c.v);
    EXPECT_EQ(StarField::WrapToMagnifiedField(c.v, 600.0f, c.mag0), c.expected);
  }
}

}  // namespace
}  // namespace halvora

#include <gtest/gtest.h>

#include "sim/star_field.h"
#include "tests/sim/scripted_random_source.h"

namespace halvora {
namespace {

TEST(StarFieldModel, Builds) {
  StarField field;
  testing::ScriptedRandomSource random({});
  field.Tick(random);
  EXPECT_EQ(field.CountCaption(), "Zero count = 1       One count = 1");
}

}  // namespace
}  // namespace halvora

// A buffer of a fractional-scale output covers exactly the output's device
// pixels, rounded as the protocol rounds, and nothing past what a pool can hold.
#include "ui/logic/output_scale.h"

#include <gtest/gtest.h>

#include "tests/named_cases.h"
#include "tests/ui/logic/print_pixel_box.h"

namespace halvora {
namespace {

struct BufferCase {
  const char* name;
  int width;
  int height;
  OutputScale scale;
  PixelBox buffer;
};
HALVORA_PRINT_CASE_BY_NAME(BufferCase)

class OutputBuffer : public ::testing::TestWithParam<BufferCase> {};

TEST_P(OutputBuffer, CoversTheDevicePixels) {
  const BufferCase& c = GetParam();
  EXPECT_EQ(BufferBox(c.width, c.height, c.scale), c.buffer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputBuffer,
    ::testing::Values(BufferCase{"WholeScale1", 1920, 1080, OutputScale::Whole(1), {0, 0, 1920, 1080}},
                      BufferCase{"WholeScale2", 1280, 720, OutputScale::Whole(2), {0, 0, 2560, 1440}},
                      BufferCase{"OneAndAHalf", 1280, 720, OutputScale::Fractional(180), {0, 0, 1920, 1080}},
                      // 1281 x 1.5 = 1921.5 and 721 x 1.5 = 1081.5: halves go up.
                      BufferCase{"HalvesRoundedUp", 1281, 721, OutputScale::Fractional(180), {0, 0, 1922, 1082}},
                      // 1000 x 1.25 = 1250 exactly; 1001 x 1.25 = 1251.25 goes down.
                      BufferCase{"QuarterRoundedDown", 1001, 1000, OutputScale::Fractional(150), {0, 0, 1251, 1250}},
                      // 9 x 0.5 = 4.5 and 7 x 0.5 = 3.5: halves go up here too.
                      BufferCase{"BelowOne", 9, 7, OutputScale::Fractional(60), {0, 0, 5, 4}},
                      BufferCase{"NoSize", 0, 720, OutputScale::Fractional(180), {}},
                      BufferCase{"ScaledToNothing", 1, 1, OutputScale::Fractional(1), {}},
                      // 23170 x 23170 x 4 bytes is just under 2^31; one more row is not.
                      BufferCase{"LargestPool", 23170, 23170, OutputScale::Whole(1), {0, 0, 23170, 23170}},
                      BufferCase{"PastThePool", 23170, 23171, OutputScale::Whole(1), {}},
                      BufferCase{"HugeScale", 1280, 720, OutputScale::Fractional(4294967295u), {}}),
    testing::CaseName());

TEST(OutputScale, TheBufferIsLaidOutAtTheOutputsDensity) {
  EXPECT_EQ(BufferDpi(OutputScale::Whole(1)), 96.0);
  EXPECT_EQ(BufferDpi(OutputScale::Whole(2)), 192.0);
  EXPECT_EQ(BufferDpi(OutputScale::Fractional(180)), 144.0);
}

}  // namespace
}  // namespace halvora

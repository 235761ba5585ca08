// The number the user typed, as read in their locale, converted to what the
// settings store: whole numbers round half to even, and a value outside the
// target type, or no finite number at all, is no value.
#include "ui/logic/number_conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "tests/named_cases.h"

namespace halvora {
namespace {

struct WholeCase {
  const char* name;
  double number;
  std::optional<std::int32_t> int32;
  std::optional<std::int16_t> int16;
};

HALVORA_PRINT_CASE_BY_NAME(WholeCase)

class RoundWhole : public ::testing::TestWithParam<WholeCase> {};

TEST_P(RoundWhole, RoundsHalfToEvenAndRefusesWhatDoesNotFit) {
  const WholeCase& c = GetParam();
  EXPECT_EQ(RoundToInt32(c.number), c.int32);
  EXPECT_EQ(RoundToInt16(c.number), c.int16);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundWhole,
    ::testing::Values(WholeCase{"HalfGoesToEvenDown", 10.5, 10, 10}, WholeCase{"HalfGoesToEvenUp", 11.5, 12, 12},
                      WholeCase{"TwoAndAHalf", 2.5, 2, 2}, WholeCase{"NegativeHalf", -2.5, -2, -2},
                      WholeCase{"Int16Top", 32767.4, 32767, 32767},
                      WholeCase{"PastInt16", 32767.5, 32768, std::nullopt},
                      WholeCase{"Int16Bottom", -32768, -32768, -32768},
                      WholeCase{"PastInt32", 2147483648.0, std::nullopt, std::nullopt},
                      WholeCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), std::nullopt, std::nullopt}),
    halvora::testing::CaseName());

TEST(ToSingleChecked, RoundsToSinglePrecisionAndRefusesWhatOverflowsIt) {
  EXPECT_EQ(ToSingleChecked(0.1), 0.1f);
  EXPECT_EQ(ToSingleChecked(2.5), 2.5f);
  EXPECT_EQ(ToSingleChecked(1e39), std::nullopt);
}

}  // namespace
}  // namespace halvora

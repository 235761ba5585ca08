// The page's address as a command line: the values it starts with, and the
// command line's refusal lines for what it refuses.
#include "web/address_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/named_cases.h"
#include "ui/logic/c_numbers.h"
#include "ui/logic/settings_table.h"
#include "web/page_numbers.h"

namespace halvora::testing {
namespace {

using Parameter = std::pair<std::string, std::string>;

// One address to try: its parameters are taken in the order listed, `given` holds the option-value
// pairs the start should then hold, and `refusal` holds the expected refusal line, or nothing when
// every parameter is taken.
struct AddressCase {
  const char* name;
  std::vector<Parameter> parameters;
  // Flags are given as numbers too, so "no-dynamics" appears here as dynamics 0.
  std::vector<std::pair<std::string, double>> given;  // option, value
  std::optional<std::string> refusal;
};
HALVORA_PRINT_CASE_BY_NAME(AddressCase)

class Address : public ::testing::TestWithParam<AddressCase> {};

TEST_P(Address, StartsWithItsValuesOrRefusesInTheCommandLinesWords) {
  AddressOptions options;
  std::optional<std::string> refusal;
  // Parameters are taken one at a time and the loop stops at the first refusal, so nothing after a
  // refused parameter is taken; a later parameter for the same option replaces an earlier one, as
  // in LaterReplacesEarlier.
  for (const auto& [name, value] : GetParam().parameters) {
    refusal = options.Take(name, value);
    if (refusal) break;
  }
  // Both sides must be empty, or both must hold the same refusal text.
  EXPECT_EQ(refusal, GetParam().refusal);
  // A refused address has no start to compare.
  if (refusal) return;
  StartingValues want;
  // The expected start is built with the same Give calls the command line's values use, so the
  // comparison checks values and not how they were written.
  for (const auto& [option, value] : GetParam().given) want.Give(option, value);
  EXPECT_EQ(options.Start(), want);
}

// Among the cases: "7.5" for decay-factor is given as 8, and a control character in a refused
// value is written escaped (\x1B) in the refusal line.
INSTANTIATE_TEST_SUITE_P(
    Cases, Address,
    ::testing::Values(
        AddressCase{"Nothing", {}, {}, std::nullopt},
        AddressCase{"ThreeSettings",
                    {{"interval", "20"}, {"no-dynamics", ""}, {"magnification", "1.5"}},
                    {{"interval", 20}, {"dynamics", 0}, {"magnification", 1.5}},
                    std::nullopt},
        AddressCase{"IntervalAsGiven", {{"interval", " 10.5 "}}, {{"interval", 10.5}}, std::nullopt},
        AddressCase{"DecayFactorRounded", {{"decay-factor", "7.5"}}, {{"decay-factor", 8}}, std::nullopt},
        AddressCase{
            "LaterReplacesEarlier",
            {{"hide-transients", ""}, {"no-hide-transients", ""}, {"coefficient-c", "0.5"}, {"coefficient-c", "2"}},
            {{"hide-transients", 0}, {"coefficient-c", 2}},
            std::nullopt},
        AddressCase{"CommaRefused",
                    {{"interval", "0,5"}},
                    {},
                    "halvora: --interval '0,5': must be a number from 1 to 65535, with a point for decimals"},
        AddressCase{"OutOfRange", {{"interval", "0"}}, {}, "halvora: --interval '0': must be a number from 1 to 65535"},
        AddressCase{"NotANumber",
                    {{"magnification", "big"}},
                    {},
                    "halvora: --magnification 'big': must be a number from -3.4028235e+38 to 3.4028235e+38"},
        AddressCase{"MissingValue", {{"decay-factor", ""}}, {}, "halvora: missing value after '--decay-factor'"},
        AddressCase{"FlagWithValue", {{"dynamics", "1"}}, {}, "halvora: unexpected value after '--dynamics'"},
        AddressCase{"NoFormOfANumber", {{"no-interval", ""}}, {}, "halvora: unknown option 'no-interval'"},
        AddressCase{"Unknown", {{"intervall", "5"}}, {}, "halvora: unknown option 'intervall'"},
        AddressCase{"ControlCharactersQuoted",
                    {{"interval", "\x1b[2J"}},
                    {},
                    "halvora: --interval '\\x1B[2J': must be a number from 1 to 65535"}),
    CaseName());

// Reading accepts plain decimal text with surrounding spaces, a sign, an exponent, or a leading or
// trailing point; it refuses commas, inf, nan, hex, overflow such as 1e400, empty or blank text,
// and digits outside 0-9.
TEST(PageNumbers, ReadsDecimalNumbersOnlyAndWritesTheShortestThatReadsBack) {
  PageNumbers numbers;
  const struct {
    const char* text;
    std::optional<double> value;
  } kReads[] = {{"20", 20.0}, {" 1.5 ", 1.5}, {"-2", -2.0}, {"+2", 2.0}, {"1e3", 1000.0}, {".5", 0.5},   {"5.", 5.0},
                {"0,5", {}},  {"1,000", {}},  {"inf", {}},  {"nan", {}}, {"0x10", {}},    {"1e400", {}}, {"", {}},
                {" ", {}},    {"1e", {}},     {"+-1", {}},  {"٥", {}},   {"1.5.2", {}}};
  // An empty optional means the text is refused.
  for (const auto& c : kReads) EXPECT_EQ(numbers.ReadNumber(c.text), c.value) << c.text;

  const struct {
    double value;
    const char* text;
  } kWrites[] = {{100, "100"}, {0.01, "0.01"},  {1.5, "1.5"},    {-2, "-2"},      {65535, "65535"},
                 {0, "0"},     {1e20, "1e+20"}, {1e21, "1e+21"}, {1e-6, "1e-06"}, {0.1f, "0.10000000149011612"}};
  // The C writer is the reference: the page must write each value with the same text.
  CNumbers c_numbers;
  for (const auto& c : kWrites) {
    // Each value gets three checks: its exact text, agreement with the C writer, and a round trip,
    // e.g. 0.1f written as "0.10000000149011612" reads back to that same double.
    EXPECT_EQ(numbers.WriteNumber(c.value), c.text);
    EXPECT_EQ(numbers.WriteNumber(c.value), c_numbers.WriteNumber(c.value)) << c.text;
    EXPECT_EQ(numbers.ReadNumber(numbers.WriteNumber(c.value)), c.value) << c.text;
  }
  // The two writers agree on every kind of double, the singles the
  // magnification holds among them.
  for (const double value :
       {1e15, 1e16, 123456789012345678.0, 1.5e-5, 0.0001, 0.00012345, 5e-324, 1.7976931348623157e308, -0.0,
        3.4028234663852886e38, 1.1754943508222875e-38, 12345.678, 0.3, 2.0 / 3.0}) {
    // Only agreement is checked here, over extremes such as 5e-324, the largest double, -0.0 and
    // the float limits.
    EXPECT_EQ(numbers.WriteNumber(value), c_numbers.WriteNumber(value)) << value;
  }
}

}  // namespace
}  // namespace halvora::testing

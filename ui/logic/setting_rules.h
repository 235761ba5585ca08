// The acceptance rule of every numeric setting, defined once: the range a
// value must lie in and how it is rounded to what the setting stores.
//
// The Refresh prompts judge an answer read in the user's locale by these
// rules, the command line judges an option's value read in the C locale by
// the same ones, and --help and the refusal lines describe them from here.
// The yes/no settings have no rule: at a prompt every answer means yes or
// no, and on the command line each is a pair of flags.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "ui/logic/number_format.h"
#include "ui/logic/tick_schedule.h"  // the interval's bounds

namespace halvora {

enum class Rounding {
  kNone,           // stored as read (a double)
  kWholeHalfEven,  // to the nearest whole number, a half to the even neighbour
  kSingle,         // to the nearest single-precision number
};

// Whether the range holds the number as read (so an interval of 0.6 is
// refused though it would round to 1) or the value after rounding (so a
// decay factor of 32767.4 is taken as 32767).
enum class RangeHolds { kNumberAsRead, kRoundedValue };

struct NumberRule {
  double low;
  double high;
  Rounding rounding;
  RangeHolds range_holds;
  bool states_range;  // false: any finite number, no range worth naming
};

inline constexpr NumberRule kIntervalRule{kMinTickIntervalMs, kMaxTickIntervalMs, Rounding::kWholeHalfEven,
                                          RangeHolds::kNumberAsRead, true};
inline constexpr NumberRule kDecayFactorRule{std::numeric_limits<std::int16_t>::min(),
                                             std::numeric_limits<std::int16_t>::max(), Rounding::kWholeHalfEven,
                                             RangeHolds::kRoundedValue, true};
inline constexpr NumberRule kMagnificationRule{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                                               Rounding::kSingle, RangeHolds::kRoundedValue, true};
inline constexpr NumberRule kCoefficientRule{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                                             Rounding::kNone, RangeHolds::kRoundedValue, false};

enum class Refusal { kNotANumber, kOutOfRange };

// A value the rule accepts, already rounded (a whole number or a single held
// exactly in the double), or why it refuses.
struct Verdict {
  std::optional<double> value;
  Refusal refusal = Refusal::kNotANumber;
};

// `number` is the text as read: nothing when it is not a number.
Verdict Judge(const NumberRule& rule, std::optional<double> number);

// "from 1 to 65535" in the format's digits; empty for a rule that states no range.
std::string RangeText(const NumberRule& rule, NumberFormat& format);
// "a number from 1 to 65535", or "any finite number".
std::string AcceptedText(const NumberRule& rule, NumberFormat& format);
// "rounded to a whole number, a half to the even neighbour" and the like;
// empty when nothing is rounded.
std::string RoundingText(const NumberRule& rule);

}  // namespace halvora

#include "ui/logic/setting_rules.h"

#include <cmath>

#include "ui/logic/number_conversion.h"

namespace halvora {
namespace {

bool InRange(const NumberRule& rule, double x) { return x >= rule.low && x <= rule.high; }

// Rounded as the rule says; a single beyond its range rounds to an infinity.
double Rounded(const NumberRule& rule, double x) {
  switch (rule.rounding) {
    case Rounding::kWholeHalfEven:
      return RoundHalfEven(x);
    case Rounding::kSingle:
      return static_cast<double>(static_cast<float>(x));
    case Rounding::kNone:
      break;
  }
  return x;
}

std::string WriteBound(const NumberRule& rule, double bound, NumberFormat& format) {
  if (rule.rounding == Rounding::kSingle) return WriteSingle(format, static_cast<float>(bound));
  return format.WriteNumber(bound);
}

}  // namespace

Verdict Judge(const NumberRule& rule, std::optional<double> number) {
  if (!number || !std::isfinite(*number)) return {std::nullopt, Refusal::kNotANumber};
  if (rule.range_holds == RangeHolds::kNumberAsRead && !InRange(rule, *number)) {
    return {std::nullopt, Refusal::kOutOfRange};
  }
  const double value = Rounded(rule, *number);
  if (!std::isfinite(value) || !InRange(rule, value)) return {std::nullopt, Refusal::kOutOfRange};
  return {value, Refusal::kNotANumber};
}

std::string RangeText(const NumberRule& rule, NumberFormat& format) {
  if (!rule.states_range) return {};
  return "from " + WriteBound(rule, rule.low, format) + " to " + WriteBound(rule, rule.high, format);
}

std::string AcceptedText(const NumberRule& rule, NumberFormat& format) {
  if (!rule.states_range) return "any finite number";
  return "a number " + RangeText(rule, format);
}

std::string RoundingText(const NumberRule& rule) {
  switch (rule.rounding) {
    case Rounding::kWholeHalfEven:
      return "rounded to a whole number, a half to the even neighbour";
    case Rounding::kSingle:
      return "rounded to single precision";
    case Rounding::kNone:
      break;
  }
  return {};
}

}  // namespace halvora

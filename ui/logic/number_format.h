// How numbers are read and written in one locale: the settings prompts use
// the user's, the command line the C locale's (a point for decimals).
//
// The acceptance rules (setting_rules.h) and the refusal lines
// (refusal_reason.h) take the numbers through this interface, so the same
// rule speaks the user's digits at a prompt and Latin digits on the command
// line. What WriteNumber writes, ReadNumber reads back as the same double.
// Texts are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halvora {

class NumberFormat {
 public:
  virtual ~NumberFormat() = default;

  // The text as a finite number, blanks around it allowed; nothing when it
  // is not one.
  virtual std::optional<double> ReadNumber(std::string_view text) = 0;
  // The shortest text that ReadNumber reads back as `value`, in this
  // locale's digits.
  virtual std::string WriteNumber(double value) = 0;
  // The mark between the whole part and the fraction: "." or "," or the
  // locale's own.
  virtual std::string DecimalPoint() = 0;
};

// The shortest decimal that reads back as this single (0.1, not the double
// 0.100000001490116...), unless the format would not read it back as the
// same single; then the single's exact value.
std::string WriteSingle(NumberFormat& format, float value);

}  // namespace halvora

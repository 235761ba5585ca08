// A drift coefficient (AA..AE): either the built-in default number or the
// text the user typed, kept together with the number that text reads as.
//
// The text is kept exactly as typed so that the settings prompt can offer it
// back unchanged; reading it as a number depends on the user's locale, which
// is the window layer's business, so the caller hands the number in with it.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace halvora {

inline constexpr double kDefaultCoefficient = 0.01;

class Coefficient {
 public:
  Coefficient() = default;

  // A number with no typed text, offered back as the number written out.
  static Coefficient FromNumber(double number) {
    Coefficient c;
    c.number_ = number;
    return c;
  }

  static Coefficient FromText(std::string typed, double number) {
    Coefficient c;
    c.number_ = number;
    c.typed_ = std::move(typed);
    return c;
  }

  double Number() const { return number_; }
  // The text as typed, or nothing while the coefficient holds the default.
  const std::optional<std::string>& Typed() const { return typed_; }

  friend bool operator==(const Coefficient&, const Coefficient&) = default;

 private:
  double number_ = kDefaultCoefficient;
  std::optional<std::string> typed_;
};

}  // namespace halvora

// Exact printing of floating-point values for failure messages: the
// default output rounds away the bits that these tests are about.
#pragma once

#include <sstream>
#include <string>

namespace halvora::testing {

inline std::string Hex(double x) {
  std::ostringstream out;
  out << std::hexfloat << x;
  return out.str();
}

}  // namespace halvora::testing

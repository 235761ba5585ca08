// Tables of named cases for parameterised tests: each test takes its case's
// `name`, and GoogleTest prints the case (in failures and in the test names
// CTest lists) by that name rather than as raw bytes.
//
//   struct SnapCase { const char* name; ... };
//   HALVORA_PRINT_CASE_BY_NAME(SnapCase)
//   INSTANTIATE_TEST_SUITE_P(Cases, Snap, ::testing::Values(...), halvora::testing::CaseName());
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace halvora::testing {

// The test name of a case: its `name`.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace halvora::testing

// GoogleTest finds a PrintTo beside the case type only, so this defines one
// there: use it in the namespace that holds `Case`.
#define HALVORA_PRINT_CASE_BY_NAME(Case) \
  [[maybe_unused]] void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

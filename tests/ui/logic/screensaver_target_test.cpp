// X window ids as the command line and screensaver daemons write them.
#include "ui/logic/screensaver_target.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace halvora {
namespace {

TEST(ScreensaverTarget, WindowIdsReadInDecimalOrHex) {
  const std::vector<std::pair<std::string, std::optional<std::uint32_t>>> cases = {
      {"12345", 12345u},      {"0x1a00003", 0x1a00003u},    {"0X1A00003", 0x1a00003u},
      {" 0x10 ", 0x10u},      {"4294967295", 0xFFFFFFFFu},  {"0xffffffff", 0xFFFFFFFFu},
      {"0", std::nullopt},  // names no window
      {"0x0", std::nullopt},  {"4294967296", std::nullopt}, {"0x100000000", std::nullopt},
      {"", std::nullopt},     {"  ", std::nullopt},         {"0x", std::nullopt},
      {"x10", std::nullopt},  {"-1", std::nullopt},         {"+5", std::nullopt},
      {"0x-5", std::nullopt}, {"12abc", std::nullopt},      {"0x1g", std::nullopt},
      {"1.0", std::nullopt},  {"1e3", std::nullopt},        {"\xD9\xA1\xD9\xA2", std::nullopt},
  };
  for (const auto& [text, id] : cases) EXPECT_EQ(ParseWindowId(text), id) << "'" << text << "'";
}

}  // namespace
}  // namespace halvora

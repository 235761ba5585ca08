// Scripted answers addressed by setting rather than by position: the tests
// say which setting an answer is for, and the settings table says where that
// setting's prompt comes in the sequence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/ui/logic/scripted_settings_host.h"
#include "ui/logic/settings_table.h"

namespace halvora::testing {

// The offered default taken at every prompt before the named setting's,
// then `answers` from that prompt on.
inline std::vector<std::string> AnswersFrom(std::string_view option, const std::vector<std::string>& answers) {
  std::vector<std::string> script(SettingIndex(option), kAcceptDefault);
  script.insert(script.end(), answers.begin(), answers.end());
  return script;
}

// Every prompt's default taken, once through the whole sequence.
inline std::vector<std::string> EveryDefault() { return std::vector<std::string>(kSettingCount, kAcceptDefault); }

}  // namespace halvora::testing

// The check of a scripted session of the settings sequence against the
// settings table, row by row: which prompt comes next and its text, what it
// offers as its default (the value in force, read back exactly), which answer
// the row's rule refuses (which then changes nothing) and what an accepted
// answer sets.
#pragma once

#include <string>
#include <vector>

#include "tests/fuzz/settings_state.h"
#include "ui/logic/settings_host.h"

namespace halvora::fuzzing {

// One prompt the sequence opened and the state it opened on.
struct ShownStep {
  PromptRequest request;
  SettingsState state;
};

// `shown` and `end` are what runs of the sequence did with `answers`, run
// after run from `start` until every answer had been given (the host answers
// with the empty text once the script is used up). `reader` reads a number
// as the user's locale does.
void CheckAgainstRules(const std::vector<std::string>& answers, const SettingsState& start,
                       const std::vector<ShownStep>& shown, const SettingsState& end, SettingsHost& reader);

}  // namespace halvora::fuzzing

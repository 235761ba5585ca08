// Fuzzes the settings sequence with typed answers: the bytes, split at each
// line feed, are the answers in order (a line holding only byte 0x01 accepts
// the offered default). The sequence runs again and again from its first
// prompt until every answer has been given, on a host that reads numbers as
// an English locale does and answers with the empty text once the script is
// used up.
//
// Checked: the sequence ends, with at most one prompt more than there are
// answers; every prompt, refusal and stored value follows the rules (see
// settings_rules.h), so a refused answer changes nothing; every stored value
// lies in its type's range; the same script on a fresh start gives the same
// prompts and values; and accepting every offered default afterwards changes
// no value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/star_field.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/settings_rules.h"
#include "tests/fuzz/settings_state.h"
#include "tests/sim/field_setup.h"
#include "tests/ui/logic/scripted_settings_host.h"
#include "ui/logic/settings_sequence.h"

namespace halvora::fuzzing {
namespace {

using testing::kAcceptDefault;
using testing::ScriptedSettingsHost;

std::vector<std::string> SplitAnswers(const std::uint8_t* bytes, std::size_t size) {
  std::vector<std::string> answers(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (bytes[i] == '\n') {
      answers.emplace_back();
    } else {
      answers.back() += static_cast<char>(bytes[i]);
    }
  }
  for (std::string& answer : answers) {
    if (answer == "\x01") answer = kAcceptDefault;
  }
  return answers;
}

StarField StartedField() {
  StarField field;
  halvora::testing::StartUp(field, 14400.0f, 27000.0f);
  return field;
}

struct Session {
  std::vector<ShownStep> shown;
  SettingsState end;
};

// Runs the sequence until the script is used up and checks it against the
// rules. `host` carries the interval and label in force.
Session RunScript(StarField& field, ScriptedSettingsHost& host, const std::vector<std::string>& answers) {
  Session session;
  host.on_prompt = [&](std::size_t) {
    session.shown.push_back({host.shown.back().request, SettingsState::Capture(field, host)});
  };
  const SettingsState start = SettingsState::Capture(field, host);
  SettingsSequence sequence(field, host);
  do {
    sequence.Run();
  } while (host.shown.size() < answers.size());
  session.end = SettingsState::Capture(field, host);
  host.on_prompt = nullptr;

  FUZZ_CHECK(session.shown.size() <= answers.size() + 1);
  CheckAgainstRules(answers, start, session.shown, session.end, host);
  FUZZ_CHECK(session.end.interval >= 1 && session.end.interval <= 65535);
  FUZZ_CHECK(std::isfinite(session.end.params.Mag0));
  for (const Coefficient& coefficient : session.end.coefficients) FUZZ_CHECK(std::isfinite(coefficient.Number()));
  if (session.end.recolours > 0) {
    const Color expected = session.end.params.L0_Hidden ? kActiveBorder : kGreen;
    for (int i = 0; i < kLevel0StarCount; ++i) {
      FUZZ_CHECK(field.Level0(i).FillColor == expected && field.Level0(i).BorderColor == expected);
    }
  }
  return session;
}

bool SameSessions(const Session& a, const Session& b) {
  if (a.shown.size() != b.shown.size() || !SameSettings(a.end, b.end)) return false;
  for (std::size_t i = 0; i < a.shown.size(); ++i) {
    const PromptRequest& x = a.shown[i].request;
    const PromptRequest& y = b.shown[i].request;
    if (x.text != y.text || x.default_answer != y.default_answer || !SameSettings(a.shown[i].state, b.shown[i].state)) {
      return false;
    }
  }
  return true;
}

// The values in force; accepting a default may rewrite the label and give a
// default coefficient its number as text.
bool SameValues(const SettingsState& a, const SettingsState& b) {
  for (std::size_t g = 0; g < kGroupCount; ++g) {
    if (!SameBits(a.coefficients[g].Number(), b.coefficients[g].Number())) return false;
    if (a.coefficients[g].Typed() && a.coefficients[g].Typed() != b.coefficients[g].Typed()) return false;
  }
  return a.interval == b.interval && SameParams(a.params, b.params);
}

}  // namespace
}  // namespace halvora::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace halvora;
  using namespace halvora::fuzzing;
  const std::vector<std::string> answers = SplitAnswers(bytes, size);

  StarField field = StartedField();
  ScriptedSettingsHost host(field, answers);
  const Session session = RunScript(field, host, answers);

  StarField fresh_field = StartedField();
  ScriptedSettingsHost fresh_host(fresh_field, answers);
  FUZZ_CHECK(SameSessions(session, RunScript(fresh_field, fresh_host, answers)));

  const std::vector<std::string> defaults(kSettingCount, kAcceptDefault);
  ScriptedSettingsHost default_host(field, defaults);
  default_host.interval = host.interval;
  default_host.label = host.label;
  default_host.recolours = host.recolours;
  const Session accepted = RunScript(field, default_host, defaults);
  FUZZ_CHECK(accepted.shown.size() == defaults.size());
  FUZZ_CHECK(SameValues(session.end, accepted.end));
  return 0;
}

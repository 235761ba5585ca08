// A refused answer brings its prompt back with one line saying why; the
// prompt's own text, its default and every first showing stay as they were.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/sim/field_setup.h"
#include "tests/ui/logic/decimal_mark_format.h"
#include "tests/ui/logic/scripted_settings_host.h"
#include "tests/ui/logic/setting_answers.h"
#include "ui/logic/settings_sequence.h"

namespace halvora {
namespace {

using testing::kAcceptDefault;
using testing::ScriptedSettingsHost;

// The scripted host, reading and writing numbers with a decimal comma.
class CommaHost final : public ScriptedSettingsHost {
 public:
  using ScriptedSettingsHost::ScriptedSettingsHost;
  std::optional<double> ReadNumber(std::string_view text) override { return comma_.ReadNumber(text); }
  std::string WriteNumber(double value) override { return comma_.WriteNumber(value); }
  std::string DecimalPoint() override { return comma_.DecimalPoint(); }

 private:
  testing::DecimalMarkFormat comma_{','};
};

StarField StartedField() {
  StarField field;
  testing::StartUp(field, 14400.0f, 27000.0f);
  return field;
}

// The prompts, by the option of their setting.
constexpr std::string_view kInterval = "interval";
constexpr std::string_view kDecay = "decay-factor";
constexpr std::string_view kMagnification = "magnification";
constexpr std::string_view kCoefficientA = "coefficient-a";
constexpr std::string_view kCoefficientE = "coefficient-e";

TEST(SettingsRefusal, NoPromptShowsAReasonTheFirstTime) {
  StarField field = StartedField();
  ScriptedSettingsHost host(field, testing::EveryDefault());
  SettingsSequence(field, host).Run();
  ASSERT_EQ(host.shown.size(), kSettingCount);
  for (const auto& shown : host.shown) EXPECT_EQ(shown.request.refusal, "") << shown.request.text;
}

struct Case {
  const char* name;
  std::string_view prompt;
  std::string answer;
  std::string reason;
  bool decimal_comma = false;
};

TEST(SettingsRefusal, ARefusedAnswerComesBackWithItsReasonUnderTheSamePrompt) {
  const std::vector<Case> cases = {
      {"interval not a number", kInterval, "abc", "\u2068'abc'\u2069 is not a number"},
      {"interval below 1", kInterval, "0", "must be from 1 to 65535"},
      {"interval below 1 before rounding", kInterval, "0.6", "must be from 1 to 65535"},
      {"interval above 65535", kInterval, "65536", "must be from 1 to 65535"},
      {"interval with a comma", kInterval, "10,5", "\u2068'10,5'\u2069 is not a number here; use a point for decimals"},
      {"interval with a point where a comma is the mark", kInterval, "0.5",
       "\u2068'0.5'\u2069 is not a number here; use a comma for decimals", true},
      {"interval out of range in a comma locale", kInterval, "0,5", "must be from 1 to 65535", true},
      {"decay factor out of range", kDecay, "40000", "must be from -32768 to 32767"},
      {"decay factor not a number", kDecay, "three", "\u2068'three'\u2069 is not a number"},
      {"magnification beyond single precision", kMagnification, "1e39", "must be from -3.4028235e+38 to 3.4028235e+38"},
      {"coefficient not a number", kCoefficientA, "x", "\u2068'x'\u2069 is not a number"},
      {"last coefficient with a point", kCoefficientE, "0.5",
       "\u2068'0.5'\u2069 is not a number here; use a comma for decimals", true},
      {"a control character made visible", kDecay, "5\x1b", "\u2068'5\\x1B'\u2069 is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StarField field = StartedField();
    const std::vector<std::string> answers = testing::AnswersFrom(c.prompt, {c.answer, kAcceptDefault, ""});
    std::unique_ptr<ScriptedSettingsHost> host = c.decimal_comma
                                                     ? std::make_unique<CommaHost>(field, answers)
                                                     : std::make_unique<ScriptedSettingsHost>(field, answers);
    SettingsSequence(field, *host).Run();

    const auto& shown = host->shown;
    const std::size_t first = SettingIndex(c.prompt);
    ASSERT_GE(shown.size(), first + 2);
    const PromptRequest& refused_at = shown[first].request;
    const PromptRequest& again = shown[first + 1].request;
    EXPECT_EQ(refused_at.refusal, "");
    EXPECT_EQ(again.refusal, c.reason);
    EXPECT_EQ(again.text, refused_at.text) << "the prompt's own text stays";
    EXPECT_EQ(again.default_answer, refused_at.default_answer) << "the current value, never the refused text";
    EXPECT_EQ(again.title, refused_at.title);
    if (shown.size() > first + 2) {
      EXPECT_EQ(shown[first + 2].request.refusal, "") << "the next prompt is new";
    }
  }
}

TEST(SettingsRefusal, EachRepeatSaysWhyTheLatestAnswerWasRefused) {
  StarField field = StartedField();
  ScriptedSettingsHost host(field, {"abc", "0", "70000", "5", ""});
  SettingsSequence(field, host).Run();
  ASSERT_EQ(host.shown.size(), 5u);
  EXPECT_EQ(host.shown[0].request.refusal, "");
  EXPECT_EQ(host.shown[1].request.refusal, "\u2068'abc'\u2069 is not a number");
  EXPECT_EQ(host.shown[2].request.refusal, "must be from 1 to 65535");
  EXPECT_EQ(host.shown[3].request.refusal, "must be from 1 to 65535");
  EXPECT_EQ(host.shown[4].request.refusal, "");
  EXPECT_EQ(host.interval, 5);
}

TEST(SettingsRefusal, CancelAfterARefusalEndsTheSequenceAndChangesNothing) {
  StarField field = StartedField();
  ScriptedSettingsHost host(field, {"0", ""});
  SettingsSequence(field, host).Run();
  ASSERT_EQ(host.shown.size(), 2u);
  EXPECT_EQ(host.interval, 100);
  EXPECT_EQ(host.label, "Interval  =  100  ms");
}

}  // namespace
}  // namespace halvora

// Hostile answers at every prompt, read in a pinned English locale by the
// window's own number reader: each is refused or read as the rules say, and
// a refused answer changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <QLocale>
#include <QString>

#include "tests/sim/field_setup.h"
#include "tests/ui/logic/scripted_settings_host.h"
#include "ui/logic/settings_sequence.h"
#include "ui/logic/settings_table.h"
#include "ui/toolkit/locale_numbers.h"

namespace halvora {
namespace {

using testing::kAcceptDefault;

class EnglishLocaleHost final : public testing::ScriptedSettingsHost {
 public:
  using ScriptedSettingsHost::ScriptedSettingsHost;
  std::optional<double> ReadNumber(std::string_view text) override {
    return ReadLocaleNumber(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), english_);
  }
  std::string WriteNumber(double value) override { return WriteLocaleNumber(value, english_).toStdString(); }

 private:
  QLocale english_{QLocale::English, QLocale::UnitedStates};
};

// What each rule makes of an answer as the English locale reads it: the
// value it stores, or nothing where it refuses the answer. A yes/no prompt
// takes every answer; `yes` is what it means there.
struct Hostile {
  const char* name;
  std::string text;
  std::optional<double> interval;
  std::optional<double> decay_factor;
  std::optional<double> magnification;
  std::optional<double> coefficient;
  bool yes = false;
};

std::vector<Hostile> HostileAnswers() {
  const std::nullopt_t refused = std::nullopt;
  return {
      {"only blanks", "   ", refused, refused, refused, refused},
      {"ten thousand digits", std::string(10000, '9'), refused, refused, refused, refused},
      {"beyond the double range", "1e400", refused, refused, refused, refused},
      {"below the double range", "1e-400", refused, refused, refused, refused},
      {"negative zero", "-0", refused, 0.0, -0.0, -0.0},
      {"nan", "nan", refused, refused, refused, refused},
      {"inf", "inf", refused, refused, refused, refused},
      {"arabic-indic digits", "\u0661\u0662", refused, refused, refused, refused},
      {"fullwidth digits", "\uFF11\uFF12", refused, refused, refused, refused},
      {"leading plus", "+5", 5.0, 5.0, 5.0, 5.0},
      {"tabs around", "\t7\t", 7.0, 7.0, 7.0, 7.0},
      {"control character inside", "5\x01", refused, refused, refused, refused},
      {"bell alone", "\x07", refused, refused, refused, refused},
      {"decimal comma in English", "2,5", refused, refused, refused, refused},
  };
}

// The answer's outcome under the setting's rule.
std::optional<double> OutcomeUnder(const NumberRule& rule, const Hostile& h) {
  if (&rule == &kIntervalRule) return h.interval;
  if (&rule == &kDecayFactorRule) return h.decay_factor;
  if (&rule == &kMagnificationRule) return h.magnification;
  if (&rule == &kCoefficientRule) return h.coefficient;
  ADD_FAILURE() << "no outcome stated for this rule";
  return std::nullopt;
}

constexpr int kPromptCount = static_cast<int>(kSettingCount);
const int kFirstCoefficient = static_cast<int>(SettingIndex("coefficient-a"));

// The values the sequence writes, to compare a whole state at once.
struct State {
  int interval;
  std::string label;
  Parameters params;
  std::vector<Coefficient> coefficients;
  Color level0_color;

  static State Of(const StarField& field, const testing::ScriptedSettingsHost& host) {
    State s{host.interval, host.label, field.Params(), {}, field.Level0(0).FillColor};
    for (Group g : kAllGroups) s.coefficients.push_back(field.GroupOf(g).coefficient);
    return s;
  }
};

void ExpectSame(const State& a, const State& b) {
  EXPECT_EQ(a.interval, b.interval);
  EXPECT_EQ(a.label, b.label);
  EXPECT_EQ(a.params.L1_Start_At_L0_CM, b.params.L1_Start_At_L0_CM);
  EXPECT_EQ(a.params.L0_to_L1_Dynamics, b.params.L0_to_L1_Dynamics);
  EXPECT_EQ(a.params.L1_DecayFactor, b.params.L1_DecayFactor);
  EXPECT_EQ(a.params.Mag0, b.params.Mag0);
  EXPECT_EQ(a.params.L0_Hidden, b.params.L0_Hidden);
  EXPECT_TRUE(a.params == b.params) << "every parameter, those above and any other";
  EXPECT_EQ(a.coefficients, b.coefficients);
  EXPECT_EQ(a.level0_color, b.level0_color);
}

// Whether the prompt takes the answer; where it does, `expected` is changed
// the way the answer sets it.
bool Accepts(int prompt, const Hostile& h, State& expected) {
  const Setting& setting = kSettings[static_cast<std::size_t>(prompt)];
  if (const auto* place = std::get_if<ParameterPlace<bool>>(&setting.place)) {
    expected.params.*place->parameter = h.yes;
    if (setting.after == AfterAnswer::kRecolourLevel0) expected.level0_color = h.yes ? kActiveBorder : kGreen;
    return true;
  }
  const std::optional<double> value = OutcomeUnder(*setting.rule, h);
  if (!value) return false;
  std::visit(Overloaded{
                 [&](const TickIntervalPlace&) {
                   expected.interval = static_cast<int>(*value);
                   expected.label = "Interval  =  " + h.text + "  ms";
                 },
                 [&](const auto& place) {
                   using Stored = std::remove_reference_t<decltype(expected.params.*place.parameter)>;
                   expected.params.*place.parameter = static_cast<Stored>(*value);
                 },
                 [&](const CoefficientPlace& place) {
                   expected.coefficients[static_cast<std::size_t>(GroupIndex(place.group))] =
                       Coefficient::FromText(h.text, *value);
                 },
             },
             setting.place);
  return true;
}

TEST(HostileAnswers, AreRefusedOrReadByTheRulesAtEveryPrompt) {
  for (const Hostile& h : HostileAnswers()) {
    for (int prompt = 0; prompt < kPromptCount; ++prompt) {
      SCOPED_TRACE(std::string(h.name) + " at prompt " + std::to_string(prompt + 1));
      StarField field;
      testing::StartUp(field, 14400.0f, 27000.0f);
      std::vector<std::string> answers(static_cast<std::size_t>(prompt), kAcceptDefault);
      answers.push_back(h.text);
      EnglishLocaleHost host(field, answers);
      State expected = State::Of(field, host);
      // An accepted default coefficient is typed text from then on.
      for (int earlier = kFirstCoefficient; earlier < prompt; ++earlier) {
        expected.coefficients[static_cast<std::size_t>(earlier - kFirstCoefficient)] =
            Coefficient::FromText("0.01", 0.01);
      }
      const bool accepted = Accepts(prompt, h, expected);

      SettingsSequence(field, host).Run();

      ExpectSame(State::Of(field, host), expected);
      // A refused answer brings the same prompt back; an accepted one the next.
      const std::size_t shown = host.shown.size();
      const bool last_prompt_accepted = accepted && prompt == kPromptCount - 1;
      ASSERT_EQ(shown, static_cast<std::size_t>(prompt) + (last_prompt_accepted ? 1 : 2));
      if (!accepted) {
        EXPECT_EQ(host.shown[shown - 1].request.text, host.shown[shown - 2].request.text);
      }
    }
  }
}

TEST(HostileAnswers, NegativeZeroIsAcceptedAndItsDefaultsReadBackEqual) {
  StarField field;
  field.ResetToDefaults();
  std::vector<std::string> answers = {"100", "t", "t", "-0", "-0", "t", "-0", "", "100", "t", "t"};
  answers.insert(answers.end(), 5, kAcceptDefault);
  answers.push_back("");
  EnglishLocaleHost host(field, answers);
  SettingsSequence(field, host).Run();
  EXPECT_TRUE(std::signbit(field.Params().Mag0));
  SettingsSequence(field, host).Run();
  EXPECT_EQ(field.Params().L1_DecayFactor, 0);
  EXPECT_EQ(field.Params().Mag0, 0.0f) << "the locale writes zero without its sign; it reads back equal";
  EXPECT_EQ(field.GroupOf(Group::A).coefficient.Typed(), "-0");
  EXPECT_EQ(host.shown[11].request.default_answer, "0");
  EXPECT_EQ(host.shown[14].request.default_answer, "-0") << "a coefficient offers its text as typed";
}

}  // namespace
}  // namespace halvora

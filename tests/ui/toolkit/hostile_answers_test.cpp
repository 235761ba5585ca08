// Hostile answers at every prompt, read in a pinned English locale by the
// window's own number reader: each is refused or read as the rules say, and
// a refused answer changes nothing.
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tests/sim/field_setup.h"
#include "tests/ui/logic/scripted_settings_host.h"
#include "ui/logic/settings_sequence.h"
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

struct Hostile {
  const char* name;
  std::string text;
  std::optional<double> number;  // how it reads as a number, if at all
};

std::vector<Hostile> HostileAnswers() {
  return {
      {"only blanks", "   ", std::nullopt},
      {"ten thousand digits", std::string(10000, '9'), std::nullopt},
      {"beyond the double range", "1e400", std::nullopt},
      {"below the double range", "1e-400", std::nullopt},
      {"negative zero", "-0", -0.0},
      {"nan", "nan", std::nullopt},
      {"inf", "inf", std::nullopt},
      {"arabic-indic digits", "\u0661\u0662", std::nullopt},
      {"fullwidth digits", "\uFF11\uFF12", std::nullopt},
      {"leading plus", "+5", 5.0},
      {"tabs around", "\t7\t", 7.0},
      {"control character inside", "5\x01", std::nullopt},
      {"bell alone", "\x07", std::nullopt},
      {"decimal comma in English", "2,5", std::nullopt},
  };
}

constexpr int kPromptCount = 11;
enum Prompt { kInterval = 0, kStart, kDynamics, kDecay, kMagnification, kHide, kFirstCoefficient };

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
  EXPECT_EQ(a.coefficients, b.coefficients);
  EXPECT_EQ(a.level0_color, b.level0_color);
}

// Whether the prompt takes the answer; where it does, `expected` is changed
// the way the answer sets it.
bool Accepts(int prompt, const Hostile& h, State& expected) {
  switch (prompt) {
    case kInterval:
      if (!h.number || *h.number < 1.0 || *h.number > 65535.0) return false;
      expected.interval = static_cast<int>(*h.number);
      expected.label = "Interval  =  " + h.text + "  ms";
      return true;
    case kStart:
    case kDynamics:
    case kHide: {
      const bool value = h.text[0] == 't' || h.text[0] == 'T';
      bool& flag = prompt == kStart      ? expected.params.L1_Start_At_L0_CM
                   : prompt == kDynamics ? expected.params.L0_to_L1_Dynamics
                                         : expected.params.L0_Hidden;
      flag = value;
      if (prompt == kHide) expected.level0_color = value ? kActiveBorder : kGreen;
      return true;
    }
    case kDecay:
      if (!h.number) return false;
      expected.params.L1_DecayFactor = static_cast<std::int16_t>(*h.number);
      return true;
    case kMagnification:
      if (!h.number) return false;
      expected.params.Mag0 = static_cast<float>(*h.number);
      return true;
    default:
      if (!h.number) return false;
      expected.coefficients[static_cast<std::size_t>(prompt - kFirstCoefficient)] =
          Coefficient::FromText(h.text, *h.number);
      return true;
  }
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

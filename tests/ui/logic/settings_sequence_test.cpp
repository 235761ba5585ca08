#include "ui/logic/settings_sequence.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/sim/field_setup.h"
#include "tests/ui/logic/scripted_settings_host.h"
#include "tests/ui/logic/setting_answers.h"

namespace halvora {
namespace {

using testing::AnswersFrom;
using testing::EveryDefault;
using testing::kAcceptDefault;
using testing::ScriptedSettingsHost;

const std::string kIntervalPrompt = "Enter an Increment from 1 to 65535";

// A field as the window holds it after start-up.
StarField StartedField() {
  StarField field;
  testing::StartUp(field, 14400.0f, 27000.0f);
  return field;
}

struct Session {
  StarField field = StartedField();
  std::optional<ScriptedSettingsHost> host;

  explicit Session(std::vector<std::string> answers) { host.emplace(field, std::move(answers)); }
  Session& Go() {
    SettingsSequence(field, *host).Run();
    return *this;
  }
  std::vector<std::string> PromptTexts() const {
    std::vector<std::string> texts;
    for (const auto& p : host->shown) texts.push_back(p.request.text);
    return texts;
  }
};

TEST(SettingsSequence, AsksEveryPromptInOrderWithCurrentValuesAsDefaults) {
  Session run(EveryDefault());
  run.Go();

  // Each prompt's text and the default it offers, in the order asked.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {kIntervalPrompt, "100"},
      {YesNoPromptText("Start L1 @ L0CM?"), "True"},
      {YesNoPromptText("L0 -> L1 dynamics?"), "True"},
      {"DecayFactor", "3"},
      {"Magnification", "1"},
      {YesNoPromptText("Hide L0 transients?"), "True"},
      {"Power law A", "0.01"},
      {"Power law B", "0.01"},
      {"Power law C", "0.01"},
      {"Power law D", "0.01"},
      {"Power law E", "0.01"},
  };
  std::vector<std::pair<std::string, std::string>> shown;
  for (const auto& p : run.host->shown) shown.emplace_back(p.request.text, p.request.default_answer);
  EXPECT_EQ(shown, expected);
}

TEST(SettingsSequence, YesNoPromptIsFourLinesJoinedByLoneCarriageReturns) {
  EXPECT_EQ(YesNoPromptText("Start L1 @ L0CM?"),
            "Start L1 @ L0CM?\r"
            "     True - t or word beginning with t\r"
            "     Cancel - click Cancel or leave a blank\r"
            "     False - anything else");
}

TEST(SettingsSequence, AcceptingEveryDefaultChangesNothing) {
  Session run(EveryDefault());
  const StarField before = run.field;
  run.Go();
  EXPECT_EQ(run.host->interval, 100);
  EXPECT_EQ(run.host->label, "Interval  =  100  ms");
  EXPECT_EQ(run.field.Params().L1_Start_At_L0_CM, before.Params().L1_Start_At_L0_CM);
  EXPECT_EQ(run.field.Params().L0_to_L1_Dynamics, before.Params().L0_to_L1_Dynamics);
  EXPECT_EQ(run.field.Params().L1_DecayFactor, before.Params().L1_DecayFactor);
  EXPECT_EQ(run.field.Params().Mag0, before.Params().Mag0);
  EXPECT_EQ(run.field.Params().L0_Hidden, before.Params().L0_Hidden);
  for (Group g : kAllGroups) EXPECT_EQ(run.field.GroupOf(g).coefficient.Number(), 0.01);
  EXPECT_EQ(run.field.Level0(0).FillColor, kActiveBorder);
}

TEST(SettingsSequence, IntervalAnswersOutsideOneTo65535AreAskedAgain) {
  // Bounds apply to the number as typed, before rounding.
  const std::vector<std::string> refused = {"0", "65536", "-5", "abc", "0.6", "65535.4", "nan", "inf", "1e400", " "};
  std::vector<std::string> answers = refused;
  answers.push_back("");
  Session run(answers);
  run.Go();

  ASSERT_EQ(run.host->shown.size(), refused.size() + 1);
  for (const auto& p : run.host->shown) {
    EXPECT_EQ(p.request.text, kIntervalPrompt);
    EXPECT_EQ(p.request.default_answer, "100") << "the refused text is never offered back";
  }
  EXPECT_EQ(run.host->interval, 100);
  EXPECT_EQ(run.host->label, "Interval  =  100  ms");
}

TEST(SettingsSequence, AcceptedIntervalRoundsHalfToEvenAndLabelShowsTheTypedText) {
  struct Case {
    std::string answer;
    int interval;
  };
  for (const Case& c : std::vector<Case>{
           {"1", 1}, {"1.4", 1}, {"11.5", 12}, {"10.5", 10}, {"65535", 65535}, {" 42 ", 42}, {"65534.5", 65534}}) {
    SCOPED_TRACE(c.answer);
    Session run({c.answer, ""});
    run.Go();
    EXPECT_EQ(run.host->interval, c.interval);
    EXPECT_EQ(run.host->label, "Interval  =  " + c.answer + "  ms");
    EXPECT_EQ(run.host->shown.size(), 2u) << "the next prompt follows an accepted interval";
  }
}

TEST(SettingsSequence, YesNoRuleLooksAtTheFirstCharacterOnly) {
  struct Case {
    std::string answer;
    bool value;
  };
  for (const Case& c : std::vector<Case>{{"t", true},
                                         {"True", true},
                                         {"Tomorrow", true},
                                         {"T", true},
                                         {"yes", false},
                                         {"f", false},
                                         {" t", false},
                                         {"no", false},
                                         {"1", false}}) {
    SCOPED_TRACE(c.answer);
    Session run(AnswersFrom("start-at-centre", {c.answer, c.answer, ""}));
    run.field.Params().L1_Start_At_L0_CM = !c.value;
    run.field.Params().L0_to_L1_Dynamics = !c.value;
    run.Go();
    EXPECT_EQ(run.field.Params().L1_Start_At_L0_CM, c.value);
    EXPECT_EQ(run.field.Params().L0_to_L1_Dynamics, c.value);
  }
}

TEST(SettingsSequence, EachAnswerTakesEffectBeforeTheNextPromptOpens) {
  Session run({"7", "f", "f", "9", "2", "f", ""});
  run.Go();
  const auto& shown = run.host->shown;
  ASSERT_EQ(shown.size(), 7u);
  EXPECT_EQ(shown[1].interval_at_prompt, 7);
  EXPECT_FALSE(shown[2].params_at_prompt.L1_Start_At_L0_CM);
  EXPECT_FALSE(shown[3].params_at_prompt.L0_to_L1_Dynamics);
  EXPECT_EQ(shown[4].params_at_prompt.L1_DecayFactor, 9);
  EXPECT_EQ(shown[5].params_at_prompt.Mag0, 2.0f);
  EXPECT_FALSE(shown[6].params_at_prompt.L0_Hidden);
  EXPECT_EQ(run.field.Level0(49).FillColor, kGreen) << "recoloured before the coefficient prompts";
}

// Where the sequence ends early, everything before stays and everything after is untouched.
TEST(SettingsSequence, CancelKeepsEarlierAnswersAndLeavesLaterValues) {
  {
    SCOPED_TRACE("cancel at the interval changes nothing, not even the label");
    Session run({""});
    run.Go();
    EXPECT_EQ(run.host->label, "Interval  =  100  ms");
    EXPECT_EQ(run.host->shown.size(), 1u);
  }
  {
    SCOPED_TRACE("cancel at a yes/no prompt");
    Session run({"20", "f", ""});
    run.Go();
    EXPECT_EQ(run.host->interval, 20);
    EXPECT_FALSE(run.field.Params().L1_Start_At_L0_CM);
    EXPECT_TRUE(run.field.Params().L0_to_L1_Dynamics);
  }
  {
    SCOPED_TRACE("cancel at DecayFactor");
    Session run({"20", "f", "f", ""});
    run.Go();
    EXPECT_EQ(run.host->interval, 20);
    EXPECT_FALSE(run.field.Params().L1_Start_At_L0_CM);
    EXPECT_FALSE(run.field.Params().L0_to_L1_Dynamics);
    EXPECT_EQ(run.field.Params().L1_DecayFactor, 3);
    EXPECT_EQ(run.field.Params().Mag0, 1.0f);
    EXPECT_TRUE(run.field.Params().L0_Hidden);
    EXPECT_EQ(run.field.Level0(7).FillColor, kActiveBorder);
    EXPECT_EQ(run.host->recolours, 0);
  }
  {
    SCOPED_TRACE("cancel at Hide L0 transients: no recolouring");
    Session run({"20", "t", "t", "5", "3", ""});
    run.Go();
    EXPECT_EQ(run.field.Params().Mag0, 3.0f);
    EXPECT_TRUE(run.field.Params().L0_Hidden);
    EXPECT_EQ(run.host->recolours, 0);
  }
  {
    SCOPED_TRACE("cancel at Power law C");
    Session run({"20", "t", "t", "5", "3", "t", "0.5", "0.25", ""});
    run.Go();
    EXPECT_EQ(run.field.GroupOf(Group::A).coefficient.Typed(), "0.5");
    EXPECT_EQ(run.field.GroupOf(Group::B).coefficient.Number(), 0.25);
    for (Group g : {Group::C, Group::D, Group::E}) EXPECT_EQ(run.field.GroupOf(g).coefficient, Coefficient{});
  }
}

TEST(SettingsSequence, DecayFactorRoundsHalfToEvenAndRefusesWhatA16BitIntegerCannotHold) {
  struct Case {
    std::vector<std::string> answers;   // from the decay factor's prompt on
    std::optional<std::int16_t> decay;  // nothing: the sequence ended at the prompt
    std::size_t decay_prompts;
  };
  const std::vector<Case> cases = {
      {{"7.5", ""}, 8, 1},
      {{"6.5", ""}, 6, 1},
      {{"-32768", ""}, -32768, 1},
      {{"32767.4", ""}, 32767, 1},
      {{"0", ""}, 0, 1},
      {{"32767.5", "-32768.6", "40000", "abc", "nan", "1e400", " ", "12", ""}, 12, 8},
      {{"abc", ""}, std::nullopt, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.front());
    Session run(AnswersFrom("decay-factor", c.answers));
    run.Go();
    EXPECT_EQ(run.field.Params().L1_DecayFactor, c.decay.value_or(3));
    std::size_t decay_prompts = 0;
    for (const auto& p : run.host->shown) {
      if (p.request.text == "DecayFactor") {
        ++decay_prompts;
        EXPECT_EQ(p.request.default_answer, "3");
      }
    }
    EXPECT_EQ(decay_prompts, c.decay_prompts);
  }
}

TEST(SettingsSequence, MagnificationTakesAnyFiniteSingleAndRefusesTheRest) {
  struct Case {
    std::string answer;
    std::optional<float> mag0;
  };
  for (const Case& c : std::vector<Case>{{"2", 2.0f},
                                         {"0.1", 0.1f},
                                         {"0", 0.0f},
                                         {"-1", -1.0f},
                                         {"3.4e38", 3.4e38f},
                                         {"1e39", std::nullopt},
                                         {"inf", std::nullopt},
                                         {"nan", std::nullopt},
                                         {"abc", std::nullopt}}) {
    SCOPED_TRACE(c.answer);
    Session run(AnswersFrom("magnification", {c.answer, ""}));
    run.Go();
    EXPECT_EQ(run.field.Params().Mag0, c.mag0.value_or(1.0f));
    const std::string& next_text = run.host->shown.back().request.text;
    EXPECT_EQ(next_text, c.mag0 ? YesNoPromptText("Hide L0 transients?") : "Magnification");
  }
}

TEST(SettingsSequence, MagnificationIsOfferedBackAsItsShortestDecimal) {
  std::vector<std::string> answers = AnswersFrom("magnification", {"0.1", ""});
  const std::vector<std::string> second_run = AnswersFrom("hide-transients", {""});
  answers.insert(answers.end(), second_run.begin(), second_run.end());
  Session run(answers);
  run.Go();
  run.Go();
  const auto& second_run_magnification = run.host->shown[run.host->shown.size() - 2];
  ASSERT_EQ(second_run_magnification.request.text, "Magnification");
  EXPECT_EQ(second_run_magnification.request.default_answer, "0.1");
  EXPECT_EQ(run.field.Params().Mag0, 0.1f);
}

TEST(SettingsSequence, HideLevel0RecoloursAllFiftyStarsEitherWay) {
  std::vector<std::string> answers = AnswersFrom("hide-transients", {"f", ""});
  const std::vector<std::string> second_run = AnswersFrom("hide-transients", {"t", ""});
  answers.insert(answers.end(), second_run.begin(), second_run.end());
  Session run(answers);
  run.field.Level0(12).Visible = true;
  run.Go();
  for (int i = 0; i < kLevel0StarCount; ++i) EXPECT_EQ(run.field.Level0(i).FillColor, kGreen) << i;
  EXPECT_EQ(run.field.Level0(12).BorderColor, kGreen);
  EXPECT_EQ(run.host->recolours, 1);
  run.Go();
  for (int i = 0; i < kLevel0StarCount; ++i) EXPECT_EQ(run.field.Level0(i).FillColor, kActiveBorder) << i;
  EXPECT_EQ(run.host->recolours, 2);
}

TEST(SettingsSequence, CoefficientKeepsTheTextAsTypedAndOffersItBack) {
  std::vector<std::string> answers =
      AnswersFrom("coefficient-a", {" 0.5", "abc", "nan", "1e400", "2e-3", "1", "-0", ""});
  const std::vector<std::string> second_run = AnswersFrom("coefficient-e", {""});
  answers.insert(answers.end(), second_run.begin(), second_run.end());
  Session run(answers);
  run.Go();
  const StarField& field = run.field;
  EXPECT_EQ(field.GroupOf(Group::A).coefficient.Typed(), " 0.5");
  EXPECT_EQ(field.GroupOf(Group::A).coefficient.Number(), 0.5);
  EXPECT_EQ(field.GroupOf(Group::B).coefficient.Typed(), "2e-3") << "refused texts leave no trace";
  EXPECT_EQ(field.GroupOf(Group::B).coefficient.Number(), 0.002);
  EXPECT_EQ(field.GroupOf(Group::D).coefficient.Typed(), "-0");

  run.Go();
  std::vector<std::string> offered;
  for (const auto& p : run.host->shown) {
    if (p.request.text.starts_with("Power law")) offered.push_back(p.request.default_answer);
  }
  // First run: A, B four times (three refusals), C, D, E; second run: A..E.
  EXPECT_EQ(offered, (std::vector<std::string>{"0.01", "0.01", "0.01", "0.01", "0.01", "0.01", "0.01", "0.01", " 0.5",
                                               "2e-3", "1", "-0", "0.01"}));
}

TEST(SettingsSequence, TitleAndPositionAreReadAfreshForEveryPrompt) {
  Session run(AnswersFrom("decay-factor", {""}));
  run.host->dates = {"12/13/26", "12/14/26"};
  // A full-screen toggle while the second prompt is open moves the third.
  run.host->on_prompt = [&](std::size_t n) {
    if (n == 2) run.field.SetFieldExtent(1000.0f, 2000.0f);
  };
  run.Go();
  const auto& shown = run.host->shown;
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].request.title, "12/13/26");
  EXPECT_EQ(shown[1].request.title, "12/14/26") << "a sequence left open over midnight shows the new date";
  EXPECT_DOUBLE_EQ(shown[0].request.left_twips, 0.65 * 27000.0);
  EXPECT_DOUBLE_EQ(shown[0].request.top_twips, 0.7 * 14400.0);
  EXPECT_DOUBLE_EQ(shown[2].request.left_twips, 0.65 * 2000.0);
  EXPECT_DOUBLE_EQ(shown[2].request.top_twips, 0.7 * 1000.0);
}

}  // namespace
}  // namespace halvora

// The page's prompts against the desktop's: the same answers, given one at
// a time to a walk that replays them, show the same prompts and leave the
// same field, interval, label and redraws as the settings sequence run
// straight through.
#include "web/replayed_prompts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/star_field.h"
#include "tests/named_cases.h"
#include "tests/ui/logic/scripted_settings_host.h"
#include "ui/logic/settings_sequence.h"

namespace halvora::testing {
namespace {

// Stands in for the page's effects and keeps what each call leaves, so that the test can hold the
// final interval, label, recolour count and timer restarts against the desktop host's. Its date is
// the same fixed one the desktop host is given below, so a prompt that shows today's date reads
// alike on both sides.
class RecordedEffects final : public PromptEffects {
 public:
  int TickInterval() override { return interval; }
  void SetTickInterval(int milliseconds) override {
    interval = milliseconds;
    ++timer_restarts;
  }
  void SetIntervalLabel(std::string_view text) override { label = text; }
  void Level0ColorsChanged() override { ++recolours; }
  std::string TodayShortDate() override { return "13/12/2026"; }

  int interval = 100;
  int timer_restarts = 0;
  std::string label = "Interval  =  100  ms";
  int recolours = 0;
};

// The desktop's host, counting the timer's restarts.
class CountingHost final : public ScriptedSettingsHost {
 public:
  using ScriptedSettingsHost::ScriptedSettingsHost;
  void SetTickInterval(int milliseconds) override {
    ScriptedSettingsHost::SetTickInterval(milliseconds);
    ++timer_restarts;
  }
  int timer_restarts = 0;
};

// One walk: a name for the test's output, and the answers given in order to both sides.
struct WalkCase {
  const char* name;
  std::vector<std::string> answers;  // "" ends the walk
};
HALVORA_PRINT_CASE_BY_NAME(WalkCase)

class ReplayedWalk : public ::testing::TestWithParam<WalkCase> {};

// The desktop sequence runs straight through on its scripted answers; the page is then fed the
// same answers one at a time, each only while a prompt waits, and every prompt it shows is
// collected for comparison.
TEST_P(ReplayedWalk, ShowsAndLeavesWhatTheDesktopSequenceDoes) {
  StarField desktop_field;
  CountingHost desktop(desktop_field, GetParam().answers);
  desktop.dates = {"13/12/2026"};
  SettingsSequence(desktop_field, desktop).Run();

  StarField page_field;
  RecordedEffects effects;
  ReplayedPrompts page(page_field, effects);
  std::vector<PromptRequest> shown;
  // Start and Answer both report whether a prompt now waits; once neither does, any answers left
  // over are not given.
  bool waiting = page.Start();
  for (const std::string& answer : GetParam().answers) {
    if (!waiting) break;
    shown.push_back(*page.Waiting());
    waiting = page.Answer(answer);
  }
  // A prompt still waiting after the last answer is collected too, so the size check reports it
  // instead of it going unseen.
  if (waiting) shown.push_back(*page.Waiting());

  // ASSERT rather than EXPECT, so the loop below never indexes past either list.
  ASSERT_EQ(shown.size(), desktop.shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE("prompt " + std::to_string(i + 1));
    const PromptRequest& want = desktop.shown[i].request;
    EXPECT_EQ(shown[i].text, want.text);
    EXPECT_EQ(shown[i].title, want.title);
    EXPECT_EQ(shown[i].default_answer, want.default_answer);
    EXPECT_EQ(shown[i].refusal, want.refusal);
  }
  // Beside the parameters, each group's coefficient is compared both as a number and as the text
  // typed, along with the first level-0 star's fill colour.
  EXPECT_EQ(page_field.Params(), desktop_field.Params());
  for (const Group g : {Group::A, Group::B, Group::C, Group::D, Group::E}) {
    EXPECT_EQ(page_field.GroupOf(g).coefficient.Number(), desktop_field.GroupOf(g).coefficient.Number());
    EXPECT_EQ(page_field.GroupOf(g).coefficient.Typed(), desktop_field.GroupOf(g).coefficient.Typed());
  }
  EXPECT_EQ(page_field.Level0(0).FillColor, desktop_field.Level0(0).FillColor);
  EXPECT_EQ(effects.interval, desktop.interval);
  EXPECT_EQ(effects.label, desktop.label);
  EXPECT_EQ(effects.recolours, desktop.recolours);
  // An accepted interval restarts the timer once, however many answers follow it.
  EXPECT_EQ(effects.timer_restarts, desktop.timer_restarts);
  EXPECT_FALSE(page.Waiting());
}

// The walks cover cancelling at once, refused answers before an accepted one, every prompt
// answered, a refusal at the last prompt, and halves.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayedWalk,
    ::testing::Values(WalkCase{"CancelAtOnce", {""}}, WalkCase{"IntervalThenCancel", {"20", ""}},
                      WalkCase{"RefusedThenAccepted", {"0,5", "abc", "0", "20", "f", ""}},
                      WalkCase{"ShowsLevel0", {"20", "t", "t", "3", "1", "f", ""}},
                      WalkCase{"EveryPrompt", {"7", "f", "f", "9", "2.5", "f", "0.5", "0.25", "1e-3", "-2", "0.05"}},
                      WalkCase{"RefusedAtTheLast",
                               {"100", "t", "t", "3", "1", "t", "0.01", "0.01", "0.01", "0.01", "x", ""}},
                      WalkCase{"HalfRoundsToEven", {"10.5", "t", "t", "7.5", "1e38", ""}}),
    CaseName());

// After Cancel no prompt waits, so a further answer is refused; a fresh Start asks for the
// increment again, offering the "20" accepted before as its default.
TEST(ReplayedPrompts, CancelEndsTheWalkAndAFreshStartAsksFromTheFirst) {
  StarField field;
  RecordedEffects effects;
  ReplayedPrompts page(field, effects);
  ASSERT_TRUE(page.Start());
  ASSERT_TRUE(page.Answer("20"));
  EXPECT_EQ(page.Waiting()->text.substr(0, 16), "Start L1 @ L0CM?");
  EXPECT_FALSE(page.Answer(""));
  EXPECT_FALSE(page.Answer("f")) << "no prompt waits after Cancel";
  ASSERT_TRUE(page.Start());
  EXPECT_EQ(page.Waiting()->text, "Enter an Increment from 1 to 65535");
  EXPECT_EQ(page.Waiting()->default_answer, "20");
}

}  // namespace
}  // namespace halvora::testing

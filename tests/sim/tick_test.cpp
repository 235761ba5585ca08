// The tick as a whole: its draws, its order of steps, counts and caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/star_field.h"
#include "tests/sim/field_setup.h"
#include "tests/sim/scripted_random_source.h"

namespace halvora {
namespace {

// Records the order of reseeds ('R') and draws ('N').
class RecordingSource final : public RandomSource {
 public:
  void Reseed() override { events += 'R'; }
  float Next() override {
    events += 'N';
    return 0.0f;
  }
  std::string events;
};

class TickTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartUp(field, 600.0f, 800.0f); }
  StarField field;
};

// A source that always returns the same draw shows star 10g + j of every
// group at the same place in every tick, and the expiry hides that same star
// again. Every tick therefore counts one star per group and finds its centre
// of mass at that place: the centres start again from 0 in every tick.
TEST_F(TickTest, ConstantSourceShowsAndHidesTheSameStarOfEveryGroup) {
  const struct {
    const char* name;
    float draw;
    float mag0;
    int element;      // j = floor(10 x draw)
    float top, left;  // where it appears, with H 600 and W 800
  } kCases[] = {
      {"always 0, Mag0 2: the first corner of the magnified field", 0.0f, 2.0f, 0, -300.0f, -400.0f},
      {"always 0.5, Mag0 1: the middle of the field", 0.5f, 1.0f, 5, 300.0f, 400.0f},
  };
  for (const auto& c : kCases) {
    testing::StartUp(field, 600.0f, 800.0f);
    field.Params().Mag0 = c.mag0;
    testing::ScriptedRandomSource random({}, c.draw);
    for (int tick = 0; tick < 3; ++tick) {
      SCOPED_TRACE(::testing::Message() << c.name << ", tick " << tick);
      field.Tick(random);
      for (Group g : kAllGroups) {
        const StarGroup& grp = field.GroupOf(g);
        EXPECT_EQ(grp.count0, 1);
        const Star& shown = field.Level0(FirstLevel0Of(g) + c.element);
        EXPECT_EQ(shown.Top, c.top);
        EXPECT_EQ(shown.Left, c.left);
        EXPECT_EQ(grp.CGY0, c.top);
        EXPECT_EQ(grp.CGX0, c.left);
      }
      for (int e = 0; e < kLevel0StarCount; ++e) EXPECT_FALSE(field.Level0(e).Visible) << e;
      // Group A's one star gives MassFactor 1, so the default decay factor
      // hides two stars, both drawn as the one just born.
      EXPECT_EQ(field.CountCaption(), "Zero count = 1       One count = 0");
      EXPECT_EQ(field.Count1A(), 0);
    }
    EXPECT_EQ(random.Reseeds(), 3);
  }
}

TEST_F(TickTest, OneReseedBeforeEveryDraw) {
  RecordingSource random;
  field.Tick(random);
  field.Tick(random);
  // Default decay factor 3, every group at MassFactor 1: 25 + 5 x 2 draws.
  const std::string one_tick = "R" + std::string(35, 'N');
  EXPECT_EQ(random.events, one_tick + one_tick);
}

TEST_F(TickTest, DrawsPerTick) {
  // Every group shows one star at the origin: MassFactor 1, so each group's
  // decay makes floor(factor - 1) draws when that is at least 1.
  const struct {
    std::int16_t decay_factor;
    bool start_at_cm;
    std::size_t draws;
  } kCases[] = {
      {0, true, 25},  {0, false, 35},           {1, true, 25},      {2, true, 30},       {3, true, 35},
      {3, false, 45}, {100, true, 25 + 5 * 99}, {-32768, true, 25}, {-32768, false, 35}, {32767, true, 25 + 5 * 32766},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "decay factor " << c.decay_factor << " start at CM " << c.start_at_cm);
    testing::StartUp(field, 600.0f, 800.0f);
    field.Params().L1_DecayFactor = c.decay_factor;
    field.Params().L1_Start_At_L0_CM = c.start_at_cm;
    testing::ScriptedRandomSource random({});
    field.Tick(random);
    EXPECT_EQ(random.Draws(), c.draws);
    EXPECT_EQ(random.Reseeds(), 1);
  }
}

TEST_F(TickTest, CaptionJoinsBothCountsWithSevenBlanks) {
  const struct {
    int level0_a;  // visible before the tick; the spawn adds one more
    int level1_a;  // visible before the tick; the birth adds one more
    const char* caption;
  } kCases[] = {
      {2, 6, "Zero count = 3       One count = 7"},
      {0, 0, "Zero count = 1       One count = 1"},
      {9, 9, "Zero count = 10       One count = 10"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.caption);
    testing::StartUp(field, 600.0f, 800.0f);
    field.Params().L1_DecayFactor = 0;
    // Stars 1..n are shown beforehand; the spawn and the birth both pick
    // star 0 (draws of 0).
    for (int i = 1; i <= c.level0_a; ++i) testing::ShowLevel0(field, i, 10.0f * i, 5.0f * i);
    for (int i = 1; i <= c.level1_a; ++i) field.Level1(Group::A, i).Visible = true;
    testing::ScriptedRandomSource random({});
    field.Tick(random);
    EXPECT_EQ(field.CountCaption(), c.caption);
    EXPECT_EQ(field.GroupOf(Group::A).count0, c.level0_a + 1);
    EXPECT_EQ(field.Count1A(), c.level1_a + 1);
  }
}

// One tick end to end with the default parameters: spawn, formation at the
// centre of mass, drift of an older star with this tick's count and centre,
// then expiry of a star that still counted.
TEST_F(TickTest, StepsSeeEachOthersResultsInOrder) {
  field.Params().L1_DecayFactor = 0;
  Star& older = field.Level1(Group::A, 5);
  older.Visible = true;
  older.Top = 100.0f;
  older.Left = 100.0f;
  field.GroupOf(Group::A).weight[5] = 0.5;

  std::vector<float> script = {0.0f, 0.5f, 0.25f};  // A: star 0 at Top 300, Left 200
  script.resize(15, 0.0f);                          // B..E: star 10g at the origin
  script.push_back(0.3f);                           // A's birth: level-1 star 3
  script.resize(20, 0.0f);                          // B..E's births: star 0
  script.push_back(0.0f);                           // expiry of A: star 0
  script.push_back(0.9f);                           // expiry of B: star 19, hidden already
  testing::ScriptedRandomSource random(script);
  field.Tick(random);

  EXPECT_EQ(random.Draws(), 25u);
  EXPECT_EQ(field.GroupOf(Group::A).CGX0, 200.0f);
  EXPECT_EQ(field.GroupOf(Group::A).CGY0, 300.0f);
  const Star& born = field.Level1(Group::A, 3);
  EXPECT_TRUE(born.Visible);
  EXPECT_EQ(born.Top, 300.0f);  // at the centre: no pull left
  EXPECT_EQ(born.Left, 200.0f);
  EXPECT_EQ(field.GroupOf(Group::A).weight[3], 1.0);  // one star: MassFactor 1
  // Pulled by weight 0.5, count 1, coefficient 0.01 toward (300, 200).
  EXPECT_EQ(older.Top, 101.0f);
  EXPECT_EQ(older.Left, 100.5f);
  EXPECT_FALSE(field.Level0(0).Visible);
  EXPECT_TRUE(field.Level0(10).Visible);  // B's expiry picked star 19
  EXPECT_FALSE(field.Level0(19).Visible);
  for (int e : {20, 30, 40}) EXPECT_FALSE(field.Level0(e).Visible) << e;
  EXPECT_EQ(field.CountCaption(), "Zero count = 1       One count = 2");
}

}  // namespace
}  // namespace halvora

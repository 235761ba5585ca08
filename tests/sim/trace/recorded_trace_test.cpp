// The model's results, tick by tick, against the recorded traces, and the
// fingerprint that the traces rest on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "sim/star_field.h"
#include "tests/sim/field_setup.h"
#include "tests/sim/trace/scenarios.h"
#include "tests/sim/trace/state_hash.h"
#include "tests/sim/trace/trace_file.h"

namespace halvora::testing {
namespace {

std::vector<Trace> RunAllScenarios() {
  std::vector<Trace> traces;
  for (const Scenario& scenario : Scenarios()) traces.push_back({std::string(scenario.name), RunScenario(scenario)});
  return traces;
}

std::string Hex(std::uint64_t hash) {
  std::ostringstream out;
  out << std::hex << hash;
  return out.str();
}

// Where each scenario of `actual` first departs from its recording, in
// words, in the order of `actual`; empty when they agree.
std::string FirstDifference(const std::vector<Trace>& recorded, const std::vector<Trace>& actual) {
  std::map<std::string_view, const Trace*> by_name;
  for (const Trace& trace : recorded) by_name[trace.scenario] = &trace;
  std::ostringstream report;
  std::size_t differing = 0;
  for (const Trace& run : actual) {
    const auto found = by_name.find(run.scenario);
    if (found == by_name.end()) {
      report << "scenario " << run.scenario << " is not recorded\n";
      ++differing;
      continue;
    }
    const auto& want = found->second->hashes;
    by_name.erase(found);
    const auto& got = run.hashes;
    const auto [want_end, got_end] = std::mismatch(want.begin(), want.end(), got.begin(), got.end());
    if (want_end == want.end() && got_end == got.end()) continue;
    ++differing;
    report << "scenario " << run.scenario << " first differs at tick " << (want_end - want.begin()) + 1;
    if (want_end != want.end() && got_end != got.end()) {
      report << ": recorded " << Hex(*want_end) << ", now " << Hex(*got_end);
    } else {
      report << ": " << want.size() << " ticks recorded, " << got.size() << " run";
    }
    report << "\n";
  }
  for (const auto& [name, trace] : by_name) {
    report << "scenario " << name << " is recorded but no longer run\n";
    ++differing;
  }
  if (differing == 0) return {};
  report << differing << " scenario(s) differ. If the change is meant to change the model's results, run "
         << "script/record-traces and say why in the commit message.";
  return report.str();
}

TEST(RecordedTraces, EveryScenarioMatchesItsRecordingTickByTick) {
  std::ifstream file(HALVORA_RECORDED_TRACES);
  ASSERT_TRUE(file) << "cannot read " << HALVORA_RECORDED_TRACES;
  std::string error;
  const auto recorded = ReadTraces(file, error);
  ASSERT_TRUE(recorded) << HALVORA_RECORDED_TRACES << ": " << error;
  const std::string difference = FirstDifference(*recorded, RunAllScenarios());
  EXPECT_TRUE(difference.empty()) << difference;
}

// The scenarios replay: nothing in them reads the clock or depends on the
// order in which they run.
TEST(RecordedTraces, ScenariosReplayExactly) {
  std::set<std::string_view> names;
  for (const Scenario& scenario : Scenarios()) {
    SCOPED_TRACE(scenario.name);
    EXPECT_TRUE(names.insert(scenario.name).second) << "the name is taken twice";
    EXPECT_EQ(scenario.name.find_first_of(" \t#"), std::string_view::npos);
    EXPECT_EQ(RunScenario(scenario), RunScenario(scenario));
  }
}

TEST(RecordedTraces, FileFormatRoundTrips) {
  const Trace a{"a", {1, 0xffffffffffffffffULL, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
  const Trace b{"b-0.5", {0x0123456789abcdefULL}};
  std::stringstream text;
  WriteTrace(text, a);
  WriteTrace(text, b);
  EXPECT_EQ(text.str(),
            "a 1 0000000000000001 ffffffffffffffff 0000000000000003 0000000000000004 0000000000000005 "
            "0000000000000006 0000000000000007 0000000000000008 0000000000000009 000000000000000a\n"
            "a 11 000000000000000b 000000000000000c\n"
            "b-0.5 1 0123456789abcdef\n");
  std::string error;
  const auto read = ReadTraces(text, error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->size(), 2u);
  EXPECT_EQ((*read)[0].scenario, "a");
  EXPECT_EQ((*read)[0].hashes, a.hashes);
  EXPECT_EQ((*read)[1].hashes, b.hashes);

  for (const char* bad : {"a 2 0000000000000001\n", "a 1 00000000000000zz\n", "a\n"}) {
    std::istringstream in(bad);
    EXPECT_FALSE(ReadTraces(in, error)) << bad;
  }
}

TEST(RecordedTraces, DifferenceNamesTheFirstScenarioAndTick) {
  const std::vector<Trace> recorded = {{"a", {1, 2, 3}}, {"b", {1, 2, 3, 4}}, {"c", {1}}};
  EXPECT_EQ(FirstDifference(recorded, recorded), "");
  std::vector<Trace> actual = recorded;
  actual[1].hashes[2] = 0x99;
  actual[1].hashes[3] = 0x98;
  const std::string report = FirstDifference(recorded, actual);
  EXPECT_NE(report.find("scenario b first differs at tick 3: recorded 3, now 99\n"), std::string::npos) << report;
  EXPECT_EQ(report.find("scenario a"), std::string::npos) << report;
  EXPECT_NE(report.find("1 scenario(s) differ"), std::string::npos) << report;

  actual = recorded;
  actual[2].hashes.push_back(7);
  EXPECT_NE(FirstDifference(recorded, actual).find("c first differs at tick 2: 1 ticks recorded, 2 run"),
            std::string::npos);
  actual = recorded;
  actual.erase(actual.begin());
  actual.push_back({"d", {1}});
  const std::string renamed = FirstDifference(recorded, actual);
  EXPECT_NE(renamed.find("scenario d is not recorded\n"), std::string::npos) << renamed;
  EXPECT_NE(renamed.find("scenario a is recorded but no longer run\n"), std::string::npos) << renamed;
  EXPECT_EQ(renamed.find("scenario b"), std::string::npos) << renamed;
}

// Each row changes one part of the state by the smallest step; the hash must
// see every one of them, or the traces would be blind to that part.
TEST(StateHash, SeesEveryPartOfTheState) {
  const struct {
    const char* name;
    std::function<void(StarField&)> change;
  } kCases[] = {
      {"level-0 Visible", [](StarField& f) { f.Level0(49).Visible = true; }},
      {"level-0 Top", [](StarField& f) { f.Level0(17).Top = std::nextafter(f.Level0(17).Top, 1.0f); }},
      {"level-0 Left 0 to -0", [](StarField& f) { f.Level0(3).Left = -0.0f; }},
      {"level-0 Width", [](StarField& f) { f.Level0(0).Width = 251.0f; }},
      {"level-0 Height", [](StarField& f) { f.Level0(0).Height = 251.0f; }},
      {"level-0 FillColor", [](StarField& f) { f.Level0(9).FillColor = kGreen; }},
      {"level-0 BorderColor", [](StarField& f) { f.Level0(9).BorderColor = kGreen; }},
      {"level-1 Visible", [](StarField& f) { f.Level1(Group::E, 9).Visible = true; }},
      {"level-1 Top", [](StarField& f) { f.Level1(Group::C, 2).Top = 0x1p-149f; }},
      {"level-1 Left", [](StarField& f) { f.Level1(Group::A, 0).Left = 1.0f; }},
      {"level-1 size", [](StarField& f) { f.Level1(Group::B, 5).Width = 494.0f; }},
      {"level-1 colour", [](StarField& f) { f.Level1(Group::D, 5).FillColor = kRed; }},
      {"CGX0", [](StarField& f) { f.GroupOf(Group::B).CGX0 = 0x1p-149f; }},
      {"CGY0", [](StarField& f) { f.GroupOf(Group::E).CGY0 = -0.0f; }},
      {"weight, last bit", [](StarField& f) { f.GroupOf(Group::D).weight[9] = 0x1p-1074; }},
      {"count0", [](StarField& f) { f.GroupOf(Group::A).count0 = 1; }},
      {"coefficient", [](StarField& f) { f.GroupOf(Group::C).coefficient = Coefficient::FromText("0.01", 0.01); }},
      {"parameters", [](StarField& f) { f.Params().L1_DecayFactor = 4; }},
      {"Mag0", [](StarField& f) { f.Params().Mag0 = std::nextafter(1.0f, 2.0f); }},
      {"H", [](StarField& f) { f.SetFieldExtent(601.0f, 800.0f); }},
      {"W", [](StarField& f) { f.SetFieldExtent(600.0f, 801.0f); }},
      {"Count1A alone",
       [](StarField& f) {
         f.Level1(Group::A, 4).Visible = true;
         f.CountLevel1A();
         f.Level1(Group::A, 4).Visible = false;
       }},
      {"caption", [](StarField& f) { f.ComposeCountCaption(); }},
  };
  StarField start;
  StartUp(start, 600.0f, 800.0f);
  const std::uint64_t unchanged = HashState(start);
  std::set<std::uint64_t> seen = {unchanged};
  for (const auto& c : kCases) {
    StarField changed = start;
    c.change(changed);
    EXPECT_TRUE(seen.insert(HashState(changed)).second) << c.name;
  }
}

}  // namespace
}  // namespace halvora::testing

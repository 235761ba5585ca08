// Random answers for the settings prompts, each with what it must leave in
// force: the soak bench types them into the real prompts and afterwards
// compares the window with what the accepted answers promised. The prompts
// and what each sets come from the settings table; the answers tried at each
// kind of setting, and what they must leave, are stated here.
//
// The answers are read in the C locale (the bench sets it). Refused answers
// are ones the rules turn away (out of range, not a number), so the same
// prompt must come again; every other answer is accepted.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <QLabel>
#include <QString>

#include "sim/star_field.h"
#include "ui/logic/settings_sequence.h"
#include "ui/logic/settings_table.h"
#include "ui/window/main_window.h"

namespace halvora::bench {

// What the settings can change, as the window shows it.
struct SettingsState {
  int interval_ms = 0;
  std::string interval_label;
  Parameters params;
  Color level0_color = 0;
  std::array<double, kGroupCount> coefficient{};
  std::array<std::optional<std::string>, kGroupCount> typed{};

  friend bool operator==(const SettingsState&, const SettingsState&) = default;
};

inline SettingsState ReadState(frmHalvora& window) {
  const StarField& field = window.Field();
  SettingsState s;
  s.interval_ms = window.tmr0().Interval();
  s.interval_label = window.lblInterval()->text().toStdString();
  s.params = field.Params();
  s.level0_color = field.Level0(0).FillColor;
  for (Group g : kAllGroups) {
    const auto i = static_cast<std::size_t>(GroupIndex(g));
    s.coefficient[i] = field.GroupOf(g).coefficient.Number();
    s.typed[i] = field.GroupOf(g).coefficient.Typed();
  }
  return s;
}

// A prompt, by its row of the settings table.
struct Prompt {
  std::size_t setting;

  friend bool operator==(const Prompt&, const Prompt&) = default;
};

// Which prompt a dialog's text belongs to; nothing for an unknown text.
inline std::optional<Prompt> IdentifyPrompt(const QString& text) {
  for (std::size_t i = 0; i < kSettings.size(); ++i) {
    const std::string_view prompt = kSettings[i].prompt;
    if (text.startsWith(QString::fromUtf8(prompt.data(), static_cast<qsizetype>(prompt.size())))) return Prompt{i};
  }
  return std::nullopt;
}

// An answer and, when it is accepted, how it changes the settings.
struct Answer {
  std::string text;
  std::function<void(SettingsState&)> apply;  // empty: refused
};

class AnswerMaker {
 public:
  explicit AnswerMaker(std::uint32_t seed) : random_(seed) {}

  Answer For(const Prompt& prompt) {
    const Setting& setting = kSettings[prompt.setting];
    return std::visit(Overloaded{
                          [&](const TickIntervalPlace&) { return Interval(); },
                          [&](const ParameterPlace<bool>& place) {
                            const bool recolours = setting.after == AfterAnswer::kRecolourLevel0;
                            return Flag([parameter = place.parameter, recolours](SettingsState& s, bool v) {
                              s.params.*parameter = v;
                              if (recolours) s.level0_color = v ? kActiveBorder : kGreen;
                            });
                          },
                          [&](const ParameterPlace<std::int16_t>& place) { return Decay(place.parameter); },
                          [&](const ParameterPlace<float>& place) { return Magnification(place.parameter); },
                          [&](const CoefficientPlace& place) {
                            return Coefficient(static_cast<std::size_t>(GroupIndex(place.group)));
                          },
                      },
                      setting.place);
  }

  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // Kept at 1 ms or close, so the soak stays a soak at the fastest rate.
  Answer Interval() {
    static const std::array<std::pair<const char*, int>, 5> kAccepted = {
        {{"1", 1}, {" 1", 1}, {"1.4", 1}, {"1.5", 2}, {"2", 2}}};
    static const std::array<const char*, 4> kRefused = {"0", "0.4", "65536", "many"};
    if (Chance(0.2)) return {kRefused[static_cast<std::size_t>(Pick(0, kRefused.size() - 1))], {}};
    const auto& [text, ms] = kAccepted[static_cast<std::size_t>(Pick(0, kAccepted.size() - 1))];
    return {text, [text = std::string(text), ms = ms](SettingsState& s) {
              s.interval_ms = ms;
              s.interval_label = IntervalLabelText(text);
            }};
  }

  Answer Flag(std::function<void(SettingsState&, bool)> set) {
    static const std::array<const char*, 6> kAnswers = {"t", "True", "f", "False", "x", " t"};
    const std::string text = kAnswers[static_cast<std::size_t>(Pick(0, kAnswers.size() - 1))];
    const bool value = ReadsAsTrue(text);
    return {text, [set = std::move(set), value](SettingsState& s) { set(s, value); }};
  }

  // Small factors only: a large one makes every tick draw thousands of times.
  Answer Decay(std::int16_t Parameters::*decay) {
    if (Chance(0.2)) return {Chance(0.5) ? "40000" : "x", {}};
    if (Chance(0.1)) return {"3.5", [decay](SettingsState& s) { s.params.*decay = 4; }};  // half to even
    const int value = Pick(-50, 20);
    return {std::to_string(value),
            [decay, value](SettingsState& s) { s.params.*decay = static_cast<std::int16_t>(value); }};
  }

  // Quarters, exact in single precision, from -2 to 3.
  Answer Magnification(float Parameters::*mag0) {
    if (Chance(0.2)) return {Chance(0.5) ? "1e39" : "big", {}};
    const double value = Pick(-8, 12) / 4.0;
    return {std::to_string(value), [mag0, value](SettingsState& s) { s.params.*mag0 = static_cast<float>(value); }};
  }

  Answer Coefficient(std::size_t group) {
    if (Chance(0.2)) return {Chance(0.5) ? "1e400" : "none", {}};
    const std::string text = std::to_string(Pick(-500, 500) / 10000.0);
    return {text, [group, text](SettingsState& s) {
              s.coefficient[group] = std::stod(text);
              s.typed[group] = text;
            }};
  }

  std::mt19937 random_;
};

}  // namespace halvora::bench

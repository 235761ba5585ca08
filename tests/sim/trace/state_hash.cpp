#include "tests/sim/trace/state_hash.h"

#include <bit>
#include <string_view>

namespace halvora::testing {
namespace {

class Fnv1a {
 public:
  void Byte(std::uint8_t b) {
    hash_ ^= b;
    hash_ *= 0x100000001b3ULL;
  }
  // Low byte first, whatever the machine's byte order.
  void Bits(std::uint64_t bits, int bytes) {
    for (int k = 0; k < bytes; ++k) Byte(static_cast<std::uint8_t>(bits >> (8 * k)));
  }
  void Add(bool b) { Byte(b ? 1 : 0); }
  void Add(std::int16_t n) { Bits(static_cast<std::uint16_t>(n), 2); }
  void Add(std::uint32_t n) { Bits(n, 4); }
  void Add(float x) { Bits(std::bit_cast<std::uint32_t>(x), 4); }
  void Add(double x) { Bits(std::bit_cast<std::uint64_t>(x), 8); }
  // The length first, so that neighbouring texts cannot trade characters.
  void Add(std::string_view text) {
    Bits(text.size(), 8);
    for (char c : text) Byte(static_cast<std::uint8_t>(c));
  }

  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

void AddStar(Fnv1a& hash, const Star& star) {
  hash.Add(star.Visible);
  hash.Add(star.Top);
  hash.Add(star.Left);
  hash.Add(star.Width);
  hash.Add(star.Height);
  hash.Add(star.FillColor);
  hash.Add(star.BorderColor);
}

void AddGroup(Fnv1a& hash, const StarGroup& grp) {
  for (const Star& star : grp.level1) AddStar(hash, star);
  hash.Add(grp.CGX0);
  hash.Add(grp.CGY0);
  for (double w : grp.weight) hash.Add(w);
  hash.Add(grp.count0);
  hash.Add(grp.coefficient.Number());
  const auto& typed = grp.coefficient.Typed();
  hash.Add(typed.has_value());
  if (typed) hash.Add(std::string_view(*typed));
}

void AddParameters(Fnv1a& hash, const Parameters& p) {
  hash.Add(p.L1_Start_At_L0_CM);
  hash.Add(p.L0_to_L1_Dynamics);
  hash.Add(p.Mag0);
  hash.Add(p.L1_DecayFactor);
  hash.Add(p.L0_Hidden);
}

}  // namespace

std::uint64_t HashState(const StarField& field) {
  Fnv1a hash;
  for (int e = 0; e < kLevel0StarCount; ++e) AddStar(hash, field.Level0(e));
  for (Group g : kAllGroups) AddGroup(hash, field.GroupOf(g));
  AddParameters(hash, field.Params());
  hash.Add(field.H());
  hash.Add(field.W());
  hash.Add(field.Count1A());
  hash.Add(field.CountCaption());
  return hash.value();
}

}  // namespace halvora::testing

// Buffers taking turns on a surface: each repaints what changed while it was
// away, so that whichever is shown holds the latest picture.
#include "ui/logic/buffer_damage.h"

#include <gtest/gtest.h>

namespace halvora {
namespace {

const PixelBox kA{0, 0, 10, 10};
const PixelBox kB{20, 0, 30, 10};
const PixelBox kC{40, 0, 50, 10};

TEST(BufferDamage, ANewBufferIsPaintedWholeThenTakesWhatItMissed) {
  BufferDamage damage;
  const std::size_t first = damage.Add();
  const std::size_t second = damage.Add();
  EXPECT_TRUE(damage.Take(first, {kA}).whole);
  EXPECT_TRUE(damage.Take(second, {kB}).whole);
  // The first missed B while the second was shown.
  const BufferDamage::Areas first_again = damage.Take(first, {kC});
  EXPECT_FALSE(first_again.whole);
  EXPECT_EQ(first_again.missed, (std::vector<PixelBox>{kB}));
  // The second missed C.
  EXPECT_EQ(damage.Take(second, {kA}).missed, (std::vector<PixelBox>{kC}));
}

TEST(BufferDamage, ThreeBuffersMissTwoPicturesAndOneBufferNothing) {
  BufferDamage damage;
  for (int i = 0; i < 3; ++i) damage.Take(damage.Add(), {});
  damage.Take(0, {kA});
  damage.Take(1, {kB});
  EXPECT_EQ(damage.Take(2, {kC}).missed, (std::vector<PixelBox>{kA, kB}));
  BufferDamage single;
  const std::size_t only = single.Add();
  single.Take(only, {});
  EXPECT_TRUE(single.Take(only, {kA}).missed.empty());
}

TEST(BufferDamage, TooManyMissedBoxesOrAllWholeMakeAWholePicture) {
  BufferDamage damage;
  const std::size_t first = damage.Add();
  const std::size_t second = damage.Add();
  damage.Take(first, {});
  damage.Take(second, {});
  const std::vector<PixelBox> many(BufferDamage::kMaxStaleBoxes + 1, kA);
  damage.Take(second, many);
  EXPECT_TRUE(damage.Take(first, {}).whole);

  damage.AllWhole();
  EXPECT_TRUE(damage.Take(second, {kA}).whole);
  EXPECT_TRUE(damage.Take(first, {}).whole);
}

}  // namespace
}  // namespace halvora

// The pointer goes after resting over the star field and comes back on the
// first movement; it stays while it is elsewhere and while a prompt is open.
#include "ui/toolkit/pointer_hider.h"

#include <gtest/gtest.h>

#include <chrono>

#include <QDialog>
#include <QTest>
#include <QWidget>

#include "tests/ui/toolkit/gui_test_support.h"
#include "ui/window/main_window.h"
#include "ui/window/star_frame.h"

namespace halvora {
namespace {

using halvora::testing::ShowActive;
using halvora::testing::WaitUntil;
using namespace std::chrono_literals;

// Long enough to outlast several rests.
constexpr int kSettleMs = 200;

class PointerOverArea : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(400, 300);
    area_ = new QWidget(&window_);
    area_->setGeometry(0, 0, 300, 300);
    hider_ = new PointerHider(*area_, 20ms);
    ASSERT_TRUE(ShowActive(window_));
  }

  bool Blank() const { return area_->cursor().shape() == Qt::BlankCursor; }

  QWidget window_;
  QWidget* area_ = nullptr;
  PointerHider* hider_ = nullptr;
};

TEST_F(PointerOverArea, GoesAfterRestingAndComesBackOnTheFirstMovement) {
  QTest::mouseMove(area_, QPoint(100, 100));
  ASSERT_TRUE(WaitUntil([&] { return hider_->PointerHidden(); }));
  EXPECT_TRUE(Blank());
  QTest::mouseMove(area_, QPoint(101, 100));
  EXPECT_FALSE(hider_->PointerHidden());
  EXPECT_FALSE(Blank());
  // Resting again hides it again.
  EXPECT_TRUE(WaitUntil([&] { return hider_->PointerHidden(); }));
}

TEST_F(PointerOverArea, StaysOutsideTheArea) {
  QTest::mouseMove(area_, QPoint(100, 100));
  QTest::mouseMove(&window_, QPoint(350, 100));
  QTest::qWait(kSettleMs);
  EXPECT_FALSE(hider_->PointerHidden());
  EXPECT_FALSE(Blank());
}

TEST_F(PointerOverArea, StaysWhileAPromptBlocksTheWindow) {
  QTest::mouseMove(area_, QPoint(100, 100));
  QDialog prompt(&window_);
  prompt.setModal(true);
  prompt.show();
  ASSERT_TRUE(WaitUntil([&] { return QApplication::activeModalWidget() == &prompt; }));
  QTest::qWait(kSettleMs);
  EXPECT_FALSE(hider_->PointerHidden());
  EXPECT_FALSE(Blank());
}

TEST(PointerOverStarField, TheWindowHidesItAfterThreeSecondsOverTheFrame) {
  frmHalvora window(halvora::testing::FullHdScreen);
  const auto* hider = window.fraHalvora()->findChild<PointerHider*>();
  ASSERT_NE(hider, nullptr);
  EXPECT_EQ(hider->Rest(), 3000ms);
  EXPECT_EQ(window.findChildren<PointerHider*>().size(), 1);
}

}  // namespace
}  // namespace halvora

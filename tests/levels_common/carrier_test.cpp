// The hero on a carrier: the window under his feet, bounds included, taken
// relative to the view position.
#include <gtest/gtest.h>

#include <array>

#include "engine/game_state.h"
#include "levels/common/carrier.h"

namespace {

// Moves the view to a fixed place for each test and puts the earlier view back afterwards, because
// the view position is global state shared with other tests.
class CarrierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = {EdgeXAbsPos, EdgeYAbsPos};
    // With the view fixed at (1000, 300), each case's offsets become absolute places: dx 49, dy
    // 105 is checked at (1049, 405).
    EdgeXAbsPos = 1000;
    EdgeYAbsPos = 300;
  }
  void TearDown() override {
    EdgeXAbsPos = saved_[0];
    EdgeYAbsPos = saved_[1];
  }

 private:
  std::array<int, 2> saved_{};
};

TEST_F(CarrierTest, TheWindowHoldsItsBoundsAndNothingBeyond) {
  // The cases expect dx 54 to 82 and dy 106 to 107 on this reach, and one step past any bound off
  // it.
  constexpr CarrierReach kShuttle = {54, 82, 106, 107};
  const struct {
    const CarrierReach& reach;
    int dx, dy;
    bool on;
  } cases[] = {
      {kPlatformReach, 49, 105, true},  {kPlatformReach, 74, 106, true},    {kPlatformReach, 60, 105, true},
      {kPlatformReach, 48, 105, false}, {kPlatformReach, 75, 106, false},   {kPlatformReach, 60, 104, false},
      {kPlatformReach, 60, 107, false}, {kPlatformReach, -60, -105, false}, {kShuttle, 54, 107, true},
      {kShuttle, 82, 106, true},        {kShuttle, 53, 106, false},         {kShuttle, 83, 107, false},
      {kShuttle, 60, 105, false},       {kShuttle, 60, 108, false},
  };
  // The failure message names the reach by its x_low.
  for (const auto& c : cases)
    EXPECT_EQ(HeroOnCarrier(EdgeXAbsPos + c.dx, EdgeYAbsPos + c.dy, c.reach), c.on)
        << c.reach.x_low << ": " << c.dx << "," << c.dy;
}

}  // namespace

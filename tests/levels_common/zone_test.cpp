// The object zone test: the active inside, the 5-unit edge bands and the
// one-unit gap between them, for an x range alone and for a rectangle.
#include <gtest/gtest.h>

#include <array>

#include "engine/game_state.h"
#include "levels/common/zone.h"

namespace {

void View(int x, int y) {
  EdgeXAbsPos = x;
  EdgeYAbsPos = y;
}

class ZoneTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = {EdgeXAbsPos, EdgeYAbsPos}; }
  void TearDown() override { View(saved_[0], saved_[1]); }

 private:
  std::array<int, 2> saved_{};
};

TEST_F(ZoneTest, BandsAndTheGapBesideThem) {
  const struct {
    int x, y, xzone, rect;
  } cases[] = {
      {106, 500, kZoneActive, kZoneActive},  {105, 500, kZoneOutside, kZoneOutside},
      {104, 500, kZoneBand, kZoneBand},      {100, 500, kZoneBand, kZoneBand},
      {99, 500, kZoneOutside, kZoneOutside}, {196, 500, kZoneBand, kZoneBand},
      {150, 404, kZoneActive, kZoneBand},    {150, 405, kZoneActive, kZoneOutside},
      {150, 900, kZoneActive, kZoneOutside}, {102, 900, kZoneBand, kZoneBand},
      {150, 600, kZoneActive, kZoneBand},
  };
  for (const auto& c : cases) {
    View(c.x, c.y);
    EXPECT_EQ(ZoneX(100, 200), c.xzone) << c.x << "," << c.y;
    EXPECT_EQ(ZoneOf(100, 200, 400, 600), c.rect) << c.x << "," << c.y;
  }
}

TEST_F(ZoneTest, InsideBandsAndOutsideOfARectangle) {
  struct Case {
    int x, y, want;
  };
  const Case cases[] = {{906, 100, kZoneActive}, {1094, 294, kZoneActive}, {905, 100, kZoneOutside},
                        {904, 100, kZoneBand},   {900, 100, kZoneBand},    {1096, 100, kZoneBand},
                        {1000, 4, kZoneBand},    {1000, 296, kZoneBand},   {899, 100, kZoneOutside},
                        {2000, 2, kZoneBand}};
  for (const Case& c : cases) {
    View(c.x, c.y);
    EXPECT_EQ(ZoneOf(900, 1100, 0, 300), c.want) << c.x << "," << c.y;
  }
}

// An x range alone: no height of the view reaches a band or leaves it.
TEST_F(ZoneTest, AnXRangeTakesEveryHeight) {
  for (int y : {-100000, -1, 0, 5, 100000}) {
    View(150, y);
    EXPECT_EQ(ZoneX(100, 200), kZoneActive) << y;
    View(198, y);
    EXPECT_EQ(ZoneX(100, 200), kZoneBand) << y;
  }
}

}  // namespace

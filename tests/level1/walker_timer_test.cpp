// Walker 4064 below the tombs keeps its shot timer at 0 while it stands at
// x 1185 or more with the timer below 100, and counts it on elsewhere.
#include "tombs_fixture.h"

namespace level1test {
namespace {

class WalkerTimer : public TombsFixture {
 protected:
  void SetUp() override {
    TombsFixture::SetUp();
    HeroFacing = 0;  // turned away: the walker holds its place
  }
  static void Frame() { Below(1100, 1600); }
};

TEST_F(WalkerTimer, Walker4064RestartsItsTimerFrom1185WhileBelow100) {
  Frame();  // makes the walker
  const int a = FindSprite(4064);
  ASSERT_GE(a, 0);
  const struct { int x, before, after; } rows[] = {{1184, 50, 51}, {1185, 50, 0}, {1205, 99, 0}, {1184, 99, 100}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "x " << r.x << " timer " << r.before);
    const int dx = r.x - SpriteX[FindSprite(4064)];
    for (int k = 4064; k <= 4066; ++k) SpriteX[FindSprite(k)] += dx;
    S(kWalkerBelowATimer) = r.before;
    Frame();
    ASSERT_EQ(SpriteX[FindSprite(4064)], r.x);
    EXPECT_EQ(S(kWalkerBelowATimer), r.after);
  }
}

}  // namespace
}  // namespace level1test
